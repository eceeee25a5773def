#pragma once

#include "base/Event.h"
#include "engine/backend/Backend.h"

namespace game {

/// No window and no sound. The cameras' hooks are raised as if they drew.
class HeadlessBackend final : public Backend {
public:
    /// Whether time passes by itself, or only in WaitForNextFrame and Advance.
    enum class Pace { RealTime, ByHand };

    explicit HeadlessBackend(Pace pace = Pace::ByHand) : pace(pace) {}

    void Advance(double seconds) { skipped += seconds; }

    double Now() const override;
    Vector2 screenSize() const override { return size; }
    void PollEvents(Engine&) override {}
    void Render(Engine& engine) override;
    void WaitForNextFrame() override;

    Vector2 size{1280, 720};
    double frameSeconds = 1.0 / 60;
    /// After each frame's cameras, while what they drew stands: for a test that looks at every frame.
    Event<> onDrawn;

private:
    Pace pace;
    double skipped = 0;
    double nextFrame = 0;
};

} // namespace game
