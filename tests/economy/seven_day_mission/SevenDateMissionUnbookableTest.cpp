#include "economy/seven_day_mission/SevenDateMissionClientLogic.h"
#include "economy/seven_day_mission/SevenDateRecords.h"
#include "records/seven_day_mission/Activities.h"
#include "records/seven_day_mission/Remote.h"
#include "records/shop/Remote.h"
#include "records/shop/ShopData.h"
#include "shell/player/Player.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/seven_day_mission/SevenDateMissionAnswers.h"
#include "standin/shop/ShopAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "tests/economy/reward/BadRewardCells.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <gmock/gmock.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace game::seven_day_mission {
namespace {

// A claim of the seven-day calendar or of an event's track whose reward cannot be booked whole (a currency that the
// purse keeps no amount of, a stack past the largest int) is refused before anything is marked: nothing is given, no
// points are counted, the client shows nothing, and the mission, milestone or day stays to be claimed, on both ends
// and after a new login. A paid track's mission after its pack weighs its top reward with its own.

enum class Road { CalendarMission, CalendarMilestone, LoginDay, EventLoginDay, EventMission, EventMilestone };

struct Unbookable {
    const char* name;
    Road road;
    int asked = 0;       // the mission's "Grow" row, the milestone's "Grow_count" row, or the day's "sevendays" row
    int track = 0;       // of an event: its "acticitytask" row
    int points = 0;      // of an event: the points that its track has counted
    bool bought = false; // of a paid track: its pack
    std::map<int, std::map<std::string, std::string>> rewardCells;
    /// Of a claim past a cell that no table can book: the reward row that gets it, and the cell.
    int row = 0;
    const BadRewardCell* cell = nullptr;
};

void PrintTo(const Unbookable& c, std::ostream* out) {
    *out << c.name;
}

class SevenDateClaimsTest : public GameTest {
protected:
    // The player won three battles and made a friend before, as the server counted them.
    SevenDateClaimsTest() {
        const Ref<standin::StatisticsAnswers> counters = server.Get<standin::StatisticsAnswers>();
        counters->Count(1) = 3;
        counters->Count(4) = 1;
    }

    /// An event of that "acticitytask" row that began a week ago, and what the stand-in has counted of it.
    Ref<ActivityMissionItem> AddEvent(int track) {
        event->guid = Guid::NewGuid();
        event->type = activity::ActivityEnum::ActivityMission;
        event->data = std::to_string(track);
        event->startTime = {2024, 3, 3, 9, 5, 0};
        event->endTime = {2024, 3, 12, 21, 30, 0};
        event->closeTime = event->endTime.AddDays(1);
        server.Get<standin::ActivityAnswers>()->activities.Add(event);
        const auto progress = New<ActivityMissionItem>();
        answers->db->allActivityMission.Set(event->guid, progress);
        return progress;
    }

    const Ref<standin::SevenDateMissionAnswers> answers = server.Get<standin::SevenDateMissionAnswers>();
    const Ref<ActivityMission> event = New<ActivityMission>();
};

class SevenDateMissionUnbookableTest : public SevenDateClaimsTest, public testing::WithParamInterface<Unbookable> {
protected:
    SevenDateMissionUnbookableTest() {
        const Unbookable& c = GetParam();
        if (c.road == Road::EventLoginDay) {
            // An event login track of the days of "sevendays" group 3, whose first day the login records.
            loginEvent->guid = Guid::NewGuid();
            loginEvent->type = activity::ActivityEnum::ActivityLogin;
            loginEvent->groupId = 3;
            loginEvent->startTime = {2024, 3, 9, 9, 0, 0};
            loginEvent->endTime = {2024, 3, 16, 21, 0, 0};
            loginEvent->closeTime = loginEvent->endTime.AddDays(1);
            server.Get<standin::ActivityAnswers>()->activities.Add(loginEvent);
        }
        if (c.track == 0)
            return;
        const Ref<ActivityMissionItem> progress = AddEvent(c.track);
        progress->sumPoint = c.points;
        progress->isCharge = c.bought;
    }

    static Ref<SevenDateMissionClientLogic> logic() { return SevenDateMissionClientLogic::singleton(); }

