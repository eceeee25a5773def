/*
 * Shows one mission as a list cell and sends its two buttons' actions on. SetData stores the row
 * and the window's main type, and Refresh then derives the flags for appeared, claimed and
 * reached, from which the text, state nodes, progress and rewards are drawn. Two things lead to a
 * later redraw: the logic's item event for this very mission, and OnUpdate, which compares the
 * live count and target with cur_count and reach_count. Those two fields are written both by
 * OnUpdate and by ShowState, so both must work out progress in the same way.
 */
#include "economy/mission/ui/MissionUIItem.h"

#include "economy/mission/MissionLogic.h"
#include "economy/mission/api/MissionPublicPlugin.h"
#include "economy/mission/ui/MissionUI.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "engine/canvas/controls/Slider.h"
#include "framework/calendar/ResTimerMgr.h"
#include "framework/calendar/TimerBase.h"
#include "framework/time/TimeMgr.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/player/Player.h"
#include "social/statistics/api/StatisticsPublicPlugin.h"
#include "social/statistics/api/Tables.h"
#include "tables/SystemSwitchMgr.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/widgets/text/MillionText.h"

namespace game::mission {
namespace {

constexpr int CountText = 2601;
// Must equal what Index returns for the time-limited type.
constexpr int TimeLimitIndex = 1;

// Gives null both when the statistics plugin is absent and when it has no running data for the
// condition, so callers need one test for either case.
Ref<statistics::ConditionActionData> RunningCondition(int id) {
    const auto statistics = statistics::StatisticsPublicPlugin::singleton();
    return statistics ? statistics->GetRunningConditionActionData(id) : nullptr;
}

} // namespace

void MissionUIItem::Describe(Class<MissionUIItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MissionUIItem::NameText>();
    c.Field<&MissionUIItem::desc>();
    c.Field<&MissionUIItem::gotoBtn>();
    c.Field<&MissionUIItem::gotoObj>();
    c.Field<&MissionUIItem::gotObj>();
    c.Field<&MissionUIItem::getObj>();
    c.Field<&MissionUIItem::lockObj>();
    c.Field<&MissionUIItem::slideObj>();
    c.Field<&MissionUIItem::slideCountText>();
    c.Field<&MissionUIItem::activeCountObjs>();
    c.Field<&MissionUIItem::CountTexts>();
    c.Field<&MissionUIItem::RewardContent>();
    c.Method<&MissionUIItem::GotoBtn>();
    c.Method<&MissionUIItem::GetRewardBtn>();
}

void MissionUIItem::SetData(const Value& data, int) {
    Init(data.Get<Ref<IMissionTemplate>>());
}

void MissionUIItem::Init(const Ref<IMissionTemplate>& row) {
    // The type comes from the window, not from the row, so the cell has to sit below a MissionUI
    // by the time it gets its data.
    const Ref<MissionUI> window = node()->GetAbove<MissionUI>();
    if (!window)
        return;
    template_ = row;
    eMissionMainType = window->mainType;
    Refresh();
}

void MissionUIItem::OnEnable() {
    UIItemWidget::OnEnable();
    GetPlayerLogic<IMissionLogic>()->RefreshMissionItemEvent.Add<&MissionUIItem::RefreshEvent>(this);
}

void MissionUIItem::OnDisable() {
    UIItemWidget::OnDisable();
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IMissionLogic> logic = FindPlayerLogic<IMissionLogic>())
        logic->RefreshMissionItemEvent.Remove<&MissionUIItem::RefreshEvent>(this);
}

void MissionUIItem::RefreshEvent(MissionEnum::eMissionMainType type, int id) {
    // The event reaches each enabled cell. The type is compared as well as the id, so that a
    // mission of another type with the same id does not redraw this one.
    if (template_ && type == eMissionMainType && id == template_->I_id())
        Refresh();
}

