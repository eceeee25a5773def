#pragma once

#include "heroes/hero/api/IHero.h"
#include "heroes/hero_widgets/api/ISimpleHeroHeadCard.h"
#include "tables/rows/heroes/hero_ITEM.h"
#include "ui/core/UIItemWidget.h"

namespace game::hero_widgets {

/// The frame shows the owned hero's quality, or the template's starting one when the hero is not owned.
class SimpleHeroHeadCard final : public UIItemWidget, public ISimpleHeroHeadCard {
public:
    static void Describe(Class<SimpleHeroHeadCard>& c);

    void SetData(int heroID) override;
    void SetData(const Ref<hero::IHero>& hero);
    void ShowSpIcon(bool show) override;
    void ShowCloseIcon(bool show) override;

    int heroQuality() const;

    Ref<Image> headIcon;
    Ref<Image> heroQualityIcon;
    Ref<Node> spIcon;
    Ref<Node> closeIcon;

private:
    void Show();

    Ref<hero::IHero> hero;
    Ref<hero_ITEM> heroItem;
};

} // namespace game::hero_widgets
