/*
 * Builds the rebate's page from the activity it is opened with and passes later changes on to its
 * rows. CreateImpl takes the activity, lets Refresh make the rows, and then listens for granted
 * claims; from there on RefreshStatus redraws the existing rows without making new ones.
 */
#include "economy/consume_rebate/ui/ComsumeRewardUI.h"

#include "economy/consume_rebate/api/IConumeRewardLogic.h"
#include "economy/consume_rebate/ui/ConsumeRewardItem.h"
#include "shell/player/Player.h"

namespace game::consume_rebate {
namespace {

constexpr int PeriodText = 300314;

} // namespace

void ComsumeRewardUI::Describe(Class<ComsumeRewardUI>& c) {
    c.Base<activity::ActivityComplexChildWidget>();
    c.Field<&ComsumeRewardUI::itemRoot>();
    c.Field<&ComsumeRewardUI::actOverTime>();
    c.Field<&ComsumeRewardUI::actTime>();
}

void ComsumeRewardUI::CreateImpl(const Ref<ComplexChildData>& data) {
    ActivityComplexChildWidget::CreateImpl(data);
    // Data of another type leaves mAct null, and both refresh methods then do nothing.
    if (const Ref<activity::UIActivityData> shown = As<activity::UIActivityData>(data); shown && shown->activity)
        mAct = As<ConumeRewardActivity>(shown->activity);
    Refresh();
    GetPlayerLogic<IConumeRewardLogic>()->OnConsumRewardRefreshEvent.Add<&ComsumeRewardUI::RefreshStatus>(this);
}

void ComsumeRewardUI::Refresh() {
    if (!mAct)
        return;
    SetActive(actOverTime, !mAct->isForver);
    SetText(actTime, ClientText(PeriodText, mAct->startTime.month(), mAct->startTime.day(), mAct->endTime.month(),
                                mAct->endTime.day()));
    // Appends without clearing, so Refresh is meant to run once per page; a second call would
    // double the rows.
    for (const Ref<DBConsumeRewardItem>& stage : mAct->rebateList) {
        const Ref<ConsumeRewardItem> row = AddWidget<ConsumeRewardItem>(RowPath, itemRoot);
        row->SetData(mAct, stage);
        mItems.Add(row);
    }
}

void ComsumeRewardUI::RefreshStatus() {
    if (!mAct)
        return;
    SetActive(actOverTime, mAct->IsState(activity::ActivityState::End));
    for (const Ref<ConsumeRewardItem>& row : mItems)
        row->RefreshStatus();
}

void ComsumeRewardUI::RefreshActivity() {
    // The base class goes first, then the rows read the activity's new state.
    ActivityComplexChildWidget::RefreshActivity();
    RefreshStatus();
}

} // namespace game::consume_rebate
