#pragma once

// Plays a video into a texture. It decodes nothing yet: a video starts and ends on the frame after Play, and the
// texture stays as it is.

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace game {

class Texture;

class VideoSurface final : public Component {
public:
    static void Describe(Class<VideoSurface>& c);

    /// Plays `url`, or goes on after Pause.
    void Play();
    void Pause();
    /// Ends without `onFinished`.
    void Stop() { state = State::Stopped; }
    bool isPlaying() const { return state == State::Playing; }
    bool isPaused() const { return state == State::Paused; }
    /// Shows the next frame of a paused video, which stays paused; otherwise nothing.
    void StepForward();
    /// The frames shown since Play began.
    int frameIndex() const { return shownFrames; }
    /// In seconds.
    double length() const { return 0; }

    std::string url; // a file, or an address with a scheme
    Ref<Texture> target;
    bool playOnEnable = false;

    Event<> onStarted{this};
    /// In place of `onStarted`, with the reason.
    Event<std::string> onFailed{this};
    /// After a failure too, so that nobody waits for ever.
    Event<> onFinished{this};

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnUpdate() override;

    State state = State::Stopped;
    int playFrame = 0;
    int shownFrames = 0;
};

} // namespace game
