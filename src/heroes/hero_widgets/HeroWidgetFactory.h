#pragma once

#include "heroes/hero/api/IHeroWidgets.h"

namespace game::hero_widgets {

/// Makes the hero widgets from their templates, through the caller's resource set.
class HeroWidgetFactory final : public hero::IHeroWidgets {
public:
    Ref<ISimpleHeroHeadCard> CreateSimpleHeroHeadCard(int heroId, const Ref<Node>& parent,
                                                      const Ref<ResourceSet>& res) override;
    Ref<ISimpleHeroHeadCard> CreateSimpleHeroHeadCard(const Ref<hero::IHero>& hero, const Ref<Node>& parent,
                                                      const Ref<ResourceSet>& res) override;
    bool LoadHeroHead(int heroID, const Ref<Image>& headImg) override;
};

} // namespace game::hero_widgets
