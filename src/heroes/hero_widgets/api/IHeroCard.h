#pragma once

// The card of one hero, as hero lists, team editors and pickers show it: "UI/Hero/HeroCard" for an owned hero,
// "UI/Hero/HeroCardUI_NotOwn" for one the player lacks. Cards come from the hero logic:
//
//     const Ref<IHeroCard> card = hero->CreateCard(grid, resources());
//     card->onClick.Add(this, [this](const Ref<IHeroCard>& tapped) { Pick(tapped->Hero()); });
//
// A tap opens the hero's grow-up window unless SetClickToGrow(false); an owned card then raises no onClick.

#include "base/Event.h"
#include "base/List.h"
#include "heroes/hero/api/HeroEnum.h"

namespace game {
class Node;
}

namespace game::hero {
class IHero;
}

namespace game::hero_widgets {

class IHeroCard {
public:
    virtual ~IHeroCard() = default;

    /// The fragment display of the decompose mode.
    virtual void ShowPiece() = 0;
    virtual void HidePiece() = 0;
    virtual Ref<hero::IHero> Hero() const = 0;
    virtual void PlayAnim(int index) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void OpenButton() = 0;
    virtual void CloseButton() = 0;
    virtual void ShowRedPoint() = 0;
    virtual void HideRedPoint() = 0;
    virtual Ref<Node> MyTransform() const = 0;
    virtual void SetClickToGrow(bool bGotoGrow) = 0;
    /// The list holds the template ids that the window pages through; it may be empty.
    virtual void ShowHeroGrowUp(hero::HeroGrowUpMenuType menuType, const List<int>& heroList) = 0;
    virtual void SetGray(bool isGray) = 0;

    Event<const Ref<IHeroCard>&> onClick;
};

} // namespace game::hero_widgets
