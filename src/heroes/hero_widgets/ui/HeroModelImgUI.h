#pragma once

#include "engine/input/PointerEvents.h"
#include "heroes/hero/api/IHero.h"
#include "ui/core/UIItemWidget.h"
#include "ui/touch/Drag.h"

namespace game {
struct model_ITEM;
class UGuiEffect;
class UGuiEffectData;
} // namespace game

namespace game::stage {
class RoleEditorAction;
}

namespace game::hero_widgets {

/// A hero's model as screens place it; it carries no operation of its own.
class IHeroModelCard {
public:
    virtual ~IHeroModelCard() = default;
};

GAME_ENUM(HeroHpHeartState, Full = 1, Great = 2, Middle = 3, Low = 4, Dead = 5);

/// One hero's model, standing idle, drawn into a rectangle of the screen. It fits its holder when it starts unless told
/// a scale first, and can show an HP heart coloured by the hero's health.
class HeroModelImgUI final : public UIItemWidget, public IHeroModelCard, public IDragItem, public IPointerClickHandler {
public:
    static void Describe(Class<HeroModelImgUI>& c);

    void OnPointerClick(const PointerEvent& event) override;
    Ref<hero::IHero> hero() const { return _hero; }
    Ref<Node> OriParent() const { return _oriParent; }
    void OriParent(const Ref<Node>& parent) { _oriParent = parent; }
    /// Keeps the world position.
    void SetParentObj(const Ref<Node>& parent);
    void SetScale(Vector2 scale);
    void ScaleSelf(float scale);
    void Init(const Ref<hero::IHero>& hero);
    void AddRole(const Ref<hero::IHero>& hero, const Ref<model_ITEM>& mItem);
    void CloseRaycast();
    void OpenRaycast();
    void SetLocalPostion(Vector3 pos);
    void SetModelWH(float width, float height);
    /// Opens the grow-up window on the hero to look at.
    void showHeroPropity();
    void SetHpHeart(HeroHpHeartState state);
    void Transparent(float modelRote);
    void CancleTransparent();
    void HideModel();

    Ref<Node> modelRoot;
    Ref<Node> rect;
    Ref<Image> hpHeart;
    bool autoScale = true;
    Ref<UGuiEffect> roleEffect;
    Ref<UGuiEffectData> roleEffectData;
    Ref<stage::RoleEditorAction> roleEditorAction;
    Event<const Ref<IHeroModelCard>&> onClick;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnModelShown();
    void ReleaseRole();
    void SetModelAlpha(float alpha);

    Ref<hero::IHero> _hero;
    Ref<Node> _oriParent;
    Ref<model_ITEM> shownModel;
};

} // namespace game::hero_widgets
