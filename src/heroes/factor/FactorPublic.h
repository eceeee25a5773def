#pragma once

// The factor rules that client and server share: building a board, whether a slot can be filled, whether a factor
// can be synthesised from the bag, whether a step can be combined, and what a board adds to its hero.

#include "base/Guid.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "heroes/factor/Tables.h"
#include "heroes/hero/api/IHero.h"
#include "records/factor/FactorData.h"

namespace game::factor {

struct FactorPublic {
    /// A new board for the card, at step 0 with zero slots; null without a plan.
    static Ref<FactorData> BuildFactorData(int _cardId);
    /// Every slot of the current step is filled.
    static bool CanCombinFactor(const Ref<FactorData>& factorData);
    /// The factor that may go into the slot, or -1. With `isFilterLevel_Limit` the factors' level limits are ignored;
    /// with `isCanBuild` a factor that can be synthesised counts as held.
    static int CheckCanFillFactor(bool isFilterLevel_Limit, Guid playerGuid, Guid guid, const Ref<hero::DBHero>& dbHero,
                                  const Ref<FactorData>& factorData, int fillFactorIndex,
                                  backpack::IBackPackPublicLogic* backPackLogic, bool isCanBuild);
    /// Some empty slot of the current step can be filled from the bag or a synthesis.
    static bool CheckCanFillOrBuildFactor(bool isFilterLevel_Limit, hero::IHeroPublic* hero, Guid playerGuid,
                                          backpack::IBackPackPublicLogic* backPackLogic,
                                          const Ref<FactorData>& factorData);
    /// Whether the bag holds the factor's recipe, with the factors that it builds on the way (api/FactorRules.h).
    static bool CanBuildFactor(backpack::IBackPackPublicLogic* backPackLogic, int factor_id);
    static hero::PropertySet GetFactorPros(int factor_id, hero::PropertySet* factorPros = nullptr);
    static hero::PropertySet& GetHeroFactorPros(int heroId, const Ref<FactorData>& factorData,
                                                hero::PropertySet& factorPros);
    /// The factor's rank; 0 for an unknown factor.
    static int GetFactorLevel(int factor_id);
};

} // namespace game::factor
