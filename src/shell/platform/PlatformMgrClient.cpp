#include "shell/platform/PlatformMgrClient.h"

#include "engine/scene/Engine.h"
#include "framework/log/MyLog.h"
#include "shell/helpers/ids/PlayerUtils.h"
#include "shell/main/GameMain.h"
#include "shell/platform/PlatformTemplateMgr.h"
#include "shell/platform/sdk/PlatformLogin.h"
#include "shell/player/Player.h"
#include "tables/CellLists.h"
#include "tables/TableMgr.h"

namespace game {

namespace {

/// A channel stays initialised through a relogin, so this is a service of the engine.
struct ChannelState final : Object {
    bool isInit = false;
};

Ref<Platform_TableItem> RowOf(int platid) {
    const Ref<Platform_TableItem> row = TableMgr::singleton()->platform->GetItemByID(platid);
    if (!row)
        MyLog::LogError("Error:GetPlatformbyId==null,id={0}", platid);
    return row;
}

Ref<PlatformSDK> CreateSDKPublic(const Ref<Platform_TableItem>& platTable) {
    if (!platTable) {
        MyLog::LogError("init Platform Error! not find platform platTable == null");
        return nullptr;
    }
    const std::optional<PlatformModels> data = PlatformTemplateMgr::singleton()->GetPlatFormData(platTable->plat_type);
    if (!data || !data->plat) {
        MyLog::LogError("Platform Error! not find platform with type {0}", platTable->plat_type);
        return nullptr;
    }
    data->plat->platform = platTable;
    data->plat->SetPlatData(*data);
    return data->plat;
}

} // namespace

void PlatformMgrClient::Create(int plat_id) {
    row = TableMgr::singleton()->platform->GetItemByID(plat_id);
    if (!row)
        return MyLog::LogError("{0}:TableMgr-platform item {1} is null", ToString(), plat_id);
    onInitCallback.Raise(CreateSDK(row));
}

Ref<PlatformSDK> PlatformMgrClient::CreateSDK(const Ref<Platform_TableItem>& platTable) {
    return curSDK = CreateSDKPublic(platTable);
}

Ref<PlatformSDK> PlatformMgrClient::GetPlatformbyId(int platid) {
    const Ref<Platform_TableItem> platTable = RowOf(platid);
    return curSDK = platTable ? CreateSDKPublic(platTable) : nullptr;
}

bool PlatformMgrClient::HasPlatformLogic(int platid, PlatformLogicEnum logicEnum) {
    const Ref<Platform_TableItem> platTable = RowOf(platid);
    return platTable && CommonUtils::SplitArrayInt(platTable->logic).Contains(static_cast<int>(logicEnum));
}

void PlatformMgrClient::Inti(bool isOpenLoginWay) {
    bool& isInit = Engine::Service<ChannelState>().isInit;
    if (!GameMain::singleton())
        MyLog::LogError("platformmgr init GameMain.singleton == null ,{0}", isInit);
    else if (std::exchange(isInit, true))
        curSDK->SdkLogin();
    else
        curSDK->SdkInit(row, isOpenLoginWay);
}

void PlatformMgrClient::Login() {
    curSDK->SdkLogin();
}

void PlatformMgrClient::Logout() {
    curSDK->LoginModel()->Logout();
}

std::string PlatformMgrClient::GetLocalSaveName(std::string_view key) const {
    const Ref<PlatformLogin> model = curSDK ? curSDK->LoginModel() : nullptr;
    return (model ? model->loginParams.Get(PlatformLogin::AccountParam) : "") + std::string(key);
}

PlatformRole PlatformMgrClient::GetPlatformRole() const {
    const Ref<Player> me = Player::Me();
    const Ref<PlayerInfo> info = me ? me->baseInfo() : nullptr;
    if (!info)
        return {};
    return {.uId = curSDK->GetOriginalAccount(info->account),
            .roleId = PlayerUtils::GetRoleId(*info),
            .roleName = info->name,
            .roleLevel = ToText(info->level),
            .serverCode = ToText(info->app_id),
            .serverName = ToText(info->app_id)};
}

} // namespace game