int MissionUIItem::Index() const {
    switch (eMissionMainType) {
    case MissionEnum::eMissionMainType::Daily:
        return 0;
    case MissionEnum::eMissionMainType::TimeLimit:
        return 1;
    case MissionEnum::eMissionMainType::AchieveMent:
        return 2;
    case MissionEnum::eMissionMainType::Week:
        return 3;
    default:
        return 4;
    }
}

void MissionUIItem::Refresh() {
    if (!template_)
        return;
    const Ref<IMissionLogic> logic = GetPlayerLogic<IMissionLogic>();
    templates = MissionPublicPlugin::GetMissionSTemplate(eMissionMainType, template_->I_id());
    if (templates)
        SetText(NameText, templates->I_name());
    // Set before ShowCondition, which uses the flag to choose between the reach and the appear
    // conditions.
    m_bApear = logic->IsMissionConditionsComplete(template_->I_appear_condition());
    ShowCondition();

    const int idx = Index();
    // One node per main type is shown and the others are hidden. A reused cell may still have
    // another type's node on, so each is set either way.
    for (int k = 0; k < activeCountObjs.Count(); ++k)
        SetActive(activeCountObjs[k], k == idx);
    if (CountTexts.HasIndex(idx))
        SetText(CountTexts[idx], template_->I_active_point());

    // Both flags must be fresh before ShowState, which picks the state node and the shown progress
    // from them.
    m_bGot = logic->IsMissionGot(eMissionMainType, template_->I_id());
    m_bReach = logic->IsMissionComplete(template_);
    if (eMissionMainType == MissionEnum::eMissionMainType::TimeLimit && (m_bGot || m_bReach) &&
        activeCountObjs.HasIndex(TimeLimitIndex))
        SetActive(activeCountObjs[TimeLimitIndex], false);
    ShowState();
    ShowRewards();
}

void MissionUIItem::ShowCondition() {
    // The cell shows the text of the last condition only.
    const List<int>& conditions = m_bApear ? template_->I_reach_condition() : template_->I_appear_condition();
    std::string text;
    for (const int id : conditions) {
        const Ref<statistics::Achievement_condition_s_ITEM> row = statistics::Achievement_condition_s_Table::Find(id);
        text = !row ? std::string() : m_bApear ? row->des : row->un_des + "\n";
    }
    SetText(desc, text);
}

std::pair<int64_t, int64_t> MissionUIItem::Progress() const {
    const int counted = template_->I_count_condition();
    // A count condition with live data gives real numbers, such as 3 of 10. Without it the mission
    // is all or nothing: 0 of 1 until reached, then 1 of 1.
    const Ref<statistics::ConditionActionData> running = RunningCondition(counted);
    if (running && running->data) {
        const int64_t count =
            GetPlayerLogic<IMissionLogic>()->GetCountValue(eMissionMainType, template_->I_id(), counted);
        return {count, running->data->value};
    }
    return {m_bReach ? 1 : 0, 1};
}

void MissionUIItem::ShowState() {
    // A locked mission stops here, so its progress text, bar and stored counts stay as they were.
    if (!m_bApear) {
        SetActive(gotObj, false);
        SetActive(gotoObj, false);
        SetActive(getObj, false);
        SetActive(lockObj, true);
        return;
    }
    // The three tests exclude each other, so exactly one of claimed, claim and go applies to a
    // mission that has appeared.
    SetActive(gotObj, m_bGot);
    SetActive(getObj, !m_bGot && m_bReach);
    SetActive(gotoObj, !m_bGot && !m_bReach);
    if (!m_bGot && !m_bReach && gotoBtn) {
        // The go button works only for a menu id of at least 1 that the switch manager knows. A
        // mission with menu id 0 shows the button disabled.
        const int menu = template_->I_menu_id();
        const Ref<SystemSwitchMgr> switches = SystemSwitchMgr::singleton();
        gotoBtn->SetEnable(menu >= 1 && switches && switches->HasSwitchID(menu));
    }
    // The raw count is stored, not the shown one, because OnUpdate compares against it. With 12 of
    // 10 the cell shows 10 of 10 while cur_count stays 12; a claimed mission whose counter is back
    // at 2 also shows 10 of 10.
    std::tie(cur_count, reach_count) = Progress();
    // A claimed mission was reached, though a counter that starts again each day may have fallen back since.
    const int64_t shown = m_bGot ? reach_count : std::min(cur_count, reach_count);
    SetText(slideCountText,
            ClientText(CountText, MillionText::GetMillionValue(shown), MillionText::GetMillionValue(reach_count)));
    if (slideObj)
        SetBar(slideObj, static_cast<double>(shown), static_cast<double>(reach_count));
    SetActive(lockObj, false);
}

