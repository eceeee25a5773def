#include "battle/team/api/Windows.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/text/Label.h"
#include "modes/oracle/OracleLogic.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/ui/board/OracleStarRewardItem.h"
#include "records/oracle/Remote.h"
#include "standin/oracle/OracleAnswers.h"
#include "standin/team/TeamAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/red_points/RedPointParent.h"
#include "ui/red_points/RedPointUI.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::oracle {
namespace {

using standin::OracleAnswers;
using testing::ElementsAre;

class OracleChaptersUITest : public GameTest {
protected:
    static Ref<OracleLogic> Logic() { return OracleLogic::singleton(); }
    Ref<OracleAnswers> Board() { return server.Get<OracleAnswers>(); }
    void Stars(int chapter, int stars, List<int> fetched = {}) {
        const auto stage = New<OracleStage>();
        stage->id = chapter;
        stage->star = stars;
        stage->getRewardList = std::move(fetched);
        Board()->db->throughStages.Set(chapter, stage);
    }
    void OpenChapters() {
        // With false the chapter list opens; OpenBoardOn passes true to reach the board.
        Logic()->EnterOracle(false);
        StepUntil([] { return IsOpen(OracleChapterSelectName); });
        Step(30);
    }
};

TEST_F(OracleChaptersUITest, AClosedChapterIsFaintAndSaysWhatOpensIt) {
    // One star short of the four that chapter 2 asks for. Chapter 2 gets no record at all and must
    // still show x0.
    Stars(1, 3);
    EnterGame();
    OpenChapters();
    Screenshot("OracleChapters");
    EXPECT_THAT(TextOf("OracleChapterSelectUI/talk"), testing::Not(testing::IsEmpty()))
        << "the guide says one of its lines";
    EXPECT_EQ(TextOf("Chapter1/name"), "The Sunken Steps");
    EXPECT_EQ(TextOf("Chapter1/stars"), "x3");
    EXPECT_EQ(TextOf("Chapter2/stars"), "x0");
    EXPECT_FLOAT_EQ(At<Label>("Chapter2/name")->color().a, 80 / 255.0f);
    EXPECT_FLOAT_EQ(At<Label>("Chapter1/name")->color().a, 1);

    Tap("Chapter2");
    // The tap on a closed chapter must give the tip and stop there, without opening the preview.
    EXPECT_THAT(Tips(), ElementsAre("Win 4 stars in The Sunken Steps first."));
    EXPECT_FALSE(IsShown("OracleChapterRewardPreviewUI/Challenge"));
}

TEST_F(OracleChaptersUITest, APreviewShowsTheStarsAndRewardsAndItsChallengeStartsTheTutorialAtOnce) {
    // Two stars with reward 1 already taken: the first row must show its taken sign, and the
    // second, at four stars, must stay disabled.
    Stars(1, 2, {1});
    EnterGame();
    OpenChapters();
    Tap("Chapter1");
    Step(10);
    Screenshot("OracleChapterPreview");
    EXPECT_EQ(TextOf("OracleChapterRewardPreviewUI/total"), "x4");
    EXPECT_EQ(TextOf("OracleChapterRewardPreviewUI/held"), "x2");
    EXPECT_TRUE(IsShown("OracleChapterRewardPreviewUI/open"));
    const List<Ref<Node>> rewards = NodeAt("OracleChapterRewardPreviewUI/rewards")->children();
    // Stops the test here on a wrong count, since the lines below index both rows.
    ASSERT_EQ(rewards.Count(), 2);
    EXPECT_TRUE(rewards[0]->Get<OracleStarRewardItem>()->gotRewardSign->active());
    EXPECT_FALSE(rewards[1]->Get<OracleStarRewardItem>()->getRewardBtn->Enable()); // four stars

    Tap("OracleChapterRewardPreviewUI/Challenge");
    StepUntil([] { return IsOpen(OracleTeamName); });
    Step(10);
    Screenshot("OracleTeam");
    EXPECT_TRUE(IsOpen(team::TeamEditorName));
    Tap("OracleTeamUI/Challenge");
    Settle();
    Step(10);
    // The whole list of calls is compared, so a second EnterOracle or another chapter would fail
    // too.
    EXPECT_EQ(gate.CallsOf(IOracleServer::EnterOracle), (List<std::tuple<int>>{{1}}));
    EXPECT_FALSE(IsOpen(OracleChapterSelectName));
    EXPECT_FALSE(IsOpen(OracleTeamName));
    EXPECT_TRUE(IsOpen(OracleMainName));
}

TEST_F(OracleChaptersUITest, AStarRewardPaysWhatItsRowShowsOnce) {
    Stars(1, 2);
    EnterGame();
    OpenChapters();
    Tap("Chapter1");
    Step(10);
    Ledger ledger(*this);
    const Ref<OracleStarRewardItem> first =
        NodeAt("OracleChapterRewardPreviewUI/rewards")->children()[0]->Get<OracleStarRewardItem>();
    // Read before the claim, so that the payment is held against what the row promised and not
    // against what it shows afterwards.
    const Ledger::Changes shown = Ledger::Shown(first->rewardRoot);
    // With nothing shown, the comparison below would expect no payment and prove little.
    ASSERT_FALSE(shown.empty());
    Await(first->OnClickGetRewardBtn());
    Settle();
    ledger.ExpectChanged(shown);
    EXPECT_TRUE(first->gotRewardSign->active());
    // The same reward again, chapter 1 and reward 1: it is refused with a logged error, and the
    // ledger must then show nothing beyond the first payment.
    EXPECT_FALSE(Await(Logic()->FetchStarReward(1, 1)));
    log.ExpectError("OracleLogic FetchStarReward CanFetchStarReward false oracleId=1 starRewarId=1");
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

TEST_F(OracleChaptersUITest, ARunOverShowsVictoryOnlyWithEveryStarAndItsCloseLeavesForTheChapters) {
    EnterGame();
    // The run is placed in the client directly, so the window can be opened without entering the
    // chapter.
    Logic()->publicData->serverFightData = Board()->NewRun(1);
    struct Case {
        int stars;
        bool won;
    };
    // The lost case comes first because the won case leaves its window open for the tap on Close
    // after the loop.
    for (const Case c : {Case{3, false}, Case{4, true}}) { // the chapter holds 4
        Logic()->serverFightData()->star = c.stars;
        Logic()->serverFightData()->maxLayer = 2;
        Open(OracleChallengeOverName);
        Step(10);
        Screenshot(c.won ? "OracleChallengeOver" : "OracleChallengeOverLost");
        EXPECT_EQ(TextOf("OracleChallengeOverUI/stars"), Format("x{0}", c.stars));
        EXPECT_EQ(TextOf("OracleChallengeOverUI/layer"), "2F");
        EXPECT_EQ(IsShown("OracleChallengeOverUI/won"), c.won);
        EXPECT_EQ(IsShown("OracleChallengeOverUI/all"), c.won);
        EXPECT_EQ(IsShown("OracleChallengeOverUI/over"), !c.won);
        if (!c.won) {
            // Closed through UIMgr and not by its button: the button ends the run, and the next
            // round still writes to serverFightData().
            UIMgr::singleton()->Close(OracleChallengeOverName);
            Step(10);
        }
    }
    Tap("OracleChallengeOverUI/Close");
    StepUntil([] { return IsOpen(OracleChapterSelectName); });
    EXPECT_FALSE(Logic()->serverFightData());
    // Leaving a finished run clears it on the client without sending GiveUp.
    EXPECT_EQ(gate.CountOf(IOracleServer::GiveUp), 0);
}

TEST_F(OracleChaptersUITest, AFetchableStarRewardLightsItsChaptersPointOutsideARun) {
    Stars(1, 2); // the reward at 2 stars waits
    Stars(2, 1); // short of its first
    EnterGame();
    const Ref<RedPointManager> points = RedPointManager::singleton();
    const auto lit = [&](int chapter) {
        // Runs a round at once, so the count answers for the state just set.
        points->Excute();
        return points->GetRedChildCount(RedPointEnum::PointType::OracleReward, chapter);
    };
    EXPECT_EQ(lit(1), 1);
    EXPECT_EQ(lit(2), 0);
    OpenChapters();
    const auto badge = [](int chapter) {
        const Ref<Node> anchor = NodeAt(Format("Chapter{0}", chapter))->GetBelow<RedPointParentID>()->node();
        // A chapter may have no RedPointUI below its anchor; that counts as unlit.
        const Ref<RedPointUI> point = anchor->GetBelow<RedPointUI>(Search::All);
        return point && point->node()->activeInTree();
    };
    // The badges follow the red points' next round, which a busy machine may reach some frames later.
    StepUntil([&] { return badge(1); });
    EXPECT_FALSE(badge(2));

    Logic()->publicData->serverFightData = Board()->NewRun(1); // during a run the chapters wait
    EXPECT_EQ(lit(1), 0);
    // The run has to go first, or the zero below would come from the run and not from the reward
    // being taken. With reward 1 taken and only two stars, nothing is left to fetch.
    Logic()->publicData->serverFightData = nullptr;
    Logic()->throughStages()[1]->getRewardList = {1};
    EXPECT_EQ(lit(1), 0);
}

/// The team window's Challenge with some of the team placed: the tutorial chapter goes at once, another asks first and
/// goes only on Cancel; an empty team goes nowhere.
struct TeamStart {
    int chapter;
    int placed;
    // Must not be null, as the test reads its first character.
    const char* answer; // the button of the box, if one is asked
    // Also decides the window expected at the end: the board if a chapter was sent, the team
    // window if none was.
    List<int> entered;  // the chapters sent
    std::vector<std::string> tips;
};

class OracleTeamStartTest : public OracleChaptersUITest, public testing::WithParamInterface<TeamStart> {};

TEST_P(OracleTeamStartTest, APartialTeamStartsAtOnceOnlyInTheTutorialChapter) {
    const TeamStart& c = GetParam();
    Stars(1, 4); // chapter 2 is open
    const Ref<standin::TeamAnswers> teams = server.Get<standin::TeamAnswers>();
    const Ref<team::DBTeam> team = teams->Find(teams->teamMap[static_cast<int>(team::TeamMapType::NewOracle)]);
    int kept = 0;
    // Slots are cleared in place, before EnterGame. Empty slots are skipped without being counted,
    // because `kept++` runs only for a filled one. With placed = 1 the first hero compares 0 >= 1
    // and stays, the second 1 >= 1 and goes; with placed = 0 all go.
    for (Guid& hero : team->TeamHero)
        if (hero != Guid{} && kept++ >= c.placed)
            hero = Guid{};
    EnterGame();
    OpenChapters();
    Tap(Format("Chapter{0}", c.chapter));
    Step(10);
    Tap("OracleChapterRewardPreviewUI/Challenge");
    StepUntil([] { return IsOpen(OracleTeamName); });
    Step(10);
    Tap("OracleTeamUI/Challenge");
    Settle();
    if (*c.answer) {
        Screenshot("OracleTeamNotFull");
        EXPECT_EQ(TextOf("MessageBox/title"), "Not a full team");
        Tap(Format("MessageBox/{0}", c.answer));
        Settle();
    } else {
        EXPECT_FALSE(IsShown("MessageBox/Cancel"));
    }
    Step(10);
    List<int> entered;
    for (const auto& [chapter] : gate.CallsOf(IOracleServer::EnterOracle))
        entered.Add(chapter);
    EXPECT_EQ(entered, c.entered);
    EXPECT_EQ(Tips(), c.tips);
    EXPECT_EQ(IsOpen(OracleTeamName), c.entered.IsEmpty());
    EXPECT_EQ(IsOpen(OracleMainName), !c.entered.IsEmpty());
}

// The two middle rows differ only in the button pressed, so they show that the answer alone
// decides whether chapter 2 is entered. The last row expects a tip and no box: an empty team is
// turned away before the question is asked.
INSTANTIATE_TEST_SUITE_P(Teams, OracleTeamStartTest,
                         testing::Values(TeamStart{1, 1, "", {1}, {}}, TeamStart{2, 1, "OK", {}, {}},
                                         TeamStart{2, 1, "Cancel", {2}, {}},
                                         TeamStart{2, 0, "", {}, {"Place at least one hero."}}));

} // namespace
} // namespace game::oracle
