#include "economy/activity/api/Windows.h"
#include "economy/activity/ui/board/ActivityMainBoard.h"
#include "economy/activity/ui/events/GMActivityUI.h"
#include "economy/backpack/api/Windows.h"
#include "engine/device/Device.h"
#include "framework/time/Clock.h"
#include "tests/economy/activity/ActivityTest.h"
#include "ui/windows/UIMgr.h"

namespace game::activity {
namespace {

using enum ActivityState;

class ActivityEventsTest : public ActivityTest {
protected:
    static Ref<ActivityMainBoard> Board() { return At<ActivityMainBoard>("MainUI/ActivityBoard"); }
    static std::vector<std::string> Tabs() { return TextsOf("UIActivityEx/tabs"); }
    static int Items() { return static_cast<int>(autopilot::FindAll("JumpMenuPageItemUI").size()); }
    void OpenEvents() { Open(GMActivityUIName); }
};

TEST_F(ActivityEventsTest, TheSamplesShowOnTheBoardAndInTheEventWindow) {
    answers->activities = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
    EnterGame();
    Screenshot("ActivityBigImageUI");
    Tap("UIActivityWindow/Close");
    Tap("UIActivityWindow/Close");
    EXPECT_FALSE(IsOpen(ActivityBigImageUIName));
    Screenshot("MainUI");
    EXPECT_EQ(Board()->Grids().Count(), 2);
    Tap("MainUI/Events");
    EXPECT_THAT(Tabs(), ElementsAre("Harvest Festival", "Tide Week"));
    EXPECT_EQ(Items(), 2);
    Screenshot("GMActivityUI");
}

} // namespace
} // namespace game::activity
