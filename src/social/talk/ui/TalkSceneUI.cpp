/*
 * Plays a film in the window and ties the window's life to it. CreateImp keeps the action the
 * window was opened with, OnStart silences the shell's sound sources and starts the film, and the
 * film's end calls Close, which runs the action. Destruction turns the sources back on, whichever
 * way the window closed.
 */
#include "social/talk/ui/TalkSceneUI.h"

#include "base/Class.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/VideoSurface.h"
#include "framework/log/MyLog.h"
#include "resources/config/GameConfig.h"
#include "resources/video/IVideoControl.h"
#include "resources/video/VideoPlayer.h"
#include "shell/main/GameMain.h"
#include "social/talk/ui/CGVideo.h"

namespace game::talk {
namespace {

constexpr const char* FilmName = "/CG.mp4";

void EnableShellSound(bool enabled) {
    if (const Ref<GameMain> main = GameMain::singleton())
        for (const Ref<SoundSource>& source :
             {main->backgroundAudioSource(), main->voiceSource(), main->uiAudioSource()})
            if (source)
                source->SetEnabled(enabled);
}

} // namespace

void TalkSceneUI::Describe(Class<TalkSceneUI>& c) {
    c.Base<View>();
    c.Field<&TalkSceneUI::bg>();
    c.Field<&TalkSceneUI::videoRoot>();
    c.Field<&TalkSceneUI::opVideo>();
    c.Method<&TalkSceneUI::CloseAsync>();
}

void TalkSceneUI::CreateImp(const Value& data) {
    closeCallBack = data.GetOr<Action<>>();
}

void TalkSceneUI::OnStart() {
    View::OnStart();
    EnableShellSound(false);
    if (!videoRoot)
        return;
    // The language is the folder: "en" would give "en/CG.mp4".
    const std::string film = GameConfig::Current().language + FilmName;
    // The content need not have the film: a surface that cannot play it says why, and finishes.
    if (const Ref<VideoSurface> surface = videoRoot->GetBelow<VideoSurface>())
        surface->onFailed.Add(
            this, [film](const std::string& reason) { MyLog::Log("TalkSceneUI cannot play {0}: {1}", film, reason); });
    videoControl = videoRoot->GetBelow<IVideoControl>();
    if (!videoControl)
        return;
    // The handler is added before playback starts, so that a film ending at once still closes the
    // window.
    videoControl->FinishedPlayingCallBack.Add<&TalkSceneUI::Close>(this);
    VideoPlayer::PlayVideo(videoControl, film);
}

void TalkSceneUI::Close() {
    // The film's end can arrive after another close; this keeps the action and the closing from
    // running again.
    if (hasClose())
        return;
    // The field is emptied before the action runs, so an action that calls Close itself does not
    // start a second time.
    Invoke(std::exchange(closeCallBack, nullptr));
    View::Close();
}

Task<> TalkSceneUI::CloseAsync() {
    if (closeFunc)
        co_await closeFunc();
    // Dropping the action leaves a later Close nothing to run. The base Close is called directly,
    // as this class's own would run the action.
    closeCallBack = nullptr;
    View::Close();
}

void TalkSceneUI::DestroyImp() {
    View::DestroyImp();
    EnableShellSound(true);
}

} // namespace game::talk
