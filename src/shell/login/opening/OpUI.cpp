/*
 * Plays the opening film in a window and calls back when the window goes. CreateImp stores the
 * callback, mutes the game and starts the film; the end of the film closes the window, and
 * DestroyImp turns the sound on again and then calls back, however the window came to close.
 */
#include "shell/login/opening/OpUI.h"

#include "base/Log.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/VideoSurface.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "resources/video/IVideoControl.h"
#include "resources/video/VideoPlayer.h"
#include "shell/main/GameMain.h"

namespace game {
namespace {

constexpr const char* Film = "Video/GameOP.mp4";

void EnableGameSound(bool enabled) {
    if (const Ref<GameMain> main = GameMain::singleton())
        for (const Ref<SoundSource>& source :
             {main->backgroundAudioSource(), main->voiceSource(), main->uiAudioSource()})
            source->SetEnabled(enabled);
}

} // namespace

void OpUI::Describe(Class<OpUI>& c) {
    c.Base<View>();
    c.Field<&OpUI::bg>();
    c.Field<&OpUI::videoRoot>();
}

void OpUI::CreateImp(const Value& val) {
    overCallback = val.GetOr<Action<>>();
    EnableGameSound(false);
    // When Play fails, the window closes on the next frame, after CreateImp has returned, so the
    // callback still comes.
    if (!game::RunGuarded("OpUI", [this] { Play(); }))
        TimeMgr::singleton()->NextFrame(Bind<&OpUI::Close>(this));
}

void OpUI::Play() {
    // Content need not have a film, and a surface finishes after a failure too.
    if (const Ref<VideoSurface> surface = videoRoot->GetBelow<VideoSurface>())
        surface->onFailed.Add(this,
                              [](const std::string& reason) { MyLog::Log("OpUI cannot play {0}: {1}", Film, reason); });
    const Ref<IVideoControl> videoControl = videoRoot->GetBelow<IVideoControl>();
    // Subscribed before playing starts, so that an early finish is not missed.
    videoControl->FinishedPlayingCallBack.Add<&OpUI::Close>(this);
    VideoPlayer::PlayVideo(videoControl, Film);
}

void OpUI::DestroyImp() {
    View::DestroyImp();
    EnableGameSound(true);
    Invoke(std::exchange(overCallback, nullptr));
}

} // namespace game
