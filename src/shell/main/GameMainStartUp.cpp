// Start-up, from top to bottom in the order in which it runs. A failure inside InitEndImp is logged, and the login
// takes over with what has been loaded; one before it ends start-up.

#include "base/File.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/templates/Template.h"
#include "framework/DozivApp.h"
#include "framework/commands/CommandSet.h"
#include "framework/entity/Entity.h"
#include "framework/log/MyLog.h"
#include "framework/log/TestSpeed.h"
#include "framework/plugin/PluginMgr.h"
#include "framework/threads/MainThreadLogic.h"
#include "framework/threads/TaskMgr.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeMgr.h"
#include "net/registry/RemotingTypeCatchMgr.h"
#include "net/registry/SerializerTypeConfigMgr.h"
#include "net/reports/MessageReport.h"
#include "resources/_ResourceMgr.h"
#include "resources/config/GameConfig.h"
#include "resources/config/PersonalFile.h"
#include "resources/fonts/FontManager.h"
#include "resources/http/HttpClient.h"
#include "resources/memory/ResourceCacheMgr.h"
#include "resources/tracking/AssetDataMgr.h"
#include "shell/connection/AccountNet.h"
#include "shell/helpers/words/WordChecks.h"
#include "shell/main/DeviceSummary.h"
#include "shell/main/GameLog.h"
#include "shell/main/IGameLogin.h"
#include "shell/main/Launch.h"
#include "shell/main/StartUpFiles.h"
#include "shell/main/UIStart.h"
#include "shell/patches/HotfixMgr.h"
#include "shell/platform/ZoneMgr.h"
#include "tables/TableMgrClient.h"
#include "tables/values/Value_Table.h"
#include "ui/Registration.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

#include <cstdio>

