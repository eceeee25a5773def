#include "base/Text.h"
#include "battle/replay/api/ClientBridgeDelegate.h"
#include "battle/replay/idle/DxcHookFightManager.h"
#include "battle/replay/idle/OnHookFightManager.h"
#include "battle/replay/idle/SKLXFightManager.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/stage/fighters/Role.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "records/codec/Serializer.h"
#include "resources/_ResourceMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/battle/monster_ITEM.h"
#include "tables/rows/heroes/hero_ITEM.h"
#include "tests/battle/replay/ReplayTest.h"
#include "tests/paths/Paths.h"

#include <fstream>

namespace game::replay {
namespace {

constexpr int Odo = 1004;

/// The idle shows under a fight root of the hub's scene, with the attacks they start written down as "camp:slot".
class IdleShowTest : public ReplayTest {
protected:
    IdleShowTest() {
        // Every kill is followed by a run, as with keys 1048 and 1049 at 1.
        std::ifstream file(ContentDir() + "/Table/value.txt");
        std::string lines, line;
        for (int n = 0; std::getline(file, line); ++n) {
            if (n == 0)
                continue; // the kinds of the columns
            if (line.starts_with("1049\t"))
                line = "1049\t1\t";
            std::replace(line.begin(), line.end(), '\t', '|');
            lines += line + "\n";
        }
        SetTable("value", lines);
        EnterGame();
        fightRoot = Node::Create("FightRoot");
    }
    ~IdleShowTest() override { ClientBridgeDelegate::Clear(); }

    /// Steps until `count` attacks have started, or a minute has passed.
    void StepAttacks(size_t count) {
        StepUntil([&] {
            Watch();
            return attacks.size() >= count;
        });
    }
    void StepSecondsWatching(double seconds) {
        for (double left = seconds; left > 0; left -= 1.0 / 60) {
            Step();
            Watch();
        }
    }
    /// A picture of the show without the hub's window over it.
    void ShowAlone(std::string_view name) {
        const Ref<View> hub = UIMgr::singleton()->FindView<View>("MainUI");
        if (hub)
            hub->node()->SetActive(false);
        Screenshot(name);
        if (hub)
            hub->node()->SetActive(true);
    }

    /// Each fighter reports its attacks as it comes home from them.
    void Watch() {
        const Ref<PlaceFightManager> show = field();
        if (!show)
            return;
        for (const auto& [id, fighter] : show->roles())
            if (watched.insert(fighter.get()).second)
                fighter->doOverCallBack.Add(numbers, [this](const Ref<PlaceRoleAIData>& who) {
                    attacks.push_back(std::to_string(who->camp()) + ":" + std::to_string(who->GetID()));
                });
    }

