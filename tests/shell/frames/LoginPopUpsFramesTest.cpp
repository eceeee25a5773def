// The pictures that pop up at the first login, one after another: each frame shows the hub or a whole picture, never
// a picture's white area while its download is on its way.

#include "economy/activity/api/Windows.h"
#include "economy/activity/ui/board/ActivityBigImage.h"
#include "engine/canvas/graphics/RawImage.h"
#include "framework/time/Clock.h"
#include "resources/web/WebRequestResourceLoad.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/http/HttpService.h"
#include "tests/shell/frames/FramesTest.h"

namespace game {
namespace {

using testing::IsEmpty;

class LoginPopUpsFramesTest : public FramesTest {
protected:
    /// The sample's events, whose pictures pop up at the login: the first from the package, the second from the
    /// download host.
    LoginPopUpsFramesTest() {
        server.Get<standin::ActivityAnswers>()->activities =
            standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
        host.ServeFolder("web/", server.contentFolder + "/Web");
    }
    void Enter() {
        StartClient();
        WebRequestResourceLoad::singleton()->WebDownloadRoot = host.url();
        EnterGame();
    }
    static Ref<RawImage> Picture() {
        const Ref<Node> window = IsShown("UIActivityWindow") ? NodeAt("UIActivityWindow") : nullptr;
        const Ref<activity::ActivityBigImage> shown = window ? window->GetBelow<activity::ActivityBigImage>() : nullptr;
        return shown ? shown->bigImage : nullptr;
    }
    static bool PictureHasCome() {
        const Ref<RawImage> picture = Picture();
        return picture && picture->texture() && picture->running();
    }

    standin::HttpService host;
};

TEST_P(LoginPopUpsFramesTest, EachPictureIsWholeOrNotShownInEveryFrame) {
    Enter();
    int pictures = 0;
    while (IsOpen(activity::ActivityBigImageUIName)) {
        StepFramesUntil(PictureHasCome);
        ++pictures;
        Screenshot(Format("LoginPopUp{0}W{1}", pictures, GetParam().x));
        Tap("UIActivityWindow/Close");
        StepExactly(30);
    }
    EXPECT_GE(pictures, 2);
    EXPECT_THAT(frames->faults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, LoginPopUpsFramesTest, testing::Values(Vector2{1280, 720}, Vector2{1024, 768}),
                         SizeName);

} // namespace
} // namespace game
