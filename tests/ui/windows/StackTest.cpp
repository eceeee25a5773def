/*
 * Checks how open windows share the screen: which is drawn above which, which one is the top view,
 * what a full-screen window does to those below it, and where the back key goes. Most tests open
 * Probe views through Show, act on one of them, step a frame or more, and compare the trace of the
 * probes' notes. The order of the notes is part of what is checked, so a change in the order of
 * calls fails a test even where the end state is the same.
 */
#include "engine/canvas/Canvas.h"
#include "engine/scene/Camera.h"
#include "tests/ui/windows/WindowsTest.h"
#include "ui/screen/UICameraSet.h"

namespace game {
namespace {

using StackTest = WindowsTest;

constexpr const char* AButton = R"(<Image name="Go" rect="0 0 100 100"><Button/></Image>)";

bool IsDrawn(const Ref<View>& view) {
    return view->canvas()->camera()->running();
}

TEST_F(StackTest, DepthsFollowTheLayerThenTheOrderOfOpening) {
    const auto fixed = Show(Probed("Fixed").MakeManulTop(2));
    const auto top = Show(Probed("Top").MakeTop());
    const auto a = Show(Probed("A", R"(<Node name="Stage"><Camera/></Node>)"));
    const auto b = Show(Probed("B"));
    const auto bottom = Show(Probed("Bottom").MakeManulBottom(0));

    // The depths are taken relative to the UI camera and listed by layer, not by opening: Bottom
    // opened last but lies at 0. A window takes two depths here, so A is at 2, but A takes a third
    // for its Stage camera, which puts B at 2 + 3 = 5, then Top at 7 and Fixed at 9.
    std::vector<int> depths;
    for (const auto& view : {bottom, a, b, top, fixed})
        depths.push_back(view->Depth() - static_cast<int>(ui->camera()->depth()));
    EXPECT_THAT(depths, testing::ElementsAre(0, 2, 5, 7, 9));
    EXPECT_EQ(a->cameraOrders().First()->depth(), a->Depth() + 1);
    // Neither Top nor Bottom becomes the top view by opening, and B stays top although Bottom
    // opened after it.
    EXPECT_EQ(trace.Take(), "Fixed.top Fixed.lost A.top A.lost B.top");
    EXPECT_EQ(ui->TopUIName(), "B");

    // The place of a closed window's camera is given to the next window that opens, so C must
    // stand exactly where Top stood.
    const Vector3 freed = top->canvas()->camera()->node()->position();
    EXPECT_EQ(freed.x, -300);
    top->Close();
    Step();
    EXPECT_EQ(Show(Probed("C"))->canvas()->camera()->node()->position(), freed);
}

TEST_F(StackTest, CamerasThatComeUnderAnOpenWindowAreOrderedAndSwitchedWithItsOwn) {
    const auto a = Show(Probed("A"));
    const auto b = Show(Probed("B"));
    // The depth set here only says where the camera stands among the window's cameras; the window
    // replaces it with one of its own at the next step.
    const auto came = [&](const char* name, float depth) {
        const Ref<Camera> camera = Node::Create(name, a->node())->Add<Camera>();
        camera->SetDepth(depth);
        return camera;
    };
    // A show's backdrop and its overlay, below the window's camera, and a camera above it.
    const Ref<Camera> backdrop = came("Backdrop", 0);
    const Ref<Camera> overlay = came("Overlay", 1);
    const Ref<Camera> front = came("Front", 100);
    Step();
    const float canvas = a->canvas()->camera()->depth();
    EXPECT_EQ(a->cameraOrders(), (List<Ref<Camera>>{backdrop, overlay, front}));
    // The depths 0, 1 and 100 are packed around the canvas camera as -2, -1 and +1. Had front kept
    // its 100, it could draw above B, which lies over the whole of A.
    EXPECT_EQ(std::vector({backdrop->depth(), overlay->depth(), front->depth()}),
              std::vector({canvas - 2, canvas - 1, canvas + 1}));
    EXPECT_LT(front->depth(), b->canvas()->camera()->depth());
    EXPECT_TRUE(backdrop->node()->Get<UICameraSet>());

    // They go dark and deaf with the window's own under a cover, and come back with it.
    const auto cover = Show(Probed("Cover").MakeFullScreen());
    Step();
    EXPECT_FALSE(backdrop->running() || front->running());
    EXPECT_EQ(backdrop->eventMask, LayerMask{0});
    cover->Close();
    Step();
    EXPECT_TRUE(backdrop->running() && front->running());
    EXPECT_EQ(backdrop->eventMask, AllLayers);

    // One that leaves is let go, and the depths close up.
    overlay->node()->DestroyNow();
    Step();
    EXPECT_EQ(a->cameraOrders(), (List<Ref<Camera>>{backdrop, front}));
    EXPECT_EQ(front->depth(), a->canvas()->camera()->depth() + 1);
}

TEST_F(StackTest, ACameraHiddenWhileCoveredTakesInputAgainAfterTheCoverCloses) {
    const auto a = Show(Probed("A"));
    const Ref<Camera> backdrop = Node::Create("Backdrop", a->node())->Add<Camera>();
    Step();
    const auto cover = Show(Probed("Cover").MakeFullScreen());
    Step();
    ASSERT_EQ(backdrop->eventMask, LayerMask{0});

    // While covered, its show is hidden as some camera elsewhere starts, and then it is shown again.
    backdrop->node()->SetActive(false);
    // The mask must be given back as backdrop leaves. If it stayed at zero, gathering the camera
    // again under the cover would find zero as its own mask, and closing the cover would leave a
    // camera that draws but takes no input.
    const Ref<Camera> elsewhere = Node::Create("Elsewhere", host)->Add<Camera>();
    Step();
    EXPECT_EQ(backdrop->eventMask, AllLayers) << "a camera that leaves a window gets its own mask back";
    backdrop->node()->SetActive(true);
    elsewhere->SetEnabled(false);
    Step();
    EXPECT_FALSE(backdrop->running());
    EXPECT_EQ(backdrop->eventMask, LayerMask{0}) << "gathered again under the cover";

    cover->Close();
    Step(3);
    EXPECT_TRUE(backdrop->running());
    EXPECT_EQ(backdrop->eventMask, AllLayers);
}

TEST_F(StackTest, AFullScreenWindowHidesAndBlocksThoseBelow) {
    const auto page = Show(Probed("Page", AButton).MakeFullScreen());
    const auto popup = Show(Probed("Popup"));
    EXPECT_TRUE(CanTap("Page/Go"));
    // Taking the trace empties it, so the next check sees only what the cover causes.
    trace.Take();

    const auto cover = Show(Probed("Cover").MakeFullScreen());
    // Show has stepped once by now. The page is still drawn for a frame but can no longer be
    // tapped, while the popup, which is not full screen, has gone already.
    EXPECT_TRUE(IsDrawn(page)) << "for one more frame";
    EXPECT_FALSE(IsDrawn(popup));
    EXPECT_FALSE(CanTap("Page/Go"));
    Step();
    EXPECT_FALSE(IsDrawn(page));
    EXPECT_FALSE(page->IsVisible());
    EXPECT_EQ(trace.Take(), "Popup.hide Popup.lost Cover.top Page.hide");

    page->onShow.Add(host, trace.Adds("shown"));
    cover->Close();
    Step();
    EXPECT_TRUE(IsDrawn(page) && IsDrawn(popup) && CanTap("Page/Go"));
    EXPECT_EQ(trace.Take(), "Cover.destroy shown Popup.top");
}

TEST_F(StackTest, AViewThatIsCoveredWhileHiddenIsSwitchedOffToo) {
    const auto below = Show(Probed("A").MakeFullScreen());
    // The view is hidden by its own call before the cover comes, so two things hide it. Show(true)
    // lifts only the first, and the cover must still keep its camera's node inactive.
    below->Show(false);
    Show(Probed("B").MakeFullScreen());
    Step(2);
    below->Show(true);
    EXPECT_FALSE(below->IsVisible());
    EXPECT_FALSE(below->canvas()->camera()->node()->active());
}

TEST_F(StackTest, ABroadcastReachesTheListenersOfEveryViewLatestFirst) {
    const auto first = Show(Probed("A"));
    const auto second = Show(Probed("B"));
    // The first view is listed twice on purpose: a repeated listener counts once. The first news
    // gives B.hide A.hide, and the second, with B removed, gives one more A.hide. The broadcast of
    // other reaches nobody.
    for (const auto& view : {first, first, second})
        view->eventCore.addRMetaEventListener<&View::Hide>("news", view.get());
    trace.Take();
    ui->BoradCast("other");
    ui->BoradCast("news");
    second->eventCore.removeRMetaEventListener<&View::Hide>("news", second.get());
    ui->BoradCast("news");
    EXPECT_EQ(trace.Take(), "B.hide A.hide A.hide");
}

TEST_F(StackTest, AWindowOpenedOnBecomingTopIsPlacedToo) {
    struct Greeter : Object {
        void Greet() {
            // The listener removes itself while it is being called, and before it opens the
            // notice, so a later return of MainScene to the top does not open a second one.
            UIMgr::singleton()->RemoveViewTopEvent<&Greeter::Greet>("MainScene", this);
            UIMgr::singleton()->Open("Notice");
        }
    };
    const auto greeter = New<Greeter>();
    ui->RegUI(Probed("Notice", AButton));
    ui->AddViewTopEvent<&Greeter::Greet>("MainScene", greeter.get());
    Show(Probed("MainScene"));
    Step();
    EXPECT_TRUE(CanTap("Notice/Go"));
}

TEST_F(StackTest, BackClosesPopUpsThenWindowsThenAsksToQuit) {
    Show(Probed("Home"));
    Show(Probed("Bag", R"(<Node name="Filter"><UIItemWidget/></Node><Node name="Detail"><UIItemWidget/></Node>)"));
    Show(Probed("Guide").MakeManulTop(1).MakeInvisible().IgnoreCloseBack());
    At<UIItemWidget>("Filter")->AddReturnInstance(true);
    At<UIItemWidget>("Detail")->AddReturnInstance(false);
    // Filter is added again after Detail, so it is the latest and the first press hides it. That
    // one press is enough although it was added twice.
    At<UIItemWidget>("Filter")->AddReturnInstance(true);

    const auto shown = [] {
        // One digit each for Filter, Detail and Bag, so 011 means that only Filter has gone.
        return Format("{0:D}{1:D}{2:D}", +IsShown("Filter"), +IsShown("Detail"), +IsShown("Bag"));
    };
    for (const char* expected : {"011", "001", "000"}) {
        PressBack();
        EXPECT_EQ(shown(), expected);
    }
    // Home is the last window that the key could close, since Guide ignores it, so this press asks
    // to quit and leaves both open.
    PressBack();
    EXPECT_TRUE(IsOpen("Home") && IsOpen("Guide") && IsOpen("MessageBox_2"));
}

TEST_F(StackTest, BackOnTheLastWindowAsksToQuitBesideAnOverlayOrAWindowThatCloses) {
    Show(Probed("Home"));
    Show(Probed("Alert").MakeTop().IgnoreCloseBack()); // as a chat alert, which the key passes over
    PressBack();
    EXPECT_TRUE(IsOpen("Home") && IsOpen("Alert") && IsOpen("MessageBox_2"));
    ui->FindLive("MessageBox_2")->Close();
    Step(3);

    Show(Probed("Tip"));
    ui->FindLive("Tip")->Close(); // as a tip that the key ends, in the frame that it reaches the windows
    // Tip is closing but no frame has passed. It must neither take the key nor count as a window
    // above Home, or the key would close Home.
    EXPECT_FALSE(ui->OnDeviceBack()) << "the key is left to ask to quit";
    Step(3);
    EXPECT_TRUE(IsOpen("Home"));
}

TEST_F(StackTest, ChildViewsShareTheCameraAndEndOnceWithTheirParent) {
    const auto view =
        Show(Probed("A", R"(<Node name="Child" pos="5 6"><Canvas/><Probe/><Node name="Inner"><Probe/></Node></Node>)"));
    // Inner is a Probe too but lies under Child, so the window lists Child alone.
    const Ref<View> child = view->childs().First();
    EXPECT_EQ(view->childs().Count(), 1);
    EXPECT_EQ(child->parentView, view);
    EXPECT_EQ(child->node()->anchoredPosition(), Vector2(5, 6));
    trace.Take();

    child->OnClose.Add(host, trace.Adds("childClosed"));
    view->OnClose.Add(host, trace.Adds("closed"));
    view->Close();
    // The second Close must not raise the events again. The child's close event comes before its
    // parent's, while the destroy notes run from the parent down.
    view->Close();
    Step(2);
    EXPECT_EQ(trace.Take(), "childClosed closed A.destroy Child.destroy Inner.destroy");
    EXPECT_EQ(host->GetAllBelow<Camera>(Search::All).Count(), 1);
}

TEST_F(StackTest, AViewDestroyedByOtherMeansClosesItsWindow) {
    // The node is destroyed without Close, so the manager has to notice it, log it and drop the
    // window from its list.
    Show(Probed("A"))->node()->Destroy();
    Step(2);
    EXPECT_TRUE(log.Saw("please close A view"));
    EXPECT_TRUE(ui->windows().IsEmpty());
}

TEST_F(StackTest, ANodeMovedToAnotherViewKeepsItsPlaceOnTheScreen) {
    const auto from = Show(Probed("From", R"(<Image name="Card" rect="120 -80 50 50"/>)"));
    const auto to = Show(Probed("To"));
    from->MoveTo(NodeAt("Card"), to);
    EXPECT_LT(Distance(NodeAt("To/Card")->anchoredPosition(), Vector2(120, -80)), 0.1f);
}

} // namespace
} // namespace game
