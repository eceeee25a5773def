/*
 * Draws a video into a picture and lets a tap end it. Creation wires the chain: the start of the
 * video whitens the picture's colour, a click runs the fade tween, and the end of the tween
 * invokes the close callback after whatever the tween already had to run.
 */
#include "shell/login/opening/OpVideo.h"

#include "base/Class.h"
#include "engine/audio/SoundSource.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/VideoSurface.h"
#include "ui/pointer/EventTriggerListener.h"
#include "ui/tweens/UITween.h"
#include "ui/tweens/nodes/FadeTweens.h"

namespace game {
namespace {

constexpr int PictureWidth = 1920;
constexpr int PictureHeight = 1080;

} // namespace

void OpVideo::Describe(Class<OpVideo>& c) {
    c.Base<Component>();
    c.Field<&OpVideo::movieImg>();
    c.Field<&OpVideo::audioSource>();
    c.Field<&OpVideo::videoPlayer>();
    c.Field<&OpVideo::uINodeFadeTween>();
}

void OpVideo::OnCreate() {
    movieImg->SetTexture(videoPlayer->MakeTarget(PictureWidth, PictureHeight));
    videoPlayer->onStarted.Add(this, [this] { movieImg->SetColor(Color::White); });
    EventTriggerListener::Get(movieImg->node())->onClick = Bind<&OpVideo::Click>(this);
    // Added to what the fade already runs at its end, not in its place.
    const auto former = uINodeFadeTween->endCallback;
    // The tween holds this callback and the component holds the tween, so a strong reference here
    // would keep both alive. If the component is gone by the end, just the former callback runs.
    uINodeFadeTween->endCallback = [former,
                                    self = Weak<OpVideo>(Ref<OpVideo>(this))](const Ref<UINodeBaseTween>& tween) {
        if (former)
            former(tween);
        if (const Ref<OpVideo> video = self.Lock())
            Invoke(video->closeCallBack);
    };
}

void OpVideo::Click() {
    // Any delay set on the tween is dropped, so that the tap acts at once.
    uINodeFadeTween->m_delay = 0;
    uINodeFadeTween->RunTween();
    UITween::AudioSourceVolumeRun(audioSource, 0, uINodeFadeTween->m_time);
}

} // namespace game
