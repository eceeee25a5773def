/*
 * Finds the tier for a battle value and builds one row per score reward of that tier. The tier id
 * links three tables: the tier itself, its title and its reward list. Rows are made in descending
 * score order, because a row's upper bound is taken from the row before it. If the tier or its
 * title is missing, the window is left unfilled.
 */
#include "modes/wheel_war/ui/WheelWarWeekRewardUI.h"

#include "economy/reward/api/IRewardLogic.h"
#include "modes/wheel_war/Tables.h"
#include "modes/wheel_war/api/IWheelWarClientLogic.h"
#include "shell/player/Player.h"

namespace game::wheel_war {
namespace {

constexpr const char* RewardItem = "UI/WheelWar/WheelWarWeekRewardItem";

} // namespace

void WheelWarWeekRewardItem::Describe(Class<WheelWarWeekRewardItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&WheelWarWeekRewardItem::stage1>();
    c.Field<&WheelWarWeekRewardItem::stage2>();
    c.Field<&WheelWarWeekRewardItem::score>();
    c.Field<&WheelWarWeekRewardItem::rewardRoot>();
}

void WheelWarWeekRewardItem::SetData(const Ref<danScoreItem>& reward, int endScore, bool isFirstOne) {
    const Ref<danScoreItem_s> text = reward ? danScore_s_Table::Find(reward->id) : nullptr;
    if (!text)
        return;
    // A capital S anywhere in the title selects the first label; other titles use the second. Only
    // the chosen label gets the text, and the other is hidden.
    const bool firstStyle = text->title.find('S') != std::string::npos;
    SetActive(stage1, firstStyle);
    SetActive(stage2, !firstStyle);
    SetText(firstStyle ? stage1 : stage2, text->title);
    // With rewards starting at 300 and 200, the first row reads "300+" and the second "200-299",
    // since a score of 300 already belongs to the row above.
    SetText(score, isFirstOne ? Format("{0}+", reward->score) : Format("{0}-{1}", reward->score, endScore - 1));
    if (rewardRoot)
        GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(List<int>{reward->rewardID}, rewardRoot, true);
}

void WheelWarWeekRewardUI::Describe(Class<WheelWarWeekRewardUI>& c) {
    c.Base<View>();
    c.Field<&WheelWarWeekRewardUI::content>();
    c.Field<&WheelWarWeekRewardUI::title>();
}

void WheelWarWeekRewardUI::SetData(int64_t battle) {
    const Ref<WheelRank_Table> tiers = WheelRank_Table::singleton();
    const Ref<WheelRankItem> tier = tiers ? tiers->GetRankItemByBattle(battle) : nullptr;
    const Ref<WheelRankItem_S> tierTitle = tier ? WheelRankItem_S_Table::Find(tier->id) : nullptr;
    if (!tierTitle)
        return;
    SetText(title, tierTitle->title);
    const Ref<danScore_Table> table = danScore_Table::singleton();
    const List<Ref<danScoreItem>>* found = table ? table->GetDanScoreItems(tier->id) : nullptr;
    if (!found || !content)
        return;
    List<Ref<danScoreItem>> rewards = *found;
    // The table hands out its list as const, so the sorting is done on a local list.
    rewards.Sort([](const Ref<danScoreItem>& a, const Ref<danScoreItem>& b) { return a->score > b->score; });
    // Rows are added to whatever content already holds, so this expects a freshly opened window.
    // The -1 given to the first row is never shown, as that row prints no upper bound.
    for (int i = 0; i < rewards.Count(); ++i)
        if (const Ref<Node> made = AddGameInstance(RewardItem, content))
            if (const Ref<WheelWarWeekRewardItem> item = made->Get<WheelWarWeekRewardItem>())
                item->SetData(rewards[i], i == 0 ? -1 : rewards[i - 1]->score, i == 0);
}

} // namespace game::wheel_war
