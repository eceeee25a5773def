// Where the hub puts its entries: everything that a player can have at once, the guide bubbles included, on a 16:9 and
// a 4:3 screen.

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/Autopilot.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "social/guide/api/GuideManager.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/notice/NoticeAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/ui/support/Drawn.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"
#include "ui/windows/Window.h"

#include <gmock/gmock.h>

namespace game::home {
namespace {

using guide::GuideEnum::BubbleType;
using guide::GuideEnum::Direct;
using testing::IsEmpty;

/// What the hub shows that is not an entry: its backdrop, the model and what covers the hub when asked to.
const std::set<std::string> NotEntries = {"Terrace", "playerRoot", "Motes", "MaskImg", "privilegeRoot", "moreRoot"};

/// Places whose contents vary: the whole of each is kept clear.
const std::set<std::string> Places = {"GrowthTargets", "ActivityBoard"};

/// The entries that show only for some players, or for a while.
const std::set<std::string> HiddenAtFirst = {
    "FirstPayBtn", "SevenDateDiscountObj", "GrowFundLeftDayObj", "EjectBtn",  "fanUrlBtn",
    "Events",      "ActivityBoard",        "btnSwitchModel",     "emotionObj"};

class HubLayoutTest : public GameTest {
protected:
    /// The three bubbles that the hub's entries may have.
    void AddBubbles() {
        const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
        guides->AddGuideBubble(BubbleType::TrialField_Open, "Home.Trials", "The trial field is open!", Direct::Right);
        guides->AddGuideBubble(BubbleType::Arena_Open, "Home.Arena", "The arena is open!", Direct::Right);
        guides->AddGuideBubble(BubbleType::AppointMission, "Dispatch", "Your heroes are back!", Direct::Right);
        StepSeconds(1);
    }

    /// Every entry that the hub can show, as shown when a player has them all, with the longest of their timers. The
    /// hub hides some again within a frame, so this is the last step before looking.
    static void ShowEverything() {
        const Ref<Node> hub = NodeAt("MainUI");
        for (const Ref<Node>& entry : EntryNodes())
            if (HiddenAtFirst.contains(entry->name()))
                entry->SetActive(true);
        for (const char* timer : {"GrowFundLeftDayObj/LeftGrowFunDayTxt", "EjectBtn/EjectTime"})
            At<Label>(timer)->SetText("23:59:59");
        SettleLayout(*hub);
    }

    /// The hub's entries, those of its left column one by one.
    static List<Ref<Node>> EntryNodes() {
        List<Ref<Node>> entries;
        for (const Ref<Node>& child : NodeAt("MainUI")->children())
            if (child->name() == "LeftColumn")
                for (const Ref<Node>& entry : child->children())
                    entries.Add(entry);
            else
                entries.Add(child);
        return entries;
    }

