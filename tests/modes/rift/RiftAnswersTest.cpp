#include "framework/time/TimeMgr.h"
#include "modes/rift/api/RiftRules.h"
#include "modes/rift/api/ValueRows.h"
#include "records/rift/Remote.h"
#include "shell/player/Player.h"
#include "standin/friends/FriendAnswers.h"
#include "standin/privilege/PrivilegeAnswers.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "tests/modes/rift/RiftTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <array>

namespace game::rift {
namespace {

/// The system that opens the second map.
constexpr int SecondMapsSystem = 101;

// The centre refuses to enter a map whose system is closed, and the seats refuse a challenge there, outside the rift's
// period, while the player holds a seat and below an hour of the day's on-hook time, only the seat held now drops
// rewards into its room's, and the room screen uses time cards only in the period, for a seat that holds an hour more,
// within its end and the day's on-hook time, counting from the protection as the room counts it. The rows that go
// through the map and the room send what the map's arrow, the room's seats and its time card offer, and what they hold
// back is then sent directly: the stand-in takes the one and refuses the other. What a refused request leaves is read
// from the ledger, after the waiting rewards are collected.

enum class Ask { Enter, Challenge, Drop, TimeCard, ChallengeCorvin };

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
    /// The map entered, or of the seat challenged.
    int map = 1;
    /// The seconds for which Corvin's seat, seat 1 of the first small room, is protected.
    int protectedFor = 0;
    /// Whether the rift's period has ended for the day, on both ends.
    bool closed = false;
    /// The seconds since the held seat's hour of protection ended, its hold set back as long.
    int protectionPassed = 0;
    /// Whether the ask is the map's, a tap on its right arrow, or the room's: a tap on its empty seat 2, or on its time
    /// card.
    bool viaRoom = false;
    /// The end of protection that granted time cards give, in seconds after the seat was taken.
    int protectedUntil = 0;
    /// Whether map 2's system opens once the player is in.
    bool secondMapOpened = false;
};

class RiftAnswersTest : public RiftTest, public testing::WithParamInterface<Asking> {
protected:
    Ref<ChallengeResult> ChallengeEmptySeat(int pos, int map = 1) {
        return Await<Ref<ChallengeResult>>(Player::Me()->SendR(IShiKongLieXiServer::Challenge, map, 1,
                                                               answers->maps.Get(map)[1], ObjectNetGuid::empty(), pos,
                                                               Guid(), false));
    }
    Ref<UseTimeCardResult> UseTimeCards() {
        return Await<Ref<UseTimeCardResult>>(Player::Me()->SendR(IShiKongLieXiServer::UseTimeCard, Room(1)));
    }
    void CollectWaiting() {
        Await<Ref<RewardSet>>(Player::Me()->SendR(IShiKongLieXiServer::FetchAwaitReward, Room(1)));
        Settle();
    }
    /// Moves the hold of seat 3 back, in the record and in its room.
    void SetHoldBack(int seconds) {
        const Ref<ShiKongLieXiRewardItem> held = answers->db->rewardItem;
        held->startTime -= seconds;
        held->safeTime -= seconds;
        held->endTime -= seconds;
        standin::RiftAnswers::Holder& seat = *answers->rooms[Room(1)].seats[3];
        seat.safeTime = held->safeTime;
        seat.endTime = held->endTime;
    }
    /// Tells the client of the hold as the server does, and shows it in the room once its rewards are seen.
    void ShowHold() {
        gate.Push(IShiKongLieXiClient::SyncRewardItem, answers->db->rewardItem);
        Settle();
        Await(Logic()->RefreshRoom(Room(1)));
        for (int wait = 0; wait < 20 && IsOpen("RewardUI"); ++wait) {
            StepSeconds(0.25);
            if (IsShown("RewardUI/Close"))
                Tap("RewardUI/Close");
        }
        Step(5);
    }
};

TEST_P(RiftAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Asking& c = GetParam();
    // The rift opens at three for a minute, long before the tests' noon: for the room from its start, for the
    // stand-in alone once the seat is won.
    const auto close = [this] { SetTable("period", SampleWith("period", {{1500, {{"h", "3"}, {"keepTime", "60"}}}})); };
    if (c.closed && c.viaRoom)
        close();
    answers->db->alreadyUseTime = c.used;
    if (c.viaRoom && c.ask == Ask::Enter)
        EnterMap();
    else if (c.viaRoom)
        EnterRoomAt(1);
    else
        EnterGame();
    if (c.secondMapOpened)
        server.Get<standin::SystemOpenAnswers>()->Unlock(SecondMapsSystem);
    if (c.holding) {
        const Ref<ChallengeResult> won = ChallengeEmptySeat(3);
        ASSERT_TRUE(won && won->state == eShiKongLieXiResult::Success);
        CollectWaiting();
    }
    if (c.ended)
        answers->EndHoldNow();
    if (c.holdsMinutes > 0)
        answers->db->rewardItem->endTime = TimeMgr::singleton()->totalSecond() + c.holdsMinutes * 60;
    if (c.protectionPassed > 0)
        SetHoldBack(3600 + c.protectionPassed);
    if (c.viaRoom && c.holding)
        ShowHold();
    if (c.closed && !c.viaRoom)
        close();
    Settle();
    Ledger ledger(*this);
    if (c.ask == Ask::Enter) {
        const int entries = gate.CountOf(IShiKongLieXiCenterPlayer::EnterGroup);
        if (c.viaRoom) {
            Tap("ShiKongLieXiUI/right");
            Settle();
            Step(10);
            ASSERT_EQ(gate.CountOf(IShiKongLieXiCenterPlayer::EnterGroup), entries + (c.granted ? 1 : 0));
            if (c.granted) {
                EXPECT_EQ(Logic()->CurMapID(), c.map);
                EXPECT_TRUE(Logic()->allMapData.ContainsKey(c.map)) << "the map offered is entered";
                return;
            }
            EXPECT_EQ(Logic()->CurMapID(), 1);
        }
        const bool first = answers->db->IsFirstEnterShiKongLieXi;
        const Ref<AllRoomDataResult> entered =
            Await<Ref<AllRoomDataResult>>(Player::ToApp(standin::RiftAnswers::CentreId)
                                              .SendR(IShiKongLieXiCenterPlayer::EnterGroup, c.map, Guid(), first));
        ASSERT_TRUE(entered && entered->roomData);
        EXPECT_EQ(entered->roomData->state,
                  c.granted ? eShiKongLieXiResult::Success : eShiKongLieXiResult::UnopenedActivity);
        if (!c.granted) {
            // A refused entry holds no rooms and keeps the first entry to come.
            EXPECT_FALSE(entered->roomData->group);
            EXPECT_TRUE(entered->roomData->lowRooms.IsEmpty());
            EXPECT_EQ(answers->db->IsFirstEnterShiKongLieXi, first);
            ledger.ExpectChanged();
        }
        return;
    }
    if (c.ask == Ask::Challenge && c.viaRoom) {
        Tap("ShiKongLieXiRoomUI/heads/seat2");
        Settle();
        ASSERT_EQ(gate.CountOf(IShiKongLieXiServer::Challenge), c.granted ? 1 : 0);
        if (c.granted) {
            ASSERT_TRUE(answers->db->rewardItem);
            EXPECT_EQ(answers->db->rewardItem->pos, 2) << "the seat offered is taken";
            return;
        }
    }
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
        const int start = answers->db->rewardItem ? answers->db->rewardItem->startTime : 0;
        bool granted = false;
        if (c.viaRoom) {
            Tap("ShiKongLieXiRoomUI/TimeCard");
            if (BoxShown() == 422) {
                Tap("MessageBox/OK");
                StepUntil([] { return !Tips().empty(); });
            }
            EXPECT_EQ(gate.CountOf(IShiKongLieXiServer::UseTimeCard), c.granted ? 1 : 0);
            granted = answers->db->rewardItem && answers->db->rewardItem->safeTime > start + 3600;
        }
        if (!c.viaRoom || !c.granted) {
            const Ref<UseTimeCardResult> used = UseTimeCards();
            ASSERT_TRUE(used);
            granted = used->state == eShiKongLieXiResult::Success;
        }
        EXPECT_EQ(granted, c.granted);
        if (c.protectedUntil > 0) {
            EXPECT_EQ(answers->db->rewardItem->safeTime - start, c.protectedUntil);
            // The room shows the seat protected as long to whoever enters it.
            EXPECT_EQ(answers->rooms[Room(1)].seats[3]->safeTime, answers->db->rewardItem->safeTime);
        }
        ledger.ExpectChanged(c.granted ? Ledger::Changes{{"ShiKongLieXiTimeCard", -2}} : Ledger::Changes{});
        return;
    }
    // The drop's time has come; when it comes is the room's test.
    if (c.holding)
        answers->db->rewardItem->lastDropRewardTime->dropTime -= DropSeconds;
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
    testing::Values(
        Asking{.name = "EnteringAMapNotOpen", .ask = Ask::Enter, .map = 2},
        Asking{.name = "EnteringAnOpenMap", .ask = Ask::Enter, .granted = true},
        Asking{.name = "EnteringAMapOnceItsSystemOpened",
               .ask = Ask::Enter,
               .granted = true,
               .map = 2,
               .secondMapOpened = true},
        Asking{.name = "EnteringAMapNotOpenFromTheMap", .ask = Ask::Enter, .map = 2, .viaRoom = true},
        Asking{.name = "EnteringAMapOnceItsSystemOpenedFromTheMap",
               .ask = Ask::Enter,
               .granted = true,
               .map = 2,
               .viaRoom = true,
               .secondMapOpened = true},
        Asking{.name = "ChallengeOnAMapNotOpen", .ask = Ask::Challenge, .map = 2},
        Asking{.name = "ChallengeOnAMapOnceItsSystemOpened",
               .ask = Ask::Challenge,
               .granted = true,
               .map = 2,
               .secondMapOpened = true},
        Asking{.name = "ChallengeAProtectedSeat", .ask = Ask::ChallengeCorvin, .protectedFor = 600},
        Asking{.name = "ChallengeASeatNoLongerProtected", .ask = Ask::ChallengeCorvin, .granted = true},
        Asking{"ChallengeWhileHoldingASeat", Ask::Challenge, 0, true},
        Asking{"ChallengeWithNoWholeHourLeft", Ask::Challenge, 8 * 3600},
        Asking{"ChallengeWithAWholeHourLeft", Ask::Challenge, 8 * 3600 - 1, false, false, 1, true},
        Asking{.name = "ChallengeWhileTheRiftIsClosed", .ask = Ask::Challenge, .closed = true},
        Asking{.name = "ChallengeFromTheRoom", .ask = Ask::Challenge, .granted = true, .viaRoom = true},
        Asking{.name = "ChallengeFromTheRoomWithNoWholeHourLeft",
               .ask = Ask::Challenge,
               .used = 8 * 3600,
               .viaRoom = true},
        Asking{
            .name = "ChallengeFromTheRoomWhileTheRiftIsClosed", .ask = Ask::Challenge, .closed = true, .viaRoom = true},
        Asking{"DropWithoutASeat", Ask::Drop}, Asking{"DropOfAnotherRoom", Ask::Drop, 0, true, false, 2},
        Asking{"DropOfAnEndedSeat", Ask::Drop, 0, true, true},
        Asking{"DropOfTheSeatHeld", Ask::Drop, 0, true, false, 1, true},
        // A card adds an hour to the hour of protection that a won seat has; a seat holds 180 minutes.
        Asking{"TimeCardsForASeatEndingWithinAnHour", Ask::TimeCard, 0, true, false, 1, false, 59},
        Asking{"TimeCardsBeyondTheSeatsEnd", Ask::TimeCard, 0, true, false, 1, false, 119},
        Asking{"TimeCardsBeyondTheDaysOnHookTime", Ask::TimeCard, 7 * 3600, true},
        Asking{"TimeCardsWithoutASeat", Ask::TimeCard},
        Asking{.name = "TimeCards", .ask = Ask::TimeCard, .holding = true, .granted = true, .protectedUntil = 7200},
        Asking{.name = "TimeCardsWhileTheRiftIsClosed", .ask = Ask::TimeCard, .holding = true, .closed = true},
        // A protection that has passed counts as its whole hours after the seat was taken: 100 seconds
        // into the second hour, the second hour is protected, and a card protects the third.
        Asking{.name = "TimeCardsOnceTheProtectionPassed",
               .ask = Ask::TimeCard,
               .holding = true,
               .granted = true,
               .protectionPassed = 100,
               .protectedUntil = 3 * 3600},
        Asking{.name = "TimeCardsFromTheRoom",
               .ask = Ask::TimeCard,
               .holding = true,
               .granted = true,
               .viaRoom = true,
               .protectedUntil = 7200},
        // The third hour passes the day's cap of 480 minutes less the 20000 seconds used.
        Asking{.name = "TimeCardsFromTheRoomOnceTheProtectionPassedBeyondTheDaysOnHookTime",
               .ask = Ask::TimeCard,
               .used = 20000,
               .holding = true,
               .protectionPassed = 100,
               .viaRoom = true}),
    [](const testing::TestParamInfo<Asking>& info) { return std::string(info.param.name); });

