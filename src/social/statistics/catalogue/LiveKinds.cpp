/*
 * Registers the kinds of condition that are computed from the player when asked, with no counter
 * on the server. Each pairs a data class, whose keys come from the row's parameters, with a small
 * function that gets the filled condition and the logic named in Live, and answers with a number
 * or a yes or no. The functions keep no state of their own, so an answer is as fresh as the logic
 * behind it, except where Cached lets an earlier value serve.
 */
#include "economy/privilege/api/IPrivilegeLogic.h"
#include "heroes/personality/api/IGodGridLogic.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "modes/trial_field/api/ITrialFieldLogic.h"
#include "records/statistics/EconomyConditions.h"
#include "records/statistics/GrowthConditions.h"
#include "records/statistics/ModeConditions.h"
#include "social/statistics/api/ConditionKind.h"
#include "social/statistics/catalogue/Kinds.h"
#include "social/system_open/api/ISystemOpenLogic.h"

namespace game::statistics {
namespace {

using dungeon::IDiXiaChengPublicLogic;
using oracle::IOraclePublicLogic;
using personality::IGodGridPublicLogic;
using privilege::IPrivilegePublicLogic;
using system_open::ISystemOpenPublicLogic;
using trial_field::ITrialFieldPublicLogic;
using Type = eConditionType;

int CountFullDevices(const MaxLevelDeviceCountActionData&, IGodGridPublicLogic& personalities) {
    return personalities.maxLevelDeviceCount();
}

// Asks GetOpenState and not GetSystemIsOpen, because the latter shows the player a tip whenever
// the system is closed. The answer can turn back to false when the window of the system ends.
bool IsSystemOpen(const SystemOpenActionData& condition, ISystemOpenPublicLogic& systems) {
    return systems.GetOpenState(condition.systemOpenID);
}

bool IsPassedPerfectly(const AlreadyPerfectPassCopyActionData& condition, IDiXiaChengPublicLogic& dungeons) {
    return dungeons.IsPerfectPassStage(condition.resID);
}

bool HasPrivilege(const HasPrivilegeActionData& condition, IPrivilegePublicLogic& privileges) {
    return privileges.IsHavePrivilege(condition.privilegeId);
}

bool IsTrialFinished(const TrialFieldPassStageActionData& condition, ITrialFieldPublicLogic& trials) {
    return trials.IsStageLevelFinish(condition.resID, condition.difficulty);
}

int CountNothing(const OracleStarActionData&, Player&) {
    return 0;
}

// Met as soon as one personality, whichever it is, satisfies the level.
bool HasPersonalityOfLevel(const GoldGridMeetLvActionData& condition, IGodGridPublicLogic& personalities) {
    return personalities.IsMeetPersonalityLv(IGodGridPublicLogic::AnyPersonality, condition.lv);
}

bool IsStarRewardClaimed(const OracleStarRewardActionData& condition, IOraclePublicLogic& board) {
    return board.IsGetStartReward(condition.starRewardId);
}

} // namespace

void RegisterLiveKinds() {
    // A kept value stays until an event drops it, so whatever changes this count has to be
    // announced. StatisticsWrapperClientLogic announces MaxLevelDeviceCount when a property levels
    // up.
    RegisterKind<MaxLevelDeviceCountActionData>(Type::TrainMaxEmblemNum)
        .Live<IGodGridPublicLogic>(CountFullDevices)
        .Cached();
    RegisterKind<SystemOpenActionData>(Type::SystemOpen)
        .Key(&SystemOpenActionData::systemOpenID, "Menus")
        .Live<ISystemOpenPublicLogic>(IsSystemOpen);
    RegisterKind<AlreadyPerfectPassCopyActionData>(Type::AlreadyPerfectPassCopy)
        .Key(&AlreadyPerfectPassCopyActionData::resID, "offstage")
        .Live<IDiXiaChengPublicLogic>(IsPassedPerfectly);
    RegisterKind<HasPrivilegeActionData>(Type::HasPrivilege)
        .Key(&HasPrivilegeActionData::privilegeId, "privilege")
        .Live<IPrivilegePublicLogic>(HasPrivilege);
    // The difficulty is the second parameter and has no table to refer to. Both go into one
    // question, so a stage finished on another difficulty is for the trial logic to judge.
    RegisterKind<TrialFieldPassStageActionData>(Type::TrialFieldPassStage)
        .Key(&TrialFieldPassStageActionData::resID, "training_chapter")
        .Key(&TrialFieldPassStageActionData::difficulty)
        .Live<ITrialFieldPublicLogic>(IsTrialFinished);
    RegisterKind<OracleStarActionData>(Type::OracleStar)
        .Key(&OracleStarActionData::sectionID)
        .Key(&OracleStarActionData::starNum)
        .Live(CountNothing);
    RegisterKind<GoldGridMeetLvActionData>(Type::GoldGridMeetLv)
        .Key(&GoldGridMeetLvActionData::lv)
        .Live<IGodGridPublicLogic>(HasPersonalityOfLevel);
    RegisterKind<OracleStarRewardActionData>(Type::OracleStarReward)
        .Key(&OracleStarRewardActionData::starRewardId, "Oracle_star_reward")
        .Live<IOraclePublicLogic>(IsStarRewardClaimed);
}

} // namespace game::statistics
