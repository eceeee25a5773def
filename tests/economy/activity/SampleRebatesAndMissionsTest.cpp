// The sample's top-up rebate and event mission tracks as `doziv-standin` runs them, through the whole client: the
// rebate's stages are its table's rows, each event shows its own track and claims only that track's missions, and the
// paid track's pack adds the top rewards.

#include "economy/activity/ActivityClientLogic.h"
#include "economy/pay_shop/ui/PayRebatUI.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "economy/seven_day_mission/Tables.h"
#include "economy/seven_day_mission/ui/ActivityMissionUI.h"
#include "economy/seven_day_mission/ui/SevenDateWidgets.h"
#include "framework/time/Clock.h"
#include "records/seven_day_mission/Remote.h"
#include "records/shop/ShopData.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/pay_shop/PayShopAnswers.h"
#include "standin/seven_day_mission/SevenDateMissionAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/RowMarks.h"
#include "ui/widgets/buttons/AButton.h"

#include <gmock/gmock.h>

#include <vector>

namespace game::activity {
namespace {

using seven_day_mission::ISevenDateMissionServer;
using seven_day_mission::SevenDateMissionItem;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using MissionLine = seven_day_mission::screen::ActivityMissionItem;

constexpr int TopUpProduct = 9; // 680 diamonds

class SampleRebatesAndMissionsTest : public GameTest {
protected:
    // The sample's top-up rebate and its three event mission tracks. The player won three battles and sent a chat
    // message before, as the server counted them.
    SampleRebatesAndMissionsTest() {
        List<Ref<BaseActivity>> all = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
        all.RemoveAll([](const Ref<BaseActivity>& act) {
            return act->type != ActivityEnum::PayRebate && act->type != ActivityEnum::ActivityMission;
        });
        server.Get<standin::ActivityAnswers>()->activities = all;
        for (const Ref<BaseActivity>& act : all)
            if (act->type == ActivityEnum::ActivityMission)
                tracks.Set(std::stoi(act->data.str()), act);
            else
                topUp = act;
        const Ref<standin::StatisticsAnswers> counters = server.Get<standin::StatisticsAnswers>();
        counters->Count(1) = 3;
        counters->Count(4) = 1;
    }

    /// The welfare window on the tab of that activity, its panel built.
    void OpenOn(const Ref<BaseActivity>& act) {
        ActivityClientLogic::singleton()->OpenActivity(act->type);
        StepUntil([] { return IsOpen("UIActivity"); });
        const int tab = server.Get<standin::ActivityAnswers>()->activities.IndexOf(act);
        Tap(Format("UIActivity/Tab{0}", tab));
        Step(3);
    }
    /// The event's panel, once its header has come.
    Ref<seven_day_mission::ActivityMissionUI> MissionPanel() {
        StepUntil([] {
            const auto panel = NodeAt("UIActivity")->GetBelow<seven_day_mission::ActivityMissionUI>();
            return panel && panel->activityMissionHead;
        });
        Step(2);
        return NodeAt("UIActivity")->GetBelow<seven_day_mission::ActivityMissionUI>();
    }
    static List<Ref<MissionLine>> Lines() { return NodeAt("UIActivity")->GetAllBelow<MissionLine>(); }
    static List<int> LineIds() {
        List<int> ids;
        for (const Ref<MissionLine>& line : Lines())
            if (line->init && line->data)
                ids.Add(line->data->m_id);
        return ids;
    }
    static Ref<MissionLine> Line(int growId) {
        return Lines().Find([&](const Ref<MissionLine>& line) { return line->data && line->data->m_id == growId; });
    }
    /// Taps the line's claim and gives what the pop-up showed.
    Ledger::Changes ClaimOnScreen(int growId) {
        WaitOutClickBlock();
        TapAt(*autopilot::TapPoint(Line(growId)->getRewardBtn));
        return TakePopUp();
    }
    Ledger::Changes TakePopUp() {
        StepUntil([] { return IsOpen("RewardUI"); });
        const Ledger::Changes shown = Ledger::Shown("RewardUI/GridTarget");
        Tap("RewardUI/Close");
        StepUntil([] { return !IsOpen("RewardUI"); });
        return shown;
    }
    bool Claim(const Ref<BaseActivity>& act, int growId) {
        return Await(Player::Me()->SendR(ISevenDateMissionServer::GetActivityTaskReward, act->guid, growId).task());
    }

