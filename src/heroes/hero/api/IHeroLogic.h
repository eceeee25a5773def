#pragma once

#include "base/Event.h"

namespace game::hero {

class HeroSynBaseData;
class IHero;
class IHeroPublic;

/// Flags.
enum class eHeroChangeType { level = 1, star = 2, quality = 4 };

class IHeroPublicLogic {
public:
    virtual ~IHeroPublicLogic() = default;

    Event<eHeroChangeType, const Ref<IHeroPublic>&, const Ref<HeroSynBaseData>&> onHeroChanged;
    Event<int /*template id*/, int /*value*/> OnHeroRelationValueChanged;
};

class IHeroLogic : public IHeroPublicLogic {
public:
    Event<const Ref<IHero>&> AddHeroEvent;
};

} // namespace game::hero
