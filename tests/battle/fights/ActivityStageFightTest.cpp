// The event stages' fights, as the stand-in computes them for the stage asked for.

#include "base/Format.h"
#include "base/Text.h"
#include "economy/activity_stage/ActivityStageClientLogic.h"
#include "records/activity_stage/ActivityStageData.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/activity_stage/ActivityStageAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "tests/battle/fights/FightTest.h"

namespace game::activity_stage {
namespace {

using battle::FightResult;
constexpr auto Mode = team::TeamMapType::ActivityStage;
constexpr int Moon = 1;
constexpr int SecondStage = 1; // stage 5
// Requests and star lookups take the zero-based index 1, while the check of the fight's monsters
// takes this stage ID, so the two are not interchangeable.
constexpr int SecondStageID = 5;

class ActivityStageFightTest : public FightTest {
protected:
    ActivityStageFightTest() {
        List<Ref<activity::BaseActivity>> all = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
        // With the other activities removed, all[0] below is sure to be a stage event, provided
        // the samples hold at least one.
        all.RemoveAll([](const Ref<activity::BaseActivity>& act) { return !As<ActivityStageActivity>(act); });
        server.Get<standin::ActivityAnswers>()->activities = all;
        moon = As<ActivityStageActivity>(all[0]);
        server.player->baseInfo->level = 12;
    }
    static Ref<ActivityStageClientLogic> Logic() { return ActivityStageClientLogic::singleton(); }
    // Takes the zero-based stage index. Settle comes before the return, so callers can read
    // Received() straight away.
    void Fight(int stageIndex) {
        Logic()->RequestStartBattle(moon, stageIndex);
        Settle();
    }
    /// What the stage previews, which its victory gives.
    List<Reward> Previews(int stageIndex) {
        const auto rewards = server.Get<standin::RewardAnswers>();
        List<Reward> all;
        // The columns count from one: index 1 reads "rewardshow2".
        const std::string cell = server.Table("activitystage").Text(Moon, Format("rewardshow{0}", stageIndex + 1));
        // Dropping empty pieces keeps std::stoi from throwing on them, so an empty cell gives an
        // empty list.
        for (const std::string& id : Split(cell, '#', SplitOptions::RemoveEmpty))
            all.AddRange(rewards->RewardsOf(std::stoi(id)));
        return all;
    }

