#pragma once

#include "heroes/hero_widgets/api/IHeroStarGroup.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class UIEffect;
}

namespace game::hero_widgets {

/// The template gives the slots in display order; each gets its shimmer when the row is made.
class HeroStarGroup final : public UIItemWidget, public IHeroStarGroup {
public:
    static void Describe(Class<HeroStarGroup>& c);

    void SetData(int totalStar) override;
    void SetEffectDepth(int depth) override;

    List<Ref<Image>> starImgs;
    List<Ref<UIEffect>> starEffectObjs;
    std::string StarUnActiveImgName = "herostar0";

private:
    void OnCreate() override;
};

} // namespace game::hero_widgets
