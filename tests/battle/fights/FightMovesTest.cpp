// Combos, fight-backs and summons in a computed fight: the rules decide them, the record carries them, and the replay
// plays them.

#include "battle/replay/field/PlaceFightManager.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/rules/Values.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "engine/scene/GameTime.h"
#include "modes/main_line/MainLineLogic.h"
#include "records/battle/action/ActionData.h"
#include "records/battle/impact/InstantImpacts.h"
#include "records/battle/skill/SkillData.h"
#include "records/codec/Serializer.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/main_line/MainLineAnswers.h"
#include "tests/battle/fights/FightTest.h"
#include "tests/battle/replay/ReplayTest.h"
#include "tests/shell/support/SampleTables.h"

#include <gmock/gmock.h>

namespace game::replay {
namespace {

using Kind = battle::PlaceRoleFightType;
using testing::Contains;

constexpr int BossStage = 5; // of the starting level: a Cairn Guard in front of a wisp, then a second wave
constexpr int FollowThrough = 12, Riposte = 13, CallThePack = 14, Strike = 1;
constexpr int SummonImpact = 2; // of Call the Pack
constexpr int CallTheHero = 15; // a test's copy of it
constexpr int Onslaught = 16;   // a test's strike that lets its user attack again
constexpr int CairnGuard = 2003, MossWolfCard = 2001;
constexpr int IsoltSlot = 2, BrannSlot = 1, GuardSlot = 2;
constexpr int GuardKey = GuardSlot + 9, SummonSlot = 1, SummonKey = SummonSlot + 9;

/// The starting team against the boss of its level, where Isolt has a combo skill, and the Cairn Guard, tough enough to
/// outlive a half-round, fights back and calls a wolf once.
class FightMovesTest : public FightTest {
protected:
    FightMovesTest() {
        server.Get<standin::MainLineAnswers>()->bossDelay = 0;
        SetTable("hero", SampleWith("hero", {{Isolt, {{"comboskill", std::to_string(FollowThrough)}}}}));
        GiveTheGuard(CallingAI);
        // Calls once (a wolf, or with the second row a hero), then strikes: the call is a skill of its AI alone.
        SetTable("MonsterAI", SampleWith("MonsterAI", {},
                                         "3|0|0|0|0|0|1|0|0|0|0|14|0|0|0|0|0|0|0|0|0|1|0|0|0|0\n"
                                         "4|0|0|0|0|0|1|0|0|0|0|15|0|0|0|0|0|0|0|0|0|1|0|0|0|0\n"));
    }

    static constexpr int CallingAI = 3, HeroCallingAI = 4;

    /// The guard fights back, calls with that AI row and has the HP to live through a half-round.
    void GiveTheGuard(int ai) {
        SetTable("monster",
                 SampleWith("monster",
                            {{CairnGuard,
                              {{"ps1", std::to_string(Riposte)}, {"ai_id", std::to_string(ai)}, {"hp_pro", "8"}}}}));
    }