namespace game {
namespace {

// StartRoutine shares its routines out among this many components.
constexpr int RoutineRunnerCount = 10;
constexpr int ConnectionsPerHost = 10;
constexpr const char* OpeningVideo = "OpUI"; // a window of the login
constexpr const char* VideoPlayedKey = "videoPlay";
constexpr int CannotSave = 61;
constexpr const char* LanguageTexts = "string"; // the table that every language has

// Each path is loaded by PlaceManagerTemplates and instantiated under the main object's node. An
// entry that yields no resource, or one that is not a template, is passed over silently.
constexpr const char* ManagerTemplates[] = {
    "Prefabs/RedPoint/RedPointManager",
    "Prefabs/AdjustTransform/AdjustTransformManager",
    "UI/BackPack/ItemGridIconScaleData",
    "UI/HolyMark/HolyMarkQualityGradientData",
};

/// Only hosts routines.
class AsyncLoader final : public Component {};

// A login set in Launch wins over the one among the plugins. Callers test the result for null, and
// start-up can go on without a login.
Ref<IGameLogin> FindGameLogin() {
    const Ref<IGameLogin> replacement = Launch::Get().gameLogin;
    return replacement ? replacement : PluginMgr::singleton()->GetPlugin<IGameLogin>();
}

Task<> NextFrameAsync() {
    return TimeMgr::singleton()->NextFrameAsync();
}

// InitEnd calls this outside the try around InitEndImp, so an exception that got out would end
// start-up. Caught here, it only means going on without the patches.
void LoadPatches() {
    try {
        MyLog::LogWarning("hot fix load starting");
        HotfixMgr::singleton()->LoadHotfix();
        MyLog::LogWarning("hot fix load end");
    } catch (const std::exception& error) {
        MyLog::LogError("PrepareBundle , propare bundle {0}", error);
    }
}

// Two rounds of collecting and loading, with ZoneMgr's Init between them: the zone table is loaded
// before it, the login's tables after it.
void LoadLoginTables() {
    const Ref<TableMgrClient> tables = TableMgrClient::singleton();
    tables->CollectZoneTable();
    tables->LoadTables();
    ZoneMgr::singleton()->Init();
    tables->CollectClientLoginTables();
    tables->LoadTables();
}

void StartMessageReports() {
    const Ref<PerformanceReportMgr> reports = PerformanceReportMgr::singleton();
    reports->Start(60);
    reports->AddReport<MessageReport>([](MessageReport& report) { report.Init(10, 10000, 10000); });
}

/// A full disk or a folder that is not the player's must not keep the game from being played: what it would save is
/// kept until it ends. The player is told once per start, and whoever started it from a terminal sees why.
void WarnIfNothingCanBeSaved() {
    // An empty reason means that the device can be written to.
    const std::string reason = Device::Current().CheckWritable();
    if (reason.empty())
        return;
    MyLog::LogWarning("nothing can be saved: {0}", reason);
    std::fprintf(stderr, "nothing can be saved, and settings last only until the game ends: %s\n", reason.c_str());
    MessageBoxMgr::singleton()->ShowSimpleMsgbox(CannotSave);
}

bool HasLanguage(const std::string& language) {
    // With "Tables/" as the public path and "en" as the language, this asks for
    // "Tables/en/string".
    return _ResourceMgr::singleton()->Exists(TableMgr::publicTablePath() + language + "/" + LanguageTexts);
}

/// A damaged configuration leaves the default language, which the installed content may lack; without its texts no
/// window would open. Then the first language that the program comes with is used.
void SettleLanguage() {
    // A reference into the configuration, so the assignment at the end changes the setting itself
    // for later readers.
    std::string& language = GameConfig::singleton()->config.language;
    if (HasLanguage(language))
        return;
    std::string shipped; // the first by name, so that every start chooses the same
    // A file counts if its path has three parts: the public folder, a language, and a file whose
    // stem is "string" in any case. "Tables/en/String.txt" thus offers "en". The test for an empty
    // shipped lets the first find in, as no name sorts before the empty text; after that only a
    // smaller name replaces it, so "de" wins over "en".
    for (const std::string& file : Assets::Get().Files())
        if (const List<std::string> parts = Split(file, '/');
            parts.Count() == 3 && EqualsIgnoreCase(parts[0] + "/", TableMgr::publicTablePath()) &&
            EqualsIgnoreCase(Path::Stem(parts[2]), LanguageTexts) && (shipped.empty() || parts[1] < shipped))
            shipped = parts[1];
    // The setting stays as it was, and start-up carries on with it.
    if (shipped.empty())
        return MyLog::LogError("no language is installed, not even \"{0}\"", language);
    MyLog::LogWarning("the language \"{0}\" is not installed, so \"{1}\" is used", language, shipped);
    language = shipped;
    // ReadStartUpFiles has already given the tables the old language, so they must be told of the
    // change.
    TableMgr::singleton()->SetLanguage(language);
}

void LowerQualityOnSmallDevices() {
    // Reads a limit from the global table, so it belongs after the tables are loaded. A device
    // with exactly the limit is still lowered.
    if (!GameConfig::Current().useLowConfig ||
        Device::ReadSystemInfo().memoryMegabytes > TableMgr::globalValues().AndroidLowMem)
        return;
    int& level = Device::Current().qualityLevel;
    // One step down and never below zero: 3 becomes 2, and 0 stays 0.
    level = std::max(level - 1, 0);
    MyLog::Log("Use Low Config");
}

} // namespace

// Runs in one go up to StartUp, which then continues over later frames. BecomeSingleton comes
// first so that code run from here can find the main object; it also sets needsClear, without
// which ReLogin and Clear do nothing.
void GameMain::Init() {
    BecomeSingleton();
    MyLog::Log("GAME TIME:{0}", GameTime::real());
    {
        const TestSpeed speed("ShowSysInfo", 0.01);
        MyLog::Log(DeviceSummary::Full());
        APILevel = DeviceSummary::ApiLevel(Device::ReadSystemInfo().operatingSystem);
    }
    GameLog::CatchUnhandledExceptions();
    node()->KeepAcrossScenes();
    // These must be in place before StartUp, whose first Fetch already runs on one of them.
    for (int i = 0; i < RoutineRunnerCount; ++i)
        asyncLoaders.Add(node()->Add<AsyncLoader>());
    commands = New<CommandSet>();
    // On a machine with eight processors the second argument is 10.
    taskMgr = New<TaskMgr>(1, Clock::Current().processorCount() + 2);
    CreateManagers();
    Http::SetConnectionLimit(ConnectionsPerHost);
    taskMgr->Start();
    MainThreadLogic::singleton()->SetMainThreadUseCurThread();
    // Nobody awaits this task, which is why StartUp catches and logs exceptions itself.
    StartUp();
}

Task<> GameMain::StartUp() {
    try {
        co_await ReadStartUpFiles();
        co_await InitEnd();
    } catch (const std::exception& error) {
        MyLog::LogError("InitEnd e={0}", error);
    }
}

// The second file is asked for only when the first has arrived. A failed read does not throw; both
// results, with their errors, go to ParseStartUpFiles, and only after it are the language and the
// version name read.
Task<> GameMain::ReadStartUpFiles() {
    const std::string configPath = Device::Current().shippedFolder() + "/Config.txt";
    MyLog::Log("load Config :" + configPath);
    const FetchResult config = co_await Fetch(configPath);
    const FetchResult personal = co_await Fetch(PersonalFile::singleton()->serverFilePath());
    ParseStartUpFiles(config, personal, *taskMgr);
    TableMgr::singleton()->SetLanguage(GameConfig::Current().language);
    // Made here and not in CreateManagers because it needs the version name from the personal
    // data. SettleLanguage is the first step of InitEnd to use it.
    New<_ResourceMgr>(personalData().BigVersionName);
}

Task<> GameMain::InitEnd() {
    if (uiStart)
        uiStart->ResetLogo();
    PrepareBundle();
    // PrepareBundle may have asked for a relogin, which takes everything down at the start of the
    // next frame. Anything loaded from here on would be thrown away.
    if (reloginBegun)
        co_return;
    // Has to come before InitEndImp, which loads the tables.
    SettleLanguage();
    LoadPatches();
    New<FontManager>()->LoadFontSetting();
    GameLog::Get().ProcessLogic();
    if (GameConfig::Current().useAssetMgr)
        MyLog::Log("useAssetMgr");
    try {
        co_await InitEndImp();
    } catch (const std::exception& error) {
        MyLog::LogError("InitEndImp :{0}", error);
    }
    PlaceManagerTemplates();

    // The flag is set once the video has been started, not when it ends, so a video that is broken
    // off is not shown again at the next start. InitEnded is handed over as the callback, so the
    // login waits for the video.
    Preferences& preferences = Preferences::Current();
    // The window is missing when start-up failed before it reached the login.
    if (preferences.GetInt(VideoPlayedKey) == 1 || !UIMgr::singleton()->IsRegistered(OpeningVideo)) {
        // Not awaited: the quality is lowered below while InitEnded may still be waiting for its
        // frame.
        InitEnded();
    } else {
        UIMgr::singleton()->PlayOP(Bind<&GameMain::InitEnded>(this));
        preferences.SetInt(VideoPlayedKey, 1);
    }
    LowerQualityOnSmallDevices();
}

// ReLogin only queues the work, so this returns normally and InitEnd has to look at reloginBegun.
// False as the argument leaves out the loading screen.
void GameMain::PrepareBundle() {
    const TestSpeed speed("LoadBundleFileList", 0.05);
    if (!PersonalFile::singleton()->LoadBundleFileList())
        ReLogin(false);
}

// The order is the contract here: serializer types, proto data, login tables and windows, then the
// login, and only then the bulk of the tables and the plugins. An exception skips all that
// remains, and InitEnd goes on with what is there.
Task<> GameMain::InitEndImp() {
    AssetDataMgr::singleton()->Init();
    TableMgr::singleton()->OutPutMemory("InitEndImp 1", true);
    EditerFile("Public/SerializerTypes.bytes", [](auto& text) { SerializerTypeConfigMgr::singleton()->Init(text); });
    co_await LoadProtoData();
    LoadLoginTables();
    RegisterCommonWindows();
    WarnIfNothingCanBeSaved();
    // Before the login is set up, so that it finds the saved settings and not the initial values
    // of the fields.
    ReadPreferences();

    const Ref<IGameLogin> login = FindGameLogin();
    if (login) {
        login->InitPlugin();
        login->CreateGameStart();
        // Holds start-up until the login reports its downloads as done; LoadAllRes reads content
        // after that.
        co_await login->DownloadEndTask();
    }
    MyLog::Log("gameLogin over Time:{0}", GameTime::real());
    // Create comes before LoadAllRes and Start after it, so the app starts with tables loaded and
    // plugins created.
    co_await DozivApp::singleton()->Create();
    MyLog::Log("Show Download End Time:{0}", GameTime::real());
    co_await LoadAllRes(login);
    MyLog::Log("Show Load all End Time:{0}", GameTime::real());
    co_await DozivApp::singleton()->Start();
    if (GameConfig::Current().show_msg)
        StartMessageReports();
    MyLog::Log("NotifyGameStartEnd");
}

Task<> GameMain::LoadProtoData() {
    // The timer lives in the coroutine's frame, so it also counts the time spent waiting for the
    // load.
    const TestSpeed speed("TableMgr.singleton.LoadProtoData", 0.05);
    co_await TableMgr::singleton()->LoadProtoData(taskMgr);
}

// Takes the login by value, because a reference could dangle across the awaits. The fractions
// reported rise from 0 to 1, and the pauses of a frame let the screen follow them.
Task<> GameMain::LoadAllRes(Ref<IGameLogin> login) {
    const Ref<TableMgrClient> tables = TableMgrClient::singleton();
    const Ref<PluginMgr> plugins = PluginMgr::singleton();
    // Captures the login by value, since a copy of this goes into the callback for the tables.
    // Without a login it does nothing.
    const auto report = [login](float fraction) {
        if (login)
            login->Report(fraction);
    };

    report(0);
    MyLog::Log("LoadAllRes 1");
    report(0.05f);
    EditerFile("Public/NetType.bytes", [](auto& text) { RemotingTypeCatchMgr::singleton()->LoadAndInit(text); });
    MyLog::Log("LoadAllRes 11");
    if (GameConfig::Current().show_msg)
        RemotingTypeCatchMgr::singleton()->ShowAllMessages();
    report(0.1f);
    co_await NextFrameAsync();

    // The connection is made if there is no login to ask or if the login wants it. Code below and
    // in UpdateManagers therefore checks for null.
    if (!login || login->isLoadNet())
        Entity::root()->AddChild("ClientNet")->AddComponent<AccountNet>();
    tables->CollectClientTables();
    {
        const TestSpeed speed("Plugins ReadyResources", 0.1);
        // Plugins go through three stages: ReadyResources before the client tables are loaded,
        // Create after them, and Start last.
        co_await plugins->ReadyResources();
    }
    MyLog::Log("LoadAllRes 2");
    report(0.2f);

    co_await LoadProtoData();
    // Maps the loader's 0 to 1 onto 0.2 to 0.8: half the tables give 0.2 + 0.6 * 0.5 = 0.5.
    co_await tables->LoadTableAsync(false, taskMgr, [report](float loaded) { report(0.2f + 0.6f * loaded); });
    NameCheckMgr::singleton()->Init();
    ResourceCacheMgr::singleton()->Init();
    report(0.85f);
    // Lets a frame pass between the two word checks, so that their set-up does not fall into a
    // single one.
    co_await NextFrameAsync();
    ChatCheckMgr::singleton()->Init();
    report(0.9f);
    co_await NextFrameAsync();

    {
        const TestSpeed speed("Plugins Create", 0.1);
        co_await plugins->Create();
        report(0.95f);
    }
    co_await NextFrameAsync();
    // The time limits come from the global table, so they are set now and not when the connection
    // is added.
    if (const Ref<AccountNet> connection = AccountNet::singleton()) {
        connection->SetReciveActiveTimeOut(TableMgr::globalValues().game_client_alive_timeout());
        connection->SetActiveCycleTime(TableMgr::globalValues().game_client_alive_cycle_time);
    }
    co_await plugins->Start();
    report(1);

    console::Info(Format("GAME TIME:{0}", GameTime::real()));
    tables->OutPutMemory("InitEndImp end", true);
    report(1);
}

// Runs after InitEndImp even if that failed.
void GameMain::PlaceManagerTemplates() {
    const TestSpeed speed("RedPointManager", 0.05);
    for (const char* path : ManagerTemplates)
        if (const Ref<BaseLoadInfo> entry = _ResourceMgr::singleton()->ResourceLoad(path))
            if (const Ref<Template> manager = As<Template>(entry->GetResObject()))
                manager->Instantiate(node());
}

// Looks the login up again because it can also run as the video's callback, which passes nothing
// in. A frame lies between creating the login and telling it that the start is over. OnInitEnd is
// raised with or without a login.
Task<> GameMain::InitEnded() {
    if (const Ref<IGameLogin> login = FindGameLogin()) {
        login->CreateLogin();
        co_await NextFrameAsync();
        login->NotifyGameStartEnd();
    }
    OnInitEnd.Raise();
}

} // namespace game
