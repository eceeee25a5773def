/*
 * Gives the guild records their numbers for the serializer. Each Describe numbers the fields of
 * one class from 1, and a derived class also names its base and its subtype number under that
 * base. Three families are built this way: guild changes, log entries and ranking changes, so that
 * a list of base references can hold different kinds. RegisterGuildRecords then numbers the
 * classes, enums and containers in the model that the other features share. Field, subtype and
 * model numbers are three separate ranges, and the same value may occur in each.
 */
#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/codec/PublicSerializer.h"
#include "records/guild/CheckResults.h"
#include "records/guild/Enums.h"
#include "records/guild/PersonBattle.h"
#include "records/guild/Ranking.h"
#include "records/guild/Results.h"
#include "records/guild/UnionData.h"
#include "records/guild/UnionDataChange.h"
#include "records/guild/UnionLog.h"

namespace game::guild {

// type repeats the boss type, which is also the key of AllBossBattleData, so a record sent alone
// in a PersonBattleResult still tells its boss.
void UnionPersonBattleBossData::Describe(Class<UnionPersonBattleBossData>& c) {
    c.Field<&UnionPersonBattleBossData::type>(1);
    c.Field<&UnionPersonBattleBossData::BossLevel>(2);
    c.Field<&UnionPersonBattleBossData::isChallenge>(3);
    c.Field<&UnionPersonBattleBossData::MaxDamage>(4);
}

void UnionPersonBattleData::Describe(Class<UnionPersonBattleData>& c) {
    c.Field<&UnionPersonBattleData::AllBossBattleData>(1);
}

void PersonBattleResult::Describe(Class<PersonBattleResult>& c) {
    c.Field<&PersonBattleResult::bossData>(1);
    // PersonBattle.h only declares PlaceFightData; its definition comes from the include at the
    // top.
    c.Field<&PersonBattleResult::fightData>(2);
    c.Field<&PersonBattleResult::RewradLevels>(3);
}

void UnionMemberData::Describe(Class<UnionMemberData>& c) {
    c.Field<&UnionMemberData::plyNetID>(1);
    c.Field<&UnionMemberData::position>(2);
    c.Field<&UnionMemberData::ContributeValue>(3);
    c.Field<&UnionMemberData::TodayContributeNumber>(4);
    c.Field<&UnionMemberData::PersonBattleBossData>(5);
}

// The full guild, with its members and log. UnionSimpleData is the short form.
void UnionData::Describe(Class<UnionData>& c) {
    c.Field<&UnionData::guid>(1);
    c.Field<&UnionData::name>(2);
    c.Field<&UnionData::level>(3);
    c.Field<&UnionData::notice>(4);
    c.Field<&UnionData::approveType>(5);
    c.Field<&UnionData::createTime>(6);
    c.Field<&UnionData::members>(7);
    c.Field<&UnionData::applyNeedLevel>(8);
    c.Field<&UnionData::numID>(9);
    c.Field<&UnionData::unionLogs>(10);
    c.Field<&UnionData::UnionFund>(11);
    c.Field<&UnionData::LeftContributeNumber>(12);
    c.Field<&UnionData::TodayContributeGetFundLimitCount>(13);
}

// Carries a member count in place of the members. The first fields agree with UnionData, but
// applyNeedLevel is 6 here and 8 there, and numID is 7 here and 9 there, so one cannot be read as
// the other.
void UnionSimpleData::Describe(Class<UnionSimpleData>& c) {
    c.Field<&UnionSimpleData::guid>(1);
    c.Field<&UnionSimpleData::name>(2);
    c.Field<&UnionSimpleData::level>(3);
    c.Field<&UnionSimpleData::memberCount>(4);
    c.Field<&UnionSimpleData::approveType>(5);
    c.Field<&UnionSimpleData::applyNeedLevel>(6);
    c.Field<&UnionSimpleData::numID>(7);
    c.Field<&UnionSimpleData::UpLevelSecond>(8);
}

void UnionInitData::Describe(Class<UnionInitData>& c) {
    c.Field<&UnionInitData::selfUnion>(1);
}

void InviteUnionInfo::Describe(Class<InviteUnionInfo>& c) {
    c.Field<&InviteUnionInfo::guid>(1);
    c.Field<&InviteUnionInfo::inviterNetID>(2);
    c.Field<&InviteUnionInfo::simpleUnion>(3);
    c.Field<&InviteUnionInfo::inviteTime>(4);
    c.Field<&InviteUnionInfo::state>(5);
}

void PlayerApplyData::Describe(Class<PlayerApplyData>& c) {
    c.Field<&PlayerApplyData::applyPlyNetID>(1);
    c.Field<&PlayerApplyData::applyTime>(2);
}

void PlayerUnionInfoData::Describe(Class<PlayerUnionInfoData>& c) {
    c.Field<&PlayerUnionInfoData::unionID>(1);
    c.Field<&PlayerUnionInfoData::unionIDNum>(2);
    c.Field<&PlayerUnionInfoData::unionName>(3);
    c.Field<&PlayerUnionInfoData::plyInfo>(4);
    c.Field<&PlayerUnionInfoData::centerAppID>(5);
}

// Saved player data, hence a subtype of PlayerLogicDataBase. 265 has to differ from the subtype
// numbers that other features use under the same base: 201 for factors, 260 for growth targets and
// 287 for the growth fund.
void UnionPublicDatas::Describe(Class<UnionPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(265);
    c.Field<&UnionPublicDatas::inviteDic>(1);
    c.Field<&UnionPublicDatas::redPoints>(2);
    // Create sets this to -1, so 0 is not the starting value.
    c.Field<&UnionPublicDatas::centerServer>(3);
    c.Field<&UnionPublicDatas::lastExitUnionTime>(4);
    c.Field<&UnionPublicDatas::lastModifyUnionNameTime>(5);
    c.Field<&UnionPublicDatas::personBattleData>(6);
}

// This result and the next two share one layout, the outcome first and the guild second. They stay
// separate classes because each has its own state.
void ApplyUnionResult::Describe(Class<ApplyUnionResult>& c) {
    c.Field<&ApplyUnionResult::state>(1);
    c.Field<&ApplyUnionResult::unionData>(2);
}

void AgreeInviteToJoinUnionResult::Describe(Class<AgreeInviteToJoinUnionResult>& c) {
    c.Field<&AgreeInviteToJoinUnionResult::state>(1);
    c.Field<&AgreeInviteToJoinUnionResult::unionData>(2);
}

void CreateUnionResult::Describe(Class<CreateUnionResult>& c) {
    c.Field<&CreateUnionResult::state>(1);
    c.Field<&CreateUnionResult::unionData>(2);
}

// Like ExitUnionResult, returns a time with the outcome. UnionPublicDatas keeps matching times in
// lastModifyUnionNameTime and lastExitUnionTime.
void ModifyUnionNameResult::Describe(Class<ModifyUnionNameResult>& c) {
    c.Field<&ModifyUnionNameResult::state>(1);
    c.Field<&ModifyUnionNameResult::modifyNameTime>(2);
}

void ExitUnionResult::Describe(Class<ExitUnionResult>& c) {
    c.Field<&ExitUnionResult::state>(1);
    c.Field<&ExitUnionResult::exitTime>(2);
}

// What every guild change carries: the kind of change and the player behind it. The subclasses add
// only the payload.
void UnionDataChangeBase::Describe(Class<UnionDataChangeBase>& c) {
    c.Field<&UnionDataChangeBase::dataType>(1);
    c.Field<&UnionDataChangeBase::operPlyNetID>(2);
}

void UnionStringDataChange::Describe(Class<UnionStringDataChange>& c) {
    c.Base<UnionDataChangeBase>();
    c.Subtype<UnionDataChangeBase>(100);
    c.Field<&UnionStringDataChange::content>(1);
}

// Its own fields start at 1 again, although the base already uses 1 and 2, because each class
// numbers its fields separately.
void UnionApproveTypeDataChange::Describe(Class<UnionApproveTypeDataChange>& c) {
    c.Base<UnionDataChangeBase>();
    c.Subtype<UnionDataChangeBase>(101);
    c.Field<&UnionApproveTypeDataChange::approveType>(1);
}

void UnionIntDataChange::Describe(Class<UnionIntDataChange>& c) {
    c.Base<UnionDataChangeBase>();
    c.Subtype<UnionDataChangeBase>(102);
    c.Field<&UnionIntDataChange::value>(1);
}

void UnionLongDataChange::Describe(Class<UnionLongDataChange>& c) {
    c.Base<UnionDataChangeBase>();
    // Subtype numbers do not follow the order of the methods: 106 stands here between 102 and 103.
    // Take a new number by looking through all subclasses of the base, not just the neighbours.
    c.Subtype<UnionDataChangeBase>(106);
    c.Field<&UnionLongDataChange::value>(1);
}

void UnionMemberDataChange::Describe(Class<UnionMemberDataChange>& c) {
    c.Base<UnionDataChangeBase>();
    c.Subtype<UnionDataChangeBase>(103);
    c.Field<&UnionMemberDataChange::targetMember>(1);
}

// Brings a unionData, where UnionMemberDataChange brings only the member concerned.
void SelfApprovedJoinUnionDataChange::Describe(Class<SelfApprovedJoinUnionDataChange>& c) {
    c.Base<UnionDataChangeBase>();
    c.Subtype<UnionDataChangeBase>(104);
    c.Field<&SelfApprovedJoinUnionDataChange::unionData>(1);
}

// Adds the time of leaving to the member, which the plain UnionMemberDataChange has no field for.
void UnionMemberKickOutDataChange::Describe(Class<UnionMemberKickOutDataChange>& c) {
    c.Base<UnionDataChangeBase>();
    c.Subtype<UnionDataChangeBase>(105);
    c.Field<&UnionMemberKickOutDataChange::targetMember>(1);
    c.Field<&UnionMemberKickOutDataChange::leaveUionTime>(2);
}

void UnionMemberContributeChange::Describe(Class<UnionMemberContributeChange>& c) {
    c.Base<UnionDataChangeBase>();
    c.Subtype<UnionDataChangeBase>(107);
    c.Field<&UnionMemberContributeChange::targetMember>(1);
    // Named as the value now reached, not as the amount added.
    c.Field<&UnionMemberContributeChange::nowContributeValue>(2);
}

void UnionBossBattleDataChange::Describe(Class<UnionBossBattleDataChange>& c) {
    c.Base<UnionDataChangeBase>();
    // The subclasses of UnionDataChangeBase use 100 to 107 and 109.
    c.Subtype<UnionDataChangeBase>(109);
    c.Field<&UnionBossBattleDataChange::targetMember>(1);
    c.Field<&UnionBossBattleDataChange::bossData>(2);
}

void UnionLogDataBase::Describe(Class<UnionLogDataBase>& c) {
    // Marks the base as abstract, which the bases of the guild changes and ranking changes are
    // not. An entry is therefore one of the subclasses numbered 101 to 109.
    c.Abstract();
    c.Field<&UnionLogDataBase::operPlyNetID>(1);
    c.Field<&UnionLogDataBase::time>(2);
    c.Field<&UnionLogDataBase::tagType>(3);
    c.Field<&UnionLogDataBase::guid>(4);
}

// The base already names the acting player in operPlyNetID; targetPlyNetID adds the one acted
// upon. The next three entries are built alike, so only the subtype number tells them apart.
void UnionLogMemberPositionUpData::Describe(Class<UnionLogMemberPositionUpData>& c) {
    c.Base<UnionLogDataBase>();
    c.Subtype<UnionLogDataBase>(101);
    c.Field<&UnionLogMemberPositionUpData::targetPlyNetID>(1);
}

void UnionLogMemberPositionDownData::Describe(Class<UnionLogMemberPositionDownData>& c) {
    c.Base<UnionLogDataBase>();
    c.Subtype<UnionLogDataBase>(102);
    c.Field<&UnionLogMemberPositionDownData::targetPlyNetID>(1);
}

void UnionLogMemberTransferChairmanData::Describe(Class<UnionLogMemberTransferChairmanData>& c) {
    c.Base<UnionLogDataBase>();
    c.Subtype<UnionLogDataBase>(103);
    c.Field<&UnionLogMemberTransferChairmanData::targetPlyNetID>(1);
}

void UnionLogMemberKickOutData::Describe(Class<UnionLogMemberKickOutData>& c) {
    c.Base<UnionLogDataBase>();
    c.Subtype<UnionLogDataBase>(104);
    c.Field<&UnionLogMemberKickOutData::targetPlyNetID>(1);
}

// Has no fields of its own: the subtype number says what happened, and the base says who and when.
// The next two entries work the same way.
void UnionLogMemberExitData::Describe(Class<UnionLogMemberExitData>& c) {
    c.Base<UnionLogDataBase>();
    c.Subtype<UnionLogDataBase>(105);
}

void UnionLogCreateUnionData::Describe(Class<UnionLogCreateUnionData>& c) {
    c.Base<UnionLogDataBase>();
    c.Subtype<UnionLogDataBase>(106);
}

void UnionLogBecomeFirstChairmanData::Describe(Class<UnionLogBecomeFirstChairmanData>& c) {
    c.Base<UnionLogDataBase>();
    c.Subtype<UnionLogDataBase>(107);
}

void UnionLogMemberObtainSSRHeroCardData::Describe(Class<UnionLogMemberObtainSSRHeroCardData>& c) {
    c.Base<UnionLogDataBase>();
    c.Subtype<UnionLogDataBase>(108);
    c.Field<&UnionLogMemberObtainSSRHeroCardData::heroResID>(1);
}

void UnionLogMemberIncreaseArenaRankingData::Describe(Class<UnionLogMemberIncreaseArenaRankingData>& c) {
    c.Base<UnionLogDataBase>();
    c.Subtype<UnionLogDataBase>(109);
    c.Field<&UnionLogMemberIncreaseArenaRankingData::increaseRank>(1);
}

// Nothing to number, but the method is still needed, because the class is registered below and
// serves as the base of the three ranking changes.
void RankingUnionChangeBase::Describe(Class<RankingUnionChangeBase>&) {}

// Same payload as RankingUnionRankingInfoChange. The subtype, 100 or 101, is what tells whether
// the guild may have moved, so the two cannot be merged without losing that.
void RankingUnionOtherInfoChange::Describe(Class<RankingUnionOtherInfoChange>& c) {
    c.Base<RankingUnionChangeBase>();
    c.Subtype<RankingUnionChangeBase>(100);
    c.Field<&RankingUnionOtherInfoChange::simpleData>(1);
}

void RankingUnionRankingInfoChange::Describe(Class<RankingUnionRankingInfoChange>& c) {
    c.Base<RankingUnionChangeBase>();
    c.Subtype<RankingUnionChangeBase>(101);
    c.Field<&RankingUnionRankingInfoChange::simpleData>(1);
}

void RankingUnionRemoveChange::Describe(Class<RankingUnionRemoveChange>& c) {
    c.Base<RankingUnionChangeBase>();
    c.Subtype<RankingUnionChangeBase>(102);
    // A removed guild is named by its Guid alone; the other two changes carry a UnionSimpleData.
    c.Field<&RankingUnionRemoveChange::unionGuid>(1);
}

// Holds both forms of the ranking, the whole rankingList and the changeList of mixed subclasses,
// next to the version they belong to.
void RankingDataResult::Describe(Class<RankingDataResult>& c) {
    c.Field<&RankingDataResult::version>(1);
    c.Field<&RankingDataResult::isChange>(2);
    c.Field<&RankingDataResult::rankingList>(3);
    c.Field<&RankingDataResult::changeList>(4);
    c.Field<&RankingDataResult::selfRanking>(5);
}

} // namespace game::guild

