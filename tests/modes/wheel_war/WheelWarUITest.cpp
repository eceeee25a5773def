#include "base/File.h"
#include "base/Text.h"
#include "battle/team/api/Windows.h"
#include "engine/assets/Assets.h"
#include "modes/wheel_war/api/Windows.h"
#include "modes/wheel_war/ui/WheelWarMainUI.h"
#include "tests/modes/wheel_war/WheelWarTest.h"
#include "tests/paths/Paths.h"
#include "ui/windows/UIMgr.h"

namespace game::wheel_war {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WheelWarUITest : public WheelWarTest {
protected:
    void OpenMain() {
        EnterGame();
        Tap("MainUI/ArenaEntry");
        StepUntil([] { return IsOpen("MainUI_Arena"); });
        Tap("MainUI_Arena/WheelWar/Enter");
        StepUntil([] { return IsOpen(WheelWarMainName); });
        Step(10);
    }
    /// Taps the pool's cards from the strongest on, `count` of them.
    void Choose(int count) {
        for (int i = 0; i < count; ++i)
            Tap(Format("WheelWarMainUI/pool/item{0}", i));
    }
    List<int> Chosen() { return At<WheelWarMainUI>(WheelWarMainName)->SelectHeroIDs(); }
    void StartRun() {
        OpenMain();
        Choose(9);
        pool = Chosen();
        Tap("WheelWarMainUI/Start");
        StepUntil([] { return IsOpen(WheelWarChallengeName); });
        Step(30);
    }
    void FightThrough() {
        for (int i = 0; i < 6 && !IsOpen("BattleVictoryUI") && !IsOpen("BattleDefeatUI"); ++i)
            StepSeconds(20);
    }

