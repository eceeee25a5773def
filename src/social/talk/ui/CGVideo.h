#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"

namespace game {
class RawImage;
class SoundSource;
class Texture;
class VideoSurface;
} // namespace game

namespace game::talk {

/// A film inside a layout: the video surface draws into a picture of its own, and the owner's close action runs
/// `m_showTime` seconds after the film has started, or when the player clicks.
class CGVideo final : public Component {
public:
    static void Describe(Class<CGVideo>& c);

    void Click(const Ref<Node>& obj);
    /// In seconds.
    double VideoLen() const;

    Ref<RawImage> movieImg;
    Ref<SoundSource> audioSource;
    Ref<VideoSurface> videoPlayer;
    float m_showTime = 3;
    Action<> closeCallBack;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnStarted();

    Ref<Texture> screen;
};

} // namespace game::talk
