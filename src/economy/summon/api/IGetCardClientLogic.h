#pragma once

#include "base/Event.h"
#include "base/Guid.h"
#include "base/Ref.h"
#include "records/summon/GetCardData.h"

namespace game::summon {

constexpr Guid GetCardLogicId{"138B53FF-FA17-43C0-BC61-509B5D924F33"};

/// What other features ask of summoning.
class IGetCardClientLogic {
public:
    virtual ~IGetCardClientLogic() = default;

    /// Whether the summon effects show: the dark transition before a hero's message, and the console's roots.
    virtual void SetGetCardEffectUIVisible(bool b) = 0;
    virtual bool GetCardEffectUIVisible() const = 0;

    /// (banner, position) after every pushed draw.
    Event<const Ref<GetCardDataItem>&, int> GetCardDataEvent;
};

} // namespace game::summon
