#pragma once

#include "base/Task.h"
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
    Ref<IHeroCard> CreateCard(const Ref<hero::IHero>& hero, const Ref<Node>& parent,
                              const Ref<ResourceSet>& res) override;
    Ref<IHeroCard> CreateNotOwnHeroCard(const Ref<Node>& parent, const Ref<ResourceSet>& res, int heroID) override;
    void OpenHeroGrowUp(int heroID, grow_up::HeroGrowUpInfoState state, hero::HeroGrowUpMenuType menuType,
                        const List<int>& heroList) override;

private:
    Task<> OpenHeroGrowUpAsync(int heroID, grow_up::HeroGrowUpInfoState state, hero::HeroGrowUpMenuType menuType,
                               List<int> heroList);
};

} // namespace game::hero_widgets
