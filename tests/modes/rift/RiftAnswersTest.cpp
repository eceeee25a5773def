#include "framework/time/TimeMgr.h"
#include "records/rift/Remote.h"
#include "shell/player/Player.h"
#include "tests/modes/rift/RiftTest.h"
#include "tests/shell/support/Ledger.h"

namespace game::rift {
namespace {

// The seats refuse a challenge while the player holds a seat and below an hour of the day's on-hook time, only the
// seat held now drops rewards into its room's, and the room screen uses time cards only for a seat that holds an hour
// more, within its end and the day's on-hook time; the requests go to the stand-in directly. What a refused request
// leaves is read from the ledger, after the waiting rewards are collected.

enum class Ask { Challenge, Drop, TimeCard, ChallengeCorvin };

struct Asking {
    const char* name;
    Ask ask;
    /// Seconds of on-hook time used today.
    int used = 0;
    /// Whether seat 3 of the first small room is won before.
    bool holding = false;
    /// Whether that hold has ended before the ask.
    bool ended = false;
    /// The room that the drop is asked for: 1 is the held one's.
    int dropRoom = 1;
    bool granted = false;
    /// The minutes that the hold has left, when not the whole of the map's time.
    int holdsMinutes = 0;
    /// The map of the seat challenged.
    int map = 1;
    /// The seconds for which Corvin's seat, seat 1 of the first small room, is protected.
    int protectedFor = 0;
};

class RiftAnswersTest : public RiftTest, public testing::WithParamInterface<Asking> {
protected:
    Ref<ChallengeResult> ChallengeEmptySeat(int pos, int map = 1) {
        return Await<Ref<ChallengeResult>>(Player::Me()->SendR(IShiKongLieXiServer::Challenge, map, 1,
                                                               answers->maps.Get(map)[1], ObjectNetGuid::empty(), pos,
                                                               Guid(), false));
    }
    void CollectWaiting() {
        Await<Ref<RewardSet>>(Player::Me()->SendR(IShiKongLieXiServer::FetchAwaitReward, Room(1)));
        Settle();
    }
};

TEST_P(RiftAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Asking& c = GetParam();
    EnterGame();
    answers->db->alreadyUseTime = c.used;
    if (c.holding) {
        const Ref<ChallengeResult> won = ChallengeEmptySeat(3);
        ASSERT_TRUE(won && won->state == eShiKongLieXiResult::Success);
        CollectWaiting();
    }
    if (c.ended)
        answers->EndHoldNow();
    if (c.holdsMinutes > 0)
        answers->db->rewardItem->endTime = TimeMgr::singleton()->totalSecond() + c.holdsMinutes * 60;
    Settle();
    Ledger ledger(*this);
    if (c.ask == Ask::Challenge) {
        const Ref<ChallengeResult> result = ChallengeEmptySeat(2, c.map);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->state == eShiKongLieXiResult::Success, c.granted) << static_cast<int>(result->state);
        if (c.granted)
            return;
        // A refused one leaves the hold as it was, and gives and takes nothing.
        if (c.holding)
            EXPECT_EQ(answers->db->rewardItem->pos, 3);
        ledger.ExpectChanged();
        return;
    }
    if (c.ask == Ask::ChallengeCorvin) {
        standin::RiftAnswers::Holder& corvin = *answers->rooms[Room(1)].seats[1];
        corvin.safeTime = TimeMgr::singleton()->totalSecond() + c.protectedFor;
        const Ref<ChallengeResult> result = Await<Ref<ChallengeResult>>(Player::Me()->SendR(
            IShiKongLieXiServer::Challenge, 1, 1, Room(1), ObjectNetGuid::empty(), 1, corvin.player->guid, true));
        ASSERT_TRUE(result);
        // A fight, won or lost, where the seat is not protected.
        EXPECT_EQ(result->state == eShiKongLieXiResult::Success || result->state == eShiKongLieXiResult::FightDefeat,
                  c.granted)
            << static_cast<int>(result->state);
        if (!c.granted) {
            EXPECT_FALSE(answers->lastFight);
            ledger.ExpectChanged();
        }
        return;
    }
    if (c.ask == Ask::TimeCard) {
        const Ref<UseTimeCardResult> used =
            Await<Ref<UseTimeCardResult>>(Player::Me()->SendR(IShiKongLieXiServer::UseTimeCard, Room(1)));
        ASSERT_TRUE(used);
        EXPECT_EQ(used->state == eShiKongLieXiResult::Success, c.granted);
        ledger.ExpectChanged(c.granted ? Ledger::Changes{{"ShiKongLieXiTimeCard", -2}} : Ledger::Changes{});
        return;
    }
    const Ref<RewardSet> drop =
        Await<Ref<RewardSet>>(Player::Me()->SendR(IShiKongLieXiServer::GetDropReward, Room(c.dropRoom)));
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->Count() > 0, c.granted);
    const Ledger::Changes dropped = Ledger::Of(*drop);
    CollectWaiting();
    ledger.ExpectChanged(c.granted ? dropped : Ledger::Changes{});
}

