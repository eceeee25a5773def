#include "engine/render/VideoSurface.h"

#include "base/Class.h"
#include "base/File.h"
#include "base/Log.h"
#include "engine/assets/Texture.h"
#include "engine/scene/GameTime.h"

namespace game {

void VideoSurface::Describe(Class<VideoSurface>& c) {
    c.Base<Component>();
    c.Field<&VideoSurface::url>();
    c.Field<&VideoSurface::playOnEnable>();
}

void VideoSurface::Play() {
    if (state == State::Stopped)
        shownFrames = 0;
    state = State::Playing;
    playFrame = GameTime::frame();
}

void VideoSurface::StepForward() {
    if (isPaused())
        ++shownFrames;
}

void VideoSurface::Pause() {
    if (isPlaying())
        state = State::Paused;
}

void VideoSurface::OnEnable() {
    if (playOnEnable)
        Play();
}

void VideoSurface::OnUpdate() {
    if (!isPlaying() || GameTime::frame() == playFrame)
        return;
    state = State::Stopped;
    game::RunGuarded("VideoSurface", [this] {
        if (url.find("://") != std::string::npos || File::Exists(url))
            onStarted.Raise();
        else
            onFailed.Raise("no such video: " + url);
    });
    onFinished.Raise();
}

} // namespace game
