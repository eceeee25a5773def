/*
 * Gives the reward system its rules for items and builds item entries in reward sets.
 * BackpackReward answers whether entries combine, exist and how they sort, asking the item plugin
 * for the template each time. The creator and the set helpers make entries whose subType is the
 * item kind, and add to an existing entry where that is allowed, so a set does not grow with every
 * call.
 */
#include "economy/backpack/BackpackReward.h"

#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/backpack/api/BackpackRewards.h"
#include "economy/reward/api/RewardCombining.h"
#include "framework/log/MyLog.h"

namespace game::backpack {
namespace {

/// -1 when the set has no experience.
int IndexOfExp(const RewardSet& rs) {
    return rs.rewards.FindIndex([](const Reward& entry) {
        return entry.mainType == eRewardType::BackPack && ItemType{entry.subType} == ItemType::Item_Exp;
    });
}

} // namespace

bool BackpackReward::CheckRewardCombined(const Reward& re) const {
    // Whether an item stacks decides this together with the main type, so the item's template must
    // already be registered when it is asked.
    return reward::RewardCombines(re.mainType,
                                  BackPackPublicPlugin::singleton()->IsSingleItem(ItemType{re.subType}, re.id));
}

void BackpackReward::CheckRewardVaild(const Reward& re, const Verdict& callback) const {
    const bool valid = BackPackPublicPlugin::singleton()->CheckHaveItem(ItemType{re.subType}, re.id);
    Invoke(callback, valid, valid ? "" : Format("物品 itemtype:{0} itemid:{1}不存在", re.subType, re.id));
}

int BackpackReward::Compare(const Reward& x, const Reward& y) const {
    const Ref<IITemTemplate> a = BackPackPublicPlugin::singleton()->GetItemTemplate(ItemType{x.subType}, x.id);
    const Ref<IITemTemplate> b = BackPackPublicPlugin::singleton()->GetItemTemplate(ItemType{y.subType}, y.id);
    // Without both templates there is no quality to compare, and the two count as equal.
    if (!a || !b)
        return 0;
    // The operands are swapped to put the better one first: quality 5 against 3 gives 3 - 5 = -2,
    // so x comes before y.
    if (a->I_qlty() != b->I_qlty())
        return ToNumber(b->I_qlty()) - ToNumber(a->I_qlty());
    // Ids decide only between two fragments; other items of equal quality tie.
    return x.subType == y.subType && ItemType{x.subType} == ItemType::Item_Fragment ? x.id - y.id : 0;
}

std::string BackpackReward::GetRewardName(const Reward& re) const {
    const Ref<IITemSTemplate> texts = BackPackPublicPlugin::singleton()->GetItemSTemplate(ItemType{re.subType}, re.id);
    return texts ? texts->I_name() : "";
}

std::optional<Reward> BackpackRewardCreator::TryMake(ItemType itemType, int id, int count) {
    if (BackPackPublicPlugin::singleton()->CheckHaveItem(itemType, id))
        return Make(itemType, id, count);
    MyLog::LogError("BackpackReward-Make-{0}-{1} is invalid", itemType, id);
    return {};
}

// Does not check that the item exists; TryMake does so first and logs an error when it fails.
Reward BackpackRewardCreator::Make(ItemType itemType, int id, int count) {
    return {.mainType = eRewardType::BackPack, .subType = ToNumber(itemType), .id = id, .count = count};
}

Reward BackpackRewardCreator::Make(const IItem& item) {
    return Make(item.I_itemType(), item.I_templateID(), item.I_count());
}

void BackpackRewardSetExt::AddItem(RewardSet& rs, ItemType itemtype, int itemid, int count, Guid uuid) {
    const int index = rs.rewards.IndexOf(BackpackRewardCreator::Make(itemtype, itemid, count));
    // A stackable item already in the set only gains count: 5 held and 3 added leaves one entry of
    // 8. A single item gets a new entry for each call, which keeps its own uuid.
    if (!BackPackPublicPlugin::singleton()->IsSingleItem(itemtype, itemid) && index >= 0) {
        rs.rewards[index].count += count;
    } else if (std::optional<Reward> made = BackpackRewardCreator::TryMake(itemtype, itemid, count)) {
        // Set before the entry goes into the set, and only on a new entry; the merging branch
        // above does not use the uuid.
        made->rewardGuid = uuid;
        rs.AddReward(*made);
    }
}

void BackpackRewardSetExt::AddItem(RewardSet& rs, const IItem& idata) {
    AddItem(rs, idata.I_itemType(), idata.I_templateID(), idata.I_count());
}

void BackpackRewardSetExt::AddExp(RewardSet& rs, int count, int expItemID) {
    // Experience is gathered in one entry whatever its item id, so expItemID matters only when the
    // set has none yet.
    if (const int index = IndexOfExp(rs); index >= 0)
        rs.rewards[index].count += count;
    else if (const std::optional<Reward> made = BackpackRewardCreator::TryMake(ItemType::Item_Exp, expItemID, count))
        rs.AddReward(*made);
}

void BackpackRewardSetExt::ClearExp(RewardSet& rs) {
    rs.RemoveAt(IndexOfExp(rs));
}

int BackpackRewardSetExt::GetExp(const RewardSet& rs) {
    return rs[IndexOfExp(rs)].count;
}

} // namespace game::backpack