// The rift's day falls at midnight: it gives back the day's on-hook time and helps, on both ends.
class RiftDayTest : public RiftTest {
protected:
    RiftDayTest() : RiftTest(DateTime(2024, 3, 13, 23, 50)) {}
};

// The day's row of the refresh table, as the values name it: the sample's row, every midnight, or one that the table
// lacks, which is told in one line and turns the day at midnight all the same.
struct DayRow {
    const char* name;
    const char* row;
    bool told;
};

class RiftDayRowTest : public RiftDayTest, public testing::WithParamInterface<DayRow> {};

TEST_P(RiftDayRowTest, MidnightGivesBackTheOnHookTimeAndTheHelps) {
    SetTable("value", SampleWith("value", {{rows::ClearDataRefreshId, {{"value", GetParam().row}}}}));
    if (GetParam().told)
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr(Format(
                                          "names refresh row {0}, which the refresh table lacks", GetParam().row))));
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

INSTANTIATE_TEST_SUITE_P(Rows, RiftDayRowTest,
                         testing::Values(DayRow{"TheSamplesRow", "25", false},
                                         DayRow{"ARowThatTheTableLacks", "9999", true}),
                         [](const testing::TestParamInfo<DayRow>& info) { return std::string(info.param.name); });

// A friend gives the day's helps, two here, and no more: his entry among the candidates shows what he has left, and
// once he has given them the room does not invite him and the stand-in refuses it.
TEST_F(RiftTest, AFriendIsInvitedOnlyWhileHeHasAHelpLeftToGive) {
    SetTable("value", SampleWith("value", {{1507, {{"value", "2"}}}}));
    EnterGame();
    StepSeconds(2);
    const ObjectNetGuid aster = server.Get<standin::FriendAnswers>()->NetId("Aster");
    const auto entry = [&] {
        const std::optional<List<PlayerInfoState>> listed = Await(Logic()->RefreshInviteUI());
        std::optional<PlayerInfoState> found;
        for (const PlayerInfoState& candidate : listed.value_or(List<PlayerInfoState>()))
            if (candidate.guid() == aster.guid)
                found = candidate;
        return found;
    };
    const auto helpsLeft = [&] {
        const Ref<ShiKongLieXiPlayerInfoState> candidate = Logic()->GetInvitePlayer(aster.guid);
        return candidate ? candidate->helpNum : -1;
    };
    ASSERT_TRUE(entry());
    EXPECT_EQ(helpsLeft(), 2);
    for (int help = 0; help < 2; ++help) {
        answers->PushAgreed(aster);
        Settle();
        Await<bool>(Player::Me()->SendR(IShiKongLieXiServer::CancelHelp));
        Logic()->dbData->helpData->helpMePly = ObjectNetGuid::empty();
    }
    const std::optional<PlayerInfoState> spent = entry();
    ASSERT_TRUE(spent);
    EXPECT_EQ(helpsLeft(), 0);
    Logic()->InviteFriend(*spent);
    Settle();
    EXPECT_THAT(Tips(), testing::Contains("That player cannot help any more today."));
    EXPECT_EQ(gate.CountOf(IShiKongLieXiServer::InviteHelp), 0);
    EXPECT_EQ(Await<InvitedPlayerState>(Player::Me()->SendR(IShiKongLieXiServer::InviteHelp, aster)),
              InvitedPlayerState::CountNotEnough);
}

