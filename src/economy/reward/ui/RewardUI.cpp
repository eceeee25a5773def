/*
 * Drives the reward pop-up from opening to handover. Opening makes the cells, takes the empty text
 * and title from the display row, then starts the entry sequence. Closing fades the view, and its
 * destruction asks the queue for the next pop-up.
 */
#include "economy/reward/ui/RewardUI.h"

#include "economy/reward/RewardClientLogic.h"
#include "economy/reward/Tables.h"
#include "economy/reward/ui/UIRewardElement.h"
#include "shell/player/Player.h"
#include "ui/tweens/groups/UINodeChildsTween.h"

namespace game::reward {

constexpr float FadeOutSeconds = 0.2f;

void RewardTitleRes::Describe(Class<RewardTitleRes>& c) {
    c.Field<&RewardTitleRes::id>();
    c.Field<&RewardTitleRes::obj>();
}

void RewardUI::Describe(Class<RewardUI>& c) {
    c.Base<FadingView>();
    c.Field<&RewardUI::GridTarget>();
    c.Field<&RewardUI::listTween>();
    c.Field<&RewardUI::emptyText>();
    c.Field<&RewardUI::titleRes>();
    c.Field<&RewardUI::heroCardMsgRoot>();
}

void RewardUI::CreateImp(const Value& val) {
    const auto data = val.Get<Ref<RewardGroupData>>();
    // Empty means no reward at all. Rewards that yield no cell still count, so the empty text
    // stays hidden for them.
    const bool empty = !AddCells(*data->rewards);
    if (const auto display = RewardsDisplayTable::singleton()->GetRewardDisplay(data->rewardEnum)) {
        const bool saysEmpty = empty && display->emptyText > 0;
        SetActive(emptyText, saysEmpty);
        if (saysEmpty)
            SetText(emptyText, ClientText(display->emptyText));
        ShowTitle(display->title);
    }
    UIRewardElement::RunSequence(listTween);
}

bool RewardUI::AddCells(const RewardGroupSet& groups) {
    bool any = false;
    for (const Ref<RewardGroup>& group : groups) {
        for (const Reward& reward : *group->rewards) {
            any = true;
            if (const Ref<ICountableGrid> cell = UIRewardElement::CreateCell(reward, GridTarget))
                cell->SetIconTip(RewardClientLogic::GetRewardGroupTip(group->group));
        }
    }
    return any;
}

void RewardUI::ShowTitle(int title) {
    // Several titles may share one node.
    Ref<Node> shown;
    // With nodes 1:A, 2:A, 3:B and title 2, A goes off, then on, and B off. With title 1 the
    // second entry keeps A on, because nodes are compared and not ids.
    for (const RewardTitleRes& variant : titleRes) {
        if (variant.id == title)
            shown = variant.obj;
        SetActive(variant.obj, variant.obj == shown);
    }
}

void RewardUI::Close() {
    // The flag lets only the first call start a fade; the view itself closes when that fade ends.
    if (!std::exchange(closing, true))
        UITween::FadeOut(node(), FadeOutSeconds, Bind(this, [this] { View::Close(); }));
}

void RewardUI::OnDestroy() {
    FadingView::OnDestroy();
    // The pop-up also goes when the player is torn down, and then there is no queue left to move on.
    if (const auto queue = FindPlayerLogic<IRewardLogic>())
        queue->CheckCachedReward();
}

} // namespace game::reward
