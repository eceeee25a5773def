// The tower's fights, computed by the stand-in from the tower team as it stands and the level's monsters.

#include "modes/tower/BabelLogic.h"
#include "records/hero/HeroPercentPros.h"
#include "records/tower/Remote.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/tower/TowerAnswers.h"
#include "tests/battle/fights/teams/FightTest.h"

namespace game::tower {
namespace {

using battle::FightResult;
using hero::EPercentType;

// The level that the first, third and last tests start from. A victory there moves the client on
// to Level + 1, which is HarderLevel, so collecting the reward has to name this level and not the
// current one.
constexpr int Level = 7;
constexpr int LevelStage = 701;
constexpr int LevelReward = 3607;
constexpr int HarderLevel = 8;

class TowerFightTest : public FightTest {
protected:
    static Ref<BabelLogic> Logic() { return BabelLogic::singleton(); }
    void Enter() {
        answers->firstEnter = false;
        EnterGame();
        Await(Logic()->CheckBabelTeam());
    }
    // Says nothing about the outcome, since refused fights go through here too: the tests read
    // Received() afterwards. Settle lets what follows the reply finish first.
    void Fight() {
        Await(Logic()->EnterBattle());
        Settle();
    }
    double ServerShare(Guid hero) {
        const auto* entry = answers->state->babelData->heroPros->allHeroPros.Find(hero);
        return entry ? entry->Get(EPercentType::HP, 1) : 1;
    }
    /// A hero's hit points as the record starts it.
    static double StartHp(const battle::PlaceFightData& record, int slot) {
        // Slots count from 1 here, and the second argument is the camp. The result is used at
        // once, so the slot has to be filled in the record.
        return record.GetPlaceRoleData(slot, 1)->pros.Get(battle::ProType::HP_Current);
    }