// The values name the city heroes' morning hour as the rift's period once the player is in, at noon: the next challenge
// is refused as the rift closed.
TEST_F(RiftTest, AnotherPeriodNamedOnceThePlayerIsInClosesTheRift) {
    EnterGame();
    SetTable("value", SampleWith("value", {{rows::ShiKongLieXiPeriodID, {{"value", "9"}}}}));
    const Ref<ChallengeResult> result = Await<Ref<ChallengeResult>>(
        Player::Me()->SendR(IShiKongLieXiServer::Challenge, 1, 1, Room(1), ObjectNetGuid::empty(), 3, Guid(), false));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->state, eShiKongLieXiResult::EndingActivity);
}

// The rift's own period made to depend on the city heroes' morning hour once the player is in, at noon: the next
// challenge is refused as the rift closed.
TEST_F(RiftTest, ThePeriodTableSetOnceThePlayerIsInClosesTheRift) {
    EnterGame();
    SetTable("period", SampleWith("period", {{1500, {{"depend_id", "9"}}}}));
    const Ref<ChallengeResult> result = Await<Ref<ChallengeResult>>(
        Player::Me()->SendR(IShiKongLieXiServer::Challenge, 1, 1, Room(1), ObjectNetGuid::empty(), 3, Guid(), false));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->state, eShiKongLieXiResult::EndingActivity);
}

