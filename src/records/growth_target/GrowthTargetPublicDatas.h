#pragma once

#include "base/Dict.h"
#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::growth_target {

/// The saved state of the growth targets.
class GrowthTargetPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<GrowthTargetPublicDatas>& c);

    Dict<int, bool> fatchRewardDic;
    Dict<int, bool> enterPageDic;
};

} // namespace game::growth_target
