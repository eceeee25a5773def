/*
 * Connects a video surface to a picture and tells the owner when to close. Creation sets up the
 * target texture, the surface's start signal begins the countdown, and a click calls the same
 * close action directly. The component closes nothing itself.
 */
#include "social/talk/ui/CGVideo.h"

#include "base/Class.h"
#include "engine/assets/Texture.h"
#include "engine/audio/SoundSource.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/VideoSurface.h"
#include "engine/scene/Node.h"
#include "framework/time/TimeMgr.h"

namespace game::talk {
namespace {

constexpr int FilmWidth = 1920;
constexpr int FilmHeight = 1080;

} // namespace

void CGVideo::Describe(Class<CGVideo>& c) {
    c.Base<Component>();
    c.Field<&CGVideo::movieImg>();
    c.Field<&CGVideo::audioSource>();
    c.Field<&CGVideo::videoPlayer>();
    c.Field<&CGVideo::m_showTime>();
    c.Method<&CGVideo::Click>();
}

void CGVideo::OnCreate() {
    // Without a video surface the picture still gets a plain texture of the same size.
    screen = videoPlayer ? videoPlayer->MakeTarget(FilmWidth, FilmHeight) : New<Texture>(FilmWidth, FilmHeight);
    if (videoPlayer)
        videoPlayer->onStarted.Add<&CGVideo::OnStarted>(this);
    if (movieImg)
        movieImg->SetTexture(screen);
}

void CGVideo::OnStarted() {
    if (movieImg)
        movieImg->SetColor(Color::White);
    // Counted from the start signal, so time spent preparing the film does not shorten its
    // showing.
    TimeMgr::singleton()->AddOnceEvent(m_showTime, Bind(this, [this] { Invoke(closeCallBack); }));
}

void CGVideo::Click(const Ref<Node>& /*obj*/) {
    Invoke(closeCallBack);
}

double CGVideo::VideoLen() const {
    return videoPlayer ? videoPlayer->length() : 0;
}

void CGVideo::OnLateUpdate() {
    // A paused surface is moved on by one step per late update.
    if (videoPlayer && videoPlayer->isPaused())
        videoPlayer->StepForward();
}

} // namespace game::talk
