#pragma once

#include "base/Event.h"
#include "base/Guid.h"
#include "heroes/hero/api/IHero.h"

namespace game::factor {

class FactorData;

/// The player's factor boards. The factor's own windows reach it as GetPlayerLogic<IFactorLogic>().
class IFactorLogic {
public:
    virtual ~IFactorLogic() = default;

    /// The hero's board, built at step 0 on first use; null for a hero not owned or a card without a plan.
    virtual Ref<FactorData> GetHeroFactorData(Guid heroGuid) = 0;
    /// What the hero's board adds to it.
    virtual hero::PropertySet GetPros(hero::IHeroPublic& hero) = 0;

    // Requests: each checks the rules first and shows a tip instead of sending.
    virtual void CombinFactor(Guid heroGuid) = 0;
    virtual void FillFactor(Guid heroGuid, int fillFactorIndex) = 0;
    virtual void FastFillFactor(Guid heroGuid) = 0;
    /// True when sent.
    virtual bool SynthetiseFactor(int factor_id) = 0;

    /// A board has moved to its next step.
    Event<const Ref<FactorData>&> FactorModStepChange;
    /// (success, the new step); (false, -1) when the server refused.
    Event<bool, int> CombinFactorEvent;
    Event<> RefreshFactorEvent;
    Event<int> SynthetiseFactorEvent;
    Event<> FillFactorEvent;
};

} // namespace game::factor
