/*
 * Connects a tab to the hero logic and supplies the helpers by which a derived tab fills itself.
 * Between OnEnable and OnDisable it listens to two hero events: a hero change goes on to the
 * derived tab's Notify, and a successful relation reward refreshes the hero already shown. The
 * helpers act on the nodes bound in Describe and keep no state of their own.
 */
#include "heroes/grow_up/ui/tabs/GrowStepDetail.h"

#include "engine/canvas/text/Label.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IShuXingUpItem.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffectMgr.h"

namespace game::grow_up {

namespace {

constexpr const char* RowPath = "UI/Hero/ShuXingUpItem";

} // namespace

void GrowStepDetail::Describe(Class<GrowStepDetail>& c) {
    c.Base<MenuDetail>();
    c.Field<&GrowStepDetail::AttrTrans>();
    c.Field<&GrowStepDetail::InfoObj>();
    c.Field<&GrowStepDetail::TipsObj>();
    c.Field<&GrowStepDetail::Tips>();
    c.Field<&GrowStepDetail::BtnObj>();
    c.Field<&GrowStepDetail::chargeGo>();
    c.Field<&GrowStepDetail::chargeGold>();
}

void GrowStepDetail::OnEnable() {
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    heroes->onHeroChanged.Add<&GrowStepDetail::OnHeroChanged>(this);
    heroes->GetRelationRewardAct.Add<&GrowStepDetail::GetRelationRewardResult>(this);
}

void GrowStepDetail::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<hero::IHeroLogic> heroes = FindPlayerLogic<hero::IHeroLogic>()) {
        heroes->onHeroChanged.Remove<&GrowStepDetail::OnHeroChanged>(this);
        heroes->GetRelationRewardAct.Remove<&GrowStepDetail::GetRelationRewardResult>(this);
    }
}

void GrowStepDetail::GetRelationRewardResult(bool isSuc) {
    if (isSuc)
        Refresh(heroID, false);
}

// The level's row says how far the step may go, and the member pointer `cap` picks the column to
// read. With a cap of 3, step 2 hides the line, while step 3 looks up the lowest level for
// `nextStep` and shows it. Without a row for the level, or without a level that allows the step,
// the line stays as it was.
void GrowStepDetail::ShowLevelNeeded(int level, int step, int hero::hero_lv_ITEM::* cap, int nextStep,
                                     Ref<hero::hero_lv_ITEM> (hero::Tables::*lowestLevel)(int), int line,
                                     const char* missing) {
    hero::Tables& tables = *hero::Tables::singleton();
    const Ref<hero::hero_lv_ITEM> row = tables.hero_lvTable->GetItemByID(level);
    if (!row)
        return;
    if (step < (*row).*cap) {
        SetActive(TipsObj, false);
    } else if (const Ref<hero::hero_lv_ITEM> needed = (tables.*lowestLevel)(nextStep)) {
        SetText(Tips, ClientText(line, needed->level));
        SetActive(TipsObj, true);
    } else {
        MyLog::LogError(missing);
    }
}

void GrowStepDetail::ShowReady(bool ready, const Ref<Node>& readyEffect) {
    // The button may be unbound; the effect is switched either way.
    if (BtnObj)
        UIEffectMgr::singleton()->ShowGray(BtnObj, !ready);
    SetActive(readyEffect, ready);
}

void GrowStepDetail::ClearRows() {
    ClearChildren(AttrTrans);
}

Ref<hero_widgets::IShuXingUpItem> GrowStepDetail::AddRow() {
    return AddWidget<hero_widgets::IShuXingUpItem>(RowPath, AttrTrans);
}

void GrowStepDetail::MoveX(const Ref<Node>& node, float x) {
    if (!node)
        return;
    // Changes a copy and writes it back, so y and z keep their values.
    Vector3 position = node->localPosition();
    position.x = x;
    node->SetLocalPosition(position);
}

} // namespace game::grow_up