    Ref<ActivityStageActivity> moon;
};

TEST_F(ActivityStageFightTest, TheEventTeamFightsTheStagesMonstersAndAVictoryPaysWhatItPreviews) {
    EnterGame();
    SetTeam(Mode, {HeroGuid(1001), HeroGuid(1002), HeroGuid(1007), HeroGuid(1006)});
    const List<Reward> previews = Previews(SecondStage);
    // With no previews, the payout checks below would hold even if nothing were paid.
    ASSERT_FALSE(previews.IsEmpty());
    // Taken before the fight, as ExpectArrived needs the earlier amounts to tell what the victory
    // added.
    const auto before = Holdings(previews);
    Fight(SecondStage);
    ASSERT_TRUE(Received());
    ExpectTeamAgainstStage(*Received(), Mode, SecondStageID);
    EXPECT_EQ(Received()->sceneType, battle::PlaceSceneType::ACTIVITY);
    EXPECT_EQ(Received()->winCamp, FightResult::Victory);
    EXPECT_TRUE(Logic()->IsActivityStageOk(Moon, SecondStage));
    RewardSet paid;
    for (const Reward& reward : previews)
        paid.Add(reward);
    ExpectArrived(paid, before);
    EXPECT_EQ(BandShows(), Sums(paid));
}

TEST_F(ActivityStageFightTest, AVictoryGainsTheStarsWhoseConditionsItsTeamAndItsFightMeet) {
    // The second stage's stars: a win, a team of at most four heroes, a win within 8 rounds.
    EnterGame();
    // Five heroes break only the team-size condition, so a win must give the first star and
    // withhold the second.
    SetTeam(Mode, {HeroGuid(1001), HeroGuid(1002), HeroGuid(1007), HeroGuid(1006), HeroGuid(1005)});
    Fight(SecondStage);
    ASSERT_TRUE(Received());
    ASSERT_EQ(Received()->winCamp, FightResult::Victory);
    int last = 0;
    // Takes the highest half-round key, whatever order the record lists them in.
    for (const auto& [half, attacks] : Received()->fightDatas)
        last = std::max(last, half);
    // Two half-rounds make a round, rounded up: a last half-round of 15 or 16 gives round 8 and
    // counts as quick, 17 gives round 9 and does not. The third star is expected to follow the
    // fight's real length, so the test holds for a slow win too.
    const bool quick = (last + 1) / 2 <= 8;
    EXPECT_TRUE(Logic()->GetActivityStageStar(Moon, SecondStage, 0));
    EXPECT_FALSE(Logic()->GetActivityStageStar(Moon, SecondStage, 1)) << "five heroes fought";
    EXPECT_EQ(Logic()->GetActivityStageStar(Moon, SecondStage, 2), quick);

    // Four heroes meet the second; a star once gained stays.
    SetTeam(Mode, {HeroGuid(1001), HeroGuid(1002), HeroGuid(1007), HeroGuid(1006)});
    Fight(SecondStage);
    ASSERT_TRUE(Received());
    EXPECT_TRUE(Logic()->GetActivityStageStar(Moon, SecondStage, 1));
    const List<bool>* held =
        server.Get<standin::ActivityStageAnswers>()->db->activityBindDic.Get(Moon)->stageStars.Find(SecondStage);
    ASSERT_TRUE(held);
    EXPECT_TRUE((*held)[0] && (*held)[1]);
}

TEST_F(ActivityStageFightTest, ALoneFreshHeroLosesAndNothingIsMarked) {
    CloseWeapons();
    EnterGame();
    SetTeam(Mode, {HeroGuid(1005)});
    const List<Reward> previews = Previews(SecondStage);
    const auto before = Holdings(previews);
    Fight(SecondStage);
    ASSERT_TRUE(Received());
    EXPECT_EQ(Received()->winCamp, FightResult::Defeat);
    EXPECT_FALSE(Logic()->IsActivityStageOk(Moon, SecondStage));
    // A defeat must leave the amounts of the previewed rewards exactly as they were.
    EXPECT_EQ(Holdings(previews), before);
}

TEST_F(ActivityStageFightTest, ATeamWithoutAHeroOrWithAHeroNotOwnedOrAStageNotInTheEventIsRefused) {
    EnterGame();
    // Each case breaks one condition alone: the last one has owned heroes, so only its stage index
    // can cause the refusal.
    const std::vector<std::tuple<std::string, List<Guid>, int>> cases{
        {"no hero", {}, SecondStage},
        {"a hero not owned", {Guid::NewGuid()}, SecondStage},
        {"a stage not in the event", {HeroGuid(1001), HeroGuid(1002)}, 40},
    };
    const auto purse = Player::Me()->GetPlayerLogic<money::IMoneyLogic>();
    // The ticket's currency is read from the event's own table row, so the test follows a change
    // of the table.
    const auto ticket = money::MoneyEnum::TypeEnum{server.Table("activitystage").Int(Moon, "money")};
    const int64_t tickets = purse->GetMoneyCount(ticket);
    // The player must hold a ticket, or a refusal could come from the lack of one instead of from
    // the case under test.
    ASSERT_GT(tickets, 0);
    for (const auto& [name, places, stage] : cases) {
        SCOPED_TRACE(name);
        SetTeam(Mode, places);
        Fight(stage);
        EXPECT_FALSE(Received());
        log.ExpectError("RequestStartBattle, result is null");
        EXPECT_FALSE(Logic()->IsActivityStageOk(Moon, stage));
        // The amount dates from before the loop, so a ticket taken in one case also fails the
        // cases after it.
        EXPECT_EQ(purse->GetMoneyCount(ticket), tickets) << "a refused fight costs no ticket";
    }
}

} // namespace
} // namespace game::activity_stage