    /// Taps the claim as its screen does: the client's own checks pass, and the request goes.
    bool ClaimOnScreen(const Unbookable& c) {
        switch (c.road) {
        case Road::CalendarMission:
            return logic()->GetTaskReward(Day(c), Task(c));
        case Road::CalendarMilestone:
            return logic()->GetIntegralReward(c.asked);
        case Road::LoginDay:
            return logic()->GetLoginReward(1, c.asked, {});
        case Road::EventLoginDay:
            return logic()->GetLoginReward(server.Table("sevendays").Int(c.asked, "group"), c.asked, loginEvent->guid);
        case Road::EventMission:
            return logic()->GetActivityTaskReward(event->guid, c.asked);
        case Road::EventMilestone:
            return logic()->GetActivityIntegralReward(event->guid, c.asked);
        }
        return false;
    }
    /// The stand-in's answer to the same request.
    bool Answer(const Unbookable& c) {
        switch (c.road) {
        case Road::CalendarMission:
            return Await(Player::Me()->SendR(ISevenDateMissionServer::GetTaskReward, Day(c), Task(c)).task());
        case Road::CalendarMilestone:
            return Await(Player::Me()->SendR(ISevenDateMissionServer::GetIntegralReward, c.asked).task());
        case Road::LoginDay:
            return Await(Player::Me()->SendR(ISevenDateMissionServer::GetLoginReward, c.asked).task());
        case Road::EventLoginDay:
            return Await(
                Player::Me()->SendR(ISevenDateMissionServer::GetLoginActivityReward, loginEvent->guid, c.asked).task());
        case Road::EventMission:
            return Await(
                Player::Me()->SendR(ISevenDateMissionServer::GetActivityTaskReward, event->guid, c.asked).task());
        case Road::EventMilestone:
            return Await(
                Player::Me()->SendR(ISevenDateMissionServer::GetActivityIntegralReward, event->guid, c.asked).task());
        }
        return false;
    }
    /// Whether the client, from the block that the stand-in sent, would send the claim.
    bool Claimable(const Unbookable& c) {
        switch (c.road) {
        case Road::CalendarMission:
            return static_cast<bool>(logic()->CanGetReward(Day(c), Task(c), "test"));
        case Road::CalendarMilestone:
            return static_cast<bool>(logic()->CanGetIntegralReward(c.asked, "test"));
        case Road::LoginDay:
            return static_cast<bool>(logic()->CanGetLoginReward(c.asked, "test"));
        case Road::EventLoginDay:
            return static_cast<bool>(logic()->CanGetLoginReward(loginEvent->guid, c.asked, "test"));
        case Road::EventMission:
            return static_cast<bool>(logic()->CanGetActivityReward(event->guid, c.asked, "test"));
        case Road::EventMilestone:
            return static_cast<bool>(logic()->CanGetActivityIntegralReward(event->guid, c.asked, "test"));
        }
        return false;
    }
    /// The points that the calendar or the event has counted, as the client holds them.
    int Points(const Unbookable& c) const {
        return c.track == 0 ? logic()->data()->sumPoint : records::GetActivitySumPoint(*logic()->data(), event->guid);
    }

    const Ref<ActivityLogin> loginEvent = New<ActivityLogin>();