// A period whose dependencies come back round to it never ends its chain: the stand-in holds it closed.
TEST_F(RiftTest, ARiftPeriodThatDependsOnItselfInARoundIsClosed) {
    SetTable("period", SampleWith("period", {{1500, {{"depend_id", "1"}}}, {1, {{"depend_id", "1500"}}}}));
    EnterGame();
    const Ref<ChallengeResult> result = Await<Ref<ChallengeResult>>(
        Player::Me()->SendR(IShiKongLieXiServer::Challenge, 1, 1, Room(1), ObjectNetGuid::empty(), 3, Guid(), false));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->state, eShiKongLieXiResult::EndingActivity);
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

// A privileged seat held over midnight charges each day only the privilege seconds that fall in it, the first of each
// hour held while they last (two hours a day here). Taken at 22:30, its first hour is the old day's, and of its second
// the half before midnight; the new day is charged the other 1800. Taken at 23:50, the old day has its first 600 and
// the new day the other 6600, and 600 are the player's still once the seat has ended.
struct PrivilegeOverMidnight {
    const char* name;
    DateTime taken;
    /// The day's privilege seconds, as both ends count them, after each of the seat's three hours.
    std::array<int, 3> counted;
};

class RiftPrivilegeOverMidnightTest : public RiftTest, public testing::WithParamInterface<PrivilegeOverMidnight> {
protected:
    RiftPrivilegeOverMidnightTest() : RiftTest(GetParam().taken) {}
};