    Ref<Node> fightRoot;
    std::vector<std::string> attacks;
    std::set<const void*> watched;
};

TEST_F(IdleShowTest, TheDungeonShowHitsTheMonsterInSlotOrderAndLetsItFallOnceTheWaveIsOver) {
    std::vector<int> died;
    const Ref<BattleDxcHookAction> action = battle()->AddDxcHook(
        7, {Brann, Isolt, Wren}, MossWolf, false, {}, [&](int id) { died.push_back(id); }, fightRoot);
    ASSERT_TRUE(action);
    const Ref<DxcHookFightManager> show = As<DxcHookFightManager>(field());
    ASSERT_TRUE(show);
    EXPECT_EQ(show->node()->parent(), fightRoot);
    EXPECT_EQ(At(1)->motion().position, (Vector3{-1, 0, 0.5f}));
    EXPECT_EQ(At(10)->motion().position, (Vector3{2, 0, 0.5f}));
    EXPECT_EQ(action->GetMonster(), At(10)->model->node());

    StepAttacks(2);
    ShowAlone("IdleDungeon");
    StepAttacks(8);
    EXPECT_THAT(attacks, ElementsAre("1:1", "1:2", "1:3", "2:1", "1:1", "1:2", "1:3", "2:1"));

    // A second call keeps the first callbacks and its handle.
    EXPECT_EQ(battle()->AddDxcHook(7, {Brann, Isolt, Wren}, MossWolf, false, {}, {}, fightRoot), action);
    action->fightOver();
    StepUntil([&] { return !died.empty(); });
    EXPECT_FALSE(show->FindFighter(10));
    EXPECT_FALSE(show->fightOverPending());
    StepSecondsWatching(3);
    EXPECT_THAT(died, ElementsAre(7));

    action->destoryHook();
    Step();
    EXPECT_FALSE(field());
}

// The record of a fighter's last attack serves its next one, with nothing left in it of the last.
TEST_F(IdleShowTest, TheDungeonShowGivesAFighterTheRecordOfItsLastAttackAgainAsNew) {
    ASSERT_TRUE(battle()->AddDxcHook(7, {Brann, Isolt, Wren}, MossWolf, false, {}, {}, fightRoot));
    StepAttacks(1);
    const Ref<battle::PlaceFightRoundData> record = At(1)->placeFightRoundData;
    ASSERT_TRUE(record);
    const Ref<battle::PlaceFightRoundSkillData> skill = record->skillData;
    // Everything that an attack may leave in its record.
    record->id = 5;
    record->attackId = 2;
    record->targetId = 3;
    record->attackType = battle::PlaceRoleFightType::DefenseHelp;
    record->targetType = battle::PlaceRoleFightType::BackAttack;
    record->attackCamp = 2;
    record->targetCamp = 1;
    record->connectID = 2;
    skill->skillID = 99;
    skill->impactHurt.GetOrAdd(1).Add(New<battle::ImpactHurtData>());
    const auto chosen = New<battle::SkillActionTargets>();
    chosen->roleIDs.Add(4);
    chosen->isUse = true;
    skill->targets.Add(chosen);
    skill->conditionDos.Add(3, false);

    StepAttacks(5);
    ASSERT_THAT(attacks, ElementsAre("1:1", "1:2", "1:3", "2:1", "1:1"));
    EXPECT_EQ(At(1)->placeFightRoundData, record);
    EXPECT_EQ(record->skillData, skill);
    const auto fresh = New<battle::PlaceFightRoundData>();
    fresh->attackId = 1;
    fresh->targetId = 1;
    fresh->attackType = battle::PlaceRoleFightType::Attack;
    fresh->attackCamp = 1;
    fresh->targetCamp = 2;
    fresh->skillData->skillID = At(1)->NomalSkillID();
    EXPECT_EQ(Serializer::ToBuff(record), Serializer::ToBuff(fresh));
    EXPECT_TRUE(skill->targets.IsEmpty());
    EXPECT_TRUE(record->doing);
}

// Each fighter has room, from its setting up, for the buffs that the fighters of the field can lay on it: the
// monster's stun comes to a hero in a buff made then.
TEST_F(IdleShowTest, TheDungeonShowsFightersTakeTheirFirstStunInABuffMadeAtTheirSettingUp) {
    if (!CountsObjects)
        GTEST_SKIP() << "only debug builds count objects";
    const Ref<monster_ITEM> wolf = MonsterTable::singleton()->GetItemByID(MossWolf);
    ASSERT_TRUE(wolf);
    const int ownSkill = std::exchange(wolf->norskill, 11); // the stunning one
    const auto restore = std::shared_ptr<void>(nullptr, [&](void*) { wolf->norskill = ownSkill; });
    const auto buffs = [] { return detail::classSlot<battle::NewBuffData>.live.load(); };

    ASSERT_TRUE(battle()->AddDxcHook(7, {Brann, Isolt, Wren}, MossWolf, false, {}, {}, fightRoot));
    const int readied = buffs();
    EXPECT_GE(readied, 4);
    StepUntil([] {
        for (const int slot : {1, 2, 3})
            if (const Ref<PlaceRoleAIData> hero = field()->FindFighter(slot);
                hero && hero->GetStatus(static_cast<int>(battle::StateType::Stun)))
                return true;
        return false;
    });
    EXPECT_EQ(buffs(), readied);
}

TEST_F(IdleShowTest, NobodyAttacksInTheDungeonsBossDisplay) {
    const Ref<BattleDxcHookAction> action =
        battle()->AddDxcHook(3, {Brann, Isolt}, TheOldBoar, true, {}, {}, fightRoot);
    ASSERT_TRUE(action);
    StepSecondsWatching(3);
    EXPECT_TRUE(attacks.empty());
    ASSERT_TRUE(At(10));
    EXPECT_EQ(action->GetMonster(), At(10)->model->node());
    // Another kind of show cannot start while this one stands.
    EXPECT_FALSE(battle()->AddMainLineHook(1, {Brann}, {}, fightRoot));
}

TEST_F(IdleShowTest, TheMainLineShowsThreeOfFourHeroesAndEveryKillCuesEachHerosRewardAndARun) {
    int rewards = 0;
    ClientBridgeDelegate::DoShowReward = [&](int) { ++rewards; };
    const Ref<BattleMainLineHookAction> action =
        battle()->AddMainLineHook(1, {Brann, 0, Isolt, Wren, Odo}, {}, fightRoot);
    ASSERT_TRUE(action);
    const Ref<OnHookFightManager> show = As<OnHookFightManager>(field());
    ASSERT_TRUE(show);
    EXPECT_THAT(show->showAllHeroIDs_(), ElementsAre(Brann, Isolt, Wren, Odo));
    StepUntil([&] { return show->addRoleStatus_() == 2 && !show->FindFighter(10).IsNull(); });
    ASSERT_EQ(show->heroIDs_().Count(), 3);
    for (const int hero : show->heroIDs_())
        EXPECT_TRUE(show->showAllHeroIDs_().Contains(hero));
    EXPECT_EQ(At(3)->motion().position, (Vector3{-3, 0, 0.5f}));
    EXPECT_EQ(At(10)->motion().action, "walk"); // it walks in from the right
    EXPECT_EQ(At(10)->motion().direction, (Vector3{-1, 0, 0}));

    StepUntil([&] { return At(10)->motion().action != "walk"; });
    StepSeconds(1.2);
    ShowAlone("IdleMainLine");
    StepUntil([&] { return rewards > 0; });
    EXPECT_EQ(rewards, 3);
    StepUntil([&] { return show->originRun_(); });
    EXPECT_EQ(At(1)->motion().action, "walk");
    EXPECT_FALSE(show->FindFighter(10));
    StepSeconds(1.9);
    EXPECT_TRUE(show->originRun_());
    StepSeconds(0.2);
    EXPECT_FALSE(show->originRun_());
    EXPECT_EQ(rewards, 3);

    // The same team again rebuilds nothing; standing removes the next monster without a cue.
    const List<int> shown = show->heroIDs_();
    const Ref<BattleMainLineHookAction> again =
        battle()->AddMainLineHook(1, {Brann, 0, Isolt, Wren, Odo}, {}, fightRoot);
    EXPECT_NE(again, action);
    EXPECT_EQ(show->heroIDs_(), shown);
    StepUntil([&] { return !show->FindFighter(10).IsNull(); });
    again->allStand();
    EXPECT_FALSE(show->FindFighter(10));
    StepSeconds(3);
    EXPECT_FALSE(show->FindFighter(10));
    EXPECT_EQ(rewards, 3);
    EXPECT_EQ(At(1)->motion().action, "stand");

    again->allFight();
    StepUntil([&] { return !show->FindFighter(10).IsNull(); });
    // The screen's way out: the show goes, and with it the handle's commands and the bridge.
    ClientBridgeDelegate::DestoryOnHook();
    Step();
    EXPECT_FALSE(field());
    EXPECT_FALSE(ClientBridgeDelegate::DestoryOnHook);
    EXPECT_FALSE(again->allFight);
    EXPECT_FALSE(fightRoot->GetBelow<OnHookFightManager>(Search::All));
}

TEST_F(IdleShowTest, AShowThatGoesWhileAHeroIsStunnedLeavesNothingBehind) {
    // Stage 2's wolf bites with the stunning skill for this test.
    const Ref<monster_ITEM> wolf = MonsterTable::singleton()->GetItemByID(2003);
    ASSERT_TRUE(wolf);
    const int ownSkill = std::exchange(wolf->norskill, 11);
    const auto restore = std::shared_ptr<void>(nullptr, [&](void*) { wolf->norskill = ownSkill; });

    const auto stunned = [] {
        for (const int slot : {1, 2})
            if (const Ref<PlaceRoleAIData> hero = field() ? field()->FindFighter(slot) : nullptr;
                hero && hero->GetStatus(static_cast<int>(battle::StateType::Stun)) &&
                !hero->RoleSkill()->GetBuffs().IsEmpty())
                return true;
        return false;
    };
    const auto showUntilAStun = [&] {
        ASSERT_TRUE(battle()->AddMainLineHook(2, {Brann, Isolt}, {}, fightRoot));
        StepUntil(stunned);
        ClientBridgeDelegate::DestoryOnHook();
        Step(2);
        ASSERT_FALSE(field());
        _ResourceMgr::singleton()->UnLoadAllDelayResource();
        Assets::Get().UnloadUnused();
        Step(2);
    };
    showUntilAStun();
    // What the store reads stays there: a later show may read a skill that the first did not reach.
    for (int skill = 1; skill <= 14; ++skill) {
        battle::FightSkillData::singleton()->GetSkill(skill);
        battle::FightSkillData::singleton()->GetSkillAction(skill);
    }
    const LeakCheck leaks;
    showUntilAStun();
    // Rows, sounds and resources are cached once read, and timers wait out their time: what counts is the fight.
    std::string left;
    for (const std::string& line : SplitLines(leaks.Report()))
        if (line.starts_with("game::battle::") || line.starts_with("game::replay::") ||
            line.starts_with("game::stage::"))
            left += line + " ";
    EXPECT_EQ(left, "");
}

} // namespace
} // namespace game::replay

