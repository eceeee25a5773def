#include "tools/tables/TableConverter.h"

#include "app/Game.h"
#include "app/Options.h"
#include "base/File.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Setup.h"
#include "engine/assets/Assets.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/device/Device.h"
#include "framework/threads/TaskMgr.h"
#include "resources/config/GameConfig.h"
#include "shell/main/IGameLogin.h"
#include "shell/main/Launch.h"
#include "tables/AssertContont.h"
#include "tables/TableMgr.h"
#include "tables/binary/ProtoDataFile.h"
#include "tables/rows/texts/StringSimple_TableItem.h"

#include <atomic>
#include <cstdio>

namespace game::tool {
namespace {

/// Lets start-up run through without a download check or a login.
struct NoLogin final : Object, IGameLogin {
    void InitPlugin() override {}
    void CreateGameStart() override {}
    Task<> DownloadEndTask() override { return {}; }
    void Report(float fraction) override { hasLoaded = fraction >= 1; }
    void CreateLogin() override {}
    void NotifyGameStartEnd() override {}

    bool hasLoaded = false;
};

/// Takes what the client saves and logs, so that the user's own data stays as it is.
struct ScratchFolder {
    ~ScratchFolder() { Directory::Remove(path); }

    const std::string path = Directory::CreateTemporary();
};

/// An empty binary file leaves its tables to their texts.
void HideBinaryFiles() {
    for (const std::string& file : Assets::Get().Files())
        if (Path::FileName(file) == ProtoDataFile::Name)
            Assets::Get().AddFile(file, "");
}

void StartClient(const ConvertOptions& options, const std::string& dataFolder, const Ref<NoLogin>& login) {
    Device::Current().SetDataFolder(dataFolder);
    RegisterEngine();
    RegisterGame();
    Assets::Get().AddFolder(options.content);
    Device::Current().contentFolder = options.content;
    HideBinaryFiles();

    Launch::Get().gameLogin = login;
    Launch::Get().onConfig.Add(login, [language = options.language](Config& config) {
        config.foceUseEngineLog = true;
        if (!language.empty())
            config.language = language;
    });
    StartGame({});
}

void BuildAllRows(TableMgr& tables) {
    // The word filters have emptied their tables.
    tables.WillReLoad(tables.blackStrings);
    tables.WillReLoad(tables.chatBlackStrings);
    tables.LoadTables();
    tables.ProcessAllDatas();
}

/// Every start registers four tables twice.
bool IsTableFault(std::string_view line) {
    return Contains(line, AssertContont::TableError) && !Contains(line, " same table:");
}

} // namespace

bool ConvertTables(const ConvertOptions& options) {
    if (!Directory::Exists(Path::Combine(options.content, TableMgr::publicTablePath())))
        throw Error("there are no tables in " + options.content);

    std::atomic<bool> hasErrors = false;
    const console::Listener listener([&](Severity severity, std::string_view text) {
        if (severity == Severity::Error)
            hasErrors = true;
        if (severity == Severity::Error || IsTableFault(text))
            std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    });
    const ScratchFolder data;
    HeadlessBackend backend(HeadlessBackend::Pace::RealTime);
    Engine engine(backend);
    const auto login = New<NoLogin>();
    StartClient(options, data.path, login);
    while (!login->hasLoaded && !hasErrors) {
        backend.WaitForNextFrame();
        engine.RunFrame();
    }

    // A row that failed would be missing from the file, and no client would ever report it.
    if (!hasErrors)
        BuildAllRows(*TableMgr::singleton());
    const bool written = !hasErrors && TableMgr::singleton()->ConvertTable(options.output);

    engine.Quit();
    engine.RunFrame();
    TaskMgr::JoinDisposed();
    return written;
}

} // namespace game::tool