// Defined with a qualified name, so it must already be declared in namespace game. Names in the
// body are looked up from there, which is why guild needs no prefix.
void game::RegisterGuildRecords(PublicSerializer& model) {
    using namespace guild;

    // The subclasses of the guild and ranking changes come first, from 95 to 106, while their
    // bases follow at 607 and 618. These numbers are not the subtype numbers:
    // UnionStringDataChange is 95 here and 100 under its base.
    model.Add<UnionStringDataChange>(95);
    model.Add<UnionApproveTypeDataChange>(96);
    model.Add<UnionIntDataChange>(97);
    model.Add<UnionMemberDataChange>(98);
    model.Add<SelfApprovedJoinUnionDataChange>(99);
    model.Add<UnionMemberKickOutDataChange>(100);
    model.Add<UnionLongDataChange>(101);
    model.Add<UnionMemberContributeChange>(102);
    model.Add<UnionBossBattleDataChange>(103);
    model.Add<RankingUnionOtherInfoChange>(104);
    model.Add<RankingUnionRankingInfoChange>(105);
    model.Add<RankingUnionRemoveChange>(106);
    // Stands apart from the other guild classes, in the same range as the growth fund (151),
    // growth targets (139) and factors (119), which are saved player data too.
    model.Add<UnionPublicDatas>(142);
    model.Add<UnionPersonBattleData>(593);
    model.Add<UnionPersonBattleBossData>(594);
    model.Add<UnionData>(595);
    model.Add<PersonBattleResult>(596);
    model.Add<UnionMemberData>(597);
    model.Add<UnionSimpleData>(598);
    model.Add<UnionInitData>(599);
    model.Add<InviteUnionInfo>(600);
    model.Add<ApplyUnionResult>(601);
    model.Add<AgreeInviteToJoinUnionResult>(602);
    model.Add<CreateUnionResult>(603);
    model.Add<ModifyUnionNameResult>(604);
    model.Add<ExitUnionResult>(605);
    model.Add<PlayerApplyData>(606);
    model.Add<UnionDataChangeBase>(607);
    // Unlike the guild changes, the log entries follow their base directly, from 609 to 617.
    model.Add<UnionLogDataBase>(608);
    model.Add<UnionLogMemberPositionUpData>(609);
    model.Add<UnionLogMemberPositionDownData>(610);
    model.Add<UnionLogMemberTransferChairmanData>(611);
    model.Add<UnionLogMemberKickOutData>(612);
    model.Add<UnionLogMemberExitData>(613);
    model.Add<UnionLogCreateUnionData>(614);
    model.Add<UnionLogBecomeFirstChairmanData>(615);
    model.Add<UnionLogMemberObtainSSRHeroCardData>(616);
    model.Add<UnionLogMemberIncreaseArenaRankingData>(617);
    model.Add<RankingUnionChangeBase>(618);
    model.Add<RankingDataResult>(619);
    model.Add<PlayerUnionInfoData>(620);

    // Enums are registered like classes and draw on the same numbers. 724 and 728 are not free:
    // two lists below use them.
    model.Add<EApproveType>(725);
    model.Add<ECheckOperMemberResult>(726);
    model.Add<ECheckOperResult>(727);
    model.Add<EUnionRedPointType>(729);
    model.Add<EMemberPosition>(940);
    model.Add<InviteInfoState>(941);
    model.Add<ECheckApplyUnion>(942);
    model.Add<ECheckAgreeInvite>(943);
    model.Add<ECheckCreateUnion>(944);
    model.Add<EUnionChangeDataType>(945);
    model.Add<EUnionLogTagType>(946);

    // Containers need entries of their own, one for each exact element type. The lists of
    // UnionLogDataBase and RankingUnionChangeBase are registered by base and take in the
    // subclasses.
    model.Add<List<Ref<UnionSimpleData>>>(724);
    model.Add<List<Ref<PlayerApplyData>>>(728);
    model.Add<Dict<Guid, Ref<InviteUnionInfo>>>(935);
    model.Add<Dict<EUnionRedPointType, bool>>(936);
    model.Add<Dict<int, Ref<UnionPersonBattleBossData>>>(937);
    model.Add<List<Ref<UnionMemberData>>>(938);
    model.Add<List<Ref<UnionLogDataBase>>>(939);
    model.Add<List<Ref<RankingUnionChangeBase>>>(947);
    // One pair type for each dictionary above, with the same key and value: 996 goes with 935, 997
    // with 936 and 1024 with 937. A new dictionary here should get its pair as well.
    model.Add<std::pair<Guid, Ref<InviteUnionInfo>>>(996);
    model.Add<std::pair<EUnionRedPointType, bool>>(997);
    model.Add<std::pair<int, Ref<UnionPersonBattleBossData>>>(1024);
}
