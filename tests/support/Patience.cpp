/*
 * Decides after each frame whether a wait goes on, from the clock and a frame count.
 */
#include "tests/support/Patience.h"

#include <chrono>

namespace game {

// The parameter has been moved from by then, so the start is read through the member, which is
// declared before it.
Patience::Patience(Bounds bounds, std::function<double()> clock)
    : bounds(bounds), clock(std::move(clock)), start(this->clock()) {}

bool Patience::Frame() {
    ++frames;
    const double waited = clock() - start;
    // With bounds of 10 s, 100 frames and 60 stalled s, at 12 s frame 50 goes on and frame 100
    // ends the wait.
    return (waited < bounds.seconds || frames < bounds.frames) && waited < bounds.stalledSeconds;
}

std::string Patience::Spent() const {
    return "in " + std::to_string(static_cast<long>(clock() - start)) + " s and " + std::to_string(frames) + " frames";
}

double Patience::SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace game
