/*
 * Shows one rebate step with its rewards, title and progress, and sends the claim when the player
 * clicks. SetData stores the activity and the step, and RefreshStatus derives the marks from them
 * and from the logic's current data, so it can be called again at any time.
 */
#include "economy/consume_rebate/ui/ConsumeRewardItem.h"

#include "economy/consume_rebate/Tables.h"
#include "economy/consume_rebate/api/IConumeRewardLogic.h"
#include "economy/money/api/MoneyIconUI.h"
#include "economy/reward/api/IRewardLogic.h"
#include "shell/player/Player.h"

namespace game::consume_rebate {

void ConsumeRewardItem::Describe(Class<ConsumeRewardItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ConsumeRewardItem::rewardRoot>();
    c.Field<&ConsumeRewardItem::progress>();
    c.Field<&ConsumeRewardItem::hasGetObj>();
    c.Field<&ConsumeRewardItem::hasReachObj>();
    c.Field<&ConsumeRewardItem::notReachObj>();
    c.Field<&ConsumeRewardItem::overtimeObj>();
    c.Field<&ConsumeRewardItem::money>();
    c.Field<&ConsumeRewardItem::title>();
    c.Method<&ConsumeRewardItem::OnClickRewardGet>();
}

void ConsumeRewardItem::SetData(Ref<ConumeRewardActivity> act, Ref<DBConsumeRewardItem> stage) {
    if (stage && rewardRoot)
        GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(stage->rewardList, rewardRoot, true);
    if (money)
        money->ResetIcon(money::Currency::SystemYB);
    mAct = std::move(act);
    mcrItem = std::move(stage);
    // The step's orderid serves as the row id in the title table; without such a row the label
    // keeps its text.
    if (mcrItem)
        if (const Ref<ConsumeRebat_s_ITEM> row = ConsumeRebat_s_table::Find(mcrItem->orderid))
            SetText(title, row->title);
    RefreshStatus();
}

void ConsumeRewardItem::RefreshStatus() {
    if (!mcrItem || !mAct)
        return;
    const Ref<IConumeRewardLogic> logic = GetPlayerLogic<IConumeRewardLogic>();
    const int done = logic->GetConsumeProcess(mAct->guid);
    SetText(progress, Format("{0}/{1}", done, mcrItem->num));
    const bool reached = done >= mcrItem->num;
    const bool got = logic->ConsumeRebateIsGetReward(mAct->guid, mcrItem->orderid);
    const bool ended = mAct->IsState(activity::ActivityState::End);
    // At most one of the four marks is on. For a step of 500, a total of 300 shows "300/500" with
    // notReachObj, or overtimeObj once the activity has ended. At 500 it is hasReachObj, even
    // after the end, until the claim is recorded and hasGetObj takes over.
    SetActive(hasReachObj, reached && !got);
    SetActive(hasGetObj, reached && got);
    SetActive(notReachObj, !reached && !ended);
    SetActive(overtimeObj, !reached && !got && ended);
}

void ConsumeRewardItem::OnClickRewardGet() {
    // Whether the step is reached is not checked here, and a null step is dropped by TrtGetReward.
    if (mAct)
        GetPlayerLogic<IConumeRewardLogic>()->TrtGetReward(mAct->guid, mcrItem);
}

} // namespace game::consume_rebate
