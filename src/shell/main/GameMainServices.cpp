/*
 * Keeps the player's settings and runs routines and file reads for other code. ReadPreferences
 * fills the setting fields from the local store; a switch is written to field and store together,
 * a volume to the store only by its Save method. Reads pass from Fetch through Load to
 * LoadRoutine, which picks ReadFile or Download and returns a failure as the error of the
 * FetchResult. Load relies on StartRoutine, and that needs the runners that Init adds.
 */
#include "base/File.h"
#include "base/Text.h"
#include "engine/scene/Node.h"
#include "framework/files/FileSystem.h"
#include "framework/log/MyLog.h"
#include "framework/log/TestSpeed.h"
#include "resources/config/ClientLocalUtil.h"
#include "shell/http/HttpRequests.h"
#include "shell/main/GameMain.h"

namespace game {
namespace {

using ClientLocalUtil::GetBool;
using ClientLocalUtil::GetFloat;
using ClientLocalUtil::SetBool;
using ClientLocalUtil::SetFloat;

/// The configuration and the personal file take a few hundred bytes, which a server that trickles them would hold back
/// as long as a silent one.
constexpr size_t MaxStartUpFile = 1 << 20;

FetchResult ReadFile(std::string_view location) {
    constexpr std::string_view Scheme = "file://";
    try {
        return {.text = File::ReadText(location.starts_with(Scheme) ? location.substr(Scheme.size()) : location)};
    } catch (const Error& error) {
        return {.error = error.message()};
    }
}

Task<FetchResult> Download(const std::string& url) {
    // Not a coroutine: it returns the task at once. Each callback captures its own copy of the
    // source by value, because both outlive this call, and whichever runs completes the task.
    const TaskSource<FetchResult> done;
    HttpRequests::Get().Start({
        .request = {.url = url, .deadline = HttpRequest::DefaultTimeOut, .maxBody = MaxStartUpFile},
        .accept = [done](const std::string& text) -> Action<> { return [=] { done.SetResult(FetchResult{text}); }; },
        .onFailure = [done](const std::exception_ptr& error,
                            size_t) { done.SetResult(FetchResult{"", ErrorText(error)}); },
    });
    return done.task();
}

} // namespace

// The second argument is the value for a key that was never saved: every switch on, and volumes of
// 1, half of maxVolmue. InitEndImp calls this before the login is set up.
void GameMain::ReadPreferences() {
    soundOpen = GetBool(LocalCost::soundOpen, true);
    audioOpen = GetBool(LocalCost::audioOpen, true);
    voiceOpen = GetBool(LocalCost::voiceOpen, true);
    _pushOpen = GetBool(LocalCost::pushOpen, true);
    _fanBtnOpen = GetBool(LocalCost::fanBtnOpen, true);
    audioVolume = GetFloat(LocalCost::audioVolume, 1);
    soundVolume = GetFloat(LocalCost::soundVolume, 1);
    voiceVolume = GetFloat(LocalCost::voiceVolume, 1);
}

void GameMain::SetSoundOpen(bool open) {
    // The assignment yields the new value, so field and store receive the same one.
    SetBool(LocalCost::soundOpen, soundOpen = open);
}

void GameMain::SetAudioOpen(bool open) {
    SetBool(LocalCost::audioOpen, audioOpen = open);
}

void GameMain::SetVoiceOpen(bool open) {
    SetBool(LocalCost::voiceOpen, voiceOpen = open);
}

void GameMain::SetPushOpen(bool open) {
    SetBool(LocalCost::pushOpen, _pushOpen = open);
}

void GameMain::SetFanBtnOpen(bool open) {
    SetBool(LocalCost::fanBtnOpen, _fanBtnOpen = open);
}

void GameMain::SaveSoundVolume() const {
    SetFloat(LocalCost::soundVolume, soundVolume);
}

void GameMain::SaveAudioVolume() const {
    SetFloat(LocalCost::audioVolume, audioVolume);
}

void GameMain::SaveVoiceVolume() const {
    SetFloat(LocalCost::voiceVolume, voiceVolume);
}

Ref<RoutineHandle> GameMain::StartRoutine(Routine routine) {
    // HasIndex fails for an empty list, as before Init, so the remainder by Count() below never
    // divides by zero.
    const Ref<Component> runner = asyncLoaders.HasIndex(asyncLoaderIndex) ? asyncLoaders[asyncLoaderIndex] : nullptr;
    if (!runner) {
        MyLog::LogError("GameMain.StartRoutine: asyncLoaders[{0}] is empty", asyncLoaderIndex);
        return nullptr;
    }
    // Takes the runners in turn: with ten of them, index 9 is followed by 0.
    asyncLoaderIndex = (asyncLoaderIndex + 1) % asyncLoaders.Count();
    return runner->StartRoutine(std::move(routine));
}

void GameMain::Load(std::string path, Action<const FetchResult&> callback) {
    StartRoutine(LoadRoutine(std::move(path), std::move(callback)));
}

// Path and callback are taken by value because the routine goes on after Load has returned.
Routine GameMain::LoadRoutine(std::string path, Action<const FetchResult&> callback) {
    TestSpeed speed("load " + path, 0.01);
    // Even a local file waits a frame, so the callback never runs inside the call to Load.
    co_await NextFrame();
    const bool onTheWeb = path.starts_with("http://") || path.starts_with("https://");
    const FetchResult result = onTheWeb ? co_await Download(path) : ReadFile(path);
    // Ends the timing before the callback, whose own work is not part of the load.
    speed.Dispose();
    Invoke(callback, result);
}

Task<FetchResult> GameMain::Fetch(std::string path) {
    const TaskSource<FetchResult> done;
    Load(std::move(path), [done](const FetchResult& result) { done.SetResult(result); });
    return done.task();
}

// The text is a local, so an action that needs it later must copy it.
void GameMain::EditerFile(const std::string& path, const Action<const std::string&>& action) {
    const TestSpeed whole("NetType path:" + path, 0.01);
    TestSpeed opening("NetType open file", 0.01);
    const std::string text = FileSystem::singleton()->LoadTxt(path);
    opening.Dispose();
    const TestSpeed loading("NetType load ", 0.001);
    try {
        action(text);
    } catch (const Error& error) {
        // Keeps the kind of the error and puts the path in front, which the action was never
        // given.
        Throw(error.kind(), path + ": " + error.message());
    }
}

} // namespace game