    const Ref<standin::TowerAnswers> answers = server.Get<standin::TowerAnswers>();
};

TEST_F(TowerFightTest, TheTowerTeamFightsWithTheHitPointsItKeptAndTheFallenStayOut) {
    // B's share goes to 0 before the login, so the client already knows of the loss when it sends
    // the team. B stands in slot 2, which is why that slot is taken out of the expected cards
    // below.
    answers->state->babelData->heroPros->UpdatePercent(answers->Hero('B'), EPercentType::HP, 0);
    Enter();
    Fight();
    const Ref<battle::PlaceFightData> record = Received();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->sceneType, battle::PlaceSceneType::TTT);
    EXPECT_EQ(record->stageID, LevelStage);
    std::map<int, int> standing = TeamCards(team::TeamMapType::BabelMain);
    standing.erase(2); // B has fallen
    EXPECT_EQ(Cards(*record, 1), standing);
    const battle::PlaceRoleData& a = *record->GetPlaceRoleData(1, 1);
    EXPECT_DOUBLE_EQ(a.pros.Get(battle::ProType::HP_Current), a.pros.Get(battle::ProType::HP_Max) * 0.5);
    // The level's monsters, the first as hurt as the scout says.
    const auto waves = Battles()->GetStageMonsters(LevelStage, -1);
    ASSERT_EQ(record->monsters.Count(), waves.Count());
    std::map<int, int> shown;
    // The stage's waves count places from 0 and may hold empty ones, while the record's cards are
    // keyed by slots from 1. A monster at place 2 is therefore expected under key 3.
    for (int slot = 0; slot < waves[0].Count(); ++slot)
        if (waves[0][slot])
            shown[slot + 1] = waves[0][slot]->m_tmpid;
    EXPECT_EQ(WaveCards(*record, 0), shown);
    EXPECT_DOUBLE_EQ(record->monsters[0]->monsters[0]->pros.Get(battle::ProType::HP_Current), 500);
    // What the heroes have left is the fight's, on both ends.
    for (const char name : {'A', 'C'}) {
        const int slot = name == 'A' ? 1 : 3;
        const battle::PlaceRoleData& hero = *record->GetPlaceRoleData(slot, 1);
        EXPECT_DOUBLE_EQ(ServerShare(answers->Hero(name)), hero.endNowHp / hero.endMaxHp) << name;
        const auto* kept = Logic()->herosMgr->allHeroPros->allHeroPros.Find(answers->Hero(name));
        ASSERT_TRUE(kept);
        EXPECT_DOUBLE_EQ(kept->Get(EPercentType::HP, 1), ServerShare(answers->Hero(name)));
    }
    EXPECT_EQ(record->winCamp, FightResult::Victory);
    EXPECT_EQ(Logic()->towerData->LevelID, Level + 1);
    StepIntoFight();
    StepSeconds(4.5);
    Screenshot("TowerFight");
}

TEST_F(TowerFightTest, ALoneFreshHeroLosesAndTheMonstersKeepTheirWoundsForTheNextTry) {
    // The level is changed before the login, so no push is needed for the client to learn of it.
    answers->state->levelID = {HarderLevel};
    CloseWeapons();
    Enter();
    SetTeam(team::TeamMapType::BabelMain, {HeroGuid(1005)});
    Fight();
    ASSERT_TRUE(Received());
    EXPECT_EQ(Cards(*Received(), 1), (std::map<int, int>{{1, 1005}}));
    EXPECT_EQ(Received()->winCamp, FightResult::Defeat);
    EXPECT_EQ(Logic()->towerData->LevelID, HarderLevel);
    EXPECT_DOUBLE_EQ(ServerShare(HeroGuid(1005)), 0);
    // The next fight meets the monsters as the defeat left them.
    std::map<int, double> left;
    // Keyed by id, so the monsters of the second record can be matched in whatever order they
    // come. An id that the first record did not have would read as 0 here and be compared with
    // that.
    for (const auto& monster : Received()->monsters[0]->monsters)
        left[monster->id] = monster->endNowHp;
    // The empty Guid keeps slot 2 free, so that C stands in the third slot and does not move up.
    SetTeam(team::TeamMapType::BabelMain, {answers->Hero('A'), Guid{}, answers->Hero('C')});
    // The heroes start the second fight at full strength while the monsters do not, so wounds
    // found in the new record can only be the monsters' own from the first fight.
    answers->state->babelData->heroPros->UpdateAllHeroPros(EPercentType::HP, 1);
    StepSeconds(10);
    Fight();
    ASSERT_TRUE(Received());
    for (const auto& monster : Received()->monsters[0]->monsters)
        EXPECT_DOUBLE_EQ(monster->pros.Get(battle::ProType::HP_Current), left[monster->id]) << monster->id;
    EXPECT_EQ(Received()->winCamp, FightResult::Victory);
    log.TakeWarnings();
}

TEST_F(TowerFightTest, AVictoryScoresTheLevelsPointsAndMoreForFewerRoundsAndFewerFallen) {
    // Level 7's row: 10 for the floor, 5 for each round under 10, 2 for each fallen hero under 3.
    const auto expected = [](const battle::PlaceFightData& record) {
        // The attacks are keyed by half round, so the largest key tells how long the fight lasted,
        // whatever the order of the entries.
        int lastHalfRound = 0;
        for (const auto& [halfRound, attacks] : record.fightDatas)
            lastHalfRound = std::max(lastHalfRound, halfRound);
        int fallen = 0;
        for (const auto& role : record.roles)
            fallen += role->camp == 1 && role->endNowHp <= 0 ? 1 : 0;
        // Two half rounds make a round, and an odd last one is rounded up. If the last half round
        // is 5, that is (5 + 1) / 2 = 3 rounds; with one hero fallen the score is 10 + 5 * 7 + 2 *
        // 2 = 49. Both bonuses stop at 0, so a long or costly victory still earns the 10.
        return 10 + 5 * std::max(0, 10 - (lastHalfRound + 1) / 2) + 2 * std::max(0, 3 - fallen);
    };
    Enter();
    // The ranking may already hold points, so the score of this fight is taken as a difference.
    const int before = Logic()->towerData->myRankingMsg->Score;
    Fight();
    ASSERT_TRUE(Received() && Received()->winCamp == FightResult::Victory);
    const int score = Logic()->towerData->myRankingMsg->Score - before;
    EXPECT_EQ(score, expected(*Received()));
    EXPECT_GT(score, 10) << "a quick victory scores above the floor's points";
    EXPECT_EQ(answers->state->myRanking->Score, Logic()->towerData->myRankingMsg->Score) << "the ranking agrees";
}

TEST_F(TowerFightTest, AWonLevelsRewardArrivesInTheBackpackWhenCollected) {
    Enter();
    Fight();
    ASSERT_TRUE(Received() && Received()->winCamp == FightResult::Victory);
    const List<Reward> rewards = server.Get<standin::RewardAnswers>()->RewardsOf(LevelReward);
    ASSERT_FALSE(rewards.IsEmpty());
    // Counted after the fight and before the collection, so that the difference is what the
    // collection brought.
    const std::map<std::pair<eRewardType, int>, int64_t> before = Holdings(rewards);
    EXPECT_TRUE(Await(Logic()->FetchReward(Level)));
    Settle();
    EXPECT_EQ(Holdings(rewards), Added(before, rewards));
    log.TakeWarnings();
}

TEST_F(TowerFightTest, ATeamWithAHeroNotOwnedOrNobodyOrALevelNotInTheTableGetsNoFight) {
    // Each case has one thing wrong and the rest in order: the first two keep a level that exists,
    // and the third has a hero who is owned.
    const std::vector<std::tuple<std::string, List<Guid>, int>> cases{
        {"a hero not owned", {Guid::NewGuid()}, Level},
        {"no hero at all", {}, Level},
        {"a level not in the table", {answers->Hero('A')}, 99},
    };
    Enter();
    for (const auto& [name, team, level] : cases) {
        SCOPED_TRACE(name);
        answers->state->levelID = {level};
        // The level changes after the login here, so the client has to be told of it before the
        // fight. Without the push it would still ask for the level of the case before.
        answers->PushAll();
        SetTeam(team::TeamMapType::BabelMain, team);
        Settle();
        Fight();
        // The message carries the level of the case, 99 for the last one. The level must also stay
        // where it was, since a refused fight is no victory.
        log.ExpectError(Format("StartBattle result is null,levelID:{0}", level));
        EXPECT_FALSE(Received());
        EXPECT_EQ(Logic()->towerData->LevelID, level);
    }
}

} // namespace
} // namespace game::tower
