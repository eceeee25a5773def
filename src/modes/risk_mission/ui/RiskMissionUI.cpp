/*
 * Builds the page once from the activity it is handed, then only redraws it. CreateImpl stores the
 * activity, lets Build create the entries and keep them in mItems, and subscribes to the logic's
 * refresh event. Both that event and RefreshActivity end in RefreshStatus, which passes the redraw
 * on to the kept entries.
 */
#include "modes/risk_mission/ui/RiskMissionUI.h"

#include "modes/risk_mission/Tables.h"
#include "modes/risk_mission/api/IRiskMissionLogic.h"
#include "modes/risk_mission/ui/RiskMissionItem.h"
#include "shell/player/Player.h"

namespace game::risk_mission {
namespace {

constexpr int PeriodText = 300314;

} // namespace

void RiskMissionUI::Describe(Class<RiskMissionUI>& c) {
    c.Base<activity::ActivityComplexChildWidget>();
    c.Field<&RiskMissionUI::itemRoot>();
    c.Field<&RiskMissionUI::actOverTime>();
    c.Field<&RiskMissionUI::actTime>();
    c.Field<&RiskMissionUI::headRoot>();
}

void RiskMissionUI::CreateImpl(const Ref<ComplexChildData>& data) {
    ActivityComplexChildWidget::CreateImpl(data);
    // With data of another type mAct stays null, and both Build and RefreshStatus then return
    // without drawing.
    if (const Ref<activity::UIActivityData> shown = As<activity::UIActivityData>(data))
        mAct = shown->activity;
    Build();
    GetPlayerLogic<IRiskMissionClientLogic>()->OnRiskMissionRefreshEvent.Add<&RiskMissionUI::RefreshStatus>(this);
}

void RiskMissionUI::Build() {
    if (!mAct)
        return;
    SetActive(actOverTime, !mAct->isForver);
    // Only months and days are passed: a run from 3 May to 10 May gives 5, 3, 5, 10.
    SetText(actTime, ClientText(PeriodText, mAct->startTime.month(), mAct->startTime.day(), mAct->endTime.month(),
                                mAct->endTime.day()));
    // The header picture is optional: it needs a root, a template row for the activity's type and
    // a prefab path that is not empty.
    if (headRoot)
        if (const Ref<activity::IActivityTemplate> row =
                GetPlayerLogic<activity::IActivityClientLogic>()->GetActivityTemplate(mAct->type);
            row && !row->I_prefabImg().empty())
            AddGameInstanceAsync(row->I_prefabImg(), headRoot, {});
    for (const Ref<RiskMission_ITEM>& mission : GetPlayerLogic<IRiskMissionClientLogic>()->GetRiskMissionItems(mAct)) {
        const Ref<RiskMissionItem> entry = AddWidget<RiskMissionItem>(ItemPath, itemRoot);
        entry->SetData(mAct, mission);
        mItems.Add(entry);
    }
}

void RiskMissionUI::RefreshStatus() {
    if (!mAct)
        return;
    SetActive(actOverTime, mAct->IsState(activity::ActivityState::End));
    for (const Ref<RiskMissionItem>& entry : mItems)
        entry->RefreshStatus();
}

void RiskMissionUI::RefreshActivity() {
    ActivityComplexChildWidget::RefreshActivity();
    RefreshStatus();
}

} // namespace game::risk_mission