    static List<Ref<battle::PlaceFightRoundData>> AttacksOf(const battle::PlaceFightData& record, Kind kind) {
        List<Ref<battle::PlaceFightRoundData>> found;
        for (const auto& [half, attacks] : record.fightDatas)
            for (const auto& attack : attacks)
                if (attack->attackType == kind)
                    found.Add(attack);
        return found;
    }
};

TEST_F(FightMovesTest, ACombosFightBackAndSummonAreInTheRecordAndTheReplayPlaysThem) {
    const auto numbers = New<ShownNumbers>();
    numbers->Install();
    EnterGame();
    Player::Me()->GetPlayerLogic<main_line::MainLineLogic>()->EnterFight();
    Settle();
    const Ref<battle::PlaceFightData> record = Received();
    ASSERT_TRUE(record);
    ExpectTeamAgainstStage(*record, team::TeamMapType::MainLine, BossStage);

    // Isolt joins Brann's attacks with her combo, on his target.
    const auto combos = AttacksOf(*record, Kind::ComboSkill);
    ASSERT_FALSE(combos.IsEmpty());
    for (const auto& combo : combos) {
        EXPECT_EQ(combo->attackCamp, 1);
        EXPECT_EQ(combo->attackId, IsoltSlot);
        EXPECT_EQ(combo->connectID, BrannSlot);
        EXPECT_EQ(combo->skillData->skillID, FollowThrough);
    }
    // The guards strike back at the front heroes that hit them, in those heroes' half-rounds, with their normal skill.
    const auto backs = AttacksOf(*record, Kind::BackAttack);
    ASSERT_FALSE(backs.IsEmpty());
    for (const auto& back : backs) {
        EXPECT_EQ(back->attackCamp, 2);
        EXPECT_EQ(back->targetCamp, 1);
        EXPECT_LE(back->targetId, 3);
        EXPECT_EQ(back->skillData->skillID, Strike);
    }
    // Each guard calls a wolf once (the second wave's Cairn Warden too), into the first free place of its side, which
    // the snapshots then list: the first into the place in front of the wisp.
    List<int> summonedInto;
    for (const auto& [half, attacks] : record->fightDatas)
        for (const auto& attack : attacks) {
            if (attack->attackCamp != 2 || attack->skillData->skillID != CallThePack)
                continue;
            const auto* results = attack->skillData->impactHurt.Find(SummonImpact);
            ASSERT_TRUE(results && results->Count() == 1) << "half-round " << half;
            const int slot = static_cast<int>((*results)[0]->hurtValue);
            summonedInto.Add(slot);
            EXPECT_TRUE(record->roleDatas.Get(half).Exists([&](const Ref<battle::PlaceRoleRoundData>& entry) {
                return entry->camp == 2 && entry->id == slot && entry->startCardId == MossWolfCard;
            })) << "half-round "
                << half;
        }
    ASSERT_FALSE(summonedInto.IsEmpty());
    EXPECT_EQ(summonedInto[0], SummonSlot);

    // The replay plays the first combo and fight-back in the first half-round, and shows the wolf in the second.
    GameTime::SetScale(3);
    const std::string combo = std::to_string(IsoltSlot) + " tip lj_r1";
    const std::string back = std::to_string(GuardKey) + " tip s_fj";
    const auto shown = [&](const std::string& caption) {
        return std::ranges::find(numbers->shown, caption) != numbers->shown.end();
    };
    bool summonShown = false;
    for (int second = 0; second < 120 && !(summonShown && shown(combo) && shown(back)); ++second) {
        StepSeconds(1);
        const Ref<PlaceFightManager> battlefield = PlaceFightManager::singleton();
        if (const auto summon = battlefield ? battlefield->FindFighter(SummonKey) : nullptr)
            summonShown = summonShown || (summon->isSummon && summon->roleData()->cardId == MossWolfCard);
    }
    EXPECT_TRUE(summonShown);
    EXPECT_THAT(numbers->shown, Contains(combo));
    EXPECT_THAT(numbers->shown, Contains(back));
    log.TakeWarnings();
}

TEST_F(FightMovesTest, TheSameSeedGivesTheSameFightByteForByte) {
    EnterGame();
    const auto battles = server.Get<standin::BattleAnswers>();
    const standin::PlayerTeam team = battles->Team(team::TeamMapType::MainLine);
    std::vector<Bytes> fights;
    for (int i = 0; i < 2; ++i) {
        battles->nextSeed = standin::BattleAnswers::FirstSeed;
        const standin::StageFight fight = battles->FightStage(team, BossStage, battle::PlaceSceneType::Main);
        ASSERT_FALSE(AttacksOf(*fight.record, Kind::ComboSkill).IsEmpty());
        fights.push_back(Serializer::ToBuff(fight.record));
    }
    EXPECT_EQ(fights[0], fights[1]);
}

TEST_F(FightMovesTest, ASummonedHeroIsNamedByItsOwnCardWhereTheReplayLooksForIt) {
    GiveTheGuard(HeroCallingAI);
    EnterGame();
    // The guard's call brings Wren instead of a wolf.
    const Ref<battle::FightSkillData> store = battle::FightSkillData::singleton();
    const Ref<battle::SkillData> call = store->GetNewSkill(CallThePack);
    call->m_ID = CallTheHero;
    const auto action = As<battle::ImpactActionData>(call->m_ActionList[0]);
    const auto summon = As<battle::ImpactSummon>(action->m_ImpactList[0]);
    summon->m_SType = 0;
    summon->m_NpcID = Wren;
    battle::SyncSkilldDatas added;
    added.skills.Add(call);
    store->SyncData(added);
    Player::Me()->GetPlayerLogic<main_line::MainLineLogic>()->EnterFight();
    Settle();
    const Ref<battle::PlaceFightData> record = Received();
    ASSERT_TRUE(record);

    // Its entry keeps the guard's card, but it fights as Wren: the snapshot after the call names it so.
    int calls = 0;
    for (const auto& [half, attacks] : record->fightDatas)
        for (const auto& attack : attacks)
            if (attack->attackCamp == 2 && attack->skillData->skillID == CallTheHero) {
                ++calls;
                const auto* results = attack->skillData->impactHurt.Find(SummonImpact);
                ASSERT_TRUE(results && results->Count() == 1);
                const int slot = static_cast<int>((*results)[0]->hurtValue);
                EXPECT_TRUE(record->roleDatas.Get(half).Exists([&](const Ref<battle::PlaceRoleRoundData>& entry) {
                    return entry->camp == 2 && entry->id == slot && entry->startCardId == Wren;
                })) << "half-round "
                    << half;
            }
    ASSERT_GT(calls, 0);
    GameTime::SetScale(3);
    Ref<PlaceRoleAIData> wren;
    for (int second = 0; second < 60 && !wren; ++second) {
        StepSeconds(1);
        if (const Ref<PlaceFightManager> battlefield = PlaceFightManager::singleton())
            wren = battlefield->FindFighter(SummonKey);
    }
    ASSERT_TRUE(wren);
    EXPECT_EQ(wren->startCardId(), Wren);
    EXPECT_EQ(wren->roleData()->cardId, CairnGuard);
    log.TakeWarnings();
}

TEST_F(FightMovesTest, AnAttackThatGrantsAnotherIsFollowedByExtraAttacksUpToTheLimit) {
    SetTable("hero", SampleWith("hero", {{Brann, {{"norskill", std::to_string(Onslaught)}}}}));
    EnterGame();
    // Brann's normal skill strikes and lets him attack again.
    const Ref<battle::FightSkillData> store = battle::FightSkillData::singleton();
    const Ref<battle::SkillData> onslaught = store->GetNewSkill(Strike);
    onslaught->m_ID = Onslaught;
    const auto again = New<battle::ImpactActionData>();
    again->m_ID = 90;
    again->m_TargetData->m_TargetType = battle::ActionTargetType::Self;
    const auto move = New<battle::ImpactMove>();
    move->m_ID = 91;
    move->m_Type = battle::ImpactType::Impact_Type_Move;
    again->m_ImpactList.Add(move);
    onslaught->m_ActionList.Add(again);
    battle::SyncSkilldDatas added;
    added.skills.Add(onslaught);
    store->SyncData(added);
    const auto numbers = New<ShownNumbers>();
    numbers->Install();
    Player::Me()->GetPlayerLogic<main_line::MainLineLogic>()->EnterFight();
    Settle();
    const Ref<battle::PlaceFightData> record = Received();
    ASSERT_TRUE(record);

    // Every extra attack is Brann's, at most the limit in a half-round, and comes after his regular attack.
    const int most = battle::Place::Value::Get().againMaxNum;
    int extras = 0;
    for (const auto& [half, attacks] : record->fightDatas) {
        int inHalf = 0;
        bool attacked = false;
        for (const auto& attack : attacks) {
            attacked = attacked || (attack->attackType == Kind::Attack && attack->attackId == BrannSlot);
            if (attack->attackType != Kind::AgainAttack)
                continue;
            ++inHalf;
            EXPECT_TRUE(attacked) << "half-round " << half;
            EXPECT_EQ(attack->attackCamp, 1);
            EXPECT_EQ(attack->attackId, BrannSlot);
        }
        EXPECT_LE(inHalf, most) << "half-round " << half;
        extras += inHalf;
    }
    ASSERT_GT(extras, 0);
    GameTime::SetScale(3);
    const std::string caption = std::to_string(BrannSlot) + " tip s_zd";
    for (int second = 0; second < 60 && std::ranges::find(numbers->shown, caption) == numbers->shown.end(); ++second)
        StepSeconds(1);
    EXPECT_THAT(numbers->shown, Contains(caption));
    log.TakeWarnings();
}

} // namespace
} // namespace game::replay
