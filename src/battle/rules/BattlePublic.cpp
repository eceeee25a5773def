/*
 * Sets up the battle rules and answers questions about them from outside a battle. ReadyResources
 * makes the stores, queues the tables and hooks the skill check into TableMgr; Create then fills
 * the buff group sets from client texts. The skill, text and fetter queries pass through to the
 * stores and tables made there, so they depend on that setup. The fighter key functions stand
 * apart: they pack four numbers into one int and take them apart again.
 */
#include "battle/rules/BattlePublic.h"

#include "battle/rules/Values.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/fetters/TeamSkillConditions.h"
#include "battle/rules/tables/AIConditionTable.h"
#include "battle/rules/tables/BattleTexts.h"
#include "battle/rules/tables/GuideBattleTables.h"
#include "battle/rules/tables/ModelSpeakTables.h"
#include "battle/rules/tables/MonsterScaling.h"
#include "battle/rules/tables/ShowRaidTables.h"
#include "battle/rules/tables/SkillMsg_Table.h"
#include "framework/threads/MainThreadLogic.h"
#include "tables/CellLists.h"
#include "tables/TableMgr.h"
#include "tables/rows/texts/StringTable.h"

namespace game::battle {
namespace {

// The client texts that list the buff groups.
constexpr int GoodGroupsText = 3070;
constexpr int BadGroupsText = 3071;
constexpr int ControlGroupsText = 3072;

// The places of a fighter key's digits.
constexpr int SlotPlace = 10'000'000;
constexpr int CampPlace = 1'000'000;
constexpr int FirstSlotPlace = 100'000;

// The result is a set, so a group listed twice in the text counts once.
Set<int> ReadGroups(int textId) {
    Set<int> groups;
    for (const int group : CommonUtils::SplitArrayInt(TableMgr::singleton()->_String->GetClientString(textId)))
        groups.Add(group);
    return groups;
}

/// Files can be read on the main thread only. The tables that ask on a worker just want the skill loaded in good time,
/// and do not look at the answer.
bool AskForSkill(int id) {
    // Without a MainThreadLogic the skill is loaded right here, on the calling thread.
    const Ref<MainThreadLogic> mainThread = MainThreadLogic::singleton();
    if (!mainThread || mainThread->isMainThread())
        return BattlePublic::GetHaveSkill(id);
    mainThread->AddRun([id] { BattlePublic::GetHaveSkill(id); });
    return true;
}

} // namespace

Task<> BattlePublic::ReadyResources() {
    LoadResource();
    auto& hook = TableMgr::singleton()->GetHaveSkill;
    // Chains onto the hook that was there: the lambda holds a copy of the earlier one and still
    // calls it, but its answer is dropped and AskForSkill decides.
    hook = [earlier = hook](int id) {
        if (earlier)
            earlier(id);
        return AskForSkill(id);
    };
    return {};
}

// Reads from the string table, which therefore has to be loaded by now.
Task<> BattlePublic::Create() {
    goodBuffGroups = ReadGroups(GoodGroupsText);
    badBuffGroups = ReadGroups(BadGroupsText);
    badControlBuffGroups = ReadGroups(ControlGroupsText);
    return {};
}

void BattlePublic::LoadResource() {
    // The new objects are not kept here; the other methods reach them through singleton().
    New<FightSkillData>();
    New<TeamSkillConditions>();

    const Ref<TableMgr> tables = TableMgr::singleton();
    tables->WillLoadPublic<modelFaceTable>("modelFace");
    tables->WillLoadPublic<AIConditionTable>("AICondition");
    tables->WillLoadPublic<monster_playsysr_Table>("monster_playsysr");
    tables->WillLoadPublic<monster_attr_Table>("monster_attr");
    tables->WillLoadPublic<monster_type_Table>("monster_type");
    tables->WillLoadPublic<SkillMsg_Table>("SkillMsg");
    tables->WillLoadLocalized<SkillMsg_s_Table>("SkillMsg_s");
    tables->WillLoadLocalized<BuffMsg_s_Table>("BuffMsg_s");
    tables->WillLoadPublic<ShowRaid_Table>("ShowRaid");
    tables->WillLoadPublic<ShowRaidPs_Table>("ShowRaidPs");
    tables->WillLoadPublic<ShowRaidPro_Table>("ShowRaidPro");
    tables->WillLoadPublic<modelspeak_Table>("modelspeak");
    tables->WillLoadLocalized<modelspeak_s_Table>("modelspeak_s");
    tables->WillLoadPublic<GuideBattle_Table>("GuideBattle");
    tables->WillLoadLocalized<GuideBattle_s_Table>("GuideBattle_s", TableMgr::ReplaceEnter);
    tables->WillLoadLocalized<BattleTipName_s_Table>("BattleTipName_s", TableMgr::ReplaceEnter);

    Place::Value::Init();
}

// False as long as the store has not been made, so the hook can be called early.
bool BattlePublic::GetHaveSkill(int id) {
    const Ref<FightSkillData> store = FightSkillData::singleton();
    return store && store->GetPoolSkill(id);
}

Ref<ISkillMsg> BattlePublic::GetSkillMsgData(int id) {
    return SkillMsg_s_Table::Find(id);
}

List<Ref<TeamSkillData>> BattlePublic::GetTeamFetterSkillDatas(const List<TeamHeroData>& teamHeroData,
                                                               const List<int>& skillIDs) {
    return TeamSkillConditions::singleton()->GetTeamFetterSkillDatas(teamHeroData, skillIDs);
}

Dict<int, Ref<TeamSkillData>> BattlePublic::GetHeroFetterSkillDatas(const TeamHeroData& heroData,
                                                                    const List<TeamHeroData>& allBackHeroData,
                                                                    const List<int>& skillIDs) {
    return TeamSkillConditions::singleton()->GetHeroFetterSkillDatas(heroData, allBackHeroData, skillIDs);
}

// Slot 3, camp 2, card 1234 and first slot 5 give 32501234. Camp and onlyID have one decimal digit
// each and startID has five; a larger value would spill into the next field. The slot is on top
// and may go up to 213 before the int can overflow.
int BattlePublic::GetRoleOnlyID(int id, int camp, int startID, int onlyID) {
    return id * SlotPlace + camp * CampPlace + onlyID * FirstSlotPlace + startID;
}

// Undoes GetRoleOnlyID by cutting off the higher digits and dividing away the lower ones. For
// 32501234 the camp is 2501234 / 1000000 = 2, and onlyID is 501234 / 100000 = 5.
RoleOnlyID BattlePublic::CheckRoleOnlyID(int v) {
    return {.id = v / SlotPlace,
            .camp = v % SlotPlace / CampPlace,
            .startID = v % FirstSlotPlace,
            .onlyID = v % CampPlace / FirstSlotPlace};
}

} // namespace game::battle