TEST_P(RiftPrivilegeOverMidnightTest, ChargesEachDayOnlyItsOwnSeconds) {
    const PrivilegeOverMidnight& c = GetParam();
    server.Get<standin::PrivilegeAnswers>()->Give(1);
    EnterGame();
    const Ref<ChallengeResult> won = Await<Ref<ChallengeResult>>(
        Player::Me()->SendR(IShiKongLieXiServer::Challenge, 1, 1, Room(1), ObjectNetGuid::empty(), 3, Guid(), false));
    ASSERT_TRUE(won && won->state == eShiKongLieXiResult::Success);
    ASSERT_EQ(won->shiKongLieXiReward->remainPrivilegeTime, 7200);
    Logic()->dbData->rewardItem = won->shiKongLieXiReward;
    const int taken = answers->db->rewardItem->startTime;
    for (int hour = 1; hour <= 3; ++hour) {
        SetClock(TimeInfo::FromSecond(taken + hour * 3600 + 1).Now);
        Settle();
        Step();
        EXPECT_EQ(answers->db->toDayPrivilegeTime, c.counted[hour - 1]) << hour;
        EXPECT_EQ(Logic()->dbData->toDayPrivilegeTime, c.counted[hour - 1]) << hour;
    }
    Await<Ref<ShiKongLieXiRewardItem>>(Player::Me()->SendR(IShiKongLieXiServer::FetchLeftReward));
    Settle();
    Step();
    ASSERT_FALSE(Logic()->IsOnHook());
    EXPECT_TRUE(Logic()->HavePrivilege()) << "the new day's privilege is not used up";
}

