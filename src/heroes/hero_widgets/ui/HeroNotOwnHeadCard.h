#pragma once

#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "ui/core/UIItemWidget.h"

namespace game::hero_widgets {

/// The head of a template from the tables alone: name, head and quality frame.
class HeroNotOwnHeadCard final : public UIItemWidget, public IHeroNotOwnHeadCard {
public:
    static void Describe(Class<HeroNotOwnHeadCard>& c);

    /// A template without a hero row gets its name and keeps its head and frame.
    void SetData(int cardID);
    void SetGray(bool isGray);
    /// Wired to the card's button.
    void OnClick();

    Ref<Image> HeadImg;
    Ref<Image> HeadQuality;
    Ref<Label> Name;
};

} // namespace game::hero_widgets
