#pragma once

namespace game {

/// Holds back what plays by itself until the player can see it: while a loading screen is in front, and for a moment
/// longer unless the frame rate is known to be good.
class AutoPlayWait {
public:
    static constexpr int ShowTweenMinFrame = 0;
    static constexpr float NoShowTime = 0.06f;

    void Begin();
    void End() { startEffect = false; }
    bool waiting() const { return startEffect; }

    /// Whether it may play without any wait.
    static bool IsClear();
    /// Counts one frame, and answers whether the wait is over.
    bool Step();

private:
    bool startEffect = false;
    float m_noShowTime = NoShowTime;
};

} // namespace game
