/*
 * Finds the template and text rows of an item by kind and id, whichever table holds them. Features
 * register a pair of lookup functions per kind, and the queries here go through those functions.
 * ReadyResources registers the two kinds of the backpack itself, and Start then turns on the
 * warnings about failed lookups. A second store files templates by kind, quality and level for
 * random picks.
 */
#include "economy/backpack/api/BackPackPublicPlugin.h"

#include "economy/backpack/BackpackReward.h"
#include "economy/backpack/Tables.h"
#include "economy/backpack/Values.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"

namespace game::backpack {
namespace {

// Packs three numbers into one key: level from bit 15, quality from bit 20, kind from bit 25. Kind
// 1, quality 3, level 2 gives 33554432 + 3145728 + 65536 = 36765696. Level and quality must each
// stay within 0 to 31 to keep keys distinct: level 32 adds as much as one step of quality.
int LevelKey(ItemType itemType, int quality, int level) {
    return (ToNumber(itemType) << 25) + (quality << 20) + (level << 15);
}

} // namespace

Task<> BackPackPublicPlugin::ReadyResources() {
    reward::RewardPublicPlugin::RegisterRewardPublic(eRewardType::BackPack, New<BackpackReward>());
    WillLoadPublic<itemTable>("item");
    WillLoadLocalized<item_s_Table>("item_s", true);
    WillLoadPublic<item_use_Table>("item_use");
    WillLoadLocalized<item_use_s_Table>("item_use_s", true);
    Values::Init();
    // Before the tables load, since the rows of rewards ask whether their items stack.
    RegisterItemTemplates<itemTable, item_s_Table>(ItemType::Item_Normal);
    RegisterItemTemplates<item_use_Table, item_use_s_Table>(ItemType::Item_Use);
    return {};
}

Task<> BackPackPublicPlugin::Start() {
    // From here on GetItemTemplate warns about failed lookups; before this it returns null
    // quietly.
    _isStart = true;
    return {};
}

void BackPackPublicPlugin::RegisterItemTemplates(ItemType itemType, TemplateLookup func, TextLookup func1) {
    itemTemplates.Set(itemType, std::move(func));
    itemSTemplates.Set(itemType, std::move(func1));
}

Ref<IITemTemplate> BackPackPublicPlugin::GetItemTemplate(ItemType itemType, int id) const {
    const TemplateLookup lookup = itemTemplates.Get(itemType);
    const Ref<IITemTemplate> found = lookup ? lookup(id) : nullptr;
    // An unregistered kind also leaves found null, so the order of the two tests makes it report
    // the missing registration and not a missing id.
    if (!lookup && _isStart)
        MyLog::LogWarning("{0}No Register:{1}.", TableMgr::DataError(), itemType);
    else if (!found && _isStart)
        MyLog::LogWarning("{0}ItemType:{1},ID:{2}不存在！", TableMgr::DataError(), itemType, id);
    return found;
}

Ref<IITemSTemplate> BackPackPublicPlugin::GetItemSTemplate(ItemType itemType, int id) const {
    const TextLookup lookup = itemSTemplates.Get(itemType);
    return lookup ? lookup(id) : nullptr;
}

bool BackPackPublicPlugin::IsSingleItem(ItemType itemType, int id) const {
    const Ref<IITemTemplate> found = GetItemTemplate(itemType, id);
    if (!found)
        MyLog::LogError("{0}:BackPackPublicPlugin-IsSingleItem:GetItemTemplate {1},{2} is null", ToString(), itemType,
                        id);
    // A missing template logs an error and counts as stackable, so false does not prove that the
    // item exists.
    return found && found->I_stack() == 1;
}

List<Ref<IITemTemplate>> BackPackPublicPlugin::GetNormalItemChildTemplates(ItemChildType childType) const {
    return itemTable::singleton()->childItems.Get(childType);
}

List<Ref<IITemSTemplate>> BackPackPublicPlugin::GetNormalItemChildSTemplates(ItemChildType childType) const {
    return itemTable::singleton()->childSItems.Get(childType);
}

void BackPackPublicPlugin::AddItemLevelData(ItemType itemType, int id, int level, std::optional<int> rarity) {
    // An unknown item is not filed at all. A given rarity replaces the row's quality in the key,
    // and GetRandomItem must then be asked with that rarity.
    if (const Ref<IITemTemplate> found = GetItemTemplate(itemType, id))
        itemLevelDatas.GetOrAdd(LevelKey(itemType, rarity.value_or(ToNumber(found->I_qlty())), level)).Add(found);
}

Ref<IITemTemplate> BackPackPublicPlugin::GetRandomItem(ItemType itemType, int quality, int level) const {
    const List<Ref<IITemTemplate>>* filed = itemLevelDatas.Find(LevelKey(itemType, quality, level));
    // A list comes into being only when AddItemLevelData puts a template in it, so a list that is
    // found has at least one entry to pick.
    return filed ? (*filed)[BaseRandom::Next(0, filed->Count())] : nullptr;
}

Ref<IITemTemplate> TemplateOf(const IItem& item) {
    return BackPackPublicPlugin::singleton()->GetItemTemplate(item.I_itemType(), item.I_templateID());
}

Ref<IITemSTemplate> TextsOf(const IItem& item) {
    return BackPackPublicPlugin::singleton()->GetItemSTemplate(item.I_itemType(), item.I_templateID());
}

std::optional<ItemChildType> ChildTypeOf(const IItem& item) {
    // The cast yields null both for a missing row and for a row without child types, so callers
    // cannot tell the two apart by the empty result.
    const Ref<IItemChildType> divided = As<IItemChildType>(TemplateOf(item));
    return divided ? std::optional(divided->I_itemChildType()) : std::nullopt;
}

} // namespace game::backpack
