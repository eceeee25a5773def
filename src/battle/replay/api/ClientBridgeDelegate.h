#pragma once

// The static bridges through which the main-line and dungeon screens and the idle show fights reach each other. Each
// slot is empty until its setter fills it, and its setter empties it again.

#include "base/Callback.h"
#include "base/List.h"
#include "engine/math/Vector.h"

namespace game::replay {

struct ClientBridgeDelegate {
    /// Set by the main-line screen when its idle fight has loaded; called with every hero fighter's id when the show
    /// monster falls.
    static inline Action<int> DoShowReward;
    /// Set by the idle main-line fight to its re-initialisation (hero template ids, stage id).
    static inline Action<const List<int>&, int> OnHookMsg;
    /// Set by the idle main-line fight to its removal; called by the screens before they leave.
    static inline Action<> DestoryOnHook;
    /// Set by the main-line screen to its show-scene operation; called when the idle fight places its first monster.
    static inline Action<> InSuc;

    /// For a relogin.
    static void Clear() {
        DoShowReward = nullptr;
        OnHookMsg = nullptr;
        DestoryOnHook = nullptr;
        InSuc = nullptr;
    }
};

/// Those of the rift seat fight.
struct SKLXClientBridgeDelegate {
    static inline Action<int, const List<int>&, const List<int>&, const List<Vector3>&, const List<int>&,
                         const List<Vector3>&>
        InitData;
    static inline Action<> DestoryOnHook;

    static void Clear() {
        InitData = nullptr;
        DestoryOnHook = nullptr;
    }
};

} // namespace game::replay
