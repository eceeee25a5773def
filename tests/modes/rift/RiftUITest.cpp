#include "framework/calendar/ResTimerMgr.h"
#include "framework/calendar/TimerBase.h"
#include "framework/time/TimeMgr.h"
#include "modes/rift/Values.h"
#include "tests/modes/rift/RiftTest.h"
#include "ui/windows/UIMgr.h"

namespace game::rift {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RiftUITest : public RiftTest {};

TEST_F(RiftUITest, TheMainLinesEntryShowsTheMapWithTheLowRoomFirst) {
    EnterMap();
    const auto calls = gate.CallsOf(IShiKongLieXiCenterPlayer::EnterGroup);
    ASSERT_EQ(calls.Count(), 1);
    EXPECT_EQ(calls[0], std::tuple(1, Guid(), true));
    // The low room comes first, then the group's rooms; the map has no way to the left.
    EXPECT_EQ(TextOf("ShiKongLieXiUI/room0"), "Low room");
    EXPECT_EQ(TextOf("ShiKongLieXiUI/room1/count"), "1/4");
    EXPECT_EQ(TextOf("ShiKongLieXiUI/room3/count"), "1/6");
    EXPECT_FALSE(IsShown("ShiKongLieXiUI/left"));
    EXPECT_EQ(TextOf("ShiKongLieXiUI/mapName"), "The Shattered Gate");
    EXPECT_EQ(TextOf("ShiKongLieXiUI/hours"), "8");
    EXPECT_FALSE(IsShown("ShiKongLieXiUI/closed"));
    Screenshot("RiftMap");

    // Map 2 waits for its system: the arrow tips its unlock description and asks nothing.
    Tap("ShiKongLieXiUI/right");
    EXPECT_THAT(Tips(), ElementsAre(HasSubstr("Drowned Spire")));
    EXPECT_EQ(gate.CountOf(IShiKongLieXiCenterPlayer::EnterGroup), 1);
}

TEST_F(RiftUITest, AHeldSeatShowsItsHolderAndAnEmptySeatItsNumber) {
    EnterRoomAt(1);
    EXPECT_EQ(gate.CallsOf(IShiKongLieXiCenterPlayer::EnterRoom).Last(), std::tuple(Room(1), true));
    EXPECT_EQ(gate.calls.Last().appId, standin::RiftAnswers::CentreId);
    EXPECT_TRUE(IsShown("ShiKongLieXiRoomUI/heads/seat3/empty"));
    EXPECT_EQ(TextOf("ShiKongLieXiRoomUI/heads/seat3/index"), "4");
    EXPECT_EQ(TextOf("ShiKongLieXiRoomUI/heads/seat1/otherName"), "Corvin");
    EXPECT_FALSE(IsShown("ShiKongLieXiRoomUI/time"));
    EXPECT_EQ(TextOf("ShiKongLieXiRoomUI/hourText0"), "20/H");
    EXPECT_EQ(TextOf("ShiKongLieXiRoomUI/hourText1"), "3-5/H");
    Screenshot("RiftRoom");
}

// The rift's period runs all day, to a second before midnight. An open map follows its end and its start as the
// server pushes them: it shows the rift closed at the end, and enters its map afresh a second after the start.
class RiftPeriodTest : public RiftTest {
protected:
    RiftPeriodTest() : RiftTest(DateTime(2024, 3, 10, 23, 59, 30)) {}
};

TEST_F(RiftPeriodTest, AnOpenMapRedrawsAtThePeriodsEndAndStart) {
    EnterMap();
    ASSERT_FALSE(IsShown("ShiKongLieXiUI/closed"));
    ASSERT_EQ(gate.CountOf(IShiKongLieXiCenterPlayer::EnterGroup), 1);

    SetClock(DateTime(2024, 3, 10, 23, 59, 59));
    Settle();
    Step(5);
    EXPECT_FALSE(Logic()->ActivityIsOpen());
    EXPECT_TRUE(IsShown("ShiKongLieXiUI/closed")) << "at the end";
    EXPECT_EQ(gate.CountOf(IShiKongLieXiCenterPlayer::EnterGroup), 1);
    Screenshot("RiftMapClosed");

    SetClock(DateTime(2024, 3, 11, 0, 0, 0));
    Settle();
    StepSeconds(2);
    EXPECT_TRUE(Logic()->ActivityIsOpen());
    EXPECT_FALSE(IsShown("ShiKongLieXiUI/closed")) << "after the start";
    EXPECT_EQ(gate.CountOf(IShiKongLieXiCenterPlayer::EnterGroup), 2) << "the map entered afresh";

    // A clock set back over the end and on again tells nothing twice.
    SetClock(DateTime(2024, 3, 10, 23, 59, 59));
    Settle();
    SetClock(DateTime(2024, 3, 11, 0, 0, 3));
    Settle();
    StepSeconds(2);
    EXPECT_FALSE(IsShown("ShiKongLieXiUI/closed"));
    EXPECT_EQ(gate.CountOf(IShiKongLieXiCenterPlayer::EnterGroup), 2);
}

} // namespace
} // namespace game::rift
