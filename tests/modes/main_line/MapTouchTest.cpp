// The main line's map under a touch screen's fingers, as the desktop window hands them over: the system's finger
// events, with the mouse that the system makes of the first finger, through the window's own input.

#include "base/Format.h"
#include "engine/backend/desktop/DesktopInput.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "modes/main_line/api/Windows.h"
#include "modes/map/ui/MapParts.h"
#include "modes/map/ui/MapUI.h"
#include "tests/shell/support/GameTest.h"
#include "ui/widgets/layout/RectBinds.h"

#include <SDL.h>

#include <gmock/gmock.h>

namespace game::main_line {
namespace {

constexpr SDL_TouchID TouchScreen = 3;
constexpr SDL_TouchID Trackpad = 4;

class MapTouchTest : public GameTest, public testing::WithParamInterface<Vector2> {
protected:
    void OpenMap(Vector2 screen = {1280, 720}) {
        backend.size = screen;
        window.SetSizes(screen, screen);
        EnterGame();
        Open(MainLineName);
        StepUntil([&] { return map() && !map()->following(); });
        Step(2);
    }

    static Ref<map::MapUI> map() {
        const Ref<Node> slot = NodeAt("MainLineUI/mapWindow");
        return slot ? slot->GetBelow<map::MapUI>(Search::All) : nullptr;
    }
    static float Zoom() { return map()->pan().NowMapScale; }
    static Vector2 MapMiddle() { return ScreenRectOf(*NodeAt("MainLineUI/mapWindow/view")).center(); }

    /// A finger of a device at a point of the screen. The system makes the mouse of a touch screen's first finger.
    void Finger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, Vector2 at) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.touchId = device;
        event.tfinger.fingerId = finger;
        event.tfinger.x = at.x / backend.size.x;
        event.tfinger.y = 1 - at.y / backend.size.y;
        window.Feed(event);
        if (device != TouchScreen || finger != 1)
            return;
        const int x = static_cast<int>(at.x);
        const int y = static_cast<int>(backend.size.y - at.y);
        SDL_Event mouse{};
        if (type == SDL_FINGERMOTION || type == SDL_FINGERDOWN) {
            mouse.motion = {SDL_MOUSEMOTION, 0, 0, SDL_TOUCH_MOUSEID, 0, x, y, 0, 0};
            window.Feed(mouse);
        }
        if (type != SDL_FINGERMOTION) {
            const bool down = type == SDL_FINGERDOWN;
            mouse.button = {down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                            0,
                            0,
                            SDL_TOUCH_MOUSEID,
                            SDL_BUTTON_LEFT,
                            static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                            1,
                            0,
                            x,
                            y};
            window.Feed(mouse);
        }
    }
    /// Two fingers either side of the map's middle, from `from` pixels apart to `to` in `frames` steps, and lifted.
    /// Answers the zoom after each step. A step is one frame exactly: a frame on which no finger moves ends the pinch,
    /// and the next move begins it again.
    std::vector<float> Pinch(SDL_TouchID device, float from, float to, int frames = 6) {
        const auto both = [&](Uint32 type, float apart) {
            Finger(type, device, 1, MapMiddle() - Vector2(apart / 2, 0));
            Finger(type, device, 2, MapMiddle() + Vector2(apart / 2, 0));
            StepExactly(1);
        };
        std::vector<float> zooms;
        both(SDL_FINGERDOWN, from);
        for (int frame = 1; frame <= frames; ++frame) {
            both(SDL_FINGERMOTION, from + (to - from) * frame / frames);
            zooms.push_back(Zoom());
            touchesSeen = std::max(touchesSeen, Input::Current().touches().Count());
        }
        both(SDL_FINGERUP, to);
        StepExactly(1);
        return zooms;
    }

    /// What the largest zoom shows: the walk's lines and the places' points.
    static bool RouteShown() {
        const Ref<map::MapUI> shown = map();
        bool all = shown->isShow && !shown->LineList.IsEmpty();
        for (const Ref<Node>& line : shown->LineList)
            all = all && line->active();
        for (const Ref<map::PlaceInMapUI>& place :
             NodeAt("MainLineUI/mainLinePlaces")->GetAllBelow<map::PlaceInMapUI>())
            all = all && place->point->OverObj->node()->active();
        return all;
    }

    DesktopInput window{[](std::int64_t device) { return device == TouchScreen; }};
    int touchesSeen = 0;
};

