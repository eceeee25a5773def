// Whom an action aims at in a fight that the stand-in computes: the record names the targets, and the client's replay
// plays the action on them.

#include "battle/replay/BattleLogic.h"
#include "battle/replay/field/PlaceFightManager.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/replay/rounds/PlaceAIManager.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "engine/scene/GameTime.h"
#include "records/battle/action/ActionData.h"
#include "records/battle/action/TargetBaseData.h"
#include "records/battle/skill/SkillData.h"
#include "standin/battle/BattleAnswers.h"
#include "tests/battle/fights/FightTest.h"

#include <gmock/gmock.h>
#include <set>

namespace game::replay {
namespace {

using battle::ActionTargetType;
using battle::ProType;

constexpr int Brann = 1001, Isolt = 1002, Odo = 1003, Edda = 1004, Wren = 1009; // Odo's ultimate is Mend
constexpr int Mend = 3, Strike = 1;
constexpr int CairnGuard = 2003;

class TargetKindsFightTest : public FightTest {
protected:
    static standin::FighterSetup Hero(int slot, int card, double hp, double maxHp = 1000) {
        return {.slot = slot,
                .card = card,
                .level = 30,
                .pros = {{ProType::HP_Max, maxHp},
                         {ProType::HP_Current, hp},
                         {ProType::Attack, 100},
                         {ProType::MP_Max, 100},
                         {ProType::MP_Current, 100}}};
    }
    static standin::FighterSetup Guard(int slot, double share = 1) {
        return {.slot = slot,
                .card = CairnGuard,
                .pros = {{ProType::HP_Max, 100000}, {ProType::HP_Current, 100000 * share}, {ProType::Dodge, 0}}};
    }

