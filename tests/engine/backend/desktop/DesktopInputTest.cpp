#include "engine/backend/desktop/DesktopInput.h"
#include "base/Format.h"
#include "engine/input/Input.h"
#include "tests/engine/support/EngineTest.h"

#include <SDL.h>

#include <gmock/gmock.h>

#include <limits>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr SDL_TouchID Screen = 7;
constexpr SDL_TouchID Trackpad = 8;

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = Screen) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

/// The mouse's button as the system sends it, from the mouse itself or made of a finger.
SDL_Event Button(Uint32 type, int x, int y, Uint32 mouse = 0) {
    SDL_Event event{};
    event.button.type = type;
    event.button.which = mouse;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Motion(int x, int y, Uint32 mouse) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.which = mouse;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

/// The touches of the frame, as "id phase x,y".
std::vector<std::string> Touches() {
    constexpr const char* Phases[] = {"began", "moved", "still", "ended", "cancelled"};
    std::vector<std::string> seen;
    for (const Touch& touch : Input::Current().touches())
        seen.push_back(Format("{0} {1} {2},{3}", touch.id, Phases[static_cast<int>(touch.phase)],
                              static_cast<int>(touch.position.x), static_cast<int>(touch.position.y)));
    return seen;
}

/// A window of 1000x500 points on a screen of twice as many pixels.
class DesktopInputTest : public EngineTest {
protected:
    DesktopInputTest() { input.SetSizes({1000, 500}, {2000, 1000}); }

    void Feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events)
            input.Feed(event);
        Step();
    }

    DesktopInput input{[](std::int64_t device) { return device == Screen; }};
};

TEST_F(DesktopInputTest, EachFingerOnATouchScreenIsATouchOfItsOwnAndTheMouseMadeOfItIsLeftOut) {
    Feed({Finger(SDL_FINGERDOWN, 31, 0.25f, 0.5f), Button(SDL_MOUSEBUTTONDOWN, 250, 250, SDL_TOUCH_MOUSEID),
          Finger(SDL_FINGERDOWN, 32, 0.75f, 0.1f)});
    EXPECT_THAT(Touches(), ElementsAre("1 began 500,500", "2 began 1500,900"));

    Feed({Finger(SDL_FINGERMOTION, 32, 1, 0), Motion(1000, 0, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERMOTION, 31, 0, 1)});
    EXPECT_THAT(Touches(), ElementsAre("1 moved 0,0", "2 moved 2000,1000"));

    // The real mouse is touch 0 beside them.
    Feed({Button(SDL_MOUSEBUTTONDOWN, 100, 100), Finger(SDL_FINGERUP, 31, 0, 1),
          Button(SDL_MOUSEBUTTONUP, 250, 250, SDL_TOUCH_MOUSEID)});
    EXPECT_THAT(Touches(), ElementsAre("1 ended 0,0", "2 still 2000,1000", "0 began 201,799"));

    // A lifted finger's touch is the next finger's.
    Feed({Finger(SDL_FINGERDOWN, 33, 0.5f, 0.5f), Finger(SDL_FINGERUP, 32, 1, 0), Button(SDL_MOUSEBUTTONUP, 100, 100)});
    EXPECT_THAT(Touches(), ElementsAre("2 ended 2000,1000", "0 ended 201,799", "1 began 1000,500"));
}

TEST_F(DesktopInputTest, ATrackpadsFingersMakeNoTouchAndLeaveTheMouseAlone) {
    Feed({Finger(SDL_FINGERDOWN, 31, 0.5f, 0.5f, Trackpad), Finger(SDL_FINGERMOTION, 31, 0.6f, 0.5f, Trackpad)});
    EXPECT_THAT(Touches(), IsEmpty());
    Feed({Button(SDL_MOUSEBUTTONDOWN, 500, 250)});
    EXPECT_THAT(Touches(), ElementsAre("0 began 1001,499"));
    Feed({Finger(SDL_FINGERUP, 31, 0.6f, 0.5f, Trackpad), Button(SDL_MOUSEBUTTONUP, 500, 250)});
    EXPECT_THAT(Touches(), ElementsAre("0 ended 1001,499"));
}

TEST_F(DesktopInputTest, FingersAreBoundedInNumberAndToTheWindow) {
    for (int finger = 0; finger <= DesktopInput::MaxFingers; ++finger)
        input.Feed(Finger(SDL_FINGERDOWN, 100 + finger, finger / 20.0f, 0.5f));
    Step();
    ASSERT_EQ(Input::Current().touches().Count(), DesktopInput::MaxFingers) << "the eleventh is left out";
    EXPECT_EQ(Input::Current().touches().Last().id, DesktopInput::MaxFingers);

    // The eleventh's lift and moves find no touch, nor do those of a finger never seen down.
    Feed({Finger(SDL_FINGERMOTION, 100 + DesktopInput::MaxFingers, 0.9f, 0.9f),
          Finger(SDL_FINGERUP, 100 + DesktopInput::MaxFingers, 0.9f, 0.9f), Finger(SDL_FINGERUP, 99, 0, 0)});
    EXPECT_EQ(Input::Current().touches().Count(), DesktopInput::MaxFingers);
    for (const Touch& touch : Input::Current().touches())
        EXPECT_NE(touch.phase, TouchPhase::Ended) << touch.id;

    // Past the window's edges a finger stays on them; a reading that is no number leaves it where it was.
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    Feed({Finger(SDL_FINGERMOTION, 100, -0.5f, 1.5f), Finger(SDL_FINGERMOTION, 101, NaN, 0.5f),
          Finger(SDL_FINGERMOTION, 102, 2, -1)});
    const List<Touch>& touches = Input::Current().touches();
    EXPECT_EQ(touches[0].position, Vector2(0, 0));
    EXPECT_EQ(touches[1].position, Vector2(100, 500));
    EXPECT_EQ(touches[2].position, Vector2(2000, 1000));

    // Once one lifts, the next finger has a touch: the one freed.
    Feed({Finger(SDL_FINGERUP, 101, NaN, NaN), Finger(SDL_FINGERDOWN, 200, 0.5f, 0.5f)});
    Step();
    ASSERT_EQ(touches.Count(), DesktopInput::MaxFingers);
    EXPECT_EQ(touches.Last().id, 2);
    EXPECT_EQ(touches.Last().position, Vector2(1000, 500));
}

} // namespace
} // namespace game
