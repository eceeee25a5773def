#pragma once

#include "heroes/hero/api/IHero.h"
#include "heroes/hero_widgets/api/HeroCardKinds.h"
#include "heroes/hero_widgets/api/IHeroCard.h"
#include "tables/rows/heroes/hero_ITEM.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class RawImage;
class UINodeEffects;
} // namespace game

namespace game::hero_widgets {

/// The card of a template that the player lacks: its fragments against those needed, and the summon once they are
/// enough. It reads the bag when it is filled and when the decompose display ends, not on every change.
class HeroCardUI_NotOwn final : public UIItemWidget, public IHeroCard, public INotOwnedHeroCard {
public:
    static void Describe(Class<HeroCardUI_NotOwn>& c);

    void SetData(int heroID);
    void SetData(const Ref<hero_ITEM>& heroITEM);
    int HeroID() const override { return heroID; }
    int Job() const;
    void ShowZhaohuanBtn(bool show) override;
    void PlayAni(float waitTime, float scale, float scaleTime) override;

    // IHeroCard
    void ShowPiece() override;
    void HidePiece() override { RefreshZhaoHuanState(); }
    Ref<hero::IHero> Hero() const override { return hero; }
    void PlayAnim(int) override {}
    void Show() override;
    void Hide() override;
    void OpenButton() override;
    void CloseButton() override;
    void ShowRedPoint() override {}
    void HideRedPoint() override {}
    Ref<Node> MyTransform() const override { return node(); }
    void SetClickToGrow(bool bGotoGrow) override { canClickToGrow = bGotoGrow; }
    void ShowHeroGrowUp(hero::HeroGrowUpMenuType menuType, const List<int>& heroList) override;
    void SetGray(bool) override {}

    void ScaleSelf(float scale);
    void CloseRaycast();
    void OpenRaycast();
    /// Moves the card under another node where it stands.
    void SetParentObj(const Ref<Node>& parent);
    void SetLocalPostion(Vector3 pos);
    void SetWH(float width, float height);

    Ref<Node> zhaoHuanBtn;
    /// The summon button's picture, whose position is watched.
    Ref<Node> zhaoHuanImg;
    Ref<UINodeEffects> zhaoHuanEffect;
    Ref<RawImage> HeroImg;
    Ref<Label> nameTxt;
    Ref<Node> animRoot;
    Ref<Image> pinZhiBg;
    Ref<Image> pinZhiDi;
    Ref<Node> pieceNotEnough;
    Ref<Label> curPieceCount;
    Ref<Label> needPieceCount;

    Ref<Node> OriParent;
    Ref<Camera> rootCamera;
    Ref<Node> viewport;

private:
    void RefreshZhaoHuanState();
    /// Shows the summon's effects only while its picture lies inside the viewport.
    void OnLateUpdate() override;
    int PieceCount() const;
    void ZhaoHuan();
    void HeroCardClick();

    int heroID = 0;
    Ref<hero::IHero> hero;
    Ref<hero_ITEM> heroItem;
    int pieceUnlockCount = 0;
    bool canClickToGrow = true;
    Vector3 lastZhaoHuanImgPos;
};

} // namespace game::hero_widgets
