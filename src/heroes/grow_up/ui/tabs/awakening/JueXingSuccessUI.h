#pragma once

#include "heroes/grow_up/api/Windows.h"
#include "ui/windows/View.h"

namespace game {
class IBubbleTip;
class Image;
class UINodeBaseTween;
} // namespace game

namespace game::grow_up {

/// The pop-up after an awakening ("JueXingSuccessUI"): the new quality's badge and glow, the hero's art and the four
/// bonuses from the old quality to the new. It cannot close during its entrance.
class JueXingSuccessUI final : public View {
public:
    static void Describe(Class<JueXingSuccessUI>& c);

    void SetData(const Ref<JueXingSuccessWindowData>& data);
    Task<> RefreshAttr(Ref<hero::IHero> shown, int preQuality);
    void ShowTalk(const Ref<Node>& tween);
    void ShowQualityEffect(int quality);
    /// Ignored during the entrance; then shows the battle-value change and closes.
    void Close() override;

    Ref<Image> HeroQualityImg;
    Ref<Node> AttrTrans;
    Ref<Node> playerRoot;
    Ref<UINodeBaseTween> nodeListTween;
    Ref<UINodeBaseTween> attrTween;
    Ref<Node> playerTalkRoot;

    Ref<Node> qualityEffect;
    int quality = 3;
    Ref<hero::IHero> hero;

private:
    void CreateImp() override;
    void OnUpdate() override;
    Task<> CloseBubbleLater();

    Ref<IBubbleTip> bubble;
};

} // namespace game::grow_up
