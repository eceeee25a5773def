// The sample's top-up rebate and event mission tracks as `doziv-standin` runs them, through the whole client: the
// rebate's stages are its table's rows, each event shows its own track and claims only that track's missions, and the
// paid track's pack adds the top rewards.

#include "economy/activity/ActivityClientLogic.h"
#include "economy/pay_shop/ui/PayRebatUI.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "economy/seven_day_mission/SevenDateMissionClientLogic.h"
#include "economy/seven_day_mission/SevenDateRecords.h"
#include "economy/seven_day_mission/Tables.h"
#include "economy/seven_day_mission/ui/ActivityMissionUI.h"
#include "economy/seven_day_mission/ui/SevenDateWidgets.h"
#include "framework/time/Clock.h"
#include "records/consume_rebate/Remote.h"
#include "records/pay_shop/Remote.h"
#include "records/seven_day_mission/Activities.h"
#include "records/seven_day_mission/Remote.h"
#include "records/shop/Purchases.h"
#include "records/shop/Remote.h"
#include "records/shop/ShopData.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/pay_shop/PayShopAnswers.h"
#include "standin/seven_day_mission/SevenDateMissionAnswers.h"
#include "standin/shop/ShopAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "standin/wheel_war/WheelWarAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/RowMarks.h"
#include "tests/shell/support/SampleTables.h"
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
    struct PackBought {
        Ledger::Changes price, pack, shown;
    };
    /// Buys the pack from the open panel's header: its price, what its tip showed, and what the pop-up showed.
    PackBought BuyPackOnScreen() {
        PackBought bought;
        bought.price = {{"SystemYB", -std::stoi(TextOf("UIActivity/price/txtCount"))}};
        Tap("UIActivity/buy");
        StepUntil([] { return IsOpen("ItemGridBuyTip"); });
        bought.pack = Ledger::Shown("ItemGridBuyTip");
        Tap("ItemGridBuyTip/btnConfirm");
        Tap("MoneyCostConfirm/Confirm");
        Settle();
        bought.shown = TakePopUp();
        return bought;
    }
    /// Another event of the same track and dates.
    Ref<BaseActivity> AgainOf(int track) {
        const auto again = New<seven_day_mission::ActivityMission>();
        again->Clone(*tracks.Get(track));
        again->guid = Guid::NewGuid();
        server.Get<standin::ActivityAnswers>()->activities.Add(again);
        return again;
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
    ledger.ExpectSameAfterRelogin();
}

// Once the activities have closed, the server refuses a reached stage of either rebate, a done mission and a reached
// milestone, and pays nothing.
TEST_F(SampleRebatesAndMissionsTest, AfterTheActivitiesCloseNoClaimIsPaid) {
    List<Ref<BaseActivity>> samples = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
    const Ref<BaseActivity> spending =
        samples.Find([](const Ref<BaseActivity>& act) { return act->type == ActivityEnum::ConsumeRebate; });
    server.Get<standin::ActivityAnswers>()->activities.Add(spending);
    for (int i = 0; i < 3; ++i)
        server.Get<standin::PayShopAnswers>()->PaidBefore(TopUpProduct, 98);
    const Ref<seven_day_mission::ActivityMissionItem> progress = New<seven_day_mission::ActivityMissionItem>();
    progress->sumPoint = 200;
    missions->db->allActivityMission.Set(tracks.Get(13)->guid, progress);
    // The leap to the activities' close may pass the wheel war's day and week at once, whose order at the client (its
    // own week's start, the server's clear of the day) is the link's: with no best of the day the two agree either way.
    server.Get<standin::WheelWarAnswers>()->db->toDayMaxScore = 0;
    EnterGame();
    StepToHome();
    Skip((topUp->closeTime - Clock::Current().LocalNow()).totalSeconds() + 60);
    Settle();
    Ledger ledger(*this);
    const auto ask = [&](const auto& method, auto... arguments) {
        return Await(Player::Me()->SendR(method, arguments...).task());
    };
    EXPECT_FALSE(ask(consume_rebate::IConumeRewardServer::GetConsumeReward, spending->guid, 1)) << "250 of 100";
    EXPECT_FALSE(ask(pay_shop::IPayShopServer::GetPayRebateReward, topUp->guid, 1)) << "2040 of 300";
    EXPECT_FALSE(ask(ISevenDateMissionServer::GetActivityTaskReward, tracks.Get(13)->guid, 1301)) << "done";
    EXPECT_FALSE(ask(ISevenDateMissionServer::GetActivityIntegralReward, tracks.Get(13)->guid, 131)) << "200 of 100";
    Settle();
    EXPECT_FALSE(IsOpen("RewardUI"));
    ledger.ExpectChanged();
    EXPECT_TRUE(progress->gotRewardGrowIds.IsEmpty());
    EXPECT_TRUE(progress->getPointRewardList.IsEmpty());
    ledger.ExpectSameAfterRelogin();
}

