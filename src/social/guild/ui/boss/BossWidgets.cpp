/*
 * Fills the pieces from which the guild-boss windows are put together. The damage bar keeps state
 * between calls: Show places it and stores the starting level, and RunTo measures its run from
 * that level, so a successful Show has to come first. The reward list is built from the top down:
 * a section creates an object for each row of the reward table, and that object creates its own
 * reward grids.
 */
#include "social/guild/ui/boss/BossWidgets.h"

#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"
#include "shell/player/Player.h"
#include "social/guild/Tables.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/guild/model/ClientUnion.h"
#include "ui/tweens/UITween.h"
#include "ui/widgets/text/MillionText.h"

#include <cmath>

namespace game::guild {
namespace {

constexpr int LevelText = 422;
constexpr int DamageRewardsText = 9748;
constexpr int StarRewardsText = 9750;
constexpr const char* RewardRow = "UI/Union/UnionBattle/UnionRegularRewardItemUI";

// Totals come as double while the formatter is given a whole number; the cast drops the fraction,
// so 1999.9 goes in as 1999.
std::string Million(double value) {
    return MillionText::GetMillionValue(static_cast<int64_t>(value));
}

} // namespace

void UnionBossTip::Describe(Class<UnionBossTip>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UnionBossTip::modelRoot>();
    c.Field<&UnionBossTip::alreadyBattleSign>();
    c.Field<&UnionBossTip::damageTxt>();
    c.Field<&UnionBossTip::levelTxt>();
}

void UnionBossTip::InitData(const Ref<UnionPersonBattleBossData>& record) {
    const int level = record ? record->BossLevel : 1;
    const int64_t damage = record ? static_cast<int64_t>(record->MaxDamage) : 0;
    SetActive(alreadyBattleSign, false);
    SetText(damageTxt, MillionText::GetMillionValue(damage));
    SetText(levelTxt, ClientText(LevelText, level));
}

void UnionBattleSceneUI::Describe(Class<UnionBattleSceneUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UnionBattleSceneUI::MonstersRoot>();
}

// The row found for the total gives the level, and levelValue over need_damage gives the bar's
// position: 50 of 200 puts it at 0.25. On false, the bar, the label and fromLevel stay as they
// were. A missing slider is no failure; the label is still set.
bool DamageBar::Show(double damage) {
    const Ref<UnionDamageReward_Table> rewards = UnionDamageReward_Table::singleton();
    const std::optional<TableItemData> at = rewards ? rewards->GetItemDataByDamage(damage) : std::nullopt;
    if (!at || !at->tableItem)
        return false;
    if (bar)
        bar->SetValue(static_cast<float>(at->levelValue) / static_cast<float>(at->tableItem->need_damage));
    fromLevel = at->tableItem->damage_level;
    SetLevel(fromLevel);
    return true;
}

// The target is the number of levels passed plus the share of the last one: from level 3 to level
// 5 at 50 of 200 it is 2 + 0.25 = 2.25, and a speed of 1.5 makes the duration 1.5. Without a table
// row or a slider it returns null and does not call `complete`.
Ref<Tween> DamageBar::RunTo(double to, float speed, Action<> complete) {
    const Ref<UnionDamageReward_Table> rewards = UnionDamageReward_Table::singleton();
    const std::optional<TableItemData> at = rewards ? rewards->GetItemDataByDamage(to) : std::nullopt;
    if (!at || !at->tableItem || !bar)
        return nullptr;
    const int toLevel = at->tableItem->damage_level;
    const float target = static_cast<float>(at->levelValue) / static_cast<float>(at->tableItem->need_damage) +
                         static_cast<float>(toLevel - fromLevel);
    remembered = 0;
    // The windows hold the bar only in a local variable, so the callbacks carry their own
    // reference to keep it alive during the run.
    const Ref<DamageBar> self(this);
    // The label follows the bar's wraps only when it passes two levels or more; else it jumps at the end.
    const auto progress = [self, toLevel](float value) {
        if (toLevel - self->fromLevel < 2)
            return;
        // A step that lands exactly on a whole level counts as passing it; else the label would skip that level.
        const float whole = value >= 1 ? std::floor(value) : 0;
        const float fraction = value - std::floor(value);
        // A fraction smaller than the last one means a whole level was crossed. From level 3, the
        // values 0.9 and 1.1 leave the fractions 0.9 and 0.1, so the label becomes 3 + 1 = 4.
        // Zeroing `remembered` keeps the next step, say 1.3, from counting as another crossing.
        if (fraction < self->remembered) {
            self->SetLevel(self->fromLevel + static_cast<int>(whole));
            self->remembered = 0;
        } else {
            self->remembered = fraction;
        }
    };
    // Writes the end level whatever the steps did; in a run of fewer than two levels this is the
    // only change of the label.
    const auto done = [self, toLevel, complete = std::move(complete)] {
        self->SetLevel(toLevel);
        if (complete)
            complete();
    };
    return UITween::SliderTo(bar, target, target / speed, Bind(bar.get(), progress), Bind(bar.get(), done));
}

void DamageBar::SetLevel(int level) {
    const Ref<UnionDamageReward_Table> rewards = UnionDamageReward_Table::singleton();
    SetText(levelProcess, Format("{0}/{1}", level, rewards ? rewards->MaxLevel : 0));
}

void UnionRegularChildRoot::Describe(Class<UnionRegularChildRoot>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UnionRegularChildRoot::title>();
    c.Field<&UnionRegularChildRoot::timeRegular>();
    c.Field<&UnionRegularChildRoot::rewardItemRoot>();
}

void UnionRegularChildRoot::Init(RewardsType type, std::string titlestr, std::string intro) {
    SetText(title, titlestr);
    const Ref<UnionDamageReward_Table> rewards = UnionDamageReward_Table::singleton();
    if (!rewardItemRoot || !rewards)
        return;
    const bool damage = type == RewardsType::DamageReward;
    // Both sections walk the same rows and show the same need_damage; they differ in the reward id
    // and the intro text. That text is set inside the loop, so a table without rows leaves
    // timeRegular untouched.
    for (const Ref<UnionDamageReward_ITEM>& row : rewards->items()) {
        SetText(timeRegular, ClientText(damage ? DamageRewardsText : StarRewardsText, intro));
        const Ref<Node> made = AddGameInstance(RewardRow, rewardItemRoot);
        if (!made)
            continue;
        Ref<UnionRegularRewardItemUI> item = made->Get<UnionRegularRewardItemUI>();
        if (!item)
            item = made->Add<UnionRegularRewardItemUI>();
        item->InitMsg(row->need_damage, damage ? row->personal_reward_id : row->gift_reward_id);
    }
}

void UnionRegularRewardItemUI::Describe(Class<UnionRegularRewardItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UnionRegularRewardItemUI::damageV>();
    c.Field<&UnionRegularRewardItemUI::rewardsRoot>();
    c.Field<&UnionRegularRewardItemUI::gridWidth>();
}

// `ranking` carries the damage amount that Init takes from need_damage. It is written before the
// checks, so a row whose reward id has no set still shows its amount.
void UnionRegularRewardItemUI::InitMsg(int64_t ranking, int rewardID) {
    SetText(damageV, Million(static_cast<double>(ranking)));
    const Ref<RewardSet> set = reward::RewardPublicPlugin::GetRewardsByID(rewardID);
    if (!set || !rewardsRoot)
        return;
    const Ref<reward::IRewardLogic> rewards = GetPlayerLogic<reward::IRewardLogic>();
    for (const Reward& one : *set)
        if (const auto grid = rewards->CreateRewardGrid(one, rewardsRoot, true))
            grid->SetWH({gridWidth, gridWidth});
}

} // namespace game::guild