    static NamedBoxes Entries() {
        NamedBoxes boxes;
        for (const Ref<Node>& child : EntryNodes())
            if (child->activeInTree() && !NotEntries.contains(child->name()))
                if (const std::optional<Rect> box =
                        Places.contains(child->name()) ? ScreenRectOf(*child) : DrawnRectOf(*child))
                    boxes.emplace_back(child->name(), *box);
        for (const Ref<Node>& bubble : autopilot::FindAll("GuideUI1/m_guideBubble"))
            if (const std::optional<Rect> box = DrawnRectOf(*bubble))
                boxes.emplace_back("bubble " + bubble->GetBelow<Label>()->text(), *box);
        return boxes;
    }
};

TEST_F(HubLayoutTest, EveryEntryFitsTheScreenClearOfTheOthers) {
    EnterGame();
    AddBubbles();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        StepSeconds(0.5);
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        ShowEverything();
        const NamedBoxes boxes = Entries();
        EXPECT_EQ(std::ranges::count_if(boxes, [](const auto& box) { return box.first.starts_with("bubble"); }), 3);
        EXPECT_THAT(OverlapsAmong(boxes), IsEmpty());
        EXPECT_THAT(OffTheScreen(boxes), IsEmpty());
        SaveShot(Format("HubWithEverything{0}", size.x));
    }
}

// The left column closes up over the community button while it is hidden, so that Chat stands as close under Guide as
// Guide stands under Privileges.
TEST_F(HubLayoutTest, TheLeftColumnClosesUpOverAHiddenEntry) {
    EnterGame();
    const auto top = [](const char* entry) { return ScreenRectOf(*NodeAt(entry)).top(); };
    for (const bool fans : {true, false}) {
        NodeAt("MainUI/fanUrlBtn")->SetActive(fans);
        SettleLayout(*NodeAt("MainUI"));
        SCOPED_TRACE(fans);
        const float step = top("MainUI/Privileges") - top("MainUI/Guide");
        EXPECT_GT(step, 64);
        EXPECT_FLOAT_EQ(top("MainUI/Guide") - top(fans ? "MainUI/fanUrlBtn" : "MainUI/Chat"), step);
        if (fans)
            EXPECT_FLOAT_EQ(top("MainUI/fanUrlBtn") - top("MainUI/Chat"), step);
    }
    SaveShot("HubWithoutFans");
}

// The guide's first step points down at More, in the corner under the column of entries: its arrow and its words
// leave the other entries and their bubbles whole.
TEST_F(HubLayoutTest, ThePointerToMoreLeavesTheOtherEntriesWhole) {
    constexpr int FirstGuide = 1;
    EnterGame();
    AddBubbles();
    ASSERT_TRUE(guide::GuideManager::singleton()->StartGuide(FirstGuide, 0));
    StepUntil([] { return CanTap("GuideUI/Hole"); });
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        StepSeconds(0.5);
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        ShowEverything();
        NamedBoxes boxes = Entries();
        std::erase_if(boxes, [](const auto& box) { return box.first == "More"; });
        for (const char* part : {"GuideUI/arrowDown/arrow", "GuideUI/m_downContent"}) {
            const std::optional<Rect> drawn = DrawnRectOf(*NodeAt(part));
            ASSERT_TRUE(drawn) << part;
            boxes.emplace_back(part, *drawn);
        }
        EXPECT_THAT(OverlapsAmong(boxes), IsEmpty());
        EXPECT_THAT(OffTheScreen(boxes), IsEmpty());
        SaveShot(Format("HubGuideToMore{0}", size.x));
    }
}

// More than a million gold reads in myriads, the longest figure that the purse shows: it stands whole between its coin
// and its button.
TEST_F(HubLayoutTest, APurseOfAMillionShowsItsFigureWhole) {
    server.Get<standin::MoneyAnswers>()->Add(standin::MoneyAnswers::Currency::Gold, 1'235'367);
    EnterGame();
    StepSeconds(2);
    EXPECT_EQ(TextOf("MainUI/goldItem/moneyCount"), "132.2 myriad");
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        StepSeconds(0.5);
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        NamedBoxes boxes;
        for (const char* part : {"goldItem/moneyImg", "goldItem/moneyCount", "goldItem/Buy", "zuanShiItem/moneyImg"})
            if (const std::optional<Rect> drawn = DrawnRectOf(*NodeAt(Format("MainUI/{0}", part))))
                boxes.emplace_back(part, *drawn);
        ASSERT_EQ(boxes.size(), 4u);
        EXPECT_THAT(OverlapsAmong(boxes), IsEmpty());
    }
}

// A bubble belongs to the hub: drawn at the hub's depth, after it, so that a pop-up over the hub dims and covers it as
// it does the hub's entries.
TEST_F(HubLayoutTest, TheBubblesLieUnderAPopUp) {
    server.Get<standin::NoticeAnswers>()->notices = standin::NoticeAnswers::Samples();
    EnterGame();
    Tap("GameNoticeUI/Close");
    AddBubbles();
    Tap("MainUI/Notice");
    ASSERT_TRUE(IsOpen("GameNoticeUI"));
    const auto depthOf = [](const Ref<Window>& window) { return window->view()->canvas()->camera()->depth(); };
    const float popUp = depthOf(UIMgr::singleton()->Find("GameNoticeUI"));
    const List<Ref<Window>> bubbles = UIMgr::singleton()->Finds("GuideUI1");
    EXPECT_EQ(bubbles.Count(), 3);
    const Ref<Window> hub = UIMgr::singleton()->Find(UIMgr::MainSceneName);
    const List<Ref<Camera>>& cameras = Engine::Current().cameras();
    for (const Ref<Window>& bubble : bubbles) {
        EXPECT_EQ(depthOf(bubble), depthOf(hub));
        EXPECT_GT(cameras.IndexOf(bubble->view()->canvas()->camera()),
                  cameras.IndexOf(hub->view()->canvas()->camera()));
        EXPECT_LT(depthOf(bubble), popUp);
    }
}

} // namespace
} // namespace game::home