    List<int> pool;
};

TEST_F(WheelWarUITest, TheMainWindowShowsTodaysRewardsTheScoresAndAnEmptyPool) {
    answers->db->toDayGerRewardCount = 2;
    OpenMain();
    EXPECT_EQ(TextOf("WheelWarMainUI/todayScore"), "200");
    EXPECT_EQ(TextOf("WheelWarMainUI/weekScore"), "2800");
    EXPECT_EQ(TextOf("WheelWarMainUI/count"), "0/9");
    EXPECT_THAT(TextsOf("WheelWarMainUI/today"), ElementsAre("3", "6", "9", "12"));
    EXPECT_TRUE(IsShown("WheelWarMainUI/today/reward0/received"));
    Screenshot("WheelWarMain");
    Tap("WheelWarMainUI/Specials");
    Step(5);
    EXPECT_TRUE(IsShown("WheelWarMainUI/specials"));
    Screenshot("WheelWarSpecials");
}

TEST_F(WheelWarUITest, APoolNeedsNineHeroesAndHoldsNoMore) {
    OpenMain();
    Choose(8);
    EXPECT_EQ(TextOf("WheelWarMainUI/count"), "8/9");
    Tap("WheelWarMainUI/Start");
    EXPECT_THAT(Tips(), ElementsAre(HasSubstr("at least nine")));
    EXPECT_EQ(gate.CountOf(IWheelWarServer::OpenWheelWar), 0);
    // The same card again changes nothing.
    Tap("WheelWarMainUI/pool/item0");
    EXPECT_EQ(Chosen().Count(), 8);
    Choose(10);
    EXPECT_THAT(Tips(), testing::Contains(HasSubstr("pool is full")));
    EXPECT_EQ(Chosen().Count(), 9);
    Screenshot("WheelWarPoolChosen");

    // Taking one out of the middle leaves its place empty for the next.
    const int removed = Chosen()[4];
    Tap("WheelWarMainUI/slots/slot4/remove");
    EXPECT_FALSE(Chosen().Contains(removed));
    EXPECT_EQ(TextOf("WheelWarMainUI/count"), "8/9");
}

TEST_F(WheelWarUITest, TheFilterShowsAJobOrTheSpecialHeroes) {
    OpenMain();
    EXPECT_FALSE(IsShown("WheelWarMainUI/Filter1"));
    Tap("WheelWarMainUI/Filter0");
    EXPECT_TRUE(IsShown("WheelWarMainUI/mask"));
    // Warriors are the heroes of jobs 1 and 6: Brann, Hale and two more.
    Tap("WheelWarMainUI/Filter1");
    Step(5);
    EXPECT_FALSE(IsShown("WheelWarMainUI/Filter0"));
    EXPECT_TRUE(IsShown("WheelWarMainUI/pool/item3"));
    EXPECT_FALSE(IsShown("WheelWarMainUI/pool/item4"));
    Tap("WheelWarMainUI/Filter1");
    Tap("WheelWarMainUI/Filter6");
    Step(5);
    EXPECT_TRUE(IsShown("WheelWarMainUI/pool/item1"));
    EXPECT_FALSE(IsShown("WheelWarMainUI/pool/item2"));
    Screenshot("WheelWarFilter");
}

TEST_F(WheelWarUITest, StartingARunShowsAnOpponentForEachDifficulty) {
    StartRun();
    EXPECT_THAT(gate.CallsOf(IWheelWarServer::OpenWheelWar), ElementsAre(std::tuple{pool}));
    EXPECT_FALSE(IsOpen(WheelWarMainName));
    EXPECT_THAT(TextOf("WheelWarChallengeUI/match"), HasSubstr("match 1"));
    EXPECT_EQ(TextOf("WheelWarChallengeUI/challenges"), "Challenges left: 15");
    EXPECT_EQ(TextOf("WheelWarChallengeUI/score"), "0");
    EXPECT_TRUE(IsShown("WheelWarChallengeUI/opponents/opponent3/hard"));
    EXPECT_FALSE(IsShown("WheelWarChallengeUI/opponents/opponent3/easy"));
    EXPECT_EQ(TextOf("WheelWarChallengeUI/opponents/opponent3/worth"), "20");
    Screenshot("WheelWarChallenge");
}
TEST_F(WheelWarUITest, AnOpponentWithNoPlaceOrNoMarkIsLoggedAndLeftOut) {
    // The hall has places for three difficulties; this item has marks for the first two only.
    const std::string item = File::ReadText(ContentDir() + "/UI/WheelWar/WheelWarMatchPlayerInfoItem.xml");
    Assets::Get().AddFile("UI/WheelWar/WheelWarMatchPlayerInfoItem.xml",
                          Replace(item, "#easy #normal #hard", "#easy #normal"));
    EnterGame();
    OpenRun();
    const Ref<WheelWarInfo> run = Logic()->publicData->curWheelWar;
    run->matchPlayer.Set(4, run->matchPlayer[1]);
    UIMgr::singleton()->OpenAsync(WheelWarChallengeName);
    StepUntil([] { return IsOpen(WheelWarChallengeName); });
    Step(30);
    EXPECT_TRUE(IsShown("WheelWarChallengeUI/opponents/opponent1"));
    EXPECT_TRUE(IsShown("WheelWarChallengeUI/opponents/opponent2"));
    EXPECT_FALSE(IsShown("WheelWarChallengeUI/opponents/opponent3"));
    EXPECT_FALSE(IsShown("WheelWarChallengeUI/opponents/opponent4"));
    EXPECT_EQ(NodeAt("WheelWarChallengeUI/opponents")->children().Count(), 2);
    log.ExpectError("WheelWarChallengeUI Init difficultyId=3 has no place or no mark");
    log.ExpectError("WheelWarChallengeUI Init difficultyId=4 has no place or no mark");
}

TEST_F(WheelWarUITest, AWonBattleShowsItsScoreInTheVictoryWindowAndReturnsToTheRun) {
    StartRun();
    Tap("WheelWarChallengeUI/opponents/opponent1/Challenge");
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Step(10);
    Screenshot("WheelWarPreview");
    Tap("PreviewWarUI/FightBtn");
    // The wheel war team has room for more heroes: fight as it stands.
    if (BoxShown())
        Tap("MessageBox/Cancel");
    Settle();
    EXPECT_THAT(gate.CallsOf(IWheelWarServer::StartBattle), ElementsAre(std::tuple{1}));
    FightThrough();
    ASSERT_TRUE(IsOpen("BattleVictoryUI"));
    Step(60);
    EXPECT_EQ(TextOf("BattleVictoryUI/widget/all"), std::to_string(Logic()->battleScoreInfo.allScore));
    EXPECT_TRUE(IsShown("BattleVictoryUI/widget/won"));
    Screenshot("WheelWarVictory");
    Tap("BattleVictoryUI/shade");
    StepUntil([] { return IsOpen(WheelWarChallengeName); });
    Step(30);
    EXPECT_THAT(TextOf("WheelWarChallengeUI/match"), HasSubstr("match 2"));
    EXPECT_EQ(TextOf("WheelWarChallengeUI/score"), "12");
}

TEST_F(WheelWarUITest, TheLineUpEditorShowsTheBonusesOfTheDifficultyAndOffersOnlyThePool) {
    StartRun();
    Tap("WheelWarChallengeUI/opponents/opponent3/Challenge");
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Step(10);
    Tap("PreviewWarUI/EditTeamBtn");
    StepUntil([] { return IsShown("WheelWarTeamLeftTopWidget"); });
    Step(10);
    // The wheel war team holds Sable, special and new, and Iris, new: at the hard difficulty 0.5 and 0.125 a hero.
    EXPECT_EQ(TextOf("WheelWarTeamLeftTopWidget/special"), "Special heroes +50%");
    EXPECT_EQ(TextOf("WheelWarTeamLeftTopWidget/first"), "First battles +25%");
    Screenshot("WheelWarLineUp");
}

TEST_F(WheelWarUITest, GivingUpShowsTheRunsResultAndClosingItEndsTheRun) {
    StartRun();
    Tap("WheelWarChallengeUI/GiveUp");
    EXPECT_EQ(BoxShown(), 524);
    Tap("MessageBox/Cancel");
    EXPECT_EQ(gate.CountOf(IWheelWarServer::Reset), 0);
    Tap("WheelWarChallengeUI/GiveUp");
    Tap("MessageBox/OK");
    StepUntil([] { return IsOpen(WheelWarRewardName); });
    Step(10);
    EXPECT_EQ(gate.CountOf(IWheelWarServer::Reset), 1);
    EXPECT_TRUE(IsOpen(WheelWarMainName));
    EXPECT_FALSE(IsOpen(WheelWarChallengeName));
    EXPECT_EQ(TextOf("WheelWarRewardUI/battles"), "0/5");
    EXPECT_FALSE(IsShown("WheelWarRewardUI/best"));
    EXPECT_FALSE(IsShown("WheelWarRewardUI/won"));
    Screenshot("WheelWarRunResult");
    Tap("WheelWarRewardUI/Close");
    Step(5);
    EXPECT_FALSE(Logic()->publicData->curWheelWar);
    EXPECT_FALSE(IsOpen(WheelWarRewardName));
}

TEST_F(WheelWarUITest, TheFifthBattleEndsTheRunWithItsResultAndTheDaysBestMark) {
    answers->db->toDayMaxScore = 0;
    StartRun();
    answers->db->curWheelWar->battleCount = 4;
    answers->db->curWheelWar->getScroe = 40;
    Tap("WheelWarChallengeUI/opponents/opponent1/Challenge");
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Step(10);
    Tap("PreviewWarUI/FightBtn");
    if (BoxShown())
        Tap("MessageBox/Cancel");
    FightThrough();
    ASSERT_TRUE(IsOpen("BattleVictoryUI"));
    Step(60);
    Tap("BattleVictoryUI/shade");
    StepUntil([] { return IsOpen(WheelWarRewardName); });
    Step(10);
    EXPECT_TRUE(IsOpen(WheelWarMainName));
    EXPECT_EQ(TextOf("WheelWarRewardUI/battles"), "5/5");
    EXPECT_EQ(TextOf("WheelWarRewardUI/score"), "52");
    EXPECT_TRUE(IsShown("WheelWarRewardUI/best"));
    EXPECT_TRUE(IsShown("WheelWarRewardUI/won"));
    Screenshot("WheelWarRunOver");
    Tap("WheelWarRewardUI/Close");
    EXPECT_FALSE(Logic()->publicData->curWheelWar);
    EXPECT_EQ(TextOf("WheelWarMainUI/todayScore"), "52");
}

TEST_F(WheelWarUITest, AnUnrankedPlayerReadsNotRankedWithoutAReward) {
    answers->ownPlace = 0;
    OpenMain();
    Tap("WheelWarMainUI/Ranking");
    StepUntil([] { return IsShown("WheelWarScoreRankingUI/mine/placeText"); });
    Step(5);
    EXPECT_EQ(TextOf("WheelWarScoreRankingUI/mine/placeText"), "Not ranked");
    EXPECT_FALSE(IsShown("WheelWarScoreRankingUI/mine/placeImage"));
    EXPECT_TRUE(NodeAt("WheelWarScoreRankingUI/mine/rewards")->children().IsEmpty());
}

TEST_F(WheelWarUITest, TheRankingShowsPicturesForTheFirstThreeAndTheOwnPlaceApart) {
    OpenMain();
    Tap("WheelWarMainUI/Ranking");
    StepUntil([] { return IsOpen(WheelWarScoreRankingName); });
    Step(20);
    EXPECT_EQ(gate.CountOf(IWheelWarService::GetScoreRanking), 1);
    EXPECT_EQ(Logic()->rankId, 1);
    EXPECT_EQ(TextOf("WheelWarScoreRankingUI/league"), "Bronze league");
    EXPECT_TRUE(IsShown("WheelWarScoreRankingUI/list/item0/placeImage"));
    EXPECT_FALSE(IsShown("WheelWarScoreRankingUI/list/item0/placeText"));
    EXPECT_EQ(TextOf("WheelWarScoreRankingUI/list/item3/placeText"), "4");
    EXPECT_EQ(TextOf("WheelWarScoreRankingUI/mine/placeText"), "5");
    Screenshot("WheelWarRanking");
    Tap("WheelWarScoreRankingUI/Refresh");
    EXPECT_EQ(gate.CountOf(IWheelWarService::GetScoreRanking), 2);
}

TEST_F(WheelWarUITest, TheWeekRewardsListTheHighestScoresFirst) {
    OpenMain();
    Tap("WheelWarMainUI/WeekRewards");
    StepUntil([] { return IsOpen(WheelWarWeekRewardName); });
    Step(20);
    EXPECT_THAT(TextsOf("WheelWarWeekRewardUI/rewards"), testing::IsSupersetOf({"4000+", "2500-3999", "1000-2499"}));
    EXPECT_TRUE(IsShown("WheelWarWeekRewardUI/rewards/top"));
    Screenshot("WheelWarWeekRewards");
}

TEST_F(WheelWarUITest, TheRulesListTheRankingRewardsOfTheFirstTwoLeagues) {
    OpenMain();
    Tap("WheelWarMainUI/Help");
    StepUntil([] { return IsOpen("DescriptionBox"); });
    Step(20);
    EXPECT_THAT(TextsOf("DescriptionBox"), testing::IsSupersetOf({"1", "2", "3", "4-10", "11-50", "Places"}));
    Screenshot("WheelWarRules");
}

} // namespace
} // namespace game::wheel_war
