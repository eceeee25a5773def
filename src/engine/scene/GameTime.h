#pragma once

namespace game {

/// The engine's clocks, in seconds since it started. All but `real` stand still within a frame.
class GameTime {
public:
    /// The scaled length of this frame; inside OnFixedStep, the fixed step.
    static float delta();
    static float unscaledDelta();
    static double now();
    static double unscaledNow();
    static double real();
    static int frame();

    /// Takes effect from the next frame; 0 stops game time.
    static float scale();
    static void SetScale(float scale);
    static float fixedStep();
    static void SetFixedStep(float seconds);

    /// A longer frame counts as this long in game time, so that a stall does not make the game leap.
    static constexpr float LongestFrame = 1.0f / 3;

private:
    friend class Engine;

    struct State {
        double now = 0;
        double unscaledNow = 0;
        double fixedNow = 0;
        double realAtStart = 0;
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        float fixedStep = 0.02f;
        int frame = 0;
        bool inFixedStep = false;
    };
    static State& Current();
};

} // namespace game
