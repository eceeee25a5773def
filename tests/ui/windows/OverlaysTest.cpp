/*
 * Checks the overlays that cover the screen while the game waits. The connecting and mask overlays
 * are held open by handles, and input stays blocked until the last handle is gone; the loading
 * screen is opened, advanced and closed by calls on its manager instead. The tests step frames
 * between these calls, then look at the pointer dispatcher, at taps, at the back key and at the
 * shown text.
 */
#include "engine/input/PointerDispatcher.h"
#include "tests/ui/windows/WindowsTest.h"
#include "ui/loading/CommMaskUIMgr.h"
#include "ui/loading/ConnectingUIMgr.h"
#include "ui/loading/UILoadingMgr.h"

namespace game {
namespace {

using OverlaysTest = WindowsTest;

TEST_F(OverlaysTest, TheyBlockInputWhileAnyHandleIsHeld) {
    OpenWith(R"(<Use template="UI/Skin/Backdrop"/><Use template="UI/Skin/Button" name="Go" pos="0 -200"/>)");
    for (const Ref<OverlayMgr>& overlay :
         {Ref<OverlayMgr>(ConnectingUIMgr::singleton()), {CommMaskUIMgr::singleton()}}) {
        const auto first = overlay->Open();
        auto second = overlay->Open();
        first->Dispose();
        // The second Dispose of the same handle must count for nothing. If it released another
        // hold, the overlay would close here although second is still held.
        first->Dispose();
        StepSeconds(1.5);
        EXPECT_TRUE(PointerDispatcher::Current().enabled);
        EXPECT_FALSE(CanTap("Go"));
        EXPECT_FALSE(ui->OnDeviceBack());
        for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
            backend.size = size;
            Screenshot(Format("{0}{1}", overlay->ClassName(), size.x));
        }
        backend.size = {1280, 720};
        // Dropping the last reference gives the hold up just as Dispose does.
        second = nullptr;
        Step(3);
        EXPECT_TRUE(CanTap("Go"));
    }
}

TEST_F(OverlaysTest, AStaleHandleLeavesTheNextOverlayAlone) {
    const auto connecting = ConnectingUIMgr::singleton();
    const auto stale = connecting->Open();
    EXPECT_FALSE(PointerDispatcher::Current().enabled);
    // Close ends the overlay whatever handles are out, so stale belongs to an opening that is
    // over, and disposing of it must not end the one that fresh holds.
    connecting->Close();
    const auto fresh = connecting->Open();
    stale->Dispose();
    EXPECT_TRUE(IsOpen("ConnectingUI"));
    fresh->Dispose();
    Step();
    EXPECT_TRUE(PointerDispatcher::Current().enabled);

    Show(Probed("GuideUI"));
    const auto duringGuide = connecting->Open();
    EXPECT_TRUE(PointerDispatcher::Current().enabled);
    duringGuide->Dispose();
}

TEST_F(OverlaysTest, TheLoadingScreenCountsUpAndOutlivesTheScene) {
    const auto loading = UILoadingMgr::singleton();
    loading->Open(LoadingEnum::Download);
    log.ExpectError("no loadingEnum Download");
    loading->Open(LoadingEnum::Simple);
    loading->SetProgress(60);
    Assets::Get().AddFile("Scenes/Empty.xml", "<Node/>");
    engine.LoadScene("Empty");
    StepSeconds(0.1);
    // After 0.1 seconds the count is still on its way to 60: the pattern takes 10% to 59% only.
    EXPECT_THAT(TextOf("Loading/msg"), testing::MatchesRegex("Loading... [1-5].%"));
    Screenshot("Loading");
    EXPECT_EQ(TextOf("Loading/msg"), "Loading... 60%");
    EXPECT_TRUE(loading->IsOnLoading());

    loading->SetProgress(120);
    StepSeconds(loading->LoadingWait());
    EXPECT_EQ(TextOf("Loading/msg"), "Loading... 100%");
    EXPECT_FALSE(loading->IsOnLoading());
    loading->CloseLoading();
    Step();
    EXPECT_FALSE(loading->HasLoading());
}

} // namespace
} // namespace game
