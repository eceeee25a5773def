#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::growth_fund {

/// The saved state of the growth fund.
class GrowFundPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<GrowFundPublicDatas>& c);

    List<int> AlreadyFetchFundReward;
};

} // namespace game::growth_fund
