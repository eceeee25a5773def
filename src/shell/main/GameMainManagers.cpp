// The managers that the main object makes and steps. A new one takes a line in CreateManagers, and one in
// UpdateManagers if it has work in every frame; the end of the framework root clears them all.

#include "engine/scene/Node.h"
#include "framework/commands/CommandSet.h"
#include "framework/entity/Entity.h"
#include "framework/log/MyLog.h"
#include "framework/plugin/PluginMgr.h"
#include "framework/threads/TaskMgr.h"
#include "resources/FileSystemImp.h"
#include "resources/audio/AudioManager.h"
#include "resources/audio/BackgroundAudioManager.h"
#include "resources/audio/SoundGraphicMgr.h"
#include "resources/config/GameConfig.h"
#include "resources/config/PersonalFile.h"
#include "resources/memory/MemoryInfo.h"
#include "resources/memory/MemoryMgr.h"
#include "resources/memory/ResourceCacheMgr.h"
#include "resources/sets/ResourceMgr.h"
#include "resources/tracking/AssetDataMgr.h"
#include "resources/tracking/AssetMgr.h"
#include "resources/web/WebRequestResourceLoad.h"
#include "shell/connection/AccountNet.h"
#include "shell/helpers/autoplay/SystemAIMgr.h"
#include "shell/helpers/words/WordChecks.h"
#include "shell/main/GameMain.h"
#include "shell/patches/CodePathFiles.h"
#include "shell/patches/HotfixMgr.h"
#include "shell/platform/PlatformMgrClient.h"
#include "shell/platform/PlatformTemplateMgr.h"
#include "shell/platform/ZoneMgr.h"
#include "shell/platform/analytics/EngineLogMgr.h"
#include "shell/platform/device/Performance.h"
#include "shell/platform/device/SingleTouchManger.h"
#include "shell/platform/native/AndroidMgr.h"
#include "shell/player/PlayerTemplateClientMgr.h"
#include "shell/services/PeriodMgr.h"
#include "shell/services/StatisticsMgr.h"
#include "tables/SystemSwitchMgr.h"
#include "tables/TableMgrClient.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/loading/CommMaskUIMgr.h"
#include "ui/loading/ConnectingUIMgr.h"
#include "ui/loading/UILoadingMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/messages/TipMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/scenes/SceneMgr.h"
#include "ui/screen/UIAdaptiveMgr.h"
#include "ui/text/ClientString.h"
#include "ui/touch/RayEventMgr.h"
#include "ui/widgets/numbers/BattleChangeUI.h"
#include "ui/widgets/tabs/TabMgr.h"
#include "ui/windows/SwitchWindows.h"
#include "ui/windows/UIMgr.h"