    /// The targets that the record gives the first attack of the half-round, by start id.
    static std::set<int> TargetsOf(const battle::PlaceFightData& record, int half) {
        std::set<int> ids;
        const Ref<battle::PlaceFightRoundData> attack = record.fightDatas.Get(half)[0];
        for (const auto& entry : attack->skillData->targets)
            for (const int id : entry->roleIDs)
                ids.insert(id);
        return ids;
    }
    /// The HP that the half-round's snapshot gives a fighter of camp 1.
    static double HpAfter(const battle::PlaceFightData& record, int half, int slot) {
        for (const auto& entry : record.roleDatas.Get(half))
            if (entry->camp == 1 && entry->id == slot)
                return entry->pros.Get(ProType::HP_Current);
        return -1;
    }
};

TEST_F(TargetKindsFightTest, MendHealsTheMostWoundedAllyAndTheReplayShowsIt) {
    EnterGame();
    ASSERT_EQ(battle::FightSkillData::singleton()->GetSkill(Mend)->m_ActionList[0]->m_TargetData->m_TargetType,
              ActionTargetType::MyFirstLowHpScale);
    standin::FightSetup setup;
    setup.stageID = 5;
    // Isolt has lost half her HP, Wren behind her most of his, Brann a little.
    setup.team = {Hero(1, Brann, 900), Hero(2, Isolt, 500), Hero(3, Odo, 1000), Hero(5, Wren, 200)};
    setup.waves = {{.monsters = {Guard(1)}}};
    setup.script = List<List<standin::ScriptedAttack>>{{{.attacker = 3, .skill = Mend, .target = 1}}};
    const Ref<battle::PlaceFightData> record = server.Get<standin::BattleAnswers>()->Fight(setup);
    ASSERT_TRUE(record);
    EXPECT_EQ(TargetsOf(*record, 0), (std::set<int>{5})) << "Wren, with a fifth of his HP";
    const double healed = HpAfter(*record, 0, 5);
    EXPECT_GT(healed, 200);
    EXPECT_EQ(HpAfter(*record, 0, 2), 500) << "Isolt is not healed";

    BattleLogic::singleton()->InBattleScene(record);
    StepUntil([] {
        const Ref<PlaceFightManager> field = PlaceFightManager::singleton();
        return field && field->record() && field->doing();
    });
    const Ref<PlaceRoleAIData> wren = PlaceAIManager::singleton()->Camp(1).Get(5);
    ASSERT_TRUE(wren);
    EXPECT_EQ(wren->GetProValue(ProType::HP_Current), 200);
    GameTime::SetScale(3);
    StepUntil([&] { return wren->GetProValue(ProType::HP_Current) > 200; });
    GameTime::SetScale(1);
    EXPECT_EQ(wren->GetProValue(ProType::HP_Current), healed);
    log.TakeWarnings();
}

// Odo (slot 3) uses Mend aimed at each kind in turn. His lane is slots 3, 6 and 9, with Wren (6) behind him; Edda (4)
// stands behind Brann. Their HP shares: Brann 90%, Isolt 50%, Odo full, Edda 70%, Wren 20%; the guards' 100%, 40% and
// 60% in slots 1, 2 and 5 (start ids 10, 11 and 14). The main target is guard 2.
TEST_F(TargetKindsFightTest, EachKindNamesWhomItsNameSays) {
    EnterGame();
    using K = ActionTargetType;
    const struct {
        K kind;
        std::set<int> targets; // exactly these; for a kind that draws, the one drawn is among them
        bool drawn = false;
    } kinds[] = {
        {K::EnemyAllFirstRandom1, {10, 11, 14}, true},
        {K::MyFirstLowHpScale, {6}},
        {K::MyFirstRandomHp, {1, 2, 4, 6}, true},
        {K::NowHorizontal, {3, 6}},
        {K::MyFirstNotMe, {6}},
        {K::MyOne, {1}},
        {K::MyTwo, {1, 2}},
        {K::MyThree, {1, 2, 3}},
        {K::EnemyOne, {11}},
        {K::EnemyTwo, {11, 10}},
        {K::EnemyThree, {11, 10, 14}},
        {K::GoOnTarget, {11}},
        {K::EnemyFirstLowHpScale, {11}},
        {K::MyReserve, {6}},
        {K::MyReserveOne, {6}},
        {K::MyAllReserve, {4, 6}},
        {K::MyAllReserveRandomOne, {4, 6}, true},
        {K::MyAllFirstRandom1, {1, 2, 3, 4, 6}, true},
        {K::NowHorizontalNotMeRandom, {6}, true},
        {K::NowHorizontalNotMe, {6}},
        {K::Damage, {}}, // nobody has hit him yet
    };
    const Ref<battle::TargetBaseData> aim =
        battle::FightSkillData::singleton()->GetSkill(Mend)->m_ActionList[0]->m_TargetData;
    const ActionTargetType own = aim->m_TargetType;
    standin::FightSetup setup;
    setup.stageID = 5;
    setup.team = {Hero(1, Brann, 900), Hero(2, Isolt, 500), Hero(3, Odo, 1000), Hero(4, Edda, 700), Hero(6, Wren, 200)};
    setup.waves = {{.monsters = {Guard(1, 1), Guard(2, 0.4), Guard(5, 0.6)}}};
    setup.script = List<List<standin::ScriptedAttack>>{{{.attacker = 3, .skill = Mend, .target = 2}}};
    for (const auto& [kind, targets, drawn] : kinds) {
        aim->m_TargetType = kind;
        const std::set<int> chosen = TargetsOf(*server.Get<standin::BattleAnswers>()->Fight(setup), 0);
        if (drawn) {
            ASSERT_EQ(chosen.size(), 1u) << static_cast<int>(kind);
            EXPECT_TRUE(targets.contains(*chosen.begin())) << static_cast<int>(kind);
        } else {
            EXPECT_EQ(chosen, targets) << static_cast<int>(kind);
        }
    }
    aim->m_TargetType = own;

    // Struck by the guard in front of him, he aims back at it.
    setup.script = List<List<standin::ScriptedAttack>>{
        {}, {{.attacker = 1, .skill = Strike, .target = 3}}, {{.attacker = 3, .skill = Mend, .target = 2}}};
    aim->m_TargetType = K::Damage;
    const Ref<battle::PlaceFightData> record = server.Get<standin::BattleAnswers>()->Fight(setup);
    aim->m_TargetType = own;
    EXPECT_EQ(TargetsOf(*record, 2), (std::set<int>{10}));
}

} // namespace
} // namespace game::replay
