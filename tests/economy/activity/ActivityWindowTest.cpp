/*
 * Drives the welfare window through a running client: activities are pushed as the server would
 * push them, the window is opened through the client logic, and the tests read its tabs, panel and
 * texts. The fixture fills more tabs than the column can show, so that opening on a late tab has
 * to bring it into view. The two sign-in tests start from the plain activity fixture, because they
 * need a table and a list with a single kind.
 */
#include "base/Format.h"
#include "economy/activity/api/Windows.h"
#include "economy/activity/ui/ActivityGrid.h"
#include "economy/activity/ui/UIActivity.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/input/Autopilot.h"
#include "records/activity/WelfareSetImage.h"
#include "tests/economy/activity/ActivityTest.h"
#include "tests/ui/support/Drawn.h"
#include "ui/pictures/WWWImage.h"
#include "ui/windows/UIMgr.h"

namespace game::activity {
namespace {

using enum ActivityState;
constexpr int Funds = 8; // more tabs than the column shows at once

// SetUp leaves the player in the game with the list already pushed but the window closed; each
// test opens it with OpenWelfare.
class ActivityWindowTest : public ActivityTest {
protected:
    void SetUp() override {
        SetRows({Row(10, ActivityEnum::SevenDateDiscount, 1, CountingPanel::Path, "", 4610),
                 Row(11, ActivityEnum::GrowFund, 1, CountingPanel::Path, "", 4611),
                 Row(12, ActivityEnum::WelfareSetImage, 1, "")});
        EnterGame();
        RegisterPanels({ActivityEnum::SevenDateDiscount, ActivityEnum::GrowFund});
        // The numbers given to Make become the guids by which PushList files the activities, so
        // they must differ: the funds take 0 to 7, the others 20 to 24.
        for (int i = 0; i < Funds; ++i)
            listed.Add(Make(i, ActivityEnum::GrowFund));
        discount = listed.Add(Make(20, ActivityEnum::SevenDateDiscount));
        pictures = Make<WelfareSetImageActivity>(21, ActivityEnum::WelfareSetImage);
        // The unit ties the picture to a kind, not to one activity, so it concerns the GrowFund
        // tabs and leaves the discount's tab without one.
        const auto unit = pictures->menus.Add(New<WelfareSetImageUnit>());
        unit->welfareType = ActivityEnum::GrowFund;
        unit->webImage = WebResource::MakePackageResouce("Activity/EventCard");
        // None of these gets a tab: another show type, and two that are not listed.
        List<Ref<BaseActivity>> all = listed;
        // Thirteen activities go out in all, the nine in listed and these four. The picture
        // activity has show type 1 like the tabbed kinds, yet it gets no tab either.
        all.AddRange({pictures, Make(22, ActivityEnum::JumpMenuPage, Processing, "X"),
                      Make(23, ActivityEnum::GrowFund, Unavailable), Make(24, ActivityEnum::GrowFund, Close)});
        PushList(all);
    }

    // Without a type the window chooses the tab itself.
    void OpenWelfare(std::optional<ActivityEnum> type) {
        if (type)
            logic()->OpenActivity(*type);
        else
            logic()->OpenActivity();
        StepUntil([] { return IsOpen(UIActivityName); });
        Step();
    }
    static Ref<UIActivity> Window() { return At<UIActivity>("UIActivity"); }
    // Compares with the activity that the tab holds, so callers look theirs up in the client logic
    // by guid first. Gives null when no tab matches.
    static Ref<ActivityGrid> GridOf(const Ref<BaseActivity>& activity) {
        return Window()->Grids().Find([&](const Ref<ActivityGrid>& grid) { return grid->mActivity == activity; });
    }
    static List<Ref<CountingPanel>> Panels() { return NodeAt("UIActivity")->GetAllBelow<CountingPanel>(); }

    List<Ref<BaseActivity>> listed;
    Ref<BaseActivity> discount;
    Ref<WelfareSetImageActivity> pictures;
};

TEST_F(ActivityWindowTest, OpensOnAKindsTabAndCentresIt) {
    OpenWelfare(ActivityEnum::SevenDateDiscount);
    EXPECT_EQ(TextOf("UIActivity/TopTitle/title"), "Welfare");
    // Eight funds and the discount: 9 tabs.
    EXPECT_EQ(Window()->Grids().Count(), Funds + 1);
    const Ref<ActivityGrid> tab = GridOf(logic()->GetActivityByGuid(discount->guid));
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->tog->isOn());
    // Gives the column time to bring the tab into view before its tap point is asked for.
    StepSeconds(0.5);
    EXPECT_TRUE(autopilot::TapPoint(tab->node())); // it lay below the column's end

    Screenshot("UIActivity");

    ASSERT_EQ(Panels().Count(), 1);
    EXPECT_EQ(Panels()[0]->shown()->act_guid(), discount->guid);
    EXPECT_EQ(TextOf("UIActivity/title"), "Stage events");

