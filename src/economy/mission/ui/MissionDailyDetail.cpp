/*
 * Draws the daily or weekly page, and the time-limited one, from the mission logic's records. A
 * redraw sorts the missions into the list, greys or lights the claim-all button, then moves the
 * bar of points and sets up the reward boxes in the order of the logic's own list. Claims go out
 * to the logic, and a paid box comes back through GotRewards, which finds it by its place in that
 * same list. Between redraws OnUpdate works out the grey state again, so the button also follows
 * progress that brought no redraw.
 */
#include "economy/mission/ui/MissionDailyDetail.h"

#include "economy/mission/MissionLogic.h"
#include "economy/mission/MissionRecords.h"
#include "economy/mission/api/MissionPublicPlugin.h"
#include "economy/mission/ui/MissionDailyActiveRewardBox.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/tweens/values/UINodeNumberRunTween.h"
#include "ui/tweens/values/UINodeSliderTextTween.h"
#include "ui/widgets/lists/ALoopList.h"

#include <algorithm>

namespace game::mission {

void MissionDailyDetail::Describe(Class<MissionDailyDetail>& c) {
    c.Base<MissionDetail>();
    c.Field<&MissionDailyDetail::dailyActiveRewardBoxProgress>();
    c.Field<&MissionDailyDetail::dailySlideText>();
    c.Field<&MissionDailyDetail::uINodeSliderTextTween>();
    c.Field<&MissionDailyDetail::content>();
    c.Field<&MissionDailyDetail::OneKeyFetchAchieveObj>();
    c.Method<&MissionDailyDetail::GetAllRewards>();
}

void MissionDailyDetail::RefreshDetail() {
    const Ref<IMissionLogic> logic = GetPlayerLogic<IMissionLogic>();
    bool anyClaimable = false;
    const List<Ref<IMissionTemplate>> shown = SortedMissions(*logic, mainType, subType, &anyClaimable);
    if (content)
        content->SetData(shown, true);
    ShowGray(!anyClaimable);
    ShowActivePoints(*logic);
}

void MissionDailyDetail::ShowActivePoints(IMissionLogic& logic) {
    const Ref<MissionData> data = logic.GetMissionData(mainType);
    const int current = data ? GetTotalCount(*data, mainType, true, -1) : 0;
    const Ref<MissionActiveCountData> boxes = logic.GetActiveCountData(mainType);
    int total = 0;
    float fraction = 0;
    if (boxes) {
        // The bar ends at the highest threshold, not at a sum: boxes at 20, 50 and 100 points give
        // a total of 100, and 60 points fill 0.6 of it. Null entries and those without a table row
        // are passed over; if none is left, the total stays 0 and the division below is skipped.
        for (const Ref<MissionActiveCountItemData>& box : boxes->items)
            if (const auto row = box ? MissionPublicPlugin::GetMissionActiveCountTemplate(mainType, box->id) : nullptr)
                total = std::max(total, row->I_active_count());
        fraction = total < 1 ? 0.0f : static_cast<float>(current) / static_cast<float>(total);
    }
    if (uINodeSliderTextTween) {
        uINodeSliderTextTween->m_upperLimit = 1;
        uINodeSliderTextTween->maxCount = static_cast<float>(total);
        // The bar stops at full while the number runs on: 120 of 100 points give 1.2, cut to 1,
        // but dailySlideText still gets 120.
        uINodeSliderTextTween->RunTween(std::min(1.0f, fraction));
    }
    if (dailySlideText)
        dailySlideText->RunTween(current);
    if (!boxes || !dailyActiveRewardBoxProgress)
        return;
    for (int i = 1; i <= boxes->items.Count(); ++i) {
        // Child i - 1 belongs to entry i - 1, and a box is added only where that child is missing,
        // so later redraws reuse the boxes. The children are fetched in each round because the
        // round before may have added one.
        const List<Ref<Node>>& children = dailyActiveRewardBoxProgress->children();
        const Ref<MissionDailyActiveRewardBox> box =
            children.HasIndex(i - 1) ? children[i - 1]->Get<MissionDailyActiveRewardBox>()
                                     : AddWidget<MissionDailyActiveRewardBox>(MissionDailyActiveRewardBox::Path,
                                                                              dailyActiveRewardBoxProgress);
        if (box)
            box->Init(mainType, current, total, boxes->items[i - 1], i);
    }
}

void MissionDailyDetail::GotRewards(int id, const Action<>& showRewardEvent) {
    const Ref<MissionActiveCountData> boxes = GetPlayerLogic<IMissionLogic>()->GetActiveCountData(mainType);
    if (!boxes || !dailyActiveRewardBoxProgress)
        return;
    // The position in the list doubles as the child index, which holds because ShowActivePoints
    // fills the children in this order. A negative index means that no entry has the id.
    const int index =
        boxes->items.FindIndex([id](const Ref<MissionActiveCountItemData>& box) { return box && box->id == id; });
    const List<Ref<Node>>& children = dailyActiveRewardBoxProgress->children();
    if (index >= 0 && children.HasIndex(index))
        if (const Ref<MissionDailyActiveRewardBox> box = children[index]->Get<MissionDailyActiveRewardBox>())
            box->GotRewards(showRewardEvent);
}

void MissionDailyDetail::GetAllRewards() {
    const Ref<IMissionLogic> logic = GetPlayerLogic<IMissionLogic>();
    bool anyClaimable = false;
    // Called for the flag alone. The check is made afresh, so a press does not depend on the grey
    // state last shown.
    SortedMissions(*logic, mainType, subType, &anyClaimable);
    if (anyClaimable)
        logic->OneKeyGetDailyReward(mainType);
    else
        ShowTip(MissionLogic::ListMissionTip);
}

bool MissionDailyDetail::ClaimAllIsGray(IMissionLogic& logic) const {
    if (!logic.missionDatas().Get(mainType))
        return true;
    bool anyClaimable = false;
    SortedMissions(logic, mainType, subType, &anyClaimable);
    return !anyClaimable;
}

void MissionDailyDetail::OnUpdate() {
    // The effect is applied only when the state differs from the one that ShowGray last stored,
    // not in each frame.
    if (const bool gray = ClaimAllIsGray(*GetPlayerLogic<IMissionLogic>()); gray != OneKeyFetchAchieveBtnIsGray)
        ShowGray(gray);
}

void MissionDailyDetail::ShowGray(bool gray) {
    OneKeyFetchAchieveBtnIsGray = gray;
    if (OneKeyFetchAchieveObj)
        UIEffectMgr::singleton()->ShowGray(OneKeyFetchAchieveObj, gray);
}

void MissionLimitTimeDetail::Describe(Class<MissionLimitTimeDetail>& c) {
    c.Base<MissionDetail>();
    c.Field<&MissionLimitTimeDetail::content>();
}

void MissionLimitTimeDetail::RefreshDetail() {
    if (content)
        content->SetData(SortedMissions(*GetPlayerLogic<IMissionLogic>(), mainType, subType), true);
}

} // namespace game::mission
