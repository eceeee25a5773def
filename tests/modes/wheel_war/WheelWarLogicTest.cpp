#include "battle/replay/api/IBattleClientLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "modes/wheel_war/Tables.h"
#include "modes/wheel_war/Values.h"
#include "records/battle/record/BattleSetup.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/battle/record/PlaceRoleData.h"
#include "social/system_open/api/SystemOpenTimeMgr.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/team/TeamAnswers.h"
#include "tests/modes/wheel_war/WheelWarTest.h"
#include "tests/shell/support/Ledger.h"

namespace game::wheel_war {
namespace {

using testing::ElementsAre;

class WheelWarLogicTest : public WheelWarTest {
protected:
    void SetUp() override { EnterGame(); }

    // Fills in nothing but the card ID, which is what the hero bonuses are counted by. Repeated
    // cards are kept, so a test can field one hero twice.
    static List<Ref<battle::BattleHeroData>> Team(std::initializer_list<int> cards) {
        List<Ref<battle::BattleHeroData>> team;
        for (const int card : cards) {
            const auto hero = New<battle::BattleHeroData>();
            hero->cardId = card;
            team.Add(hero);
        }
        return team;
    }
    /// A record whose first `alive` fighters of ten end with HP left.
    static Ref<battle::PlaceFightData> Record(int alive) {
        const auto record = New<battle::PlaceFightData>();
        for (int i = 0; i < 10; ++i) {
            const auto role = New<battle::PlaceRoleData>();
            role->endNowHp = i < alive ? 100 : 0;
            record->roles.Add(role);
        }
        return record;
    }
};

// The bonuses build on the base after it is rounded. Base 12 gives 12 x 0.5 = 6 for one special
// hero, 12 x 0.125 x 3 = 4.5 for three first battles, which rounds to the even 4, and 12 x 0.25 x
// 5 = 15 for five survivors, 37 in all. Base 15 gives 7.5, 5.625 and 18.75, rounded to 8, 6 and
// 19, 48 in all.
TEST_F(WheelWarLogicTest, AWonBattleScoresItsPartsInSinglePrecisionWithHalvesToEven) {
    struct Case {
        int64_t battleValue;
        int base, sp, first, alive, all;
    };
    // Difficulty 1: integral 0.25, special 0.5, first 0.125, alive 0.25. One special, three first, five alive.
    for (const Case& c : {Case{50000, 12, 6, 4, 15, 37}, Case{129999, 15, 8, 6, 19, 48}, Case{0, 12, 6, 4, 15, 37}}) {
        // The battle value is read from the player's base info and is not an argument. A value of
        // 0 scores the same base of 12 as 50000.
        Logic()->baseInfo()->battleValue = c.battleValue;
        const BattleScoreInfo score = Logic()->CalculateFinalScore(1, 1, 3, 5);
        EXPECT_EQ(
            std::tuple(score.baseScore, score.spScore, score.firstBattleScore, score.remainHeroScore, score.allScore),
            std::tuple(c.base, c.sp, c.first, c.alive, c.all))
            << c.battleValue;
    }
    // With no special heroes, first battles or survivors the total is the base score alone.
    EXPECT_EQ(Logic()->CalculateFinalScore(3, 0, 0, 0).allScore, 20);

    // A difficulty missing from the table gives a score of zeros and a logged error.
    const BattleScoreInfo unknown = Logic()->CalculateFinalScore(9, 1, 1, 1);
    EXPECT_EQ(unknown.allScore + unknown.baseScore + unknown.spScore, 0);
    log.ExpectError("WheelWarPublicLogic CalculateFinalScore difficultyId=9 WheelDifficultyItem==null");
}

TEST_F(WheelWarLogicTest, SpecialAndFirstBattleHeroesCountOncePerRunAndSurvivorsCountOnBothSides) {
    OpenRun();
    int sp = 0, first = 0, alive = 0;
    // Card 1001 appears twice but counts once, so the first battles are 1002, 1001 and 1003, which
    // makes 3. Of the special heroes just 1002 is in the team, which makes 1.
    Logic()->SetBattleData(1, Record(5), Team({1002, 1001, 1001, 1003}), {1002, 1005}, sp, first, alive);
    EXPECT_EQ(std::tuple(sp, first, alive), std::tuple(1, 3, 5));
    // The special hero has fought and earned its bonus; a new special one still earns it.
    Logic()->SetBattleData(1, Record(2), Team({1002, 1005, 1003, 1004}), {1002, 1005}, sp, first, alive);
    // Of this team 1005 and 1004 are new to the run, which makes 2 first battles, and 1005 is the
    // new special hero. The variables still held 1, 3 and 5 from the first call, so the results
    // replace what was there and do not add to it.
    EXPECT_EQ(std::tuple(sp, first, alive), std::tuple(1, 2, 2));
    const Ref<WheelWarInfo> run = Logic()->publicData->curWheelWar;
    EXPECT_THAT(run->usedSpHeroList, ElementsAre(1002, 1005));
    // Heroes are listed in the order in which they first fought, without repeats.
    EXPECT_THAT(run->joinBattleHeroList, ElementsAre(1002, 1001, 1003, 1005, 1004));
}

using WheelWarTablesTest = WheelWarTest;

TEST_F(WheelWarTablesTest, FindTiersBandsAndTheEasiestDifficulty) {
    SetTable("clrank", "id|battleValue|gameCount\n1|100|0\n2|1000|0\n3|5000|0\n");
    SetTable("clrankReward", "id|rankId|place|rewardID\n1|1|1|11\n2|1|3|12\n3|1|10|13\n");
    SetTable("wheelDifficulty",
             "id|battleFac|integralFac|personFac|firstFac|spFac|star\n1|2|0|0|0|0|1\n2|0.5|0|0|0|0|2\n");
    EnterGame();
    const Ref<WheelRank_Table> tiers = WheelRank_Table::singleton();
    // A tier begins at its own battle value: 4999 is still tier 2 and 5000 is tier 3. A value
    // below the lowest threshold gets the last row.
    EXPECT_EQ(tiers->GetRankItemByBattle(4999)->id, 2);
    EXPECT_EQ(tiers->GetRankItemByBattle(5000)->id, 3);
    EXPECT_EQ(tiers->GetRankItemByBattle(99)->id, 3);
    const Ref<WheelRankReward_Table> bands = WheelRankReward_Table::singleton();
    // The place column is the last position of a band. For rank 1, position 1 pays 11, positions 2
    // and 3 pay 12, and 4 to 10 pay 13. Positions outside 1 to 10 give -1, as does a rank without
    // rows.
    std::vector<int> rewards;
    for (const int pos : {1, 2, 3, 4, 10, 0, 11})
        rewards.push_back(bands->GetRewardID(1, pos));
    EXPECT_THAT(rewards, ElementsAre(11, 12, 12, 13, 13, -1, -1));
    EXPECT_EQ(bands->GetRewardID(7, 1), -1);
    // The easiest difficulty is the one with the smallest battleFac: 0.5 in row 2 against 2 in row
    // 1. Neither the lower ID nor the lower star count decides it.
    EXPECT_EQ(WheelDifficulty_Table::singleton()->MinDif()->id, 2);
}

TEST_F(WheelWarLogicTest, TheSampleTablesSortStarAndWeekRewardsAndTheValuesAreRead) {
    std::vector<int> stars;
    for (const Ref<clrankStarRewardItem>& row : *clrankStarReward_Table::singleton()->GetStarRewardListByRankId(1))
        stars.push_back(row->starCount);
    EXPECT_THAT(stars, ElementsAre(3, 6, 9, 12));
    EXPECT_EQ((*danScore_Table::singleton()->GetDanScoreItems(3))[0]->score, 1000);
    EXPECT_EQ(evaluateItemg_Table::singleton()->sortList[0]->score, 120);
    // Other tests rely on these two values as plain numbers: 15 as the count at which the
    // challenges are used up, and 40 as the ID of the mode's system.
    EXPECT_EQ(Values::Get().ChallengeCount, 15);
    EXPECT_EQ(Values::Get().MenuId, 40);
}

// In every league a higher week's score pays more of each thing than a lower one.
TEST_F(WheelWarLogicTest, AHigherWeeksScorePaysMore) {
    const Ref<reward::IRewardLogic> rewards = GetPlayerLogic<reward::IRewardLogic>();
    for (const int league : {1, 2, 3}) {
        const auto* bands = danScore_Table::singleton()->GetDanScoreItems(league);
        ASSERT_TRUE(bands) << "league " << league;
        // Comparing neighbouring bands is enough, since a strict increase from each band to the
        // next holds across the whole list.
        for (int i = 1; i < bands->Count(); ++i) {
            const Ledger::Changes lower = Ledger::Of(*rewards->GetRewardSet({(*bands)[i - 1]->rewardID}));
            // A thing that the lower band pays and the higher one lacks counts as 0 and fails the
            // comparison. The higher band may pay further things.
            const Ledger::Changes higher = Ledger::Of(*rewards->GetRewardSet({(*bands)[i]->rewardID}));
            for (const auto& [count, paid] : lower)
                EXPECT_GT(higher.contains(count) ? higher.at(count) : 0, paid)
                    << count << " in league " << league << " from " << (*bands)[i]->score;
        }
    }
}

// The day's clear moves the day's best into the week, which the main window shows as the same sum.
TEST_F(WheelWarLogicTest, TheDailyClearMovesTheDaysBestIntoTheWeek) {
    Ledger ledger(*this);
    answers->ClearToday();
    ledger.ExpectChanged({{"wheel war today's best", -200}, {"wheel war week score", +200}});
    ledger.ExpectSameAfterRelogin();
}

TEST_F(WheelWarLogicTest, ThePluginIsOneObjectAndTheSpecialHeroesArriveAtSelection) {
    const Ref<WheelWarPublicPlugin> plugin = WheelWarPublicPlugin::singleton();
    ASSERT_TRUE(plugin);
    // Compares addresses: the three class names must reach the same object, or the hero list
    // received through one would be missing from the others.
    EXPECT_EQ(WheelWarPublicClientPlugin::singleton().get(), plugin.get());
    EXPECT_EQ(WheelWarClientPlugin::singleton().get(), plugin.get());
    EXPECT_THAT(WheelWarPublicClientPlugin::singleton()->heroSpList, ElementsAre(1002, 1005));
    // The pushed list replaces the one received at login; it is not appended.
    gate.Push(IWheelWarClient::RefereshSpHero, List<int>{1007});
    Settle();
    EXPECT_THAT(WheelWarPublicClientPlugin::singleton()->heroSpList, ElementsAre(1007));
}

TEST_F(WheelWarLogicTest, TheFirstRunOfTheDayFixesItsTierUntilTheDailyClear) {
    Logic()->baseInfo()->rankingBattleValue.maxBattleValue = 4000;
    OpenRun();
    EXPECT_EQ(Logic()->publicData->toDayBattle, 4000);
    EXPECT_THAT(gate.CallsOf(IWheelWarServer::OpenWheelWar), ElementsAre(std::tuple{Pool()}));
    Logic()->baseInfo()->rankingBattleValue.maxBattleValue = 6000;
    // A second run on the same day leaves the tier at 4000, although the player's best value has
    // risen to 6000.
    OpenRun();
    EXPECT_EQ(Logic()->publicData->toDayBattle, 4000);

    // The run's 300 beats the day's best of 200, and joins the week's 2600.
    Logic()->publicData->curWheelWar->getScroe = 300;
    // The better of 300 and 200 goes into the week, not their sum: 2600 + 300 = 2900. The clear
    // also drops the run and zeroes the day's values, so the second clear below has nothing left
    // to add.
    answers->ClearToday();
    Settle();
    const WheelWarPublicDatas& data = *Logic()->publicData;
    EXPECT_EQ(std::tuple(data.weekScore, data.toDayMaxScore, data.toDayBattle, data.toDayGerRewardCount),
              std::tuple(2900, 0, 0, 0));
    EXPECT_FALSE(data.curWheelWar);
    answers->ClearToday();
    Settle();
    EXPECT_EQ(Logic()->publicData->weekScore, 2900);
    OpenRun();
    EXPECT_EQ(Logic()->publicData->toDayBattle, 6000);
}

TEST_F(WheelWarLogicTest, ARefusedPoolStartsNoRun) {
    answers->refusePool = true;
    EXPECT_FALSE(Await(Logic()->OpenWheelWar(Pool())));
    // The pool has nine heroes, so it is the server's refusal and not the size that stops the run.
    log.ExpectError("WheelWarClientLogic OpenWheelWar ret==null equipHeroList.count=9");
    EXPECT_FALSE(Logic()->publicData->curWheelWar);
}

TEST_F(WheelWarLogicTest, OnlyTheFirstStartOfTheModesSystemZeroesTheWeek) {
    const Ref<system_open::SystemOpenTimeMgr> times = system_open::SystemOpenTimeMgr::singleton();
    times->onSystemTimeStart.Raise(40, 1, true);
    times->onSystemTimeStart.Raise(2, 1, false);
    // One check covers both events above: a start of system 40 raised with true and a start of
    // another system leave the week's 2600 alone. Only the start of 40 raised with false zeroes
    // it.
    EXPECT_EQ(Logic()->publicData->weekScore, 2600);
    times->onSystemTimeStart.Raise(40, 2, false);
    EXPECT_EQ(Logic()->publicData->weekScore, 0);
}

TEST_F(WheelWarLogicTest, BeyondTheChallengesOnlyTheEasiestDifficultyIsSent) {
    OpenRun();
    Logic()->publicData->curWheelWar->challengeCount = 15;
    Await(Logic()->StartBattle(2));
    EXPECT_THAT(Tips(), ElementsAre(testing::HasSubstr("only the easiest")));
    // The client stops the harder battle itself, with a tip and no request. Difficulty 1 is still
    // sent.
    EXPECT_EQ(gate.CountOf(IWheelWarServer::StartBattle), 0);
    Await(Logic()->StartBattle(1));
    EXPECT_THAT(gate.CallsOf(IWheelWarServer::StartBattle), ElementsAre(std::tuple{1}));

    Await(Logic()->StartBattle(7));
    log.ExpectError("WheelWarPublicLogic StartBattle difficultyId=7 WheelDifficultyItem==null");
}

TEST_F(WheelWarLogicTest, AResultUpdatesTheRunAndTheFifthEndsIt) {
    OpenRun();
    // Battle value 50000 makes the base score at difficulty 1 come to 12, as in the scoring test.
    Logic()->baseInfo()->battleValue = 50000;
    Await(Logic()->StartBattle(1));
    const Ref<WheelWarInfo> run = Logic()->publicData->curWheelWar;
    ASSERT_TRUE(Logic()->placeFightData);
    EXPECT_EQ(Logic()->placeFightData->winCamp, battle::FightResult::Victory);
    EXPECT_EQ(std::tuple(run->battleCount, run->challengeCount, run->starCount), std::tuple(1, 1, 1));
    EXPECT_EQ(Logic()->battleScoreInfo.baseScore, 12);
    // The server's score of the fight is the one the victory window breaks down.
    EXPECT_GT(Logic()->battleScoreInfo.allScore, 12);
    EXPECT_EQ(run->getScroe, Logic()->battleScoreInfo.allScore);
    EXPECT_THAT(Logic()->curRewardId, ElementsAre(standin::WheelWarAnswers::WinReward));
    EXPECT_EQ(run->matchPlayer[1]->name.str(), "Ember");
    EXPECT_FALSE(Logic()->isOver);

    // A loss, a lone hero of level 1 against the second opponent, keeps the breakdown and adds no reward.
    const int formerAll = Logic()->battleScoreInfo.allScore;
    List<Guid>& places = server.Get<standin::TeamAnswers>()->Find(standin::WheelWarAnswers::TeamID)->TeamHero;
    const List<Guid> whole = places;
    for (Guid& place : places)
        place = Guid{};
    places[0] = server.Get<standin::HeroAnswers>()->Find(1005)->dbhero->guid;
    Ledger ledger(*this);
    Await(Logic()->StartBattle(2));
    ledger.ExpectChanged();
    ASSERT_TRUE(Logic()->placeFightData);
    EXPECT_EQ(Logic()->placeFightData->winCamp, battle::FightResult::Defeat);
    EXPECT_EQ(run->getScroe, formerAll);
    places = whole;
    EXPECT_EQ(Logic()->battleScoreInfo.allScore, formerAll);
    // The defeat empties the reward IDs of the last battle, while the run's collected rewards keep
    // the one entry from the victory.
    EXPECT_TRUE(Logic()->curRewardId.IsEmpty());
    EXPECT_EQ(Logic()->curRewards.Count(), 1);

    // The run's score does not beat the day's best of 200.
    run->battleCount = 3;
    answers->db->curWheelWar->battleCount = 3;
    Await(Logic()->StartBattle(1));
    EXPECT_EQ(run->battleCount, 4);
    // With 199 the run is one short of the day's best, so the score of the fifth battle lifts it
    // over 200 and makes the total the new best.
    answers->db->curWheelWar->getScroe = 199;
    Await(Logic()->StartBattle(1));
    EXPECT_TRUE(Logic()->isOver);
    EXPECT_EQ(Logic()->publicData->toDayMaxScore, 199 + Logic()->battleScoreInfo.allScore);
    EXPECT_TRUE(Logic()->isTodayMaxScore);

    // The ended run fights no more until it is reset: the server answers nothing, and nothing is paid or counted.
    Ledger ended(*this);
    Await(Logic()->StartBattle(1));
    ended.ExpectChanged();
    EXPECT_EQ(std::tuple(run->battleCount, answers->db->curWheelWar->battleCount), std::tuple(5, 5));
    ledger.ExpectSameAfterRelogin();
}

TEST_F(WheelWarLogicTest, ADailyClearWhileABattleIsPendingReplaysItAndWritesNoRun) {
    OpenRun();
    // Stands in for the server's answer and runs the daily clear while the client is still
    // waiting. The result claims to be a fifth battle with a score of 500, which would end the run
    // and set a new best if it were applied.
    gate.On(IWheelWarServer::StartBattle, [this](int) {
        const auto result = New<BattleResult>();
        result->allScore = 500;
        result->battleCount = 5;
        answers->ClearToday();
        return result;
    });
    Await(Logic()->StartBattle(1));
    EXPECT_FALSE(Logic()->publicData->curWheelWar);
    EXPECT_EQ(Logic()->publicData->toDayMaxScore, 0);
    // The week gains the day's best, 2600 + 200 = 2800. The late 500 reaches neither the day nor
    // the week.
    EXPECT_EQ(Logic()->publicData->weekScore, 2800);
}

} // namespace
} // namespace game::wheel_war
