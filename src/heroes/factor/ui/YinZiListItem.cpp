/*
 * Marks one section of a hero's factor plan as passed by comparing its step with the board's mod
 * step, and opens the bonus tip on a tap. Select relies on the link id that Init stores, so it
 * does nothing until an Init has got past its checks.
 */
#include "heroes/factor/ui/YinZiListItem.h"

#include "framework/log/MyLog.h"
#include "heroes/factor/FactorPublic.h"
#include "heroes/factor/api/IFactorLogic.h"
#include "heroes/factor/api/Windows.h"
#include "heroes/factor/ui/YinZiListGridTip.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::factor {

void YinZiListItem::Describe(Class<YinZiListItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&YinZiListItem::PassSmallImg>();
    c.Method<&YinZiListItem::Select>();
}

void YinZiListItem::Init(int sectionStep, const Ref<hero::IHero>& shownHero, int id, const Ref<Node>& parent,
                         bool isCombinFactor, bool isLast, Action<const Ref<UIEffect>&> effectEndEvent) {
    if (!isLast)
        return;
    if (!factor_link_Table::Find(id)) {
        MyLog::LogError("Init factor_link_item is null factorid:{0}", id);
        return;
    }
    factor_link_id = id;
    step = sectionStep;
    hero = shownHero;
    // Without a hero or a board the mod step is 0, so no section from step 0 up is marked.
    const Ref<FactorData> board = hero ? GetPlayerLogic<IFactorLogic>()->GetHeroFactorData(hero->guid()) : nullptr;
    const int modStep = board ? board->FactorModStep() : 0;
    SetActive(PassSmallImg, step < modStep);
    // With a mod step of 3, steps 0, 1 and 2 are marked as passed, and after a combine only step 2
    // plays the effect. In the other cases effectEndEvent is dropped uncalled.
    if (isCombinFactor && modStep == step + 1)
        if (const Ref<UIEffect> effect = UIEffectMgr::singleton()->CreateEffect("Ui_YinZiSeDuan_Ty_01", node())) {
            effect->SetTime(1);
            effect->SetDepth(110);
            effect->destroyCallBack = std::move(effectEndEvent);
        }
}

void YinZiListItem::Select() {
    const Ref<UIMgr> ui = UIMgr::singleton();
    // While one tip is live, further taps are ignored.
    if (ui->FindLive(YinZiListGridTipName) || factor_link_id <= 0)
        return;
    if (const auto tip = As<YinZiListGridTip>(ui->Open(YinZiListGridTipName)))
        tip->SetData(node(), factor_link_id);
}

} // namespace game::factor
