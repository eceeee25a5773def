#pragma once

#include "heroes/grow_up/api/Windows.h"
#include "heroes/grow_up/ui/tabs/GrowSuccessUI.h"

namespace game {
class Image;
}

namespace game::grow_up {

/// The pop-up after an awakening ("JueXingSuccessUI"): the new quality's badge and glow, the hero's art and the four
/// bonuses from the old quality to the new. It cannot close during its entrance.
class JueXingSuccessUI final : public GrowSuccessUI {
public:
    static void Describe(Class<JueXingSuccessUI>& c);

    void SetData(const Ref<JueXingSuccessWindowData>& data);
    Task<> RefreshAttr(Ref<hero::IHero> shown, int preQuality);
    void ShowQualityEffect(int quality);

    Ref<Image> HeroQualityImg;

    Ref<Node> qualityEffect;
    int quality = 3;

private:
    void CreateImp() override;
    void OnUpdate() override;
};

} // namespace game::grow_up