    int Day(const Unbookable& c) { return server.Table("Grow").Int(c.asked, "Days"); }
    int Task(const Unbookable& c) { return server.Table("Grow").Int(c.asked, "task1"); }
};

TEST_P(SevenDateMissionUnbookableTest, IsRefusedAndStaysToBeClaimed) {
    const Unbookable& c = GetParam();
    SetTable("reward", SampleWith("reward", c.rewardCells));
    EnterGame();
    ASSERT_TRUE(Claimable(c));
    const int points = Points(c);
    Ledger ledger(*this);
    EXPECT_TRUE(ClaimOnScreen(c));
    Settle();
    // A refusal changes nothing on screen and shows no message.
    EXPECT_FALSE(IsOpen("RewardUI"));
    EXPECT_TRUE(Tips().empty());
    ledger.ExpectChanged();
    EXPECT_TRUE(Claimable(c));
    EXPECT_EQ(Points(c), points);

    EXPECT_FALSE(Answer(c)) << "asked again";
    Settle();
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
    EXPECT_TRUE(Claimable(c));
    EXPECT_EQ(Points(c), points);
}

// Of the sample: the calendar's day 2 mission 201 (task 4), the events' missions and the first day of the event login
// track give reward 11, gold 1000; the calendar's milestone 11, its second login day and the events' milestones reward
// 12, 50 diamonds, which is also a paid track's top reward. Currency 7 is none that the purse keeps, and the bag holds
// 21 moonpetals.
const std::map<std::string, std::string> GoldAsNoCurrency{{"r1_p1", "7"}};
const std::map<std::string, std::string> MoonpetalsToTheLargestInt{
    {"r2", "2"}, {"r2_p1", "2003"}, {"r2_p2", "2147483647"}};

INSTANTIATE_TEST_SUITE_P(
    Roads, SevenDateMissionUnbookableTest,
    testing::Values(Unbookable{.name = "ACalendarMilestonePastTheLargestInt",
                               .road = Road::CalendarMilestone,
                               .asked = 11,
                               .rewardCells = {{12, MoonpetalsToTheLargestInt}}},
                    Unbookable{.name = "AnEventLoginDayPastTheLargestInt",
                               .road = Road::EventLoginDay,
                               .asked = 301,
                               .rewardCells = {{11, MoonpetalsToTheLargestInt}}},
                    // The three tracks of the events: a calendar (row 12), a list (13) and a paid list (14).
                    Unbookable{.name = "AnEventCalendarsMissionPastTheLargestInt",
                               .road = Road::EventMission,
                               .asked = 1201,
                               .track = 12,
                               .rewardCells = {{11, MoonpetalsToTheLargestInt}}},
                    Unbookable{.name = "AnEventListsMilestonePastTheLargestInt",
                               .road = Road::EventMilestone,
                               .asked = 131,
                               .track = 13,
                               .points = 100,
                               .rewardCells = {{12, MoonpetalsToTheLargestInt}}},
                    Unbookable{.name = "APaidListsMissionPastTheLargestInt",
                               .road = Road::EventMission,
                               .asked = 1401,
                               .track = 14,
                               .rewardCells = {{11, MoonpetalsToTheLargestInt}}},
                    // Only the top reward is bad: the mission's own would fit alone.
                    Unbookable{.name = "APaidListsTopRewardAfterThePackPastTheLargestInt",
                               .road = Road::EventMission,
                               .asked = 1401,
                               .track = 14,
                               .bought = true,
                               .rewardCells = {{12, MoonpetalsToTheLargestInt}}}),
    [](const testing::TestParamInfo<Unbookable>& info) { return std::string(info.param.name); });

// A claim is a grant: a cell that no table can book is left out with a line naming it, and the rest is paid and
// shown; the mission, milestone or day is claimed on both ends.
class SevenDateMissionPastABadCellTest : public SevenDateMissionUnbookableTest {};

TEST_P(SevenDateMissionPastABadCellTest, PaysTheRest) {
    const Unbookable& c = GetParam();
    const Ledger::Changes good = BreakServerRow(server, c.row, *c.cell);
    EnterGame();
    ASSERT_TRUE(Claimable(c));
    Ledger ledger(*this);
    EXPECT_TRUE(ClaimOnScreen(c));
    Settle();
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), good);
    ledger.ExpectChanged(good);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(c.cell->Line(c.row)));
    ledger.ExpectSameAfterRelogin();
    EXPECT_FALSE(Claimable(c));
    // The client's check logs why it would not send the claim again.
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("test ")));
}