    Dict<int, Ref<BaseActivity>> tracks;
    Ref<BaseActivity> topUp;
    const Ref<standin::SevenDateMissionAnswers> missions = server.Get<standin::SevenDateMissionAnswers>();
};

// 2040 diamonds topped up before: every stage is its row of "AccumulatesPay", with the set of its reward id.
TEST_F(SampleRebatesAndMissionsTest, TheTopUpRebatesStagesAreItsRowsAndPayTheirRewardSets) {
    for (int i = 0; i < 3; ++i)
        server.Get<standin::PayShopAnswers>()->PaidBefore(TopUpProduct, 98);
    EnterGame();
    StepToHome();
    OpenOn(topUp);
    StepUntil([] { return IsShown("UIActivity/PayRebatUI"); });
    const auto rows = [] { return NodeAt("UIActivity/PayRebatUI")->GetAllBelow<pay_shop::PayRebatItem>(); };
    struct Stage {
        int threshold;
        int rewardId;
    };
    const std::vector<Stage> stages{{300, 1}, {980, 2}, {1980, 3}};
    ASSERT_EQ(rows().Count(), static_cast<int>(stages.size()));
    EXPECT_THAT(RowMarks(rows()), ElementsAre("claimable", "claimable", "claimable"));
    Screenshot("PayRebatUIThreeStages");
    Ledger ledger(*this);
    for (size_t i = 0; i < stages.size(); ++i) {
        SCOPED_TRACE(stages[i].threshold);
        const Ref<pay_shop::PayRebatItem> row = rows()[static_cast<int>(i)];
        EXPECT_EQ(row->progress->text(), Format("2040/{0}", stages[i].threshold));
        EXPECT_EQ(row->title->text(), Format("Top up {0} diamonds", stages[i].threshold));
        const Ledger::Changes shown = Ledger::Shown(row->rewardRoot);
        EXPECT_EQ(shown, Ledger::Of(*reward::RewardPublicPlugin::GetRewardsByID(stages[i].rewardId)));
        WaitOutClickBlock();
        TapAt(*autopilot::TapPoint(row->getrewardBtn));
        EXPECT_EQ(TakePopUp(), shown);
        ledger.ExpectChanged(shown);
    }
    EXPECT_THAT(RowMarks(rows()), ElementsAre("claimed", "claimed", "claimed"));
    ledger.ExpectSameAfterRelogin();
}

TEST_F(SampleRebatesAndMissionsTest, EachEventShowsItsOwnTrack) {
    EnterGame();
    StepToHome();
    struct Track {
        int id;
        bool paid;
        List<int> missions;
    };
    // The calendar opens on its first day.
    for (const Track& track :
         {Track{12, false, {1201, 1202}}, Track{13, false, {1301, 1302, 1303}}, Track{14, true, {1401, 1402}}}) {
        SCOPED_TRACE(track.id);
        OpenOn(tracks.Get(track.id));
        const Ref<seven_day_mission::ActivityMissionUI> panel = MissionPanel();
        EXPECT_EQ(panel->acticityTaskItem,
                  seven_day_mission::ActicityTaskTable::singleton()->GetActicityTaskById(track.id));
        EXPECT_THAT(LineIds(), testing::UnorderedElementsAreArray(track.missions.begin(), track.missions.end()));
        EXPECT_EQ(static_cast<bool>(panel->activityMissionHead->pic), track.paid);
        for (const Ref<MissionLine>& line : Lines())
            EXPECT_EQ(line->chargeRewardContent->children().IsEmpty(), !track.paid) << line->data->m_id;
        Screenshot(Format("ActivityMissionTrack{0}", track.id));
        Tap("UIActivity/Back");
        Settle();
    }
}

TEST_F(SampleRebatesAndMissionsTest, AClaimTakesOnlyAMissionOrMilestoneOfTheEventsOwnTrack) {
    const Ref<seven_day_mission::ActivityMissionItem> progress = New<seven_day_mission::ActivityMissionItem>();
    progress->sumPoint = 200;
    missions->db->allActivityMission.Set(tracks.Get(12)->guid, progress);
    EnterGame();
    StepToHome();
    Ledger ledger(*this);
    struct Case {
        int track;
        int id;
        bool milestone;
        bool granted;
    };
    for (const Case& c : {Case{12, 1301, false, false}, Case{13, 1401, false, false}, Case{14, 1201, false, false},
                          Case{12, 131, true, false}, Case{13, 1301, false, true}, Case{12, 121, true, true}}) {
        SCOPED_TRACE(Format("track {0}, {1}", c.track, c.id));
        const Guid act = tracks.Get(c.track)->guid;
        const bool answer =
            c.milestone
                ? Await(Player::Me()->SendR(ISevenDateMissionServer::GetActivityIntegralReward, act, c.id).task())
                : Claim(tracks.Get(c.track), c.id);
        EXPECT_EQ(answer, c.granted);
        if (c.granted)
            ledger.ExpectChanged(TakePopUp());
        else
            ledger.ExpectChanged();
    }
}

// A mission of the paid track claimed before the pack has its own reward only; the pack's purchase pays its top
// reward with the pack, and a mission claimed after pays both.
TEST_F(SampleRebatesAndMissionsTest, ThePaidTracksPackAddsTheTopRewardOfEveryMissionClaimedBeforeOrAfter) {
    EnterGame();
    StepToHome();
    OpenOn(tracks.Get(14));
    const Ref<seven_day_mission::ActivityMissionHead> head = MissionPanel()->activityMissionHead;
    ASSERT_TRUE(head->pic);
    Ledger ledger(*this);
    const Ledger::Changes first = Ledger::Shown(Line(1401)->rewardContent);
    const Ledger::Changes firstTop = Ledger::Shown(Line(1401)->chargeRewardContent);
    ASSERT_FALSE(firstTop.empty());
    EXPECT_EQ(ClaimOnScreen(1401), first);
    ledger.ExpectChanged(first);

    const Ledger::Changes price = {{"SystemYB", -std::stoi(TextOf("UIActivity/price/txtCount"))}};
    Tap("UIActivity/buy");
    StepUntil([] { return IsOpen("ItemGridBuyTip"); });
    const Ledger::Changes pack = Ledger::Shown("ItemGridBuyTip");
    ASSERT_FALSE(pack.empty());
    Tap("ItemGridBuyTip/btnConfirm");
    Tap("MoneyCostConfirm/Confirm");
    Settle();
    const Ledger::Changes bought = TakePopUp();
    EXPECT_EQ(bought, pack + firstTop) << "the pack, and the top reward of the mission claimed before";
    ledger.ExpectChanged(price + bought);
    EXPECT_FALSE(head->buyButton->Enable());

    const Ledger::Changes second =
        Ledger::Shown(Line(1402)->rewardContent) + Ledger::Shown(Line(1402)->chargeRewardContent);
    EXPECT_EQ(ClaimOnScreen(1402), second);
    ledger.ExpectChanged(second);
    EXPECT_FALSE(Claim(tracks.Get(14), 1401)) << "claimed";
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
    EXPECT_TRUE(missions->db->allActivityMission.Get(tracks.Get(14)->guid)->isCharge);
}

} // namespace
} // namespace game::activity
