#pragma once

#include "engine/math/Vector.h"
#include "heroes/grow_up/api/InfoGrowUp.h"

#include <optional>

namespace game {
class ICardModel;
class Image;
class Label;
class Slider;
class UIEffect;
struct model_ITEM;
} // namespace game

namespace game::hero_widgets {
class IHeroStarGroup;
}

namespace game::grow_up {

/// The card panel of the grow-up window: the hero's illustration, name, quality with its shine, stars, relation and
/// voice credit. Its arrows, and a fast swipe over the illustration of a hero being grown, step through the window's
/// list. Made once per window and filled anew for each hero.
class HeroInfoGrowUp final : public InfoGrowUp {
public:
    static void Describe(Class<HeroInfoGrowUp>& c);

    void Init(const Ref<InfoGrowUpData>& data) override;
    void HideArrow() override;
    void ShowArrow() override;

    void LeftHero();
    void RightHero();
    void LiHuiClick();
    void OnClickOpenRelationUI();
    void RightBtnInitPos();
    void RightBtnLeftPos();
    void GetRelationRewardResult(bool isSuc);
    Task<> ShowHeroModel(Ref<model_ITEM> modelItem, HeroGrowUpInfoState bGrowUpState);

    // The swipe, by its steps; public for the listener and for tests.
    void OnDragStep(Vector2 delta);
    void OnDragEnd();
    void OnSliderClick();

    const Ref<HeroInfoGrowUpData>& curData() const { return m_curData; }
    const Ref<ICardModel>& playerLihui() const { return _playerLihui; }
    int lastEffectQuality() const { return _lastEffectQuality; }
    Ref<Node> QualityEffect(int quality) const { return effectMap.Get(quality); }

    Ref<Node> HeroSliderChange;
    Ref<Node> playerRoot;
    Ref<Label> HeroNameText;
    Ref<Label> CVText;
    Ref<Image> HeroQualityImg;
    Ref<Node> StarObj;
    Ref<Node> UIArrowTween;
    Ref<Node> leftBtnTrans;
    Ref<Node> rightBtnTrans;
    Ref<Image> RelationImg;
    Ref<Slider> RelationSlider;
    Ref<Label> RelationVal;
    Ref<Label> RelationLv;
    List<Ref<Node>> OwnVisibleObjs;
    List<Ref<Node>> NotOwnVisibleObjs;
    List<Ref<Node>> GrowUpVisibleObjs;
    Ref<Node> relationBtnEff;
    Ref<Node> relationSliderEff;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowQualityEffect(int quality);
    void RefreshRelationEffect();
    static Ref<Node> ShowHint(Ref<Node>& hint, const Ref<Node>& parent, const char* effect);

    Ref<HeroInfoGrowUpData> m_curData;
    Action<> LeftHeroClick;
    Action<> RightHeroClick;
    Action<int> LiHuiHero;
    Ref<hero_widgets::IHeroStarGroup> heroStarGroup;
    Ref<ICardModel> _playerLihui;
    std::optional<Task<Ref<ICardModel>>> cardModelTask;
    int preHeroID = 0;
    Dict<int, Ref<Node>> effectMap;
    int _lastEffectQuality = 0;
    bool isDrag = false;
    Vector2 detalDragMove;
    double startDragTime = 0;
    Vector3 rightBtnTransPos;
    Vector3 leftBtnTransPos;
    Ref<Node> rightBtnTransParent;
    Ref<Node> leftBtnTransParent;
};

} // namespace game::grow_up