std::vector<Unbookable> PastABadCellCases() {
    // Of the sample: the calendar's mission 201 and the event list's 1301 pay row 11 (gold 1000); the second login
    // day and the events' milestones row 12 (50 diamonds).
    const Unbookable roads[] = {
        {.name = "ACalendarMission", .road = Road::CalendarMission, .asked = 201, .row = 11},
        {.name = "ALoginDay", .road = Road::LoginDay, .asked = 2, .row = 12},
        {.name = "AnEventCalendarsMilestone",
         .road = Road::EventMilestone,
         .asked = 121,
         .track = 12,
         .points = 50,
         .row = 12},
        {.name = "AnEventListsMission", .road = Road::EventMission, .asked = 1301, .track = 13, .row = 11},
        {.name = "APaidListsMilestone",
         .road = Road::EventMilestone,
         .asked = 131,
         .track = 14,
         .points = 100,
         .row = 12},
    };
    std::vector<Unbookable> cases;
    for (const Unbookable& road : roads)
        for (const BadRewardCell* cell : ClaimBadCells) {
            Unbookable c = road;
            c.cell = cell;
            cases.push_back(c);
        }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Roads, SevenDateMissionPastABadCellTest, testing::ValuesIn(PastABadCellCases()),
                         [](const testing::TestParamInfo<Unbookable>& info) {
                             return std::string(info.param.name) + info.param.cell->name;
                         });

// A paid list's pack pays the top rewards of the missions claimed before it beside the goods of the purchase, so both
// are weighed together before the price is taken, as goods are: in each row the goods alone would be sold, and the
// owed rewards with them pass the largest int or give below nothing.
struct UnbookablePack {
    const char* name;
    int count;    // packs bought at once
    int limit;    // of the pack's row
    int owed;     // moonpetals owed for mission 1401, beside the bag's 21
    int eachPack; // moonpetals in one pack
    /// What the player is told: an owed reward below nothing is the row's fault, refused with no tip.
    const char* tip = "Your bag cannot hold that.";
    /// The stand-in's line of a row's fault.
    const char* told = nullptr;
};

void PrintTo(const UnbookablePack& c, std::ostream* out) {
    *out << c.name;
}

class SevenDatePackTest : public SevenDateClaimsTest, public testing::WithParamInterface<UnbookablePack> {};

TEST_P(SevenDatePackTest, APackWhoseGoodsAndOwedTopRewardsTogetherCannotBeBookedIsNotSold) {
    const UnbookablePack& c = GetParam();
    SetTable("reward",
             SampleWith("reward", {{12, {{"r2", "2"}, {"r2_p1", "2003"}, {"r2_p2", std::to_string(c.owed)}}}}));
    SetTable("shop_item", SampleWith("shop_item", {{601,
                                                    {{"limit_num", std::to_string(c.limit)},
                                                     {"r1", "2"},
                                                     {"r1_p1", "2003"},
                                                     {"r1_p2", std::to_string(c.eachPack)}}}}));
    const Ref<ActivityMissionItem> progress = AddEvent(14);
    progress->gotRewardGrowIds.Add(1401);
    progress->sumPoint = 50;
    EnterGame();
    Ledger ledger(*this);
    const Ref<shop::ShopItem> pack = server.Get<standin::ShopAnswers>()->Shop(6)->shopList[0];
    ASSERT_GE(pack->dbItem->canBuyCount, c.count);
    const Ref<shop::ShopBuyResult> answer =
        Await(Player::Me()->SendR(shop::IShopServer::BuyShopItem, pack->dbItem->guid, c.count).task());
    Settle();
    EXPECT_FALSE(answer && answer->result);
    if (*c.tip)
        EXPECT_THAT(Tips(), testing::ElementsAre(c.tip));
    else
        EXPECT_THAT(Tips(), testing::IsEmpty());
    EXPECT_FALSE(IsOpen("RewardUI"));
    if (c.told)
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(c.told));
    ledger.ExpectChanged();
    EXPECT_FALSE(progress->isCharge);
    EXPECT_EQ(pack->dbItem->buyCount, 0);
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(
    Purchases, SevenDatePackTest,
    testing::Values(
        UnbookablePack{.name = "OnePack", .count = 1, .limit = 1, .owed = 2147483600, .eachPack = 100},
        UnbookablePack{.name = "AnOwedTopRewardBelowNothing",
                       .count = 1,
                       .limit = 1,
                       .owed = -50,
                       .eachPack = 100,
                       .tip = "",
                       .told = "paid reward BackPack 2, id 2003, count -50: its count is below 0; what reads it is "
                               "refused"},
        // One pack would fit with the owed rewards; the second of the same purchase does not.
        UnbookablePack{.name = "TwoPacksAtOnce", .count = 2, .limit = 2, .owed = 2147483526, .eachPack = 60}),
    [](const testing::TestParamInfo<UnbookablePack>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::seven_day_mission
