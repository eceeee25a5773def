/*
 * Runs frames without drawing: Render raises the camera hooks and then `onDrawn`, and
 * WaitForNextFrame moves time on. By hand, time is only the sum in `skipped`, so nothing sleeps;
 * in real time that sum is added to the steady clock.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include "base/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"

#include <chrono>
#include <thread>

namespace game {

using Duration = std::chrono::duration<double>;

double HeadlessBackend::Now() const {
    if (pace == Pace::ByHand)
        return skipped;
    return skipped + Duration(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void HeadlessBackend::Render(Engine& engine) {
    // By index: a hook may start or stop cameras.
    for (int i = 0; i < engine.cameras().Count(); ++i) {
        // The reference keeps the camera alive should a hook remove it.
        const Ref<Camera> camera = engine.cameras()[i];
        for (const Event<>* hook : {&camera->onPreCull, &camera->onPreRender, &camera->onPostRender})
            RunGuarded("camera hook", [hook] { hook->Raise(); });
    }
    onDrawn.Raise();
}

void HeadlessBackend::WaitForNextFrame() {
    if (pace == Pace::ByHand) {
        Advance(frameSeconds);
        return;
    }
    const double now = Now();
    // A late frame restarts the schedule from now, with no sleep, so lost time is not made up by
    // shorter frames.
    nextFrame = std::max(nextFrame + frameSeconds, now);
    std::this_thread::sleep_for(Duration(nextFrame - now));
}

} // namespace game
