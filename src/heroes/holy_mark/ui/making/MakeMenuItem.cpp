/*
 * Draws one mode on the turning ring: its picture, its select alpha, and two effects hung under
 * the background. Init stores the mode and level and Refresh loads the matching make row. From
 * that row's costs RefreshCanMakeEff decides whether the second effect shows, and it runs again
 * after each make event. The depth last set is kept in effDepth, so an effect created later starts
 * at it.
 */
#include "heroes/holy_mark/ui/making/MakeMenuItem.h"

#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/Values.h"
#include "heroes/holy_mark/api/IHolyMarkLogic.h"
#include "heroes/holy_mark/ui/making/MakeRows.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/tweens/UINodeBaseTween.h"

namespace game::holy_mark {
using namespace making;

namespace {

constexpr const char* BreathEffect = "Ui_ShengYinBreath_Ty_01";
constexpr const char* CanMakeEffect = "Ui_ShengYinBreath_Ty_02";

Ref<Node> EffectNode(const Ref<UIEffect>& effect) {
    return effect ? effect->node() : nullptr;
}

void SetEffectDepthOf(const Ref<Node>& node, int depth) {
    if (const Ref<UIEffect> effect = node ? node->Get<UIEffect>() : nullptr)
        effect->SetDepth(depth);
}

} // namespace

void MakeMenuItem::Describe(Class<MakeMenuItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MakeMenuItem::icon>();
    c.Field<&MakeMenuItem::bg>();
    c.Field<&MakeMenuItem::selectA>();
    c.Field<&MakeMenuItem::noSelectA>();
    c.Field<&MakeMenuItem::fadeInTween>();
    c.Field<&MakeMenuItem::fadeOutTween>();
    c.Field<&MakeMenuItem::animator>();
    c.Method<&MakeMenuItem::RunTween>();
}

void MakeMenuItem::OnStart() {
    UIItemWidget::OnStart();
    // Chains the two tweens: RunTween starts only the fade out, and its end starts the fade in.
    if (fadeOutTween)
        fadeOutTween->endCallback = [this](const Ref<UINodeBaseTween>&) {
            if (fadeInTween)
                fadeInTween->RunTween();
        };
    if (bg)
        if (const Ref<UIEffect> effect = UIEffectMgr::singleton()->CreateEffect(BreathEffect, bg->node())) {
            effect->SetDepth(Values::Get().HolyMarkMakeMaxDepth);
            effGO = EffectNode(effect);
        }
}

void MakeMenuItem::OnEnable() {
    UIItemWidget::OnEnable();
    GetPlayerLogic<IHolyMarkLogic>()->MakeHolyMarkEvent.Add<&MakeMenuItem::MakeHolyMarkSucc>(this);
}

void MakeMenuItem::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IHolyMarkLogic> logic = FindPlayerLogic<IHolyMarkLogic>())
        logic->MakeHolyMarkEvent.RemoveAll(this);
    UIItemWidget::OnDisable();
}

void MakeMenuItem::RunTween() {
    if (fadeOutTween)
        fadeOutTween->RunTween();
}

void MakeMenuItem::Init(int type, int lv) {
    mType = type;
    mMaxLv = lv;
    Refresh(lv);
}

// Reloads only when the drawn level differs from mMaxLv, so repeated calls cost nothing.
void MakeMenuItem::Refresh() {
    if (mCurLv != mMaxLv)
        Refresh(mMaxLv);
}

void MakeMenuItem::Refresh(int lv) {
    mCurLv = lv;
    // With no row for this level and mode, the old picture and effect stay.
    const Ref<makemark_ITEM> row = MakeRowOf(lv, mType);
    if (!row)
        return;
    SetPicture(icon, IconPath(row->iconset, row->iconimg));
    RefreshCanMakeEff(lv);
}

void MakeMenuItem::RefreshCanMakeEff(int lv) {
    const Ref<makemark_ITEM> row = MakeRowOf(lv, mType);
    if (!row)
        return;
    // A row without costs counts as ready, and one uncovered cost is enough to turn it off. Money
    // is checked here too.
    bool ready = true;
    for (const MakeItem& cost : row->MakeItems)
        ready = ready && Covered(cost, true);
    if (ready) {
        // Created at the first ready state and afterwards only switched on and off, so repeated
        // refreshes don't stack effects.
        if (!canMarkEffGo && bg)
            if (const Ref<UIEffect> effect = UIEffectMgr::singleton()->CreateEffect(CanMakeEffect, bg->node())) {
                effect->SetDepth(effDepth);
                canMarkEffGo = EffectNode(effect);
            }
        SetActive(canMarkEffGo, true);
    } else {
        SetActive(canMarkEffGo, false);
    }
}

// A make can use up what the next one needs, so the costs are checked again.
void MakeMenuItem::MakeHolyMarkSucc() {
    RefreshCanMakeEff(mMaxLv);
}

void MakeMenuItem::SetSelect(bool check) {
    if (!bg)
        return;
    Color color = bg->color();
    // The fields hold alpha as 0 to 255, while the colour takes 0 to 1: the default 198 gives
    // about 0.78.
    color.a = (check ? selectA : noSelectA) / 255.0f;
    bg->SetColor(color);
}

void MakeMenuItem::ShowEff() {
    SetActive(effGO, true);
    SetActive(animator, true);
}

void MakeMenuItem::HideEff() {
    SetActive(effGO, false);
    SetActive(animator, false);
}

void MakeMenuItem::SetEffectDepth(int depth) {
    if (depth == effDepth)
        return;
    // Stored before it is applied, because canMarkEffGo may not exist yet and takes this value
    // when created.
    effDepth = depth;
    SetEffectDepthOf(effGO, depth);
    SetEffectDepthOf(canMarkEffGo, depth);
}

} // namespace game::holy_mark
