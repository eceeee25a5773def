/*
 * Opens, refreshes, queues and closes windows by their registered names and checks what the window
 * manager then holds. A test registers a config made by Probed or Define, opens it with Show, Open
 * or OpenAsync, and reads the result from the returned view, its data and the manager's window
 * list. Task sources play the slow replies, so a test decides at which point a wait ends. A closed
 * window leaves the list only as frames go on, hence the Step after many closings.
 */
#include "engine/canvas/graphics/Image.h"
#include "framework/entity/Entity.h"
#include "resources/memory/MemoryMgr.h"
#include "tables/rows/ui/SystemSwitch_TableItem.h"
#include "tables/rows/ui/uiConfig_table.h"
#include "tests/ui/windows/WindowsTest.h"
#include "ui/windows/ComplexView.h"
#include "ui/windows/SwitchWindows.h"
#include "ui/windows/UIMutexMgr.h"

namespace game {
namespace {

using OpeningTest = WindowsTest;

TEST_F(OpeningTest, ReportsWrongNamesAndTemplates) {
    ui->RegUI(Probed("A"));
    // The second registration is refused as a whole: the name keeps its first template, UI/Test/A.
    EXPECT_ERROR(ui->RegUI(UIConfig("A", "other")), DuplicateKey);
    EXPECT_EQ(ui->GetUIurl("A"), "UI/Test/A");
    EXPECT_FALSE(ui->Open("B", 3));
    log.ExpectError("Open not find name[B],val:3");

    EXPECT_FALSE(Show(UIConfig("Missing", "UI/None")));
    log.ExpectError("window-open-resource not exist-UI/None");
    // This template has no view, so nothing is returned and an error is logged, yet the window
    // itself counts as open.
    EXPECT_FALSE(Show(Define("Bare", "<Node/>")));
    log.ExpectError("Open [Bare] error!");
    EXPECT_TRUE(IsOpen("Bare"));
}

TEST_F(OpeningTest, OpeningAgainRefreshesUnlessTheViewRefuses) {
    ui->RegUI<Window, ProbeData>(Probed("A"));
    // Opened without data, the window gets a ProbeData of its own, whose number starts at 7.
    const auto a = As<Probe>(ui->OpenAsync("A").Result());
    EXPECT_EQ(a->Data<ProbeData>()->ToString(), "game::ProbeData:number:7,tabId:0,");
    Show(Probed("B"));

    // A refused refresh returns nothing, keeps the 7 and leaves B as the last window.
    a->acceptsRefresh = false;
    EXPECT_FALSE(ui->OpenAsync("A", DataOf(1)).Result());
    EXPECT_EQ(a->Data<ProbeData>()->number, 7);
    EXPECT_EQ(ui->windows().Last()->name(), "B");

    a->acceptsRefresh = true;
    // An accepted refresh gives back the same view with the new data and moves its window to the
    // end of the list, past B.
    EXPECT_EQ(ui->OpenAsync("A", DataOf(2)).Result(), a);
    EXPECT_EQ(a->Data<ProbeData>()->number, 2);
    EXPECT_EQ(ui->windows().Last()->name(), "A");
}

TEST_F(OpeningTest, AClosingWindowDoesNotHideTheLiveOne) {
    const auto first = Show(Probed("A"));
    // No Step follows, so the closing window is still around when the name is opened again. Open
    // must make a new window then, and later calls must find that one, not the closing one.
    first->Close();
    const auto second = ui->Open("A");
    EXPECT_NE(second, first);
    EXPECT_EQ(ui->Open("A"), second);
    EXPECT_EQ(ui->OpenAsync("A").Result(), second);
    Step();
    EXPECT_EQ(ui->windows().Count(), 1);
}

TEST_F(OpeningTest, AWindowThatWaitsForItsDataTakesTheNewest) {
    ui->RegUI<SlowWindow, ProbeData>(Probed("A"));
    const TaskSource<> reply;
    // The opening hangs on the reply's task. Further calls for the name return nothing at once,
    // but the data of the second replaces the first's, so the one view comes up with 2.
    const auto opening = ui->OpenAsync("A", DataOf(1, reply.task()));
    EXPECT_FALSE(ui->OpenAsync("A", DataOf(2)).Result());
    EXPECT_FALSE(ui->Open("A"));
    Step();
    reply.SetResult();
    EXPECT_EQ(opening.Result()->Data<ProbeData>()->number, 2);
}

TEST_F(OpeningTest, AReplyAfterClosingOpensNothingAndAFailedOneFreesTheName) {
    ui->RegUI<SlowWindow, ProbeData>(Probed("A"));
    const TaskSource<> late;
    const auto abandoned = ui->OpenAsync("A", DataOf(1, late.task()));
    // Closing a name whose window still waits gives up the opening: the late reply then yields no
    // view.
    ui->Close("A");
    Step();
    late.SetResult();
    EXPECT_FALSE(abandoned.Result());
    EXPECT_FALSE(IsShown("A"));

    // The reply's error comes out of Result, and the name is free afterwards, as the last opening
    // shows.
    const auto failed = ui->OpenAsync("A", DataOf(1, Task<>::FromError(std::make_exception_ptr(Error("boom")))));
    EXPECT_ERROR(failed.Result(), General);
    log.ExpectError("Open not create window [A]");
    EXPECT_TRUE(ui->OpenAsync("A").Result());
}

// Windows of one group replace each other, so B closes A.
TEST_F(OpeningTest, GroupsExcludeAndTheQueueOpensOnlyItsFirst) {
    Show(Probed("A").Group(3));
    Show(Probed("B").Group(3));
    EXPECT_FALSE(IsOpen("A"));
    // The list of exclusive names is not the manager's: a window named there closes nothing.
    New<UIMutexMgr>();
    ASSERT_THAT(UIMutexMgr::singleton()->mutes, testing::ElementsAre("Team"));
    Show(Probed("Team"));
    EXPECT_TRUE(IsOpen("B"));
    ui->Close("Team");

    // The lowest order goes first and equal orders keep their turn, so D opens before E and C.
    // With B that makes two windows, while E and C still wait.
    for (const auto& [name, order] : {std::pair{"C", 3}, {"D", 2}, {"E", 2}}) {
        ui->RegUI(Probed(name));
        ui->OpenAsyncParallel(name, nullptr, order);
    }
    Step(3);
    EXPECT_EQ(ui->windows().Count(), 2);
    EXPECT_TRUE(IsOpen("D"));
    EXPECT_TRUE(ui->HasParallelWindow());
}

TEST_F(OpeningTest, BulkClosingSparesWhatItShould) {
    Show(Probed("MainScene"));
    Show(Probed("Named"));
    Show(Probed("Other"));
    const auto lasting = Show(Probed("Lasting").KeepAcrossScenes().MakeNeverRemove());
    // Three stay: Named because it is listed, MainScene and Lasting although they are not.
    ui->HideOtherUI({"Named"});
    Step();
    EXPECT_EQ(ui->windows().Count(), 3);
    EXPECT_FALSE(IsOpen("Other"));

    // A second call while the loading screen is up must not add another one.
    ui->CreateReloginLoading();
    ui->CreateReloginLoading();
    EXPECT_EQ(autopilot::FindAll("reloginLoading").Count(), 1);
    EXPECT_FALSE(IsShown("Named"));
    Screenshot("reloginLoading");
    ui->CloseReloginLoading();
    ui->DestroyAllWindows();
    Step();
    EXPECT_TRUE(ui->windows().IsEmpty());
    EXPECT_TRUE(IsShown("Lasting"));
    // The manager's list no longer has this window, so the test takes its node away itself.
    lasting->node()->DestroyNow();
}

TEST_F(OpeningTest, AGlassBackgroundIsFrosted) {
    const auto frosted = Show(Define("Frosted", R"(<Node><Canvas/><SimpleView GlassBackGround="#glass"/>
                                                   <Image id="glass" anchors="fill"/></Node>)"));
    // Checked first, because two missing materials would also compare equal below.
    ASSERT_TRUE(ui->GlassDisMaterial());
    EXPECT_EQ(frosted->GlassBackGround->Get<Image>()->material(), ui->GlassDisMaterial());
}

TEST_F(OpeningTest, TheMemoryCheckWaitsUntilTheViewIsGone) {
    const Ref<Entity> watch = New<Entity>("Memory");
    List<bool> viewGone;
    Weak<View> checked;
    watch->AddComponent<MemoryMgr>()->openInputMask.Add(host, [&] {
        // The weak reference may already be empty by the time the check runs, which counts as gone
        // too.
        viewGone.Add(!checked || checked->hasDestroy());
        return Action<>([] {});
    });
    UIConfig config = Probed("A");
    config.config = New<UIConfig_Item>();
    config.config->closeUICheckMemory = true;
    checked = Show(config);
    ui->Close("A");
    EXPECT_TRUE(viewGone.IsEmpty());
    Step();
    // Exactly one check ran, and it ran after the view had gone.
    EXPECT_EQ(viewGone, List<bool>{true});
    StepSeconds(1);
    watch->DestroyImmediately();
}

TEST_F(OpeningTest, JumpLinksFillTheDataAndTabsAreReported) {
    ui->RegUI<Window, ProbeData>(Probed("A"));
    // 4294967297 is 2^32 + 1; it must be reported as too large, not wrap around to 1.
    EXPECT_ERROR(New<ProbeData>()->ParseSwitchData({{0, "4294967297"}}), Overflow);
    // Key 0 sets the number, 2 the layer and 3 the flag, where "5" counts as true. Keys -1 and 9
    // change none of the three.
    New<SwitchWindows>()->OpenWithParams("A", {{0, "12"}, {-1, "x"}, {2, "Role"}, {3, "5"}, {9, "x"}});
    const auto view = ui->FindView<Probe>();
    const auto data = view->Data<ProbeData>();
    EXPECT_EQ(std::tuple(data->number, data->layer, data->flag), std::tuple(12, Layer::Role, true));
    EXPECT_ERROR(data->ParseSwitchData({{0, "twelve"}}), Format);

    ui->onViewTabActivateEvent.Add(host,
                                   [&](auto, int member, auto tab) { trace.Add(Format("{0}={1}", member, tab)); });
    // The second argument picks the member that is reported: 1 gives 2 and 0 gives -1, each with
    // tab 4.
    view->WindowTabActivate(4, 1);
    view->WindowTabActivate(4, 0);
    EXPECT_EQ(trace.Take(), "2=4 -1=4");
}

TEST_F(OpeningTest, PagesOpenBehindTheConnectingScreenAndNotIntoAClosedView) {
    Define("Page", "<Node><ComplexChildWidget/></Node>");
    const auto view = As<ComplexView>(Show(Define("Book", R"(<Node><ComplexView/><Node id="childRoot"/></Node>)")));
    TaskSource<Ref<ComplexChildData>> reply;
    ComplexComponent<int> pages;
    // The lambda reads reply anew at each opening, so assigning a fresh source below gives the
    // second opening a wait of its own.
    pages.RegisterChild(1, New<ComplexChild>("UI/Test/Page", [&] { return reply.task(); }));
    Ref<ComplexChildWidget> page;
    const auto open = [&](int key) {
        pages.OpenChild(view->resources(), view->ChildRoot(), key, [&](auto made) { view->AddChild(page = made); });
    };

    open(2);
    log.ExpectError("key not exist 2");
    open(1);
    EXPECT_TRUE(IsOpen("ConnectingUI"));
    // The page is made even when the reply carries no data, and the connecting screen goes with
    // the reply.
    reply.SetResult(nullptr);
    EXPECT_FALSE(IsOpen("ConnectingUI"));
    EXPECT_TRUE(IsShown("Book/Page"));
    view->CloseChild(page);
    EXPECT_FALSE(IsShown("Book/Page"));

    reply = {};
    open(1);
    // The view closes while its page still waits. The reply must then hand over no page, or page
    // would be set again, and the connecting screen must still go.
    view->Close();
    Step();
    reply.SetResult(nullptr);
    EXPECT_FALSE(page);
    EXPECT_FALSE(IsOpen("ConnectingUI"));
}

} // namespace
} // namespace game
