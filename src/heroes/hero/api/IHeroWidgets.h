#pragma once

// The hero screens make the widgets that show heroes. They register their factories here once they are in the game,
// and the hero logic hands them on (IHeroLogic::CreateSimpleHeroHeadCard and the rest), so that this folder never
// includes a screen. Until then every factory gives null, or false.

#include "base/List.h"
#include "base/Ref.h"
#include "framework/Singleton.h"
#include "heroes/grow_up/api/IHeroGrowUp.h"
#include "heroes/hero/api/HeroEnum.h"

namespace game {
class Image;
class Node;
class ResourceSet;
} // namespace game

namespace game::hero_widgets {
class IHeroCard;
class ISimpleHeroHeadCard;
} // namespace game::hero_widgets

namespace game::hero {

class IHero;

class IHeroWidgets : public Singleton<IHeroWidgets> {
public:
    /// A head of a template, owned or not; null after an error line when the template has no such widget.
    virtual Ref<hero_widgets::ISimpleHeroHeadCard> CreateSimpleHeroHeadCard(int heroId, const Ref<Node>& parent,
                                                                            const Ref<ResourceSet>& res) = 0;
    virtual Ref<hero_widgets::ISimpleHeroHeadCard>
    CreateSimpleHeroHeadCard(const Ref<IHero>& hero, const Ref<Node>& parent, const Ref<ResourceSet>& res) = 0;
    /// Whether the head of the template was put into the image.
    virtual bool LoadHeroHead(int heroID, const Ref<Image>& headImg) = 0;
    /// The card of an owned hero; null after an error line.
    virtual Ref<hero_widgets::IHeroCard> CreateCard(const Ref<IHero>& hero, const Ref<Node>& parent,
                                                    const Ref<ResourceSet>& res) = 0;
    /// The card of a template that the player lacks; null when the template has no such widget.
    virtual Ref<hero_widgets::IHeroCard> CreateNotOwnHeroCard(const Ref<Node>& parent, const Ref<ResourceSet>& res,
                                                              int heroID) = 0;
    /// Looks at a new hero first, which drops its new mark. Skipped while the grow-up window is not in the game.
    virtual void OpenHeroGrowUp(int heroID, grow_up::HeroGrowUpInfoState state, HeroGrowUpMenuType menuType,
                                const List<int>& heroList) = 0;
};

} // namespace game::hero