// A day holds 480 minutes of on-hook time; seat 2 of the first small room is empty; map 2 waits for its system.
INSTANTIATE_TEST_SUITE_P(
    Requests, RiftAnswersTest,
    testing::Values(Asking{.name = "ChallengeOnAMapNotOpen", .ask = Ask::Challenge, .map = 2},
                    Asking{.name = "ChallengeAProtectedSeat", .ask = Ask::ChallengeCorvin, .protectedFor = 600},
                    Asking{.name = "ChallengeASeatNoLongerProtected", .ask = Ask::ChallengeCorvin, .granted = true},
                    Asking{"ChallengeWhileHoldingASeat", Ask::Challenge, 0, true},
                    Asking{"ChallengeWithNoWholeHourLeft", Ask::Challenge, 8 * 3600},
                    Asking{"ChallengeWithAWholeHourLeft", Ask::Challenge, 8 * 3600 - 1, false, false, 1, true},
                    Asking{"DropWithoutASeat", Ask::Drop}, Asking{"DropOfAnotherRoom", Ask::Drop, 0, true, false, 2},
                    Asking{"DropOfAnEndedSeat", Ask::Drop, 0, true, true},
                    Asking{"DropOfTheSeatHeld", Ask::Drop, 0, true, false, 1, true},
                    // A card adds an hour to the hour of protection that a won seat has; a seat holds 180 minutes.
                    Asking{"TimeCardsForASeatEndingWithinAnHour", Ask::TimeCard, 0, true, false, 1, false, 59},
                    Asking{"TimeCardsBeyondTheSeatsEnd", Ask::TimeCard, 0, true, false, 1, false, 119},
                    Asking{"TimeCardsBeyondTheDaysOnHookTime", Ask::TimeCard, 7 * 3600, true},
                    Asking{"TimeCardsWithoutASeat", Ask::TimeCard},
                    Asking{"TimeCards", Ask::TimeCard, 0, true, false, 1, true}),
    [](const testing::TestParamInfo<Asking>& info) { return std::string(info.param.name); });

// The rift's day falls at midnight: it gives back the day's on-hook time and helps, on both ends.
class RiftDayTest : public RiftTest {
protected:
    RiftDayTest() : RiftTest(DateTime(2024, 3, 13, 23, 50)) {}
};

TEST_F(RiftDayTest, MidnightGivesBackTheOnHookTimeAndTheHelps) {
    answers->db->alreadyUseTime = 8 * 3600;
    answers->db->helpData->helpCount = 1;
    EnterGame();
    const auto challenge = [this] {
        return Await<Ref<ChallengeResult>>(Player::Me()->SendR(IShiKongLieXiServer::Challenge, 1, 1, Room(1),
                                                               ObjectNetGuid::empty(), 3, Guid(), false))
            ->state;
    };
    const auto agree = [this] {
        return Await<bool>(Player::Me()->SendR(IShiKongLieXiServer::AgreeInvite, ObjectNetGuid::empty()));
    };
    EXPECT_EQ(challenge(), eShiKongLieXiResult::NoEnoughTime);
    EXPECT_FALSE(agree()) << "the day's one help is given";
    SetClock(DateTime(2024, 3, 14, 0, 1));
    Settle();
    Step();
    EXPECT_EQ(Logic()->dbData->alreadyUseTime, 0);
    EXPECT_EQ(Logic()->dbData->helpData->helpCount, 0);
    EXPECT_TRUE(agree());
    EXPECT_EQ(challenge(), eShiKongLieXiResult::Success);
}

// A seat won at 23:50 holds for the map's 180 minutes; its rewards are fetched after its end. The day that the fetch
// falls in is charged only with the part of the hold that fell in it.
struct HeldOverMidnight {
    const char* name;
    /// The minutes that the hold lasts, when not the map's whole time.
    int holdsMinutes;
    DateTime fetched;
    int charged;
};

class RiftHoldOverMidnightTest : public RiftDayTest, public testing::WithParamInterface<HeldOverMidnight> {};

TEST_P(RiftHoldOverMidnightTest, ChargesEachDayItsOwnPart) {
    const HeldOverMidnight& c = GetParam();
    EnterGame();
    const Ref<ChallengeResult> won = Await<Ref<ChallengeResult>>(
        Player::Me()->SendR(IShiKongLieXiServer::Challenge, 1, 1, Room(1), ObjectNetGuid::empty(), 3, Guid(), false));
    ASSERT_TRUE(won && won->state == eShiKongLieXiResult::Success);
    if (c.holdsMinutes > 0)
        won->shiKongLieXiReward->endTime = answers->db->rewardItem->endTime =
            answers->db->rewardItem->startTime + c.holdsMinutes * 60;
    // The seat is the player's, as a won challenge makes it.
    Logic()->dbData->rewardItem = won->shiKongLieXiReward;
    SetClock(DateTime(2024, 3, 14, 0, 1));
    Settle();
    EXPECT_EQ(Logic()->dbData->alreadyUseTime, 0);
    SetClock(c.fetched);
    Settle();
    Await<Ref<ShiKongLieXiRewardItem>>(Player::Me()->SendR(IShiKongLieXiServer::FetchLeftReward));
    Settle();
    Step();
    EXPECT_FALSE(Logic()->IsOnHook());
    EXPECT_EQ(Logic()->dbData->alreadyUseTime, c.charged);
    EXPECT_EQ(Logic()->GetLeftTime(), 8 - c.charged / 3600);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, RiftHoldOverMidnightTest,
    testing::Values(HeldOverMidnight{"EndingAfterMidnight", 0, DateTime(2024, 3, 14, 2, 51), (2 * 60 + 50) * 60},
                    HeldOverMidnight{"EndingBeforeMidnight", 5, DateTime(2024, 3, 14, 0, 2), 0}),
    [](const testing::TestParamInfo<HeldOverMidnight>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::rift
