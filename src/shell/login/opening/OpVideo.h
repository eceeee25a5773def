#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"

namespace game {

class RawImage;
class SoundSource;
class UINodeFadeTween;
class VideoSurface;

/// Shows a video that a tap skips: picture and sound then fade out together.
class OpVideo final : public Component {
public:
    static void Describe(Class<OpVideo>& c);

    /// Called when the fade has ended.
    Action<> closeCallBack;

private:
    void OnCreate() override;
    void Click();

    Ref<RawImage> movieImg;
    Ref<SoundSource> audioSource;
    Ref<VideoSurface> videoPlayer;
    Ref<UINodeFadeTween> uINodeFadeTween;
};

/// Templates may carry it; it does nothing.
class OpTest final : public Component {};

} // namespace game
