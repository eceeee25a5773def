#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "records/common/AsyncValue.h"
#include "records/common/PointType.h"
#include "records/common/StatisticsTrackEvent.h"
#include "records/player/Enums.h"
#include "records/player/PlayerInfo.h"
#include "records/remote/Method.h"

#include <string>

namespace game {

struct IPlayerClientNet {
    static constexpr RemoteInterface info{"Game.NetInterfaces.IPlayerClientNet",
                                          "8EE23B01-9AF7-468A-BA4C-84FDFE78D6C2"};

    static constexpr Method<void(int period_id, int call_times)> PeriodStart{info, 1, "PeriodStart"};
    static constexpr Method<void(int period_id)> PeriodEnd{info, 2, "PeriodEnd"};

    using Methods = MethodList<PeriodStart, PeriodEnd>;
};

struct IPublicClient {
    static constexpr RemoteInterface info{"Game.NetInterfaces.IPublicClient", "58EB1F62-64E9-40B6-9EA0-53C63D550F2C"};

    static constexpr Method<void(int msgid, List<std::string> pars)> ShowTipMsg{info, 1, "ShowTipMsg"};
    /// Shows the text `v` itself rather than a row of the message table.
    static constexpr Method<void(std::string v, List<std::string> pars)> ShowTipValueMsg{info, 2, "ShowTipValueMsg"};
    /// `c` is the count of the red dot.
    static constexpr Method<void(RedPointEnum::PointType v, int c)> RedPointData{info, 3, "RedPointData"};
    static constexpr Method<void(int msgid, List<std::string> pars)> ShowSmallTipMsg{info, 4, "ShowSmallTipMsg"};
    static constexpr Method<void(StatisticsTrackEvent evt)> SendTrackEvent{info, 5, "SendTrackEvent"};

    using Methods = MethodList<ShowTipMsg, ShowTipValueMsg, RedPointData, ShowSmallTipMsg, SendTrackEvent>;
};

/// Calls to another player's game server, forwarded by the gate.
struct IGameServerForPublic {
    static constexpr RemoteInterface info{"Game.NetInterfaces.IGameServerForPublic",
                                          "E2AE1A75-7DF9-46EC-89D6-7FEEA50919BF", remote::Forwardable};

    static constexpr Method<Task<PlayerInfoState>(Guid guid)> FindOrLoadPlayerState{info, 0, "FindOrLoadPlayerState"};
    static constexpr Method<Task<Ref<PlayerInfo>>(Guid guid)> FindOrLoadPlayer{info, 1, "FindOrLoadPlayer"};

    using Methods = MethodList<FindOrLoadPlayerState, FindOrLoadPlayer>;
};

/// Calls to another player's game server, forwarded by the gate.
struct IGameWrapperForPublic {
    static constexpr RemoteInterface info{"Game.NetInterfaces.IGameWrapperForPublic",
                                          "CEC88258-2653-4D7B-8B43-6A753A60126E"};

    static constexpr Method<Task<Ref<PlayerUserDetail>>(Guid guid)> FindOrLoadPlayerUserDetail{
        info, 0, "FindOrLoadPlayerUserDetail", remote::Forwardable};

    using Methods = MethodList<FindOrLoadPlayerUserDetail>;
};

/// Between server applications only.
struct IAsycnPlayerStateClient {
    static constexpr RemoteInterface info{"Game.NetInterfaces.IAsycnPlayerStateClient",
                                          "2F4C996D-17B6-47F1-807A-CBCC65DA3F7A"};

    static constexpr Method<void(Guid plyGuid, eAsyncPlayerStateType type, Ref<AsyncValueBase> changeV)> ChangeState{
        info, 0, "ChangeState", remote::Untraced};

    using Methods = MethodList<ChangeState>;
};

/// Test calls to another server application.
struct IWorldFromClient {
    static constexpr RemoteInterface info{"Game.NetInterfaces.IWorldFromClient",
                                          "4E279ED0-4385-4F2A-B7C8-4952758ADE96"};

    static constexpr Method<int(int a, int b)> TestAdd{info, 100, "TestAdd", remote::Forwardable};
    static constexpr Method<void()> TessVoid{info, 101, "TessVoid", remote::Forwardable};
    static constexpr Method<Task<int>()> TestAsyncR{info, 103, "TestAsyncR", remote::Forwardable};
    static constexpr Method<Task<>()> TestAsync{info, 104, "TestAsync", remote::Forwardable};

    using Methods = MethodList<TestAdd, TessVoid, TestAsyncR, TestAsync>;
};

} // namespace game
