/*
 * Describes the server calls on factors, limited to the Factor system, and a client interface
 * without calls. The calls that name a hero answer with a FactorDataResult, which holds both the
 * success flag and the hero's factors.
 */
#pragma once

#include "base/Guid.h"
#include "records/factor/FactorData.h"
#include "records/remote/Method.h"

namespace game::factor {

struct IFactorServer {
    static constexpr RemoteInterface info{"Game.Factor.NetInterfaces.IFactorServer",
                                          "482CA0A4-A1A2-4CB0-B6EE-E9F2323AD7AB",
                                          remote::LimitedTo(SystemOpenTypeID::Factor)};

    static constexpr Method<Ref<FactorDataResult>(Guid heroGuid)> CombinFactor{info, 1, "CombinFactor"};
    // Fills the one slot that fillFactorIndex names, where FastFillFactor needs no index.
    static constexpr Method<Ref<FactorDataResult>(Guid heroGuid, int fillFactorIndex)> FillFactor{info, 2,
                                                                                                  "FillFactor"};
    /// Fills every slot.
    static constexpr Method<Ref<FactorDataResult>(Guid heroGuid)> FastFillFactor{info, 3, "FastFillFactor"};
    // Names a factor and no hero, so the answer is a bare bool without a FactorData.
    static constexpr Method<bool(int factor_id)> SynthetiseFactor{info, 4, "SynthetiseFactor"};

    using Methods = MethodList<CombinFactor, FillFactor, FastFillFactor, SynthetiseFactor>;
};

struct IFactorClient {
    static constexpr RemoteInterface info{"Game.Factor.NetInterfaces.IFactorClient",
                                          "41E70F4C-ED03-43F4-8FE9-694F006719DD"};
};

} // namespace game::factor
