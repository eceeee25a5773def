/*
 * Turns a player's actions into input events and steps frames until they have taken effect.
 * Actions on a path first wait for a point that can be hit, then feed the input through the
 * autopilot, then let DeliverInput run the queue empty. The waits are bounded, so a screen that
 * never gets ready ends in a test failure or a return instead of a hang. The lookups and text
 * readers step no frames and see the screen as it is.
 */
#include "tests/ui/support/ScreenUser.h"

#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "ui/loading/ConnectingUIMgr.h"
#include "ui/messages/MessageTip.h"
#include "ui/windows/UIMgr.h"

#include <gtest/gtest.h>

namespace game {

namespace {

constexpr int PatienceFrames = 180;
constexpr int FramesToRest = 40;

} // namespace

// The condition is tested before each frame, so one that already holds costs no frame, and once
// more after the last.
bool ScreenUser::StepWhileNot(const std::function<bool()>& done) {
    for (int frame = 0; frame < PatienceFrames && !done(); ++frame)
        StepFrame();
    return done();
}

std::optional<Vector2> ScreenUser::AwaitTapPoint(std::string_view path) {
    StepFrame(); // what has just opened takes its place in the stack
    // The failure is recorded without ending the test. The point then comes back empty, and the
    // callers leave out their action.
    if (!StepWhileNot([&] { return CanTap(path); }))
        ADD_FAILURE() << "cannot tap " << path << ": " << autopilot::Obstacle(path);
    return autopilot::TapPoint(path);
}

void ScreenUser::DeliverInput() {
    StepWhileNot([] { return !Input::Current().HasPendingEvents(); });
    // One frame removes a window that the input closed, and the next shows what was waiting for that.
    StepFrame();
    StepFrame();
}

void ScreenUser::Tap(std::string_view path) {
    if (const auto point = AwaitTapPoint(path))
        TapAt(*point);
}

void ScreenUser::TapAt(Vector2 screenPoint) {
    autopilot::Tap(screenPoint);
    DeliverInput();
}

void ScreenUser::Drag(std::string_view path, Vector2 by) {
    if (const auto point = AwaitTapPoint(path)) {
        autopilot::Drag(*point, *point + by);
        DeliverInput();
    }
}

// The moves add up: from (100, 100), the steps (10, 0) and (0, 5) feed (110, 100) and then (110,
// 105), where the finger is also lifted. The events go straight to the input, with no wait for the
// point to be free.
void ScreenUser::DragThrough(Vector2 from, std::initializer_list<Vector2> moves,
                             const std::function<void()>& beforeLift) {
    const auto frames = [this](int count) {
        for (int frame = 0; frame < count; ++frame)
            StepFrame();
    };
    Input& input = Input::Current();
    Vector2 at = from;
    input.FeedPointer(0, TouchPhase::Began, at);
    frames(2);
    for (const Vector2 by : moves) {
        at = at + by;
        input.FeedPointer(0, TouchPhase::Moved, at);
        frames(2);
    }
    // The callback is empty by default, and calling an empty std::function throws.
    if (beforeLift)
        beforeLift();
    input.FeedPointer(0, TouchPhase::Ended, at);
    frames(3);
}

void ScreenUser::Type(std::string_view path, std::string text) {
    Tap(path);
    autopilot::Type(std::move(text));
    DeliverInput();
}

void ScreenUser::PressBack() {
    StepFrame();
    // Unlike a tap, the key has no target to wait for, so the block is waited out here. A block
    // that outlasts the patience records no failure, and the key is pressed anyway.
    WaitOutClickBlock();
    autopilot::Press(Key::Back);
    DeliverInput();
}

void ScreenUser::WaitOutTips() {
    // A tip lasts six seconds: three times the patience is ample.
    const auto showing = [] { return static_cast<bool>(UIMgr::singleton()->Find(MessageTip::UIName)); };
    // StepWhileNot would give up after 180 frames; this loop allows 540.
    for (int frame = 0; frame < 3 * PatienceFrames && showing(); ++frame)
        StepFrame();
    if (showing())
        ADD_FAILURE() << "a tip outlasted its time";
}

void ScreenUser::WaitOutClickBlock() {
    StepWhileNot([] { return PointerDispatcher::Current().enabled && !IsOpen(ConnectingUI::UIName); });
}

bool ScreenUser::IsOpen(const std::string& windowName) {
    return static_cast<bool>(UIMgr::singleton()->FindLive(windowName));
}

Ref<Node> ScreenUser::NodeAt(std::string_view path) {
    const Ref<Node> node = autopilot::Find(path);
    if (!node)
        Throw(ErrorKind::MissingKey, Format("\"{0}\" is not on the screen", path));
    return node;
}

// Needs a label at or below the path, as the result is used without a check. TextIn is the one
// that copes with a missing label.
std::string ScreenUser::TextOf(std::string_view path) {
    return At<Label>(path)->text();
}

std::string ScreenUser::TextIn(const Ref<Node>& row, std::string_view part) {
    const Ref<Node> found = row->FindBelow(part);
    const Ref<Label> label = found ? found->GetBelow<Label>(Search::All) : nullptr;
    return label ? label->text() : "(none)";
}

// Texts are grouped by matching node, and a label that lies below two matches is listed for both.
std::vector<std::string> ScreenUser::TextsOf(std::string_view path) {
    std::vector<std::string> texts;
    for (const Ref<Node>& node : autopilot::FindAll(path))
        for (const Ref<Label>& label : node->GetAllBelow<Label>())
            if (!label->text().empty())
                texts.push_back(label->text());
    return texts;
}

void ScreenUser::Screenshot(std::string_view name) {
    // Gives opening animations and moving parts 40 frames to settle before the picture.
    for (int frame = 0; frame < FramesToRest; ++frame)
        StepFrame();
    SaveShot(name);
}

} // namespace game