namespace game::replay {
namespace {

class SeatShowTest : public ReplayTest {
protected:
    SeatShowTest() { EnterGame(); }
};

TEST_F(SeatShowTest, SeatsAndMonstersOfOneParityExchangeBlowsAndAMonsterComesBackAfterItsThirdHit) {
    const Ref<Node> root = Node::Create("SeatShow");
    root->Add<SKLXFightManager>()->SetSceneType(battle::PlaceSceneType::OnSKLXHook);
    ASSERT_TRUE(SKLXClientBridgeDelegate::InitData);
    SKLXClientBridgeDelegate::InitData(1, {MossWolf, MossWolf}, {Brann, 0}, {{-2, 0, 0.5f}, {-2, 0, 2.5f}},
                                       {MossWolf, MossWolf + 1}, {{2, 0, 0.5f}, {2, 0, 2.5f}});
    const auto show = As<SKLXFightManager>(field());
    ASSERT_TRUE(show);
    StepUntil([&] { return show->FindFighter(4) && show->doing(); });
    // Monsters 1 and 2, seats 3 (Brann) and 4 (a stage monster in an empty seat); odd ones face +x.
    EXPECT_EQ(At(1)->motion().direction, (Vector3{1, 0, 0}));
    EXPECT_EQ(At(2)->motion().direction, (Vector3{-1, 0, 0}));
    EXPECT_EQ(At(3)->heroItem()->id, Brann);
    EXPECT_EQ(At(4)->monsterItem()->id, MossWolf);
    EXPECT_EQ(At(3)->motion().position, (Vector3{-2, 0, 0.5f}));

    const Ref<PlaceRoleAIData> first = At(1);
    // One pair a pass: an odd seat with an odd monster, or an even one with an even one.
    StepUntil([&] { return !show->idle(3) || !show->idle(4); });
    const bool odd = !show->idle(3);
    EXPECT_EQ(show->idle(1), !odd);
    EXPECT_EQ(show->idle(2), odd);
    EXPECT_EQ(show->idle(4), odd);
    StepUntil([&] { return show->FindFighter(1) != first; });
    EXPECT_FALSE(show->FindFighter(1)); // fallen; it comes back three seconds later
    StepSeconds(3.1);
    ASSERT_TRUE(show->FindFighter(1));
    EXPECT_EQ(show->hitsLeft(1), 3);

    SKLXClientBridgeDelegate::DestoryOnHook();
    Step();
    EXPECT_FALSE(field());
    EXPECT_FALSE(SKLXClientBridgeDelegate::InitData);
}

} // namespace
} // namespace game::replay
