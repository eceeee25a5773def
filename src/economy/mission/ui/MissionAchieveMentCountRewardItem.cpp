/*
 * Draws one box of points and sends its claim. Init looks up the box's row, fills the title, the
 * claimed or unclaimed look, the button and the reward grids, and keeps the kind and the box in
 * fields. Click works from those two fields alone, so it does nothing until an Init has found a
 * row.
 */
#include "economy/mission/ui/MissionAchieveMentCountRewardItem.h"

#include "economy/mission/MissionLogic.h"
#include "economy/mission/api/MissionPublicPlugin.h"
#include "economy/mission/api/MissionRules.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "shell/player/Player.h"
#include "ui/widgets/buttons/AButton.h"

namespace game::mission {
namespace {

constexpr int TitleText = 3419;

} // namespace

void MissionAchieveMentCountRewardItem::Describe(Class<MissionAchieveMentCountRewardItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MissionAchieveMentCountRewardItem::titleText>();
    c.Field<&MissionAchieveMentCountRewardItem::openedObj>();
    c.Field<&MissionAchieveMentCountRewardItem::unOpenedObj>();
    c.Field<&MissionAchieveMentCountRewardItem::getBtn>();
    c.Field<&MissionAchieveMentCountRewardItem::RewardContent>();
    c.Method<&MissionAchieveMentCountRewardItem::Click>();
}

void MissionAchieveMentCountRewardItem::Init(eMissionMainType type, int current_point, int,
                                             const Ref<MissionActiveCountItemData>& box) {
    const Ref<IMissionActiveCountTemplate> row =
        box ? MissionPublicPlugin::GetMissionActiveCountTemplate(type, box->id) : nullptr;
    // Leaving here keeps whatever box was drawn before, its claim included.
    if (!row)
        return;
    missionMainType = type;
    missionActiveCountItemData = box;
    SetText(titleText, ClientText(TitleText, row->I_active_count()));
    SetActive(openedObj, box->bgot_reward);
    SetActive(unOpenedObj, !box->bgot_reward);
    // Reaching the mark is enough: a box asking for 50 enables the button at 50 points and not at
    // 49. Only points count here, so Click tests the claimed flag itself.
    if (getBtn)
        getBtn->SetEnable(BoxOpens(current_point, row->I_active_count()));
    // The same widget is filled again on a refresh; without this the grids would pile up.
    ClearChildren(RewardContent);
    const Ref<reward::IRewardLogic> grids = GetPlayerLogic<reward::IRewardLogic>();
    const Ref<RewardSet> rewards = reward::RewardPublicPlugin::GetRewardsByID(row->I_reward());
    if (rewards && RewardContent)
        for (const Reward& reward : *rewards)
            grids->CreateRewardGrid(reward, RewardContent, true);
}

void MissionAchieveMentCountRewardItem::Click() {
    const Ref<MissionActiveCountItemData>& box = missionActiveCountItemData;
    if (!box || box->bgot_reward || !getBtn || !getBtn->Enable())
        return;
    GetPlayerLogic<IMissionLogic>()->GetMissionActiveCountReward(missionMainType, box->id);
}

} // namespace game::mission
