#include "modes/power_ranking/BattleValueRankingClientLogic.h"
#include "modes/power_ranking/api/Windows.h"
#include "records/power_ranking/Remote.h"
#include "standin/power_ranking/PowerRankingAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::power_ranking {
namespace {

class PowerRankingUITest : public GameTest {
protected:
    void OpenRanking(bool rewards) {
        EnterGame();
        const auto data = New<BattleValueRankingUIData>();
        data->IsRewardUI = rewards;
        UIMgr::singleton()->OpenAsync(BattleValueRankingUIName, data);
        StepUntil([] { return IsOpen(BattleValueRankingUIName); });
        Step(20);
    }

    const Ref<standin::PowerRankingAnswers> answers = server.Get<standin::PowerRankingAnswers>();
};

TEST_F(PowerRankingUITest, TheRankingAsksForTheListThenTheOwnPlaceAndPinsTheOwnRowFromTheList) {
    OpenRanking(false);
    EXPECT_EQ(gate.CountOf(IBattleValueRankingServer::RequestRankingList), 1);
    EXPECT_EQ(gate.CountOf(IBattleValueRankingServer::GetMyPosRanking), 1);
    EXPECT_EQ(TextOf("BattleValueRankingUI/mine/rankText"), "250");
    EXPECT_EQ(TextOf("BattleValueRankingUI/mine/value"),
              std::to_string(200000 - 500 * standin::PowerRankingAnswers::OwnPlace));
    Screenshot("BattleValueRanking");
}

TEST_F(PowerRankingUITest, OutsideTheListTheOwnRowShowsTheAnsweredPlaceWithTheLastBand) {
    answers->ranking.RemoveAt(standin::PowerRankingAnswers::OwnPlace - 1);
    answers->ownPlace = 320;
    OpenRanking(false);
    EXPECT_EQ(TextOf("BattleValueRankingUI/mine/rankText"), "320");
}

TEST_F(PowerRankingUITest, TheRewardModeLabelsEveryBand) {
    OpenRanking(true);
    EXPECT_EQ(gate.CountOf(IBattleValueRankingServer::RequestRankingList), 0);
    EXPECT_THAT(TextsOf("BattleValueRankingUI/bands/BattleValueRankingRewardUI/band"),
                testing::ElementsAre("Place 1", "Place 2", "Place 3-5", "Place 6-10", "Place 11-300"));
    Screenshot("BattleValueRankingRewards");
}

} // namespace
} // namespace game::power_ranking
