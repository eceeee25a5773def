/*
 * Fills and checks the reward tables and maps their columns. Reward rows hold raw slots, which are
 * turned into a RewardSet as each row is built; this goes through the translation table, so that
 * one has to be available by then. The check of the finished rewards is a separate pass over all
 * rows.
 */
#include "economy/reward/Tables.h"

#include "economy/reward/api/Rewards.h"
#include "framework/log/MyLog.h"
#include "tables/AssertContont.h"
#include "tables/binding/Columns.h"

namespace game::reward {

void RewardTable::InitItem(reward_ITEM& row, TableInitType initType) {
    row.Init(initType);
    // Starts from a new set, so building a row again doesn't add its slots to the old rewards.
    row.rewards = New<RewardSet>();
    for (const Ref<RewardTemplate>& slot : row.rewardTemplates) {
        Reward reward = MakeByResource(slot->type, slot->id, slot->count, slot->quality, slot->effect);
        // MakeByResource doesn't know the row, so the system is filled in here, before the reward
        // joins the set.
        reward.system = eRewardSystem{row.system};
        row.rewards->AddReward(reward);
    }
}

void RewardTable::CheckImp(AssertContont& check) {
    // The rewards are checked for the Server init type alone; for others this does nothing.
    if (check.initType() != TableInitType::Server)
        return;
    for (const Ref<reward_ITEM>& row : items()) {
        check.SetID(row->id);
        for (const Reward& reward : *row->rewards)
            CheckResource(reward, check, "奖励表 " + TableMgr::DataError());
    }
}

void reward_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
    c.FieldTitle(desc, "desc");
    c.FieldTitle(tips, "tips");
}

// The strings must match the column titles exactly, and they differ from the field names in case.
void rewardEnumTranslate_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(mainType, "MainType");
    c.FieldTitle(subType, "SubType");
    c.FieldTitle(targetType, "TargetType");
}

std::optional<Reward> rewardEnumTranslateTable::TranslateRewardType(int type) {
    // The rows of other tables translate while they are built, on any thread.
    const auto lock = Lock();
    // The index by `targetType` is built on the first call. Filling it under the lock keeps a
    // second thread from reading it half built.
    if (dicTranslate.IsEmpty())
        for (const Ref<rewardEnumTranslate_ITEM>& row : items())
            dicTranslate.Set(row->targetType, row);

    if (const Ref<rewardEnumTranslate_ITEM> row = dicTranslate.Get(type))
        return Reward{.mainType = eRewardType{row->mainType}, .subType = row->subType};
    MyLog::LogError("rewardEnumTranslateTable-TranslateRewardType-wrong reward type {0}", type);
    return std::nullopt;
}

void rewardDisplayItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(type, "Type");
    c.FieldTitle(title, "Title");
    c.FieldTitle(buttonEnable, "ButtonEnable");
    // The titles of this column and of `emptyText` are shortened to "Txt", unlike their fields.
    c.FieldTitle(buttonText, "ButtonTxt");
    c.FieldTitle(emptyText, "EmptyTxt");
}

Ref<rewardDisplayItem> RewardsDisplayTable::GetRewardDisplay(eRewardDisplayType rewardEnum) {
    // The display type is an ordinary column and not the row's id, so the rows are scanned for it
    // at each call.
    const auto row = items().Find([&](const auto& row) { return eRewardDisplayType{row->type} == rewardEnum; });
    if (!row)
        MyLog::LogError("RewardsDisplayTable-GetRewardDisplay cannot find reward by enum {0}", rewardEnum);
    return row;
}

} // namespace game::reward
