/*
 * Declares the battle calls as three interfaces, each with its own identity and method numbers.
 * Test battles take their setup in a BattleRaidData and come back as a PlaceFightData, the record
 * that IClientBattlePlayerPlaceNet also carries.
 */
#pragma once

#include "base/Guid.h"
#include "records/battle/Enums.h"
#include "records/battle/record/BattleSetup.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/remote/Method.h"

#include <string>

namespace game::battle {

struct IBattleServerNet {
    static constexpr RemoteInterface info{"Game.Battles.IBattleServerNet", "58518831-42B3-49EE-9FE3-75A38BC9AF6A"};

    /// Has the server compute a test battle.
    static constexpr Method<Task<Ref<PlaceFightData>>(Ref<BattleRaidData> data, bool noDie)> InTestRaid{info, 1,
                                                                                                        "InTestRaid"};
    // The parameter type needs its `battle::` prefix because the constant has the same name as the
    // enum, and inside the struct that name refers to the member.
    static constexpr Method<void(battle::FightResult data)> FightResult{info, 2, "FightResult"};

    using Methods = MethodList<InTestRaid, FightResult>;
};

/// Neither sent nor received by this client.
struct IClientBattlePlayerPlaceNet {
    static constexpr RemoteInterface info{"Game.NetInterfaces.IClientBattlePlayerPlaceNet",
                                          "ED692AA3-E7CC-4A9B-9AFB-92FC9F82923D"};

    // Qualified for the same reason as in IBattleServerNet::FightResult: the constant hides the
    // record's name.
    static constexpr Method<void(Ref<battle::PlaceFightData> data)> PlaceFightData{info, 0, "PlaceFightData"};

    using Methods = MethodList<PlaceFightData>;
};

/// Neither sent nor received by this client.
struct IGameBattleClientNet {
    static constexpr RemoteInterface info{"Game.NetInterfaces.IGameBattleClientNet",
                                          "5D24D8EE-A905-4995-B3A0-8F86057A179A"};

    // The argument order is part of the signature: address, port, scene, then flag.
    static constexpr Method<void(std::string ip, int port, Guid sceneGuid, int check_flag)> EnterBattleScene{
        info, 1, "EnterBattleScene"};

    using Methods = MethodList<EnterBattleScene>;
};

} // namespace game::battle
