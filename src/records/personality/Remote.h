/*
 * Declares the personality calls: upgrading, equipping and unlocking on the server side, and one
 * forced unlock pushed to the client. The server interface is limited to the Personality system,
 * while the client interface has no such limit.
 */
#pragma once

#include "base/List.h"
#include "records/remote/Method.h"

namespace game::personality {

struct IGodGridServer {
    static constexpr RemoteInterface info{"Game.GodGrid.NetInterfaces.IGodGridServer",
                                          "2DAB74D1-8466-49E4-818D-5D08670D700C",
                                          remote::LimitedTo(SystemOpenTypeID::Personality)};

    static constexpr Method<bool(int personalityID)> UpgradePersonality{info, 0, "UpgradePersonality"};
    // All three arguments are int, so their order matters: (5, 2, 31) puts personality 31 at
    // position 2 of hero 5.
    static constexpr Method<bool(int heroId, int pos, int personalityID)> EquipPersonality{info, 10,
                                                                                           "EquipPersonality"};
    // Takes no personality id, because the hero and the position already name the slot to empty.
    static constexpr Method<bool(int heroId, int pos)> UnEquipPersonality{info, 11, "UnEquipPersonality"};
    static constexpr Method<bool(int personalityID)> UnLockPersonality{info, 12, "UnLockPersonality"};
    // Has the same signature as UnLockPersonality, so just the number and the name tell the two
    // calls apart.
    static constexpr Method<bool(int personalityID)> QuickUnLockPersonality{info, 13, "QuickUnLockPersonality"};
    /// Unlocks the personalities whose condition is met, and gives their ids.
    static constexpr Method<Task<List<int>>()> CheckStatisticsUnlockPersonality{info, 14,
                                                                                "CheckStatisticsUnlockPersonality"};

    using Methods = MethodList<UpgradePersonality, EquipPersonality, UnEquipPersonality, UnLockPersonality,
                               QuickUnLockPersonality, CheckStatisticsUnlockPersonality>;
};

struct IGodGridClient {
    static constexpr RemoteInterface info{"Game.GodGrid.NetInterfaces.IGodGridClient",
                                          "50F8C2F4-5C38-4520-92AD-B55D7494B849"};

    static constexpr Method<void(int personalityID)> ForceUnlockPersonality{info, 1, "ForceUnlockPersonality"};

    using Methods = MethodList<ForceUnlockPersonality>;
};

} // namespace game::personality
