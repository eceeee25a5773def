#pragma once

#include "engine/scene/Component.h"
#include "resources/video/IVideoControl.h"

namespace game {

class RawImage;
class VideoSurface;

/// Controls a video surface; without one it does nothing. Beside a VideoData it can be found through the VideoManager.
/// Where the surface draws into no picture of its own yet, the film is shown in `movieImg`, at that image's size.
class VideoItem final : public Component, public IVideoControl {
public:
    static void Describe(Class<VideoItem>& c);

    void Play(const std::string& url) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    void Rewind(bool pause) override;
    void Rewind(bool pause, const std::string& url) override;
    void PlayStreamingVideo(const std::string& url) override;

    Ref<VideoSurface> m_mediaPlayer;
    Ref<RawImage> movieImg;

private:
    void OnStart() override;
    void OnDestroy() override;
    void ListenToPlayer();
    void ShowInImage();
    void OnFinished() { FinishedPlayingCallBack.Raise(); }

    std::string registeredId;
};

} // namespace game