INSTANTIATE_TEST_SUITE_P(
    Seats, RiftPrivilegeOverMidnightTest,
    testing::Values(PrivilegeOverMidnight{"TakenAtHalfPastTen", DateTime(2024, 3, 13, 22, 30), {3600, 1800, 1800}},
                    PrivilegeOverMidnight{"TakenAtTenToMidnight", DateTime(2024, 3, 13, 23, 50), {3000, 6600, 6600}}),
    [](const testing::TestParamInfo<PrivilegeOverMidnight>& info) { return std::string(info.param.name); });

// A seat held since before midnight when the server starts, as a login after an absence finds it, charges the day that
// runs only with what fell in it: of its first hour under the privilege, 23:30 to 00:30, the 1800 seconds since
// midnight count to the day's privilege seconds, and of its hold only the part since midnight to the day's on-hook
// time.
class RiftHeldSinceYesterdayTest : public RiftTest {
protected:
    RiftHeldSinceYesterdayTest() : RiftTest(DateTime(2024, 3, 14, 0, 30)) {}
};

TEST_F(RiftHeldSinceYesterdayTest, ChargesTheDayThatRunsOnlyItsOwnPart) {
    server.Get<standin::PrivilegeAnswers>()->Give(1);
    answers->HoldAtStart(1, 3, 3600);
    ASSERT_EQ(answers->db->rewardItem->remainPrivilegeTime, 7200);
    EnterGame();
    Settle();
    Step();
    EXPECT_EQ(answers->db->toDayPrivilegeTime, 1800);
    EXPECT_EQ(Logic()->dbData->toDayPrivilegeTime, 1800);
    answers->EndHoldNow();
    const int ended = answers->db->rewardItem->endTime;
    Await<Ref<ShiKongLieXiRewardItem>>(Player::Me()->SendR(IShiKongLieXiServer::FetchLeftReward));
    Settle();
    Step();
    ASSERT_FALSE(Logic()->IsOnHook());
    EXPECT_EQ(Logic()->dbData->alreadyUseTime, ended - TimeInfo(DateTime(2024, 3, 14)).totalSecondL);
}

// A seat's hour whose income names a reward row holding a reward of no type leaves that reward out, with one line
// naming it, and pays the rest: the hour's 20 gold, and the 3 to 5 diamonds beside it in the same row.
TEST_F(RiftTest, AnHourPaysPastARewardOfNoType) {
    SetTable("reward", SampleWith("reward", {{3702, {{"r2", "999"}, {"r2_p1", "1"}, {"r2_p2", "7"}}}}));
    answers->HoldAtStart(1, 3, 3600 + 5);
    EnterGame();
    const Ref<RewardSet> waiting =
        Await<Ref<RewardSet>>(Player::Me()->SendR(IShiKongLieXiServer::GetNowAllReward, Room(1)));
    ASSERT_TRUE(waiting);
    List<std::pair<int, int>> paid;
    for (const Reward& reward : waiting->rewards)
        paid.Add({reward.id, reward.count});
    ASSERT_EQ(paid.Count(), 2) << "the gold and the diamonds";
    EXPECT_EQ(paid[0], std::pair(1, 20));
    EXPECT_TRUE(paid[1].first == 3 && paid[1].second >= 3 && paid[1].second <= 5);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("reward 3702")));
}

// A won seat's drop that holds a reward of no type leaves that one out, with one line, and the challenge is answered:
// the seat is the player's, and the rest of the drop, its 500 gold, is booked.
TEST_F(RiftTest, AWonSeatIsAnsweredPastADropOfNoType) {
    SetTable("reward", SampleWith("reward", {{3703, {{"r2", "999"}}}}));
    EnterGame();
    const Ref<ChallengeResult> won = Await<Ref<ChallengeResult>>(
        Player::Me()->SendR(IShiKongLieXiServer::Challenge, 1, 1, Room(1), ObjectNetGuid::empty(), 3, Guid(), false));
    ASSERT_TRUE(won);
    EXPECT_EQ(won->state, eShiKongLieXiResult::Success);
    ASSERT_EQ(won->dropData->rewards.Count(), 1);
    EXPECT_EQ(won->dropData->rewards[0].count, 500);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("reward 3703")));
}

} // namespace
} // namespace game::rift