// A claim whose call fails (the server's handler gave no value) changes nothing on either side: the mission stays to
// claim with its points as they were, the rebate's stage stays claimable, and nothing is paid.
TEST_F(SampleRebatesAndMissionsTest, AFailedClaimChangesNothing) {
    for (int i = 0; i < 3; ++i)
        server.Get<standin::PayShopAnswers>()->PaidBefore(TopUpProduct, 98);
    gate.AnswerWithoutValue(ISevenDateMissionServer::GetActivityTaskReward);
    gate.AnswerWithoutValue(pay_shop::IPayShopServer::GetPayRebateReward);
    EnterGame();
    StepToHome();
    Ledger ledger(*this);
    const auto points = [&] {
        return seven_day_mission::records::GetActivitySumPoint(
            *seven_day_mission::SevenDateMissionClientLogic::singleton()->data(), tracks.Get(13)->guid);
    };

    OpenOn(tracks.Get(13));
    MissionPanel();
    WaitOutClickBlock();
    TapAt(*autopilot::TapPoint(Line(1301)->getRewardBtn));
    Settle();
    Step(3);
    EXPECT_THAT(gate.CallsOf(ISevenDateMissionServer::GetActivityTaskReward),
                ElementsAre(std::tuple(tracks.Get(13)->guid, 1301)));
    EXPECT_FALSE(IsOpen("RewardUI"));
    EXPECT_TRUE(Line(1301)->getRewardBtn->active()) << "still to claim";
    EXPECT_EQ(points(), 0);
    Tap("UIActivity/Back");
    Settle();

    OpenOn(topUp);
    StepUntil([] { return IsShown("UIActivity/PayRebatUI"); });
    const auto rows = [] { return NodeAt("UIActivity/PayRebatUI")->GetAllBelow<pay_shop::PayRebatItem>(); };
    WaitOutClickBlock();
    TapAt(*autopilot::TapPoint(rows()[0]->getrewardBtn));
    Settle();
    Step(3);
    EXPECT_EQ(gate.CountOf(pay_shop::IPayShopServer::GetPayRebateReward), 1);
    EXPECT_FALSE(IsOpen("RewardUI"));
    EXPECT_THAT(RowMarks(rows()), ElementsAre("claimable", "claimable", "claimable"));
    ledger.ExpectChanged();
    EXPECT_FALSE(missions->db->allActivityMission.ContainsKey(tracks.Get(13)->guid));
    ledger.ExpectSameAfterRelogin();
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

    const PackBought bought = BuyPackOnScreen();
    ASSERT_FALSE(bought.pack.empty());
    EXPECT_EQ(bought.shown, bought.pack + firstTop) << "the pack, and the top reward of the mission claimed before";
    ledger.ExpectChanged(bought.price + bought.shown);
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

// One pack pays each top reward once: a claim made before it and a relogin between are paid at the purchase, a second
// purchase of the goods pays no top reward again, and a second event of the track pays its own claims' only.
TEST_F(SampleRebatesAndMissionsTest, ThePackPaysEachTopRewardOnceWhateverComesBetween) {
    const Ref<BaseActivity> again = AgainOf(14);
    EnterGame();
    StepToHome();
    const Ledger::Changes own = Ledger::Of(*reward::RewardPublicPlugin::GetRewardsByID(11));
    const Ledger::Changes top = Ledger::Of(*reward::RewardPublicPlugin::GetRewardsByID(12));
    ASSERT_FALSE(top.empty());
    Ledger ledger(*this);
    ASSERT_TRUE(Claim(tracks.Get(14), 1401));
    const Ledger::Changes before = TakePopUp();
    EXPECT_EQ(before, own);
    ledger.ExpectChanged(before);
    ledger.ExpectSameAfterRelogin();

    OpenOn(tracks.Get(14));
    MissionPanel();
    const PackBought bought = BuyPackOnScreen();
    EXPECT_EQ(bought.shown, bought.pack + top) << "the pack, and 1401's top reward once";
    ledger.ExpectChanged(bought.price + bought.shown);
    Tap("UIActivity/Back");
    Settle();

    // The goods sold again, as a shop that restocks them would.
    const Ref<shop::ShopItem> goods = server.Get<standin::ShopAnswers>()->Shop(6)->shopList[0];
    goods->dbItem->canBuyCount = 1;
    goods->dbItem->buyCount = 0;
    const Ref<shop::ShopBuyResult> second =
        Await(Player::Me()->SendR(shop::IShopServer::BuyShopItem, goods->dbItem->guid, 1).task());
    ASSERT_TRUE(second && second->result);
    const Ledger::Changes rebought = TakePopUp();
    EXPECT_EQ(rebought, bought.pack) << "no top reward again";
    ledger.ExpectChanged(bought.price + rebought);

    ASSERT_TRUE(Claim(again, 1401));
    const Ledger::Changes otherEvent = TakePopUp();
    EXPECT_EQ(otherEvent, own + top) << "the second event's own claim, after the pack";
    ledger.ExpectChanged(otherEvent);
    EXPECT_FALSE(Claim(tracks.Get(14), 1401)) << "claimed";
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// A top reward with a cell that no table can book (here in a currency that the purse keeps none of) is weighed
// wherever it is paid: a mission claimed after the pack is paid for by nothing, so it pays its own reward and leaves
// the cell out with one line; a pack that would pay it for a mission claimed before is paid for, so it is not sold,
// its price not taken.
TEST_F(SampleRebatesAndMissionsTest, ATopRewardThatCannotBeBookedIsLeftOutOfAClaimAndRefusesThePackThatPaysIt) {
    SetTable("reward", SampleWith("reward", {{12, {{"r1_p1", "7"}}}}));
    const Ref<seven_day_mission::ActivityMissionItem> bought = New<seven_day_mission::ActivityMissionItem>();
    bought->isCharge = true;
    missions->db->allActivityMission.Set(tracks.Get(14)->guid, bought);
    const Ref<BaseActivity> again = AgainOf(14);
    const Ref<seven_day_mission::ActivityMissionItem> claimedBefore = New<seven_day_mission::ActivityMissionItem>();
    claimedBefore->gotRewardGrowIds.Add(1401);
    claimedBefore->sumPoint = 50;
    missions->db->allActivityMission.Set(again->guid, claimedBefore);
    EnterGame();
    StepToHome();
    const Ledger::Changes own = Ledger::Of(*reward::RewardPublicPlugin::GetRewardsByID(11));
    ASSERT_FALSE(own.empty());
    Ledger ledger(*this);
    ASSERT_TRUE(Claim(tracks.Get(14), 1401));
    const Ledger::Changes claimed = TakePopUp();
    EXPECT_EQ(claimed, own) << "its own reward, and nothing of the top reward";
    ledger.ExpectChanged(claimed);
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{
                                    "reward 12 r1: type 1 names id 7, which the tables lack; the reward is left out"});
    EXPECT_THAT(bought->gotRewardGrowIds, ElementsAre(1401));
    EXPECT_EQ(bought->sumPoint, 50);

    const Ref<shop::ShopItem> pack = server.Get<standin::ShopAnswers>()->Shop(6)->shopList[0];
    const Ref<shop::ShopBuyResult> answer =
        Await(Player::Me()->SendR(shop::IShopServer::BuyShopItem, pack->dbItem->guid, 1).task());
    Settle();
    EXPECT_FALSE(answer && answer->result);
    EXPECT_THAT(Tips(), ElementsAre("Your bag cannot hold that."));
    EXPECT_EQ(log.TakeErrors(),
              std::vector<std::string>{
                  "paid reward Money -1, id 7, count 50: it names what the tables lack; what reads it is refused"});
    EXPECT_FALSE(IsOpen("RewardUI"));
    ledger.ExpectChanged();
    EXPECT_FALSE(claimedBefore->isCharge);
    EXPECT_EQ(pack->dbItem->buyCount, 0);
    ledger.ExpectSameAfterRelogin();
}

} // namespace
} // namespace game::activity
