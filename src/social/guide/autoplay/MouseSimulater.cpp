#include "social/guide/autoplay/MouseSimulater.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"

#include <cmath>

namespace game::guide::MouseSimulater {
namespace {

void Feed(TouchPhase phase, float x, float y) {
    const Vector2 point{std::trunc(x), Engine::Current().screenSize().y - std::trunc(y)};
    Input::Current().FeedPointer(Input::MouseId, phase, point);
}

} // namespace

void MoveTo(float x, float y) {
    Feed(TouchPhase::Moved, x, y);
}

void LeftDown(float x, float y) {
    Feed(TouchPhase::Began, x, y);
}

void LeftUp(float x, float y) {
    Feed(TouchPhase::Ended, x, y);
}

void LeftClick(float x, float y) {
    MoveTo(x, y);
    LeftDown(x, y);
    LeftUp(x, y);
}

void ScrollWheel(float notches) {
    Input::Current().FeedWheel({0, std::trunc(notches)});
}

} // namespace game::guide::MouseSimulater