namespace game {

namespace {

/// Panels keep clear of a cut-out at the top edge of the screen where the application's own native class reports one,
/// and follow the screen as it turns. Elsewhere the question fails, and nothing is adapted.
void WatchTopCutOut(UIAdaptiveMgr& adaptive) {
    try {
        // Init calls this through CreateManagers, so the question is put to the native side once
        // per start. The activity is fetched first because GetHasTop takes it as its argument.
        const NativeBridge& bridge = NativeBridge::Get();
        const Value activity = bridge.FindClass(AndroidMgr::PlayerClassName)->Field("currentActivity");
        if (!bridge.FindClass("Tools")->Call("GetHasTop", {activity}).Get<bool>())
            return;
        // The lambda asks for the bridge and its host afresh at each call instead of keeping
        // either. With no host it answers with the orientation whose value is 0.
        adaptive.WatchCutOut([] {
            const Ref<INativeHost> host = NativeBridge::Get().host;
            return static_cast<ScreenOrientation>(host ? host->ScreenOrientation() : 0);
        });
    } catch (const std::exception& error) {
        // Swallowing the failure matters: an exception that left here would leave SystemAIMgr
        // unmade and break off Init before the task manager starts.
        MyLog::LogDebugError("UIAdaptiveMgr GetHasTop error:{0}", error.what());
    }
}

} // namespace

// Init calls this once commands and taskMgr exist and before taskMgr starts. Most results are
// dropped, since later code reaches a manager through its singleton(). Order counts where one line
// uses what an earlier one made, so check the uses below before moving a line.
void GameMain::CreateManagers() {
    New<GameConfig>();
    New<PersonalFile>()->onCodeUpdated.Add(this, CodePathFiles::GenerateCodePathFiles);
    New<FileSystemImp>();
    New<ResourceMgr>();
    New<RayEventMgr>();
    New<TableMgrClient>()->GetMemorySize = MemoryInfo::GetMemorySize;
    New<NameCheckMgr>();
    New<ChatCheckMgr>();
    New<TipMgr>();
    New<EngineLogMgr>();
    New<ClientString>();
    New<AudioManager>(this);
    New<BackgroundAudioManager>(this);
    // The inner object is an argument, so it is built before SystemSwitchMgr's constructor runs.
    New<SystemSwitchMgr>(New<SwitchWindows>());
    New<TabMgr>();
    New<PlatformMgrClient>();
    AndroidMgr::ChackOrCreate();
    if (NativeBridge::Get().host)
        MemoryInfo::SetProbe(AndroidPerformance::GetMemorySize);
    // The loader is read at this point, so a component that supplies one must have set it before
    // Init. LoadPatches calls on this manager later in start-up.
    New<HotfixMgr>(hotfixLoader);
    // DeviceBack takes the key as handled while this event has no handler. From here on UIMgr's
    // answer decides, and false leads to the question whether to quit.
    OnDeviceBackDelagateEvent.Add<&UIMgr::OnDeviceBack>(New<UIMgr>(node(), UICamera));
    New<SoundGraphicMgr>();
    New<UIResourceMgr>();
    New<UIEffectMgr>();
    New<ConnectingUIMgr>();
    New<MessageBoxMgr>();
    New<BattleChangeMgr>();
    New<UILoadingMgr>();
    // The mask and the statistics are kept in locals because both are needed again below: the mask
    // as the target of openInputMask, the statistics for an Init that waits until ZoneMgrClient is
    // made.
    const Ref<CommMaskUIMgr> mask = New<CommMaskUIMgr>();
    const Ref<StatisticsMgr> statistics = New<StatisticsMgr>();
    New<SingleTouchManger>();
    New<PeriodMgr>();
    // MemoryMgr is a component on an entity of its own, not a free-standing object like its
    // neighbours. The mask has to exist by now to be bound to the event.
    New<Entity>("Entity")->AddComponent<MemoryMgr>()->openInputMask.Add<&CommMaskUIMgr::BlockInput>(mask);
    New<ZoneMgrClient>();
    statistics->Init();
    New<SceneMgr>(this);
    New<PlatformTemplateMgr>();
    New<AssetMgr>();
    New<AssetDataMgr>();
    New<ResourceCacheMgr>();
    // PluginMgr is not made here, so it must already exist. FindGameLogin later looks among its
    // plugins for the login.
    PluginMgr::singleton()->MakeAllPlugins();
    New<PlayerTemplateClientMgr>();
    New<WebRequestResourceLoad>();
    // This one is a component on the main object's own node, which DestroyFramework destroys.
    WatchTopCutOut(*node()->Add<UIAdaptiveMgr>());
    New<SystemAIMgr>();
}

// OnUpdate calls this with the timer that DozivApp returns for the frame. Managers fetched through
// singleton() are skipped while they are missing; commands and taskMgr are used unchecked and rely
// on Init.
void GameMain::UpdateManagers(const FrameTimer& ft) {
    invoker.TryUpdate(ft);
    if (const auto boxes = MessageBoxMgr::singleton())
        boxes->Update();
    if (const auto tips = TipMgr::singleton())
        tips->Update();
    commands->Update(ft);
    if (const auto touch = SingleTouchManger::singleton())
        touch->Update();
    // Null during the first part of start-up, since LoadAllRes adds the connection, and null for
    // good if the login declines it through isLoadNet.
    if (const auto connection = AccountNet::singleton())
        connection->Update(ft);
    taskMgr->Update();
    if (const auto ui = UIMgr::singleton())
        ui->Update(ft);
    if (const auto web = WebRequestResourceLoad::singleton())
        web->Update();
    if (const auto music = BackgroundAudioManager::singleton())
        music->UpdateSoundVolume();
}

} // namespace game
