#pragma once

#include "ui/windows/CellTipView.h"

namespace game {
class Canvas;
}

namespace game::hero_widgets {

class IHeroHeadCard;

/// A hero's name and tip text beside its head or reward card; it opens to the left at the right edge and upward at the
/// bottom edge.
class HeroGridTip final : public CellTipView {
public:
    static constexpr const char* UIName = "HeroGridTip";

    static void Describe(Class<HeroGridTip>& c);

    /// Nothing for a card that is neither a head card nor a reward card, or for a hero without texts.
    void SetData(const Ref<IHeroHeadCard>& card);
    void SetData(int heroId, const Ref<Node>& target, const Ref<Canvas>& canvas);

    Ref<Label> itemName;
};

} // namespace game::hero_widgets
