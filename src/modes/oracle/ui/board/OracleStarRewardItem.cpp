/*
 * Shows one star reward of a chapter and fetches it on a click. SetData draws the reward and
 * derives the button's state from the player's record of the chapter; the click sends the stored
 * item's ids and, on success, switches the widget to its fetched look without another SetData.
 */
#include "modes/oracle/ui/board/OracleStarRewardItem.h"

#include "base/Format.h"
#include "economy/reward/api/IRewardLogic.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "modes/oracle/api/OracleRules.h"
#include "modes/oracle/rules/Tables.h"
#include "shell/player/Player.h"
#include "ui/widgets/buttons/AButton.h"

namespace game::oracle {

void OracleStarRewardItem::Describe(Class<OracleStarRewardItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&OracleStarRewardItem::starCountTxt>();
    c.Field<&OracleStarRewardItem::rewardRoot>();
    c.Field<&OracleStarRewardItem::gotRewardSign>();
    c.Field<&OracleStarRewardItem::getRewardBtn>();
    c.Method<&OracleStarRewardItem::OnClickGetRewardBtn>();
}

void OracleStarRewardItem::SetData(const Ref<Oracle_star_reward_item>& reward) {
    item = reward;
    SetText(starCountTxt, Format("x{0}", reward->starCount));
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    if (rewardRoot) {
        const auto rewards = GetPlayerLogic<reward::IRewardLogic>();
        rewards->CreateRewardGrids(List<int>{reward->reward_id}, rewardRoot, true);
        // A personality_reward_id of 0 or less means that there is no second reward to draw.
        if (reward->personality_reward_id > 0)
            rewards->CreateRootRewardGrid(reward->personality_reward_id, rewardRoot);
    }
    const Ref<OracleStage> stage = logic->throughStages().Get(reward->OracleId);
    // A chapter without a record counts as 0 stars with nothing fetched.
    const int stars = stage ? stage->star : 0;
    const bool fetched = stage && stage->getRewardList.Contains(reward->id);
    SetActive(gotRewardSign, fetched);
    SetActive(getRewardBtn, !fetched);
    if (getRewardBtn && !fetched)
        getRewardBtn->SetEnable(StarRewardFetchable(stars, reward->starCount, fetched));
}

Task<> OracleStarRewardItem::OnClickGetRewardBtn() {
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    // The order matters: the item is tested before its ids are read, and hasDestroy after the
    // wait, since the widget may have gone before the reply came.
    if (!item || !co_await logic->FetchStarReward(item->OracleId, item->id) || hasDestroy())
        co_return;
    SetActive(gotRewardSign, true);
    SetActive(getRewardBtn, false);
}

} // namespace game::oracle
