#pragma once

// The grid of hero cards ("UI/Hero/HeroCardListUI") that other windows embed in their template. A window finds it
// below its own node and drives it through this interface:
//
//     const Ref<IHeroCardList> list = node()->GetBelow<IHeroCardList>(Search::All);
//     list->SetGrayFunc([](int heroID) { return heroID == 1003; });
//     list->MyHeroClicked().Add(this, [this](const Ref<IHeroCard>& card) { Pick(card); });

#include "base/Event.h"
#include "base/Ref.h"

#include <functional>

namespace game::hero_widgets {
class IHeroCard;
}

namespace game::hero_list {

class IHeroCardList {
public:
    virtual ~IHeroCardList() = default;

    /// True greys the card of that template; set it before the list starts.
    virtual void SetGrayFunc(std::function<bool(int heroID)> isGray) = 0;
    /// A tap on the card of an owned hero, and on one the player lacks.
    virtual Event<const Ref<hero_widgets::IHeroCard>&>& MyHeroClicked() = 0;
    virtual Event<const Ref<hero_widgets::IHeroCard>&>& NotOwnHeroClicked() = 0;
    /// The owned card of the template, else its not-owned card, else null.
    virtual Ref<hero_widgets::IHeroCard> FindHeroCard(int resID) const = 0;
};

} // namespace game::hero_list
