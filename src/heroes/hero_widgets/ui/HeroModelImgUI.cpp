/*
 * Shows a hero's animated model as a RawImage under modelRoot. Init finds the model row for the
 * hero's card id, and AddRole releases the previous role, creates the new one and starts its stand
 * animation. When the effect reports that the model is shown, OnModelShown builds the action
 * player, which OnUpdate then advances on each update. roleEffect, roleEffectData and
 * roleEditorAction describe the same role, so ReleaseRole clears them together. The remaining
 * calls place, scale, fade or hide the card, or colour its heart.
 */
#include "heroes/hero_widgets/ui/HeroModelImgUI.h"

#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/stage/api/RoleEditorAction.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/scene/GameTime.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/effects/stages/UGuiEffect.h"
#include "ui/effects/stages/UGuiEffectManager.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"

namespace game::hero_widgets {

namespace {

constexpr const char* StandAction = "stand";
constexpr Vector2 RenderSize{512, 512};

} // namespace

void HeroModelImgUI::Describe(Class<HeroModelImgUI>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IHeroModelCard>();
    c.Implements<IDragItem>();
    c.Implements<IPointerClickHandler>();
    c.Field<&HeroModelImgUI::modelRoot>();
    c.Field<&HeroModelImgUI::rect>();
    c.Field<&HeroModelImgUI::hpHeart>();
    c.Field<&HeroModelImgUI::autoScale>();
}

void HeroModelImgUI::OnStart() {
    // The parent at start is remembered so that a caller can find it again after SetParentObj,
    // which leaves this record alone.
    _oriParent = node()->parent();
    if (!autoScale || !rect || !rect->parent())
        return;
    // Each axis gets its own factor, so the picture may be stretched: a holder of 300 by 400
    // around a rect of 200 by 200 gives 1.5 and 2. The size test keeps a rect that is not laid out
    // yet from causing a division by zero or a zero scale.
    const Vector2 holder = rect->parent()->size();
    const Vector2 own = rect->size();
    if (holder.x > 0 && holder.y > 0 && own.x > 0 && own.y > 0)
        SetScale({holder.x / own.x, holder.y / own.y});
}

void HeroModelImgUI::OnUpdate() {
    // Null until the model has been shown, and again after ReleaseRole.
    if (roleEditorAction)
        roleEditorAction->Excute(GameTime::delta());
}

void HeroModelImgUI::OnPointerClick(const PointerEvent&) {
    onClick.Raise(Ref<IHeroModelCard>(this));
}

void HeroModelImgUI::SetParentObj(const Ref<Node>& parent) {
    node()->SetParent(parent, Keep::World);
}

void HeroModelImgUI::SetScale(Vector2 scale) {
    // A scale given before the card starts must survive, so this turns off the automatic fit in
    // OnStart. ScaleSelf does the same, though it scales the whole node and not just rect.
    autoScale = false;
    if (rect)
        rect->SetLocalScale({scale.x, scale.y, rect->localScale().z});
}

void HeroModelImgUI::ScaleSelf(float scale) {
    autoScale = false;
    node()->SetLocalScale({scale, scale, scale});
}

void HeroModelImgUI::SetLocalPostion(Vector3 pos) {
    node()->SetLocalPosition(pos);
}

void HeroModelImgUI::SetModelWH(float width, float height) {
    if (modelRoot && modelRoot->childCount() > 0)
        modelRoot->Child(0)->SetSizeDelta({width, height});
}

void HeroModelImgUI::CloseRaycast() {
    if (const Ref<Image> own = node()->Get<Image>())
        own->hittable = false;
}

void HeroModelImgUI::OpenRaycast() {
    if (const Ref<Image> own = node()->Get<Image>())
        own->hittable = true;
}

void HeroModelImgUI::Init(const Ref<hero::IHero>& hero) {
    // Stored ahead of the lookups, so hero() and showHeroPropity follow the new hero even if no
    // model can be made for it.
    _hero = hero;
    const Ref<hero::DBHero> record = hero ? hero->dbHero() : nullptr;
    const int cardID = record ? record->cardId : 0;
    if (!HeroTable::Find(cardID)) {
        MyLog::LogError("CreateModel-Init: heroItem is null; cardID:{0}", cardID);
        return;
    }
    const Ref<model_ITEM> model = TableMgr::singleton()->_Model->GetItemByID(cardID);
    if (!model) {
        MyLog::LogError("CreateModel-Init: model_ITEM is null; cardID:{0}", cardID);
        return;
    }
    AddRole(hero, model);
}

// Hiding the effect and detaching its camera both need the live roleEffect, so they come before
// the node is destroyed; the references are dropped last. Without a role this does nothing, which
// makes it fit for the first AddRole.
void HeroModelImgUI::ReleaseRole() {
    if (!roleEffect)
        return;
    if (const Ref<UGuiEffectData> entry = roleEffect->GeteffectData(0))
        entry->HideEffect();
    if (const Ref<UGuiEffectManager> manager = UGuiEffectManager::Instance())
        manager->UnInitEffectCamera(*roleEffect);
    roleEffect->node()->Destroy();
    roleEffect = nullptr;
    roleEffectData = nullptr;
    roleEditorAction = nullptr;
}

void HeroModelImgUI::AddRole(const Ref<hero::IHero>& hero, const Ref<model_ITEM>& mItem) {
    if (!mItem || !modelRoot)
        return;
    // Runs before the new role is created, so that two roles are not referenced at once;
    // SetModelAlpha also expects a single child under modelRoot.
    ReleaseRole();
    roleEffect = UGuiEffectManager::Instance()->createRole(mItem->prefabName, modelRoot, {0, 0}, modelRoot->size());
    if (!roleEffect)
        return;
    roleEffect->renderSize = RenderSize;
    roleEffect->node()->SetLocalPosition({0, 0, 0});
    const Ref<RawImage> raw = roleEffect->node()->Get<RawImage>();
    if (!raw) {
        MyLog::LogError("CreateModel:AddRole: RawImage is null");
        return;
    }
    raw->hittable = false;
    // A player without the battle client is logged, and no model is made.
    if (!FindPlayerLogic<replay::IBattleClientLogic>()) {
        MyLog::LogError("CreateModel:AddRole: IBattleClientLogic is null");
        return;
    }
    shownModel = mItem;
    roleEffectData = roleEffect->GeteffectData(0);
    if (roleEffectData) {
        // Bound before PlayAction, so the callback is already in place if the model is shown
        // during that call.
        roleEffectData->ShowAction = Bind<&HeroModelImgUI::OnModelShown>(this);
        roleEffectData->setEffectPosOffect({0, -0.8f, 0});
        roleEffectData->setEffectRotate({0, 180, 0});
        roleEffectData->SetAnims({StandAction});
        roleEffectData->PlayAction(StandAction, WrapMode::Loop);
    }
    roleEffect->SetCameraSize(1.5f);
    roleEffect->SetEnable(true);
    // Covers the RawImages anywhere below the card, so the pictures do not take the pointer;
    // CloseRaycast and OpenRaycast switch the card's own Image instead.
    for (const Ref<RawImage>& image : node()->GetAllBelow<RawImage>(Search::All))
        image->hittable = false;
}

void HeroModelImgUI::OnModelShown() {
    // Dropped first, so that no player for an earlier object keeps running if there is nothing to
    // show now.
    roleEditorAction = nullptr;
    const Ref<Node> shown = roleEffectData ? roleEffectData->EffectObject() : nullptr;
    if (!shown)
        return;
    roleEditorAction = New<stage::RoleEditorAction>();
    roleEditorAction->SetModelData(shownModel, shown);
    roleEditorAction->SetAction(StandAction);
}

void HeroModelImgUI::showHeroPropity() {
    if (!_hero)
        return;
    GetPlayerLogic<hero::IHeroLogic>()->OpenHeroGrowUp(_hero->resID(), grow_up::HeroGrowUpInfoState::Look,
                                                       hero::HeroGrowUpMenuType::ZongLan);
}

void HeroModelImgUI::SetHpHeart(HeroHpHeartState state) {
    if (!hpHeart) {
        MyLog::LogError("HeroClient-HeroModelImgUI-hpHeart Imgage is null");
        return;
    }
    // Precedes the switch, so a state without a case still shows the heart, in the colour it had
    // last.
    hpHeart->node()->SetActive(true);
    switch (state) {
    case HeroHpHeartState::Full:
    case HeroHpHeartState::Great:
        hpHeart->SetColor(Color::White);
        break;
    case HeroHpHeartState::Middle:
        hpHeart->SetColor(Color::Yellow);
        break;
    case HeroHpHeartState::Low:
        hpHeart->SetColor(Color::Red);
        break;
    case HeroHpHeartState::Dead:
        hpHeart->SetColor(Color::Grey);
        break;
    default:
        break;
    }
}

void HeroModelImgUI::SetModelAlpha(float alpha) {
    // Acts when there is exactly one child, which is then taken to be the role's picture;
    // otherwise the call has no effect.
    if (!modelRoot || modelRoot->childCount() != 1)
        return;
    if (const Ref<RawImage> image = modelRoot->Child(0)->Get<RawImage>())
        image->SetColor(image->color().WithAlpha(alpha));
}

void HeroModelImgUI::Transparent(float modelRote) {
    SetModelAlpha(modelRote);
}

void HeroModelImgUI::CancleTransparent() {
    // Goes to full opacity, not to a remembered earlier value.
    SetModelAlpha(1);
}

void HeroModelImgUI::HideModel() {
    // The role stays alive and referenced; just its root is switched off.
    SetActive(modelRoot, false);
}

} // namespace game::hero_widgets
