/*
 * Supplies the placing, count and shines that the reward cells inherit. Both shines hang on the
 * icon's node, so the icon must be bound before either is created.
 */
#include "economy/reward/ui/RewardGridBase.h"

#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"

namespace game::reward {

constexpr float FlashSeconds = 1;

void RewardGridBase::Describe(Class<RewardGridBase>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RewardGridBase::icon>();
    c.Field<&RewardGridBase::countTxt>();
    c.Field<&RewardGridBase::objBg>();
    c.Field<&RewardGridBase::objBoard>();
}

void RewardGridBase::SetPos(Vector2 pos) {
    node()->SetLocalPosition({pos.x, pos.y, 0});
}

void RewardGridBase::SetScale(Vector2 scale) {
    node()->SetLocalScale({scale.x, scale.y, node()->localScale().z});
}

void RewardGridBase::ShowCount(int count) {
    if (!countTxt)
        return;
    // Keeps the real number even when the label is blank: 1 gives no text, 3 gives "3", and
    // RewardGridTip reads it back through Count().
    _count = count;
    SetActive(countTxt, true);
    SetText(countTxt, count < 2 ? "" : ToText(count));
}

void RewardGridBase::ShowGetRewardEff(Action<> endEffEvent) {
    const Ref<UIEffect> flash = UIEffectMgr::singleton()->CreateEffect("Ui_Shine_Ty_01", icon->node());
    flash->SetTime(FlashSeconds);
    // The caller goes on when the flash is destroyed, not when it starts.
    flash->destroyCallBack = [endEffEvent](const Ref<UIEffect>&) { Invoke(endEffEvent); };
}

void RewardGridBase::ShowCanGetRewardEff(bool show, int depth) {
    // Created on the first show and toggled afterwards, so hiding a shine that was never shown
    // creates nothing.
    if (show && !canGetRewardEff)
        canGetRewardEff = UIEffectMgr::singleton()->CreateEffect("Ui_Shine_Ty_07", icon->node());
    SetActive(canGetRewardEff, show);
    if (show && canGetRewardEff)
        canGetRewardEff->SetDepth(depth);
}

} // namespace game::reward