    // The count starts at 0 for each test, so exactly 1 here also shows that opening the panel did
    // not go through RefreshActivity. The push for a fund, whose panel is not up, must then leave
    // it at 1.
    PushState(discount, End);
    EXPECT_EQ(CountingPanel::redraws, 1);
    PushState(listed[0], End);
    EXPECT_EQ(CountingPanel::redraws, 1);
}

TEST_F(ActivityWindowTest, OpensOnTheTabBarsFirstTab) {
    OpenWelfare(std::nullopt);
    ASSERT_EQ(Panels().Count(), 1);
    EXPECT_EQ(Panels()[0]->shown()->act_guid(), listed[0]->guid);
    // Tabs ignore pushes.
    gate.Push(IActivityClient::ActivityStateChange, Make(30, ActivityEnum::GrowFund));
    Settle();
    EXPECT_EQ(Window()->Grids().Count(), Funds + 1);
}

TEST_F(ActivityWindowTest, ATabWithAWelfarePictureHasNoSidePicture) {
    OpenWelfare(std::nullopt);
    const Ref<ActivityGrid> fund = GridOf(logic()->GetActivityByGuid(listed[0]->guid));
    const Ref<ActivityGrid> sale = GridOf(logic()->GetActivityByGuid(discount->guid));
    EXPECT_TRUE(fund->tabBg->node()->Get<WWWImage>());
    // The fund's root stays empty because the welfare picture takes the place of the side picture;
    // the discount's root holds its one side picture.
    EXPECT_EQ(fund->root->childCount(), 0);
    EXPECT_FALSE(sale->tabBg->node()->Get<WWWImage>());
    EXPECT_EQ(sale->root->childCount(), 1);
}

TEST_F(ActivityWindowTest, ASelectedTabsWelfarePictureLiesOverItsHighlight) {
    OpenWelfare(std::nullopt);
    const Ref<ActivityGrid> fund = GridOf(logic()->GetActivityByGuid(listed[0]->guid));
    const Ref<ActivityGrid> sale = GridOf(logic()->GetActivityByGuid(discount->guid));
    ASSERT_TRUE(fund->tog->isOn());
    EXPECT_TRUE(fund->selectObj->active());
    const auto overHighlight = [](const Ref<ActivityGrid>& tab) {
        // A later sibling is drawn over an earlier one, so a higher index means the background
        // covers the highlight.
        return tab->tabBg->node()->siblingIndex() > tab->selectObj->siblingIndex();
    };
    EXPECT_TRUE(overHighlight(fund));
    EXPECT_FALSE(overHighlight(sale)) << "a plain background stays beneath it";
}

TEST_F(ActivityTest, TheSignInTabCountsDaysByItsProvider) {
    SetRows({Row(10, ActivityEnum::SignMonth, 1)});
    EnterGame();
    RegisterPanels({ActivityEnum::SignMonth});
    logic()->GetTotalDays = [] { return 12; };
    PushList({Make(1, ActivityEnum::SignMonth)});
    logic()->OpenActivity();
    StepUntil([] { return IsOpen(UIActivityName); });
    Step();
    EXPECT_TRUE(At<UIActivity>("UIActivity")->Grids()[0]->timeTxtObj->active());
    EXPECT_EQ(TextOf("UIActivity/timeTxt"), "12");
    // Changing the provider alone does not alter the text. The tab reads it again only on a
    // broadcast that names SignMonth, so 12 survives the first broadcast and 13 comes with the
    // second.
    logic()->GetTotalDays = [] { return 13; };
    UIMgr::singleton()->BoradCast("SignMonthRefresh", "nothing");
    EXPECT_EQ(TextOf("UIActivity/timeTxt"), "12");
    UIMgr::singleton()->BoradCast("SignMonthRefresh", "SignMonth");
    EXPECT_EQ(TextOf("UIActivity/timeTxt"), "13");
}

TEST_F(ActivityTest, TheSignInTabsDayCountReadsAsOneBesideItsNameNotAsABadge) {
    SetRows({Row(10, ActivityEnum::SignMonth, 1)});
    EnterGame();
    RegisterPanels({ActivityEnum::SignMonth});
    // Zero days is the case where the label could be left blank; the tab must still show "0" with
    // its caption.
    logic()->GetTotalDays = [] { return 0; };
    PushList({Make(1, ActivityEnum::SignMonth)});
    logic()->OpenActivity();
    StepUntil([] { return IsOpen(UIActivityName); });
    const Ref<ActivityGrid> tab = At<UIActivity>("UIActivity")->Grids()[0];
    // A wide and a narrower screen shape, since the layout may hold in one and collide in the
    // other.
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        backend.size = size;
        StepSeconds(1);
        EXPECT_EQ(tab->timeTxt->text(), "0");
        EXPECT_THAT(TextsOf("UIActivity/timeTxtObj"), testing::Contains("Days signed"))
            << "a bare number in the corner reads as a badge";
        const std::optional<Rect> count = DrawnRectOf(*tab->timeTxtObj);
        const std::optional<Rect> name = DrawnRectOf(*tab->node()->FindBelow("unSelectName"));
        // Either rectangle is empty if nothing was drawn, and the checks below dereference both.
        ASSERT_TRUE(count && name);
        EXPECT_THAT(OverlapsAmong({{"count", *count}, {"name", *name}}), testing::IsEmpty());
        const Rect whole = ScreenRectOf(*tab->node());
        // Only the left and right edges are checked: the count must not stick out of its tab
        // sideways.
        EXPECT_GE(count->x, whole.x);
        EXPECT_LE(count->right(), whole.right());
    }
    Screenshot("SignInTab");
}

} // namespace
} // namespace game::activity
