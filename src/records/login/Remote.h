#pragma once

#include "base/DateTime.h"
#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "records/common/LogLevel.h"
#include "records/login/Account.h"
#include "records/login/DevicesData.h"
#include "records/login/Enums.h"
#include "records/login/VersionCheck.h"
#include "records/login/VersionUpdate.h"
#include "records/player/PlayerAsyncData.h"
#include "records/player/PlayerInfo.h"
#include "records/remote/Method.h"

#include <string>

namespace game {

class MessageCall;

/// Calls to the gate, the server that the client connects to.
struct IGateServer {
    static constexpr RemoteInterface info{"Game.NetInterfaces.IGateServer", "33EAA5A5-B785-4311-ADA8-625BC91827F5"};

    static constexpr Method<void(LogLevel logLevel, std::string test1)> ClientLog{info, 0, "ClientLog",
                                                                                  remote::Untraced};
    /// `values` holds "platID", "account", "login_token", "login_id" and, once a player exists, "guid".
    static constexpr Method<void(bool bFirstLogin, Ref<DevicesData> device, Dict<std::string, std::string> values)>
        Verify{info, 1, "Verify"};
    /// Carries a call to another server application. The net layer, which knows messages, adds it to the catalogue.
    static constexpr Method<void(int server_app_id, Ref<MessageCall> call)> SendToServer{info, 2, "SendToServer"};
    /// Sent once every pending call has been sent again.
    static constexpr Method<void()> SuccessHandshake{info, 5, "SuccessHandshake"};
    static constexpr Method<void(Ref<GameToGetVersion> data)> CheckGameVersion{info, 6, "CheckGameVersion"};
    static constexpr Method<void(Ref<GameToGetVersion_V1> data)> CheckGameVersion_V1{info, 7, "CheckGameVersion"};

    using Methods = MethodList<ClientLog, Verify, SuccessHandshake, CheckGameVersion, CheckGameVersion_V1>;
};

/// Pushes from the gate.
struct IGateClient {
    static constexpr RemoteInterface info{"Game.NetInterfaces.IGateClient", "0455EFA4-AC12-4EDE-84F4-409192F5C3B6"};

    /// The answer to Verify, with the players of the account.
    static constexpr Method<void(eVerifyResult verifyResult, List<Ref<PlayerInfo>> plyInfos)> VerifyCallBack{
        info, 0, "VerifyCallBack"};
    static constexpr Method<void()> SuccessHandshake{info, 2, "SuccessHandshake"};
    static constexpr Method<void(Ref<GetVersionData> ret)> GetGameVersionCheckResult{info, 3,
                                                                                     "GetGameVersionCheckResult"};
    static constexpr Method<void(Ref<PlatformDatas> ret)> GameVersionUpdate{info, 4, "GameVersionUpdate"};
    static constexpr Method<void(std::string url)> UpdateWebResourceRoot{info, 5, "UpdateWebResourceRoot"};
    static constexpr Method<void(Ref<ResDatas> ret)> GameVersionUpdateByRes{info, 6, "GameVersionUpdate"};

    using Methods = MethodList<VerifyCallBack, SuccessHandshake, GetGameVersionCheckResult, GameVersionUpdate,
                               UpdateWebResourceRoot, GameVersionUpdateByRes>;
};

/// Calls to the account server.
struct IAccountServer {
    static constexpr RemoteInterface info{"Game.NetInterfaces.IAccountServer", "4627F49F-2B16-4087-AB1D-209BAE7D4407"};

    static constexpr Method<List<Ref<PlayerInfo>>()> GetPlayers{info, 0, "GetPlayers"};
    static constexpr Method<void(Guid plyGuid)> SelectPlayer{info, 1, "SelectPlayer"};
    static constexpr Method<Task<Ref<CreatePlayerResult>>(std::string name, int display_id, int iconId,
                                                          Dict<std::string, std::string> values)>
        CreatePlayer{info, 2, "CreatePlayer"};

    using Methods = MethodList<GetPlayers, SelectPlayer, CreatePlayer>;
};

/// Pushes from the account server.
struct IAccountClient {
    static constexpr RemoteInterface info{"Game.NetInterfaces.IAccountClient", "59D76784-7BAC-4E88-A82F-0B4A49CD99E3"};

    static constexpr Method<void(Ref<PlayerAsyncData> data)> SelectPlayerStart{info, 3, "SelectPlayerStart"};
    /// All data of the player has been sent.
    static constexpr Method<void()> SelectPlayerEnd{info, 4, "SelectPlayerEnd"};

    using Methods = MethodList<SelectPlayerStart, SelectPlayerEnd>;
};

/// Pushes that concern the connection rather than the player.
struct IClientNetObject {
    static constexpr RemoteInterface info{"Game.NetInterfaces.IClientNetObject",
                                          "77191C46-9F78-48C6-8F35-039ADE1062D4"};

    static constexpr Method<void(DateTime sysTime)> SysTime{info, 6, "SysTime"};
    /// The server ends the login. Without `showMsg` the client logs in again at once.
    static constexpr Method<void(std::string message, bool showMsg)> Tickout{info, 8, "Tickout"};
    static constexpr Method<void(std::string message, bool showMsg, int msgId)> TickoutWithMsgId{info, 9, "Tickout"};
    static constexpr Method<void(std::string exeVersion, std::string resVersion)> NotifyVersion{info, 11,
                                                                                                "NotifyVersion"};
    /// The client closes the connection and does not reconnect.
    static constexpr Method<void()> ServerBusy{info, 13, "ServerBusy"};
    static constexpr Method<void(int time)> DisableLogin{info, 14, "DisableLogin"};
    static constexpr Method<void(std::string str)> Test{info, 100, "Test"};

    using Methods = MethodList<SysTime, Tickout, TickoutWithMsgId, NotifyVersion, ServerBusy, DisableLogin, Test>;
};

} // namespace game
