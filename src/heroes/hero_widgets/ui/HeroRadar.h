#pragma once

#include "heroes/hero/api/IHero.h"
#include "heroes/hero_widgets/api/HeroRadar.h"
#include "ui/core/UIItemWidget.h"
#include "ui/loading/IRadarOfHero.h"

namespace game::hero_widgets {

/// The radar of one template with its grades and scores.
class HeroRadar final : public UIItemWidget, public IRadarOfHero {
public:
    static void Describe(Class<HeroRadar>& c);

    /// At the owned hero's quality and star when there is one, else at the template's starting ones.
    void SetRadarValue(const Ref<hero::IHero>& hero, int heroID);
    void SetRadarValueImpl(const hero_ITEM& heroItem, int quality, int star);
    void SetRadarValueMax(const hero_ITEM& heroItem) override;
    void InitLevelIcon(const Ref<Image>& image, double percent);

    List<Ref<Node>> RadarLevelScaleTransList;
    Ref<Node> smallRadar;
    List<Ref<Image>> RadarLevelIcons;
    List<Ref<Label>> RadarLevelText;
    Dict<int, double> RadarValueDic;
};

} // namespace game::hero_widgets
