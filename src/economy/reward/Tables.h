#pragma once

#include "base/Dict.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "tables/SingletonTable.h"
#include "tables/rows/rewards/reward_ITEM.h"

namespace game::reward {

/// Its rows get their `rewards` from their slots.
class RewardTable final : public SingletonTable<RewardTable, reward_ITEM> {
    void InitItem(reward_ITEM& row, TableInitType initType) override;
    void CheckImp(AssertContont& check) override;
};

struct reward_s_ITEM : TableItem, IRewardSTemplate {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    const std::string& I_name() const override { return name; }
    const std::string& I_desc() const override { return desc; }
    const std::string& I_tips() const override { return tips; }

    int id = 0;
    std::string name;
    std::string desc; // for a box that lists no rewards
    std::string tips;
};

struct RewardsTable : SingletonTable<RewardsTable, reward_s_ITEM> {};

/// What one of the reward types written in other tables stands for.
struct rewardEnumTranslate_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int mainType = 0;
    int subType = 0;
    int targetType = 0;
};

class rewardEnumTranslateTable final : public SingletonTable<rewardEnumTranslateTable, rewardEnumTranslate_ITEM> {
public:
    /// A reward of that type, and nothing else set. An unknown type is logged; of two rows the later counts.
    std::optional<Reward> TranslateRewardType(int type);

private:
    Dict<int, Ref<rewardEnumTranslate_ITEM>> dicTranslate;
};

/// The texts of one kind of pop-up, as ids of client strings.
struct rewardDisplayItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int type = 0;  // an eRewardDisplayType
    int title = 0; // also chooses the window's title variant
    bool buttonEnable = false;
    int buttonText = 0;
    int emptyText = 0;
};

struct RewardsDisplayTable : SingletonTable<RewardsDisplayTable, rewardDisplayItem> {
    /// The first row of that kind. Null, with an error line, when there is none.
    Ref<rewardDisplayItem> GetRewardDisplay(eRewardDisplayType rewardEnum);
};

} // namespace game::reward
