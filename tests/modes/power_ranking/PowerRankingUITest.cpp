#include "economy/reward/api/RewardPublicPlugin.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "modes/power_ranking/BattleValueRankingClientLogic.h"
#include "modes/power_ranking/Tables.h"
#include "modes/power_ranking/api/Windows.h"
#include "modes/power_ranking/ui/BattleValueRankingUI.h"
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

    /// The list's row of that place, among the rows on the screen.
    static Ref<BattleValueRankingItemUI> RowOf(int place) {
        const Ref<BattleValueRankingClientLogic> logic = BattleValueRankingClientLogic::singleton();
        for (const auto& row : NodeAt("BattleValueRankingUI/list")->GetAllBelow<BattleValueRankingItemUI>())
            if (row->PlayerMsg && row->PlayerMsg->info &&
                logic->rankingMgr->GetPos(row->PlayerMsg->info->guid) == place)
                return row;
        return nullptr;
    }
    /// The reward icons of the own row: their sizes, and the counts they show.
    static void ExpectOwnRewardsOf(int band) {
        const Ref<shiverranking_ITEM> row = shiverranking_Table::singleton()->FindRewardByPlace(band);
        ASSERT_TRUE(row);
        const Ref<RewardSet> rewards = reward::RewardPublicPlugin::GetRewardsByID(row->rewardID);
        ASSERT_TRUE(rewards);
        const Ref<Node> root = NodeAt("BattleValueRankingUI/mine/rewards");
        ASSERT_EQ(root->children().Count(), rewards->Count());
        std::vector<std::string> counts;
        for (const Reward& reward : *rewards)
            counts.push_back(std::to_string(reward.count));
        for (const Ref<Node>& icon : root->children())
            EXPECT_EQ(icon->size(), Vector2(46, 46));
        EXPECT_THAT(TextsOf("BattleValueRankingUI/mine/rewards"), testing::IsSupersetOf(counts));
    }

    const Ref<standin::PowerRankingAnswers> answers = server.Get<standin::PowerRankingAnswers>();
};

TEST_F(PowerRankingUITest, TheTopThreePlacesShowTheirPicturesAndTheRestTheirNumber) {
    OpenRanking(false);
    const struct {
        int place;
        const char* picture; // none: the place as text
    } cases[] = {{1, "jjc_1"}, {2, "jjc_2"}, {3, "jjc_3"}, {4, nullptr}, {5, nullptr}};
    for (const auto& [place, picture] : cases) {
        SCOPED_TRACE(place);
        const Ref<BattleValueRankingItemUI> row = RowOf(place);
        ASSERT_TRUE(row);
        const Ref<Node> image = row->node()->FindBelow("rankImage");
        const Ref<Node> text = row->node()->FindBelow("rankText");
        ASSERT_TRUE(image && text);
        EXPECT_EQ(image->active(), picture != nullptr);
        EXPECT_EQ(text->active(), picture == nullptr);
        if (picture) {
            ASSERT_TRUE(image->Get<Image>()->sprite());
            EXPECT_THAT(image->Get<Image>()->sprite()->texture->name, testing::EndsWith(picture));
        } else {
            EXPECT_EQ(text->Get<Label>()->text(), std::to_string(place));
        }
    }
}

TEST_F(PowerRankingUITest, ANewBestValueReachesItsRowInPlaceWhenTheListIsShownAgain) {
    OpenRanking(false);
    const Ref<BattleValueRankingItemUI> before = RowOf(5);
    ASSERT_TRUE(before);
    const Guid fifth = before->PlayerMsg->info->guid;
    EXPECT_NE(before->node()->FindBelow("value")->Get<Label>()->text(),
              std::to_string(standin::PowerRankingAnswers::NewBest));
    UIMgr::singleton()->Close(BattleValueRankingUIName);
    Step(5);
    UIMgr::singleton()->OpenAsync(BattleValueRankingUIName, New<BattleValueRankingUIData>());
    StepUntil([] { return IsOpen(BattleValueRankingUIName); });
    Step(20);
    EXPECT_EQ(gate.CountOf(IBattleValueRankingServer::RequestRankingList), 2);
    const Ref<BattleValueRankingItemUI> after = RowOf(5);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->PlayerMsg->info->guid, fifth);
    EXPECT_EQ(after->node()->FindBelow("value")->Get<Label>()->text(),
              std::to_string(standin::PowerRankingAnswers::NewBest));
}

TEST_F(PowerRankingUITest, TheRankingAsksForTheListThenTheOwnPlaceAndPinsTheOwnRowFromTheList) {
    OpenRanking(false);
    EXPECT_EQ(gate.CountOf(IBattleValueRankingServer::RequestRankingList), 1);
    EXPECT_EQ(gate.CountOf(IBattleValueRankingServer::GetMyPosRanking), 1);
    EXPECT_EQ(TextOf("BattleValueRankingUI/mine/rankText"), "250");
    EXPECT_EQ(TextOf("BattleValueRankingUI/mine/value"),
              std::to_string(200000 - 500 * standin::PowerRankingAnswers::OwnPlace));
    ExpectOwnRewardsOf(standin::PowerRankingAnswers::OwnPlace);
    Screenshot("BattleValueRanking");
}

TEST_F(PowerRankingUITest, OutsideTheListTheOwnRowShowsTheAnsweredPlaceWithTheLastBand) {
    answers->ranking.RemoveAt(standin::PowerRankingAnswers::OwnPlace - 1);
    answers->ownPlace = 320;
    OpenRanking(false);
    EXPECT_EQ(TextOf("BattleValueRankingUI/mine/rankText"), "320");
    ExpectOwnRewardsOf(300);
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
