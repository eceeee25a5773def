#pragma once

#include "heroes/hero/api/IHero.h"
#include "heroes/hero_widgets/api/HeroCardKinds.h"
#include "heroes/hero_widgets/api/IHeroCard.h"
#include "ui/core/UIItemWidget.h"
#include "ui/touch/Drag.h"

namespace game {
class Camera;
class EffectInRect;
class RawImage;
class RedPointParentID;
class UIEffect;
} // namespace game

namespace game::hero_widgets {

class HeroStarGroup;

/// The card of an owned hero; drag-and-drop screens may pick it up. While the hero is new the card shows the mark and
/// its shine. Each fill with a new hero adds a handler of the mark's removal, which the removal of that hero's mark or
/// HideNew lets go of, one a call.
class HeroCardUI final : public UIItemWidget, public IHeroCard, public IOwnedHeroCard, public IDragItem {
public:
    static void Describe(Class<HeroCardUI>& c);

    void SetData(Guid guid);
    void SetData(const Ref<hero::IHero>& hero);
    Guid GetGuid() const { return guid; }

    void HideNewSign(int resID);
    void HideNew() override;
    void HideBattleSign() override;
    void PlayAni(float waitTime, float scale, float scaleTime) override;
    void SetEffectInRect(const Ref<Camera>& camera, const Ref<Node>& rect, const Ref<UIEffect>& effect);

    // IHeroCard
    void ShowPiece() override {}
    void HidePiece() override {}
    Ref<hero::IHero> Hero() const override { return hero; }
    void PlayAnim(int) override {}
    void Show() override;
    void Hide() override;
    void OpenButton() override;
    void CloseButton() override;
    void ShowRedPoint() override;
    void HideRedPoint() override;
    Ref<Node> MyTransform() const override { return node(); }
    void SetClickToGrow(bool bGotoGrow) override { canClickToGrow = bGotoGrow; }
    void ShowHeroGrowUp(hero::HeroGrowUpMenuType menuType, const List<int>& heroList) override;
    void SetGray(bool isGray) override;

    void ScaleSelf(float scale);
    void CloseRaycast();
    void OpenRaycast();
    /// Moves the card under another node where it stands.
    void SetParentObj(const Ref<Node>& parent);
    void SetLocalPostion(Vector3 pos);
    void SetWH(float width, float height);

    Ref<Image> qualityCardBg;
    Ref<Image> qualityCardDi;
    Ref<Image> qualityQuanQuan;
    Ref<Image> qualityKuang;
    Ref<Image> qualitySign;
    Ref<Image> jobImg;
    Ref<Label> level;
    Ref<RawImage> HeroImg;
    Ref<Label> heroNameTxt;
    Ref<Node> starTrans;
    Ref<Node> animRoot;
    Ref<RedPointParentID> RedPointParent;
    Ref<Node> newSign;
    Ref<Label> BattleValueTxt;
    Ref<Image> mainImg;
    Ref<EffectInRect> effectInRect;
    Ref<Node> InBattleSign;

    Ref<Node> OriParent;
    /// Effects of the card hide outside the viewport, as this camera sees it.
    Ref<Camera> rootCamera;
    Ref<Node> viewport;

private:
    void OnCreate() override;
    void HeroCardClick();
    void ShowNewSign(bool isNew);
    void SetQualityHeadBg(int quality);

    Guid guid;
    Ref<hero::IHero> hero;
    Ref<HeroStarGroup> heroStarGroup;
    bool canClickToGrow = true;
};

} // namespace game::hero_widgets
