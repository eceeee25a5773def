#include "social/game_wrapper/GameWrapperClientLogic.h"

#include "base/Error.h"
#include "base/File.h"
#include "base/Text.h"
#include "engine/device/Device.h"
#include "framework/log/Logger.h"
#include "net/transport/ChannelSink.h"
#include "records/profile/Remote.h"
#include "social/game_wrapper/api/Windows.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::game_wrapper {
namespace {

constexpr int RefusedCommand = 1402;

/// What the upload may carry, leaving room for the frame's header and the record's own bytes.
constexpr int64_t UploadBudget = ChannelSink::MaxBodyLength - (1 << 20);

List<Ref<ClientLogData>> ReadLogFolder() {
    Logger::FlushAll();
    const std::string folder = Device::Current().dataFolder() + "/log/";
    // Without the folder the pass stops, and the push's dispatch writes why: an empty list would read as a run that
    // logged nothing.
    if (!Directory::Exists(folder))
        Throw(ErrorKind::Io, "cannot list \"" + folder + "\": there is no such folder");
    List<Ref<ClientLogData>> logs;
    for (const std::string& name : Directory::Files(folder)) {
        const auto log = New<ClientLogData>();
        log->fileName = Path::FileName(name);
        log->content = File::ReadText(folder + name);
        logs.Add(log);
    }
    return logs;
}

int64_t SizeOf(const ClientLogData& log) {
    return static_cast<int64_t>(log.fileName.str().size() + log.content.str().size());
}

/// Leaves out whole files, the oldest first (the names begin with their date), until the rest fits in one frame.
void FitIntoOneFrame(List<Ref<ClientLogData>>& logs, const PlayerLogicPublic& logic) {
    int64_t total = 0;
    for (const Ref<ClientLogData>& log : logs)
        total += SizeOf(*log);
    List<std::string> left;
    while (total > UploadBudget && !logs.IsEmpty()) {
        total -= SizeOf(*logs[0]);
        left.Add(logs[0]->fileName.str());
        logs.RemoveAt(0);
    }
    if (!left.IsEmpty())
        logic.LogWarning("the log upload leaves out, to fit in one frame: {0}", Join(", ", left));
}

} // namespace

void GameWrapperClientLogic::ProcessPermissionChange(PlayerPermissonEnum permission) {
    if (!hasLogined)
        return;
    const Ref<UIMgr> ui = UIMgr::singleton();
    const bool open = ui->FindLive(CheatUIName) != nullptr;
    if (permission == PlayerPermissonEnum::GM && !open)
        ui->OpenAsync(CheatUIName);
    else if (permission == PlayerPermissonEnum::Common && open)
        ui->Close(CheatUIName);
}

void GameWrapperClientLogic::CheckGM(const std::string& cmd, const std::string& param) {
    SendR(profile::IGameWrapperServer::CheatGM, cmd, param).SetCallback([](bool answered, bool accepted) {
        if (answered && !accepted)
            ShowTip(RefusedCommand);
    });
}

void GameWrapperClientLogic::GetClientLog() {
    List<Ref<ClientLogData>> logs = ReadLogFolder();
    FitIntoOneFrame(logs, *this);
    SendR(profile::IGameWrapperServer::SendClientLog, logs);
}

} // namespace game::game_wrapper
