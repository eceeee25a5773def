/*
 * Declares the divination calls in both directions: the client requests a divination for one hero
 * and gets the pieces as the reply, and the server pushes the remaining counts.
 */
#pragma once

#include "records/divination/DivineData.h"
#include "records/remote/Method.h"

namespace game::divination {

struct IDivineServer {
    // This interface carries a LimitedTo condition as a third argument; the client interface below
    // has none.
    static constexpr RemoteInterface info{"Game.Divine.NetInterfaces.IDivineServer",
                                          "A429251B-4DC3-4EEF-A72D-1CC5CE604AF4",
                                          remote::LimitedTo(SystemOpenTypeID{16})};

    static constexpr Method<Ref<PieceData>(int resID)> DivineForHero{info, 2, "DivineForHero"};

    using Methods = MethodList<DivineForHero>;
};

struct IDivineClient {
    static constexpr RemoteInterface info{"Game.Divine.NetInterfaces.IDivineClient",
                                          "62482446-1DF7-4300-8BCB-E131A61B2F61"};

    // Method numbers count per interface, so this 1 is unrelated to the 2 of DivineForHero.
    static constexpr Method<void(Ref<InitData> data)> SetAllData{info, 1, "SetAllData"};

    using Methods = MethodList<SetAllData>;
};

} // namespace game::divination
