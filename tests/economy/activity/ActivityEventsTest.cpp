#include "economy/activity/api/Windows.h"
#include "economy/activity/ui/board/ActivityMainBoard.h"
#include "economy/activity/ui/board/ActivityMainGrid.h"
#include "economy/activity/ui/events/GMActivityUI.h"
#include "economy/activity/ui/events/JumpMenuPageRightUI.h"
#include "economy/backpack/api/Windows.h"
#include "engine/canvas/text/Label.h"
#include "engine/device/Device.h"
#include "engine/input/Autopilot.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "tests/economy/activity/ActivityTest.h"
#include "ui/widgets/lists/PageList.h"
#include "ui/windows/UIMgr.h"

namespace game::activity {
namespace {

using enum ActivityState;

class ActivityEventsTest : public ActivityTest {
protected:
    static Ref<ActivityMainBoard> Board() { return At<ActivityMainBoard>("MainUI/ActivityBoard"); }
    static std::vector<std::string> Tabs() { return TextsOf("UIActivityEx/tabs"); }
    // Gives an empty list when the window shows no event page, so a test can count cards without a
    // check of its own. The window must be open.
    static List<Ref<Node>> Items() {
        const Ref<JumpMenuPageRightUI> page = NodeAt("UIActivityEx")->GetBelow<JumpMenuPageRightUI>();
        return page ? page->itemsRoot->children() : List<Ref<Node>>();
    }
    // Waits out the click block first, so that taps in quick succession all count. The index must
    // be below Items().Count().
    void TapItem(int index) {
        WaitOutClickBlock();
        TapAt(autopilot::TapPoint(Items()[index]).value());
    }
    // Opens the window by name and not by the button on the main screen, which is hidden while
    // there are no events.
    void OpenEvents() { Open(GMActivityUIName); }
    void CloseEvents() {
        UIMgr::singleton()->Close(GMActivityUIName);
        Step(2);
    }
};

TEST_F(ActivityEventsTest, TheSamplesShowOnTheBoardAndInTheEventWindow) {
    // The samples are dated from the present moment, so they are made just before the game is
    // entered.
    answers->activities = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
    EnterGame();
    // After two taps on Close no big picture is left over the main screen.
    Tap("UIActivityWindow/Close");
    Tap("UIActivityWindow/Close");
    EXPECT_FALSE(IsOpen(ActivityBigImageUIName));
    Screenshot("MainUI");
    EXPECT_EQ(Board()->Grids().Count(), 2);
    Tap("MainUI/Events");
    EXPECT_THAT(Tabs(), ElementsAre("Harvest Festival", "Tide Week", "Moon Trial", "Rankings"));
    ASSERT_EQ(Items().Count(), 2);
    // Each card names its event on its picture, above the dates.
    const auto title = [](const Ref<Node>& item) {
        // The search starts at the picture, so a label elsewhere on the card doesn't count.
        // Without one the title is empty and the comparison fails, with no null to trip over.
        const Ref<Node> picture = item->FindBelow("bgImage");
        const Ref<Label> name = picture->GetBelow<Label>(Search::All);
        return name ? name->text() : std::string();
    };
    Step(2);
    EXPECT_EQ(title(Items()[0]), "Harvest Festival");
    EXPECT_EQ(title(Items()[1]), "The Harvest Market");
    Screenshot("GMActivityUI");

    // A minute on, Lantern Night runs, and its card names it too.
    UIMgr::singleton()->Close(GMActivityUIName);
    // Goes somewhat past the minute. The window is closed meanwhile and builds its tabs when it
    // opens again.
    StepSeconds(75);
    Tap("MainUI/Events");
    EXPECT_THAT(Tabs(), ElementsAre("Harvest Festival", "Tide Week", "Lantern Night", "Moon Trial", "Rankings"));
    // Tabs count from 0, so this is the third, the new Lantern Night.
    Tap("UIActivityEx/Tab2");
    Step(2);
    ASSERT_EQ(Items().Count(), 1);
    EXPECT_EQ(title(Items()[0]), "Lantern Night");
    Screenshot("GMActivityUI-lanterns");
}

// The banners' list stands on its first page once they come, and the first swipe turns to the second.
TEST_F(ActivityEventsTest, TheHubsBannerMarksItsFirstPageAndTheFirstSwipeTurnsIt) {
    answers->activities = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
    EnterGame();
    Tap("UIActivityWindow/Close");
    Tap("UIActivityWindow/Close");
    const Ref<PageList> pages = At<PageList>("MainUI/ActivityBoard/pages");
    const auto dots = [] {
        // One mark for each dot, 'x' for the chosen one: "x." is the first of two pages. nowPage()
        // counts from 1.
        std::string marks;
        for (const Ref<Node>& dot : NodeAt("MainUI/ActivityBoard/dots")->children())
            marks += dot->GetBelow<PagePointChoose>() ? 'x' : '.';
        return marks;
    };
    ASSERT_EQ(Board()->Grids().Count(), 2);
    EXPECT_EQ(pages->nowPage(), 1);
    EXPECT_EQ(dots(), "x.");
    // Kept to measure the turn: one page is 380 wide, so the second stands at first - 380.
    const float first = pages->parentRectTransform->localPosition().x;
    const auto shots = [this](int page) {
        // The last size stays in force, so the swipe below is made at 1280 by 720.
        for (const Vector2 size : {Vector2{1024, 768}, Vector2{1280, 720}}) {
            backend.size = size;
            Screenshot(Format("MainUI-banner{0}-{1}", page, size.x));
        }
    };
    shots(1);

    // A swipe of 160 is less than half a page and still turns it. The half second lets the list
    // come to rest before its position is compared.
    Drag("MainUI/ActivityBoard/swipe", {-160, 0});
    StepSeconds(0.5);
    EXPECT_EQ(pages->nowPage(), 2);
    EXPECT_EQ(dots(), ".x");
    EXPECT_EQ(pages->parentRectTransform->localPosition().x, first - 380);
    shots(2);
}

TEST_F(ActivityEventsTest, AnEventComesAndGoesWithTheClock) {
    const DateTime day = DateTime(2024, 3, 11);
    // The record says Processing throughout, so the clock alone decides what shows: nothing at
    // nine, banner and button at ten, a tab whose card just gives a tip at twelve, and nothing
    // again at thirteen.
    const auto lanterns = Make(1, ActivityEnum::JumpMenuPage, Processing, "Lantern Night");
    lanterns->startTime = day.AddHours(10);
    lanterns->endTime = day.AddHours(12);
    lanterns->closeTime = day.AddHours(13);
    lanterns->isShowScrollImage = true;
    lanterns->scrollImageUrl = WebResource::MakePackageResouce("Activity/LanternBanner");
    answers->activities = {lanterns};
    SetClock(day.AddHours(9));
    EnterGame();
    EXPECT_TRUE(Board()->Grids().IsEmpty());
    EXPECT_FALSE(IsShown("MainUI/Events"));
    OpenEvents();
    EXPECT_THAT(Tabs(), IsEmpty());
    CloseEvents();

    SetClock(day.AddHours(10));
    ASSERT_EQ(Board()->Grids().Count(), 1);
    EXPECT_EQ(Board()->Grids()[0]->mActivity->guid, lanterns->guid);
    EXPECT_TRUE(IsShown("MainUI/Events"));

    SetClock(day.AddHours(12));
    OpenEvents();
    EXPECT_THAT(Tabs(), ElementsAre("Lantern Night"));
    TapItem(0);
    EXPECT_THAT(Tips(), ElementsAre("This event has ended."));
    CloseEvents();

    SetClock(day.AddHours(13));
    Step(2);
    EXPECT_TRUE(Board()->Grids().IsEmpty());
    EXPECT_FALSE(IsShown("MainUI/Events"));
}

TEST_F(ActivityEventsTest, EventsAreGroupedByChapterAndTheirItemsJump) {
    SetRows({Row(3, ActivityEnum::BuyDiamRebate, 2)});
    // Three of the four share chapter X, so there are two tabs and three cards on the first. A
    // kind named for having no registered page still gets its card.
    const auto a = Make(1, ActivityEnum::JumpMenuPage, Processing, "X"),
               b = Make(2, ActivityEnum::ActivityStage, Processing, "Y"),
               c = Make(3, ActivityEnum::JumpMenuPage, Processing, "X"),
               unregistered = Make(4, ActivityEnum::BuyDiamRebate, Processing, "X");
    a->startTime = DateTime(2024, 5, 3, 9, 5);
    a->endTime = DateTime(2024, 5, 10, 23, 0);
    a->JumpType = ActivityJumpEnum::JumpToFunc;
    a->systemSwitchID = 16;
    c->JumpType = ActivityJumpEnum::JumpToFunc;
    unregistered->JumpType = ActivityJumpEnum::Url;
    EnterGame();
    PushList({a, b, c, unregistered});
    OpenEvents();
    StepSeconds(1);
    Screenshot("GMActivityUI-chapters");
    EXPECT_THAT(Tabs(), ElementsAre("X", "Y"));
    EXPECT_EQ(TextOf("UIActivityEx/title"), "Festival events");
    ASSERT_EQ(Items().Count(), 3);
    // Month and day stand without a leading zero, hours and minutes with one.
    EXPECT_EQ(TextOf("UIActivityEx/item0/when"), "From 5/3 09:05");
    EXPECT_EQ(TextOf("UIActivityEx/item0/period"), "until 5/10 23:00");

    // The two cards that lead nowhere are tapped first, because item 0 opens the backpack and
    // would end the check that nothing opened.
    TapItem(1); // switch -1
    TapItem(2); // no address
    Step(2);
    EXPECT_TRUE(IsOpen(GMActivityUIName) && !IsOpen(backpack::BackPackUIName));
    EXPECT_THAT(Tips(), IsEmpty());
    TapItem(0);
    Step(2);
    EXPECT_TRUE(IsOpen(backpack::BackPackUIName));
}

TEST_F(ActivityEventsTest, EventsWithoutAChapterShareOneTab) {
    // Neither event is given a chapter name. Opening the window fills one in, and the last check
    // finds it in the stored record.
    const auto a = Make(1, ActivityEnum::JumpMenuPage), b = Make(2, ActivityEnum::JumpMenuPage);
    a->isShowInActivity = b->isShowInActivity = true;
    EnterGame();
    PushList({a, b});
    OpenEvents();
    EXPECT_EQ(At<GMActivityUI>("UIActivityEx")->Grids().Count(), 1);
    EXPECT_EQ(Items().Count(), 2);
    EXPECT_FALSE(logic()->GetActivityByGuid(a->guid)->chapterName.IsNull()); // written into the record
}

TEST_F(ActivityEventsTest, AnUnlockAddsBannersWithoutTheSevenDayChecks) {
    SetRows({Row(3, ActivityEnum::SevenDateMission, 1, CountingPanel::Path, "UI/Activity/Pictures/EventBig")});
    answers->activities = {Make(1, ActivityEnum::SevenDateMission)};
    server.player->baseInfo->createTime = DateTime(2024, 2, 1); // long past the seven-day track's last day
    EnterGame();
    EXPECT_TRUE(Board()->Grids().IsEmpty()); // the seven-day track is closed
    // Raised by hand in place of a real unlock. The banner it adds belongs to the very activity
    // that was left out on entry because its days were over.
    FindPlayerLogic<system_open::ISystemOpenPublicLogic>()->OnSystemOpenEvent.Raise(1);
    ASSERT_EQ(Board()->Grids().Count(), 1);

    // A welfare banner without a switch opens the welfare window on its kind.
    Tap("MainUI/ActivityBoard/swipe");
    StepUntil([] { return IsOpen(UIActivityName); });
}

TEST_F(ActivityEventsTest, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    Device::Current().onOpenAddress.Add(answers, [&](const std::string& address) { opened.push_back(address); });
    const auto tide = Make(1, ActivityEnum::ActivityStage, Processing, "Tide Week");
    tide->JumpType = ActivityJumpEnum::Url;
    tide->JumpUrl = "https://example.org/tide";
    tide->isShowScrollImage = true;
    tide->scrollImageUrl = WebResource::MakePackageResouce("Activity/TideCard");
    tide->isShowBigImage = true;
    tide->bigImageUrl = WebResource::MakePackageResouce("Activity/HarvestBig");
    answers->activities = {tide};
    EnterGame();
    StepSeconds(1);
    Tap("UIActivityWindow/bigImage");
    EXPECT_THAT(opened, ElementsAre("https://example.org/tide"));
    Step(2);
    Tap("MainUI/ActivityBoard/swipe");
    EXPECT_EQ(opened.size(), 2u);

    OpenEvents();
    // Each address replaces the last one in the same stored event, and its card is tapped right
    // after. The web address comes last, to show that earlier refusals don't block a later good
    // one.
    for (const char* address : {"file:///etc/passwd", "javascript:x", "example.org", "https://example.org/tide"}) {
        tide->JumpUrl = address;
        gate.Push(IActivityClient::NotifyUpdateActivity, tide);
        Settle();
        TapItem(0);
    }
    // One from the big picture, one from the banner and one from the four cards.
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened.back(), "https://example.org/tide");
    int refused = 0;
    for (const std::string& warning : log.TakeWarnings())
        refused += warning.find("not a web address") != std::string::npos;
    EXPECT_EQ(refused, 3);
}

} // namespace
} // namespace game::activity
