#pragma once

// The client's main object. It lives across scenes from one start to the next relogin or the quit, and in between
//
//   makes the managers                                   GameMainManagers.cpp
//   reads the two start-up files and loads the game      GameMainStartUp.cpp
//   keeps the settings, and runs routines for others     GameMainServices.cpp
//   drives every frame, and takes it all down again      GameMain.cpp
//
// Main thread only.

#include "base/Callback.h"
#include "base/Event.h"
#include "engine/scene/Routine.h"
#include "framework/Singleton.h"
#include "framework/time/Invoker.h"
#include "resources/audio/AudioHost.h"
#include "shell/main/TempObjectCache.h"
#include "shell/platform/sdk/SDKCallBackInfo.h"

#include <optional>
#include <string>

namespace game {

class Camera;
class CommandSet;
class IGameLogin;
class TaskMgr;
class UIStart;
struct HotfixConfig;
struct PersonalInfo;

/// What GameMain::Load found.
struct FetchResult {
    std::string text;
    std::optional<std::string> error;
};

class GameMain final : public AudioHost, public TempObjectCache, public ISingleton {
public:
    /// The top of the scale of the three volumes.
    static constexpr float maxVolmue = 2;

    static void Describe(Class<GameMain>& c);
    /// From Init until the end of Clear.
    static Ref<GameMain> singleton();

    /// Begins start-up, which goes on over the next frames.
    void Init();
    /// Takes everything down at the start of the next frame, and starts again from the first scene. Only the first call
    /// counts.
    void ReLogin(bool showLoading);
    /// Takes everything down now, and destroys the tasks that still wait. Never call it from inside a frame's logic.
    void Clear();
    void ClearSingleton() override;
    /// Closes the top window, or asks whether to quit.
    void DeviceBack();

    /// False once the application quits.
    bool isRun() const { return running; }
    /// The record of PersonalFile.
    static PersonalInfo& personalData();
    /// The current player's account, or the empty text.
    static std::string account();

    // These five save the switch too. The volumes are saved on request.
    void SetSoundOpen(bool open);
    void SetAudioOpen(bool open);
    void SetVoiceOpen(bool open);
    void SetPushOpen(bool open);
    void SetFanBtnOpen(bool open);
    bool pushOpen() const { return _pushOpen; }
    /// Whether the home screen shows its community button.
    bool FanBtnOpen() const { return _fanBtnOpen; }
    void SaveSoundVolume() const;
    void SaveAudioVolume() const;
    void SaveVoiceVolume() const;

    /// Runs a routine that no scene load ends. Null, after an error line, once the main object is gone.
    Ref<RoutineHandle> StartRoutine(Routine routine);
    /// Reads a file or a web address. The callback comes in a later frame.
    void Load(std::string path, Action<const FetchResult&> callback);
    /// Hands a data file of the content to `action`, and logs what was slow.
    static void EditerFile(const std::string& path, const Action<const std::string&>& action);

    // Set in the scene.
    Ref<Camera> UICamera; // the pattern of every window's camera
    Ref<UIStart> uiStart;
    bool escForDeviceBack = false;

    // Set before Init, by the components of PatchComponents.h.
    Action<const Ref<HotfixConfig>&> hotfixLoader;
    Action<> hotfixDomainInitAction;

    SDKCallBackInfo sdkCallBack;
    Invoker invoker;
    Ref<CommandSet> commands;
    Ref<TaskMgr> taskMgr;
    int APILevel = 0; // of Android; 0 elsewhere

    Event<> OnInitEnd{this};
    /// Asked first: whether the back key may close anything now.
    Event<bool()> CanDeviceBackInGameFunc{this};
    /// Gives whether the back key was handled.
    Event<bool()> OnDeviceBackDelagateEvent{this};
    Event<bool /*paused*/> onApplicationPause{this};
    /// As a relogin is asked for.
    Event<> reloginEvent{this};
    /// Before anything is taken down.
    Event<> OnClear{this};

private:
    class Relogin;

    void OnStart() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override { onApplicationPause.Raise(paused); }
    void OnAppQuit() override;
    void OnDestroy() override;

    void BecomeSingleton();
    void CreateManagers();
    void UpdateManagers(const FrameTimer& ft);
    void ExitPlugins();
    void DestroyFramework();
    void ReadPreferences();
    Routine LoadRoutine(std::string path, Action<const FetchResult&> callback);

    Task<> StartUp();
    Task<FetchResult> Fetch(std::string path);
    Task<> ReadStartUpFiles();
    Task<> InitEnd();
    void PrepareBundle();
    Task<> InitEndImp();
    Task<> LoadProtoData();
    Task<> LoadAllRes(Ref<IGameLogin> login);
    void PlaceManagerTemplates();
    Task<> InitEnded();

    List<Ref<Component>> asyncLoaders;
    int asyncLoaderIndex = 0;
    bool _pushOpen = false;
    bool _fanBtnOpen = false;
    bool running = true;
    bool reloginBegun = false;
    bool needsClear = false;
};

} // namespace game
