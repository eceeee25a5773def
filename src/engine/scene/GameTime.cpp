/*
 * Reads and sets the clocks kept in the current engine, so each call throws when there is no
 * engine.
 */
#include "engine/scene/GameTime.h"

#include "engine/backend/Backend.h"
#include "engine/scene/Engine.h"

namespace game {

GameTime::State& GameTime::Current() {
    return Engine::Current().time;
}

float GameTime::delta() {
    const State& time = Current();
    return time.inFixedStep ? time.fixedStep : time.delta;
}

float GameTime::unscaledDelta() {
    return Current().unscaledDelta;
}

double GameTime::now() {
    return Current().now;
}

double GameTime::unscaledNow() {
    return Current().unscaledNow;
}

double GameTime::real() {
    return Engine::Current().backend().Now() - Current().realAtStart;
}

int GameTime::frame() {
    return Current().frame;
}

float GameTime::scale() {
    return Current().scale;
}

void GameTime::SetScale(float scale) {
    // The upper bound keeps the number of fixed steps in a frame finite.
    constexpr float Fastest = 100;
    // Negative and NaN scales both fail the comparison and become 0, so game time never runs
    // backwards.
    Current().scale = scale > 0 ? std::min(scale, Fastest) : 0;
}

float GameTime::fixedStep() {
    return Current().fixedStep;
}

void GameTime::SetFixedStep(float seconds) {
    constexpr float Shortest = 0.0001f;
    // A step of 0 would keep RunFixedSteps from ending. For NaN, std::max returns its first
    // argument, so Shortest must stand first.
    Current().fixedStep = std::max(Shortest, seconds);
}

} // namespace game
