#include "battle/team/api/Windows.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/text/Label.h"
#include "modes/oracle/OracleLogic.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/ui/board/OracleStarRewardItem.h"
#include "records/oracle/Remote.h"
#include "standin/oracle/OracleAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/red_points/RedPointManager.h"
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
        Logic()->EnterOracle(false);
        StepUntil([] { return IsOpen(OracleChapterSelectName); });
        Step(30);
    }
};

TEST_F(OracleChaptersUITest, AClosedChapterIsFaintAndSaysWhatOpensIt) {
    Stars(1, 3);
    EnterGame();
    OpenChapters();
    Screenshot("OracleChapters");
    EXPECT_EQ(TextOf("Chapter1/name"), "The Sunken Steps");
    EXPECT_EQ(TextOf("Chapter1/stars"), "x3");
    EXPECT_EQ(TextOf("Chapter2/stars"), "x0");
    EXPECT_FLOAT_EQ(At<Label>("Chapter2/name")->color().a, 80 / 255.0f);
    EXPECT_FLOAT_EQ(At<Label>("Chapter1/name")->color().a, 1);

    Tap("Chapter2");
    EXPECT_THAT(Tips(), ElementsAre("Win 4 stars in The Sunken Steps first."));
    EXPECT_FALSE(IsShown("OracleChapterRewardPreviewUI/Challenge"));
}

TEST_F(OracleChaptersUITest, APreviewShowsTheStarsAndRewardsAndItsChallengeStartsTheTutorialAtOnce) {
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
    EXPECT_EQ(gate.CallsOf(IOracleServer::EnterOracle), (List<std::tuple<int>>{{1}}));
    EXPECT_FALSE(IsOpen(OracleChapterSelectName));
    EXPECT_FALSE(IsOpen(OracleTeamName));
    EXPECT_TRUE(IsOpen(OracleMainName));
}

TEST_F(OracleChaptersUITest, AFullRunOverShowsVictoryAndItsCloseLeavesForTheChapters) {
    EnterGame();
    Logic()->publicData->serverFightData = Board()->NewRun(1);
    Logic()->serverFightData()->star = 4;
    Logic()->serverFightData()->maxLayer = 2;
    Open(OracleChallengeOverName);
    Step(10);
    Screenshot("OracleChallengeOver");
    EXPECT_EQ(TextOf("OracleChallengeOverUI/stars"), "x4");
    EXPECT_EQ(TextOf("OracleChallengeOverUI/layer"), "2F");
    EXPECT_TRUE(IsShown("OracleChallengeOverUI/won"));
    EXPECT_FALSE(IsShown("OracleChallengeOverUI/over"));
    Tap("OracleChallengeOverUI/Close");
    StepUntil([] { return IsOpen(OracleChapterSelectName); });
    EXPECT_FALSE(Logic()->serverFightData());
    EXPECT_EQ(gate.CountOf(IOracleServer::GiveUp), 0);
}

} // namespace
} // namespace game::oracle
