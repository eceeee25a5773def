/*
 * Fills the achievement page from the sub type: -1 gives the overview, another number the list of
 * that category. A tapped toggle sets the sub type and calls RefreshDetail, which shows one of the
 * two halves, then brings the toggles and the claim-all figures into line. The claim-all sends the
 * ids gathered by the latest refresh, so RefreshCanFetchAchieve has to run before it. OnUpdate
 * works apart from this and keeps the shine of the reward button in step with the red point.
 */
#include "economy/mission/ui/MissionAchieveMentDetail.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "economy/mission/MissionLogic.h"
#include "economy/mission/MissionRecords.h"
#include "economy/mission/Tables.h"
#include "economy/mission/Values.h"
#include "economy/mission/api/MissionPublicPlugin.h"
#include "economy/mission/ui/MissionAchieveMentCountRewardItem.h"
#include "economy/mission/ui/MissionTypeSlideItem.h"
#include "economy/mission/ui/MissionUI.h"
#include "economy/mission/ui/MissionUIItem.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "engine/animation/Animation.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "shell/player/Player.h"
#include "ui/core/UIItemReturnInstance.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/widgets/lists/ALoopList.h"

namespace game::mission {
namespace {

constexpr int PointsText = 2601;
constexpr const char* ShineEffect = "Ui_Shine_Ty_07";

} // namespace

void MissionAchieveMentDetail::Describe(Class<MissionAchieveMentDetail>& c) {
    c.Base<MissionDetail>();
    c.Field<&MissionAchieveMentDetail::AchieveMentRewardContent>();
    c.Field<&MissionAchieveMentDetail::achieveMentSlideObj>();
    c.Field<&MissionAchieveMentDetail::achieveMentSlideText>();
    c.Field<&MissionAchieveMentDetail::achieveMentCountObj>();
    c.Field<&MissionAchieveMentDetail::commonContent>();
    c.Field<&MissionAchieveMentDetail::zonglanContent>();
    c.Field<&MissionAchieveMentDetail::commonObj>();
    c.Field<&MissionAchieveMentDetail::zonglanObj>();
    c.Field<&MissionAchieveMentDetail::toggleGroup>();
    c.Field<&MissionAchieveMentDetail::childContent>();
    c.Field<&MissionAchieveMentDetail::ShowAchieveRewardBtn>();
    c.Field<&MissionAchieveMentDetail::zonglanTipTxt>();
    c.Field<&MissionAchieveMentDetail::FinishAchieveNum>();
    c.Field<&MissionAchieveMentDetail::CanFetchZhuanShiNum>();
    c.Field<&MissionAchieveMentDetail::OneKeyFetchAchieveObj>();
    c.Method<&MissionAchieveMentDetail::ShowAchieveMentReward>();
    c.Method<&MissionAchieveMentDetail::OneKeyGetReward>();
}

void MissionAchieveMentDetail::OnCreate() {
    MissionDetail::OnCreate();
    if (!toggleGroup)
        return;
    // Each listener holds its toggle's node weakly: the toggle keeps the listener, so a strong
    // reference back to the node could keep both alive.
    for (const Ref<Node>& child : toggleGroup->children())
        if (const Ref<Toggle> toggle = child->Get<Toggle>())
            toggle->onValueChanged.Add(this, [this, child = Weak<Node>(child)](bool) {
                if (const Ref<Node> held = child.Lock())
                    ToggleChange(held);
            });
}

// The node's name is the sub type it stands for, "-1" for the overview. Toggles that go off, names
// that are not numbers and the number already shown are ignored, so moving from 1 to 2 redraws
// once, for the toggle that went on.
void MissionAchieveMentDetail::ToggleChange(const Ref<Node>& toggle) {
    const Ref<Toggle> control = toggle ? toggle->Get<Toggle>() : nullptr;
    int number = 0;
    if (!control || !control->isOn() || !TryParseInt(toggle->name(), number) || number == subType)
        return;
    subType = number;
    RefreshDetail();
}

void MissionAchieveMentDetail::RefreshDetail() {
    const Ref<IMissionLogic> logic = GetPlayerLogic<IMissionLogic>();
    SetActive(zonglanObj, subType == -1);
    SetActive(commonObj, subType != -1);
    if (subType == -1)
        ShowOverview(*logic);
    else
        ShowList(*logic);
    // Both steps follow either half: the sub type may have been set without a tap, and the
    // claim-all covers all categories whichever is shown.
    ShowToggles();
    RefreshCanFetchAchieve();
}

void MissionAchieveMentDetail::ShowOverview(IMissionLogic& logic) {
    const Ref<MissionData> data = logic.GetMissionData(mainType);
    const int points = GetTotalCount(*data, mainType, true, -1);
    const int total = GetTotalCount(*data, mainType, false, -1);
    // With no points to earn the bar is drawn as 0 of 1, which keeps its range from being empty.
    if (achieveMentSlideObj)
        SetBar(achieveMentSlideObj, total < 1 ? 0 : points, total < 1 ? 1 : total);
    SetText(achieveMentSlideText, ClientText(PointsText, points, total));
    ShowBoxes(logic, points, total);
    ShowRecent(logic);
    ShowCategoryBars();
}

// Fills the box panel, reusing its children by position and adding widgets only when they run out.
// A closed panel is skipped, so whoever opens it must refresh afterwards.
void MissionAchieveMentDetail::ShowBoxes(IMissionLogic& logic, int points, int total) {
    const Ref<MissionActiveCountData> boxes = logic.GetActiveCountData(mainType);
    if (!boxes || !achieveMentCountObj || !achieveMentCountObj->active() || !AchieveMentRewardContent)
        return;
    int drawn = 0;
    // The unclaimed boxes first.
    for (const bool claimed : {false, true})
        for (const Ref<MissionActiveCountItemData>& box : boxes->items) {
            // Two passes over the same list keep the order within each group: with boxes 1, 2, 3
            // and only 1 claimed, they are drawn as 2, 3, 1.
            if (!box || box->bgot_reward != claimed)
                continue;
            // Read again for each box, since AddWidget may just have added a child.
            const List<Ref<Node>>& children = AchieveMentRewardContent->children();
            const Ref<MissionAchieveMentCountRewardItem> item =
                children.HasIndex(drawn) ? children[drawn]->Get<MissionAchieveMentCountRewardItem>()
                                         : AddWidget<MissionAchieveMentCountRewardItem>(
                                               MissionAchieveMentCountRewardItem::Path, AchieveMentRewardContent);
            // The place is used up even when the child there has no box widget, so the next box
            // moves on to the next child.
            ++drawn;
            if (item)
                item->Init(mainType, points, total, box);
        }
}

void MissionAchieveMentDetail::ShowRecent(IMissionLogic& logic) {
    DestroySubTrans(zonglanContent, true);
    const List<int>& finished = logic.GetMissionData(mainType)->finished;
    const int places = Values::Get().ZongLanShowFinishCount;
    int listed = 0;
    // A missing row still takes one of the places.
    for (int k = 0; k < finished.Count() && k < places; ++k) {
        // Reads the list from its end: with 4, 7, 9, 12 finished and three places, it takes 12, 9
        // and 7.
        const Ref<IMissionTemplate> row =
            MissionPublicPlugin::GetMissionTemplate(mainType, finished[finished.Count() - 1 - k]);
        if (!row || !zonglanContent)
            continue;
        AddWidget<MissionUIItem>(MissionUIItem::Path, zonglanContent)->Init(row);
        ++listed;
    }
    // The tip goes by the rows really added, so it also appears when something was collected but
    // none of the rows looked at exists.
    SetActive(zonglanContent, listed > 0);
    SetActive(zonglanTipTxt, listed == 0);
}

// Bars are found again by their node name, the category number, so a refresh updates them instead
// of adding more. A number listed twice shares one bar.
void MissionAchieveMentDetail::ShowCategoryBars() {
    if (!childContent)
        return;
    for (const int number : Values::Get().ActiveMentTypeList) {
        const std::string name = ToText(number);
        Ref<MissionTypeSlideItem> bar;
        for (const Ref<Node>& child : childContent->children())
            if (child->name() == name)
                bar = child->Get<MissionTypeSlideItem>();
        if (!bar) {
            bar = AddWidget<MissionTypeSlideItem>(MissionTypeSlideItem::Path, childContent);
            bar->node()->SetName(name);
        }
        bar->Init(mainType, number);
    }
}

void MissionAchieveMentDetail::ShowList(IMissionLogic& logic) {
    if (!commonContent)
        return;
    commonContent->SetData(SortedMissions(logic, mainType, subType), true);
    // The entrance plays only when the category differs from the last one listed. The overview
    // leaves preSubType alone, so going from category 2 to the overview and back to 2 does not
    // replay it, nor does a refresh after a claim.
    if (subType == preSubType)
        return;
    if (const Ref<UINodeChildsTween> entrance = commonContent->node()->Get<UINodeChildsTween>())
        entrance->RunTween();
    preSubType = subType;
}

// Makes the toggles follow the sub type. All are cleared first, so a sub type without a toggle
// leaves none lit, and the changes are silent so that drawing does not call back into
// ToggleChange.
void MissionAchieveMentDetail::ShowToggles() {
    if (!toggleGroup)
        return;
    for (const Ref<Node>& child : toggleGroup->children())
        if (const Ref<Toggle> toggle = child->Get<Toggle>())
            toggle->SetOnSilently(false);
    const std::string name = ToText(subType);
    for (const Ref<Node>& child : toggleGroup->children())
        if (child->name() == name)
            if (const Ref<Toggle> toggle = child->Get<Toggle>()) {
                toggle->SetOnSilently(true);
                break;
            }
}

// Rebuilds the claim-all list and its two figures from nothing, so ids claimed since the last
// refresh drop out. Without the tables the list stays empty and both figures show 0.
void MissionAchieveMentDetail::RefreshCanFetchAchieve() {
    allFinishID.Clear();
    const Ref<IMissionLogic> logic = GetPlayerLogic<IMissionLogic>();
    const Ref<Tables> tables = Tables::singleton();
    const auto* categories = tables ? tables->allMissionTypeTemplates.Find(eMissionMainType::AchieveMent) : nullptr;
    int count = 0;
    int64_t diamonds = 0;
    if (categories) {
        const Ref<MissionData> data = logic->GetMissionData(eMissionMainType::AchieveMent);
        for (const auto& [category, rows] : *categories)
            for (const Ref<IMissionTemplate>& row : rows) {
                // A row counts only if it runs, has appeared, is not collected yet and is
                // complete. Failing one of these keeps it out of the list, the count and the sum
                // alike.
                if (!row || !MissionPublicPlugin::IsTimeLimitRunning(row) ||
                    !logic->IsMissionAppear(data, row, false) || IMissionLogic::IsMissionGot(data, row->I_id()) ||
                    !logic->IsMissionComplete(row))
                    continue;
                allFinishID.Add(row->I_id());
                ++count;
                // Only the currency ZuanShiID is summed: rows giving 50 and 30 of it, plus some
                // item, show 80. A row without rewards still counts as claimable.
                if (const Ref<RewardSet> rewards = reward::RewardPublicPlugin::GetRewardsByID(row->I_reward()))
                    for (const Reward& reward : *rewards)
                        if (reward.mainType == eRewardType::Money && reward.id == Values::Get().ZuanShiID)
                            diamonds += reward.count;
            }
    }
    SetText(FinishAchieveNum, count);
    SetText(CanFetchZhuanShiNum, diamonds);
    // It stays tappable: an empty list gives a tip.
    if (OneKeyFetchAchieveObj)
        UIEffectMgr::singleton()->ShowGray(OneKeyFetchAchieveObj, count < 1);
}

void MissionAchieveMentDetail::ShowAchieveMentReward() {
    if (!achieveMentCountObj)
        return;
    // The flip comes before RefreshDetail because ShowBoxes fills the panel only while it is
    // active.
    achieveMentCountObj->SetActive(!achieveMentCountObj->active());
    if (achieveMentCountObj->active()) {
        // GetOrAdd keeps a single return instance on the panel however often it is opened.
        const Ref<UIItemReturnInstance_ShowHide> back = achieveMentCountObj->GetOrAdd<UIItemReturnInstance_ShowHide>();
        if (const Ref<MissionUI> window = missionUI.Lock())
            window->RegisterReturnInstance(back);
    }
    RefreshDetail();
}

void MissionAchieveMentDetail::OneKeyGetReward() {
    // Sends the ids as last gathered, without checking them again.
    GetPlayerLogic<IMissionLogic>()->OneKeyGetAchieveReward(allFinishID);
}

void MissionAchieveMentDetail::OnUpdate() {
    if (!ShowAchieveRewardBtn)
        return;
    // Asked on every update, so the shine follows a claim without waiting for a refresh.
    const bool red = GetPlayerLogic<IMissionLogic>()->HasMissionZongLanRed();
    if (zonglanObj && zonglanObj->active())
        if (const Ref<Animation> animation = ShowAchieveRewardBtn->Get<Animation>())
            animation->SetEnabled(red);
    if (red) {
        // The effect is created at the first red point and from then on only shown and hidden.
        if (!canGetRewardEff)
            canGetRewardEff = UIEffectMgr::singleton()->CreateEffect(ShineEffect, ShowAchieveRewardBtn);
        SetActive(canGetRewardEff, true);
    } else if (canGetRewardEff && canGetRewardEff->node()->active()) {
        canGetRewardEff->node()->SetActive(false);
    }
}

} // namespace game::mission