void MissionUIItem::ShowRewards() {
    // Refresh runs many times on one cell, so the old grids go first or the rewards would pile up.
    // Clearing comes before the test for rewards, so a mission without any does not keep the grids
    // of the row shown before.
    ClearChildren(RewardContent);
    const Ref<RewardSet> rewards = reward::RewardPublicPlugin::GetRewardsByID(template_->I_reward());
    if (!rewards || !RewardContent)
        return;
    const Ref<reward::IRewardLogic> grids = GetPlayerLogic<reward::IRewardLogic>();
    for (const Reward& reward : *rewards)
        grids->CreateRewardGrid(reward, RewardContent, true);
}

void MissionUIItem::OnUpdate() {
    if (!template_ || template_->I_reach_condition().IsEmpty())
        return;
    const Ref<IMissionLogic> logic = GetPlayerLogic<IMissionLogic>();
    // The first reach condition decides whether the cell is shown at all and which timer it
    // follows, while the count below comes from the count condition, which may be another one.
    const Ref<statistics::ConditionActionData> first = RunningCondition(template_->I_reach_condition()[0]);
    if (!first) {
        node()->SetActive(false);
        return;
    }
    if (const Ref<ResTimerMgr> timers = ResTimerMgr::singleton())
        if (const Ref<TimerBase> timer = timers->FindTimerByResID(first->period);
            timer && timer->IsRunning() && timer->runningState && CountTexts.HasIndex(Index())) {
            // While the timer runs, the time left replaces the points that Refresh wrote into the
            // same label. An end at second 1000 and a clock at 940 leave 60 seconds to format.
            const int64_t now = TimeMgr::singleton()->totalSecondL();
            SetText(CountTexts[Index()],
                    TransTimeUtils::TransTimeSecondIntToString(timer->runningState->endTime.totalSecondL - now));
        }
    // Locked, claimed and reached missions are not polled for progress; their changes arrive
    // through the refresh event or new data.
    if (!m_bApear || m_bGot || m_bReach)
        return;
    m_bReach = logic->IsMissionComplete(template_);
    const int counted = template_->I_count_condition();
    const Ref<statistics::ConditionActionData> running = RunningCondition(counted);
    // Mirrors Progress, including the fallback of 0 or 1 out of 1. If the two differed, the
    // comparison below would find a change in each frame and redraw the cell without end.
    int64_t count = m_bReach ? 1 : 0, target = 1;
    if (running && running->data) {
        count = logic->GetCountValue(eMissionMainType, template_->I_id(), counted);
        target = running->data->value;
    }
    if (count == cur_count && target == reach_count)
        return;
    cur_count = count;
    reach_count = target;
    Refresh();
    MyLog::LogDebug("GetCountValue:curcount:{0},reach_count:{1}", cur_count, reach_count);
}

void MissionUIItem::GotoBtn() {
    if (const Ref<SystemSwitchMgr> switches = SystemSwitchMgr::singleton(); switches && template_)
        switches->SwitchToSystem(template_->I_menu_id());
}

void MissionUIItem::GetRewardBtn() {
    // The claim is only requested here; the cell changes when the logic raises its refresh event.
    if (template_)
        GetPlayerLogic<IMissionLogic>()->GetMissionReward(eMissionMainType, template_->I_id());
}

} // namespace game::mission