TEST_P(MapTouchTest, TwoFingersOfATouchScreenPinchTheMapAndATrackpadsDoNot) {
    const Vector2 screen = GetParam();
    OpenMap(screen);
    const Ref<map::MapUI> shown = map();
    const float start = Zoom();
    ASSERT_TRUE(RouteShown());
    const Ref<map::MapTxt> name = NodeAt("MainLineUI/node1001")->GetBelow<map::MapTxt>();
    const float nameHeight = ScreenRectOf(*name->node()).height;

    EXPECT_THAT(Pinch(Trackpad, 100, 400), testing::Each(start));
    EXPECT_EQ(touchesSeen, 0);

    // Together: the zoom falls to its least, which hides the route.
    const std::vector<float> closing = Pinch(TouchScreen, 400, 40);
    EXPECT_EQ(touchesSeen, 2) << "two fingers are two touches, the mouse made of the first none";
    EXPECT_EQ(closing[0], start) << "the first frame that moves begins the pinch";
    EXPECT_LT(closing[1], start);
    const Vector2 window = shown->mapWindow->size();
    EXPECT_FLOAT_EQ(closing.back(), shown->MapScaleMinRate * window.y / window.x * 2) << "least for the window's shape";
    EXPECT_FALSE(RouteShown());
    Screenshot(Format("MainLineMapZoomedOut{0}x{1}", screen.x, screen.y));

    // Apart: it rises on every frame a finger moves, up to the largest, which shows the route again.
    const std::vector<float> opening = Pinch(TouchScreen, 40, 440, 8);
    for (size_t frame = 1; frame + 1 < opening.size() && opening[frame] < shown->MapScaleMaxRate; ++frame)
        EXPECT_GT(opening[frame + 1], opening[frame]) << frame;
    EXPECT_FLOAT_EQ(opening.back(), shown->MapScaleMaxRate);
    EXPECT_FLOAT_EQ(shown->mapScaleBind->BindWidthScale(), shown->MapScaleMaxRate);
    EXPECT_TRUE(RouteShown());
    // A place's name is written at the zoom's size, not stretched to it, and keeps its size on the screen.
    EXPECT_EQ(name->txt->fontSize(), static_cast<int>(name->initSize * shown->MapScaleMaxRate));
    EXPECT_NEAR(ScreenRectOf(*name->node()).height, nameHeight, 1);
    Screenshot(Format("MainLineMapZoomedIn{0}x{1}", screen.x, screen.y));
}

INSTANTIATE_TEST_SUITE_P(Screens, MapTouchTest, testing::Values(Vector2{1280, 720}, Vector2{1024, 768}),
                         [](const auto& info) { return Format("W{0}", info.param.x); });

TEST_F(MapTouchTest, OneFingerIsOneTouchAndDragsTheMap) {
    OpenMap();
    const Ref<map::MapUI> shown = map();
    // The reward field lies over the map's lower part; the upper part is the map's own.
    const Vector2 from{MapMiddle().x, ScreenRectOf(*NodeAt("MainLineUI/mapWindow/view")).top() - 30};
    ASSERT_TRUE(TopHitAt(from).node->IsAtOrBelow(*shown->node()));
    Finger(SDL_FINGERDOWN, TouchScreen, 1, from);
    Step();
    Finger(SDL_FINGERMOTION, TouchScreen, 1, from + Vector2(-12, 0)); // past the drag's threshold
    Step();
    ASSERT_TRUE(shown->isDrag);
    const Vector3 before = shown->node()->localPosition();
    for (int step = 1; step <= 4; ++step) {
        Finger(SDL_FINGERMOTION, TouchScreen, 1, from + Vector2(-12 - 20 * step, 10 * step));
        Step();
        EXPECT_EQ(Input::Current().touches().Count(), 1);
    }
    EXPECT_TRUE(IsNear(shown->node()->localPosition() - before, {-80, 40, 0}));
    Finger(SDL_FINGERUP, TouchScreen, 1, from + Vector2(-92, 40));
    Step(2);
    EXPECT_FALSE(shown->isDrag);
    EXPECT_TRUE(Input::Current().touches().IsEmpty());
}

TEST_F(MapTouchTest, TheFingerLeftAfterAPinchDragsTheMapFromWhereItIs) {
    OpenMap();
    const Ref<map::MapUI> shown = map();
    const Vector2 middle{MapMiddle().x, ScreenRectOf(*NodeAt("MainLineUI/mapWindow/view")).top() - 40};
    const auto move = [&](SDL_FingerID finger, Uint32 type, Vector2 at) {
        Finger(type, TouchScreen, finger, at);
        Step();
    };
    move(1, SDL_FINGERDOWN, middle - Vector2(20, 0));
    move(2, SDL_FINGERDOWN, middle + Vector2(20, 0));
    for (int step = 1; step <= 4; ++step) {
        Finger(SDL_FINGERMOTION, TouchScreen, 1, middle - Vector2(20 + 15 * step, 0));
        move(2, SDL_FINGERMOTION, middle + Vector2(20 + 15 * step, 0));
    }
    move(2, SDL_FINGERUP, middle + Vector2(80, 0));
    const Vector3 before = shown->node()->localPosition();
    for (int step = 1; step <= 3; ++step)
        move(1, SDL_FINGERMOTION, middle - Vector2(80 + 10 * step, 0));
    EXPECT_TRUE(IsNear(shown->node()->localPosition() - before, {-20, 0, 0}))
        << "the first step regrips the map; the next two move it";
    move(1, SDL_FINGERUP, middle - Vector2(110, 0));
}

} // namespace
} // namespace game::main_line
