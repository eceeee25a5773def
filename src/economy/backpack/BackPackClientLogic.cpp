/*
 * Holds the player's items and answers questions about them. The same item objects are reached
 * three ways: dbData by guid, items by template and type, and itemTypes by type and child type.
 * Pushes change all three through File and Unfile, then raise the events for listeners; Init
 * instead replaces everything and raises none. Level, equipped state and power are not stored here
 * but asked of providers through events. GetSortItems combines both kinds of value into one
 * sorting weight.
 */
#include "economy/backpack/BackPackClientLogic.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "framework/collections/ListTool.h"
#include "records/backpack/Remote.h"

namespace game::backpack {
namespace {

// The type sits above bit 40 and the template id below it, so equal ids of different types stay
// apart: type 2 with id 5 gives 2199023255557. The type is widened first because a shift by 40
// does not fit an int.
int64_t GetTmpOnlyID(int tID, ItemType itemType) {
    return (int64_t{ToNumber(itemType)} << 40) + tID;
}

// Type 3 with child type 12 gives 3012. Child numbers must stay below 1000, or they would run into
// the keys of the next type.
int GetItemTypeID(ItemType itemType, ItemChildType itemChildType) {
    return ToNumber(itemType) * 1000 + ToNumber(itemChildType);
}

/// The keys of the one or two lists of `itemTypes` that hold the item.
List<int> TypeKeysOf(const IItem& item) {
    List<int> keys{GetItemTypeID(item.I_itemType(), ItemChildType::None)};
    // An item without a child type gets only the key of its whole type; adding the second would
    // list it twice under the same key.
    if (const ItemChildType childType = ChildTypeOf(item).value_or(ItemChildType::None);
        childType != ItemChildType::None)
        keys.Add(GetItemTypeID(item.I_itemType(), childType));
    return keys;
}

/// A listener that fails must not keep the rest of a push from happening.
void Announce(const Event<const Ref<IItem>&>& event, const Ref<IItem>& item) {
    try {
        event.Raise(item);
    } catch (const std::exception& error) {
        MyLog::LogError("{0}", error);
    }
}

/// The last answer above zero that a provider gives.
template <class T, class Subject>
T Ask(const Event<Subject, const Action<T>&>& providers, const std::type_identity_t<Subject>& subject) {
    // Reports of 5, 0 and 3 give 3, and with no report above zero the result is zero or false. For
    // a bool, one true is enough. A provider must report before Raise returns, since the answer is
    // a local captured by reference.
    T answer{};
    providers.Raise(subject, [&answer](T reported) { answer = reported > T{} ? reported : answer; });
    return answer;
}

} // namespace

void BackPackClientLogic::Load() {
    GetPlayerLogic<reward::IRewardPublicLogic>()->RegisterRewardPublic(eRewardType::BackPack, this);
    GetPlayerLogic<money::IMoneyLogic>()->CreateTopItemUI.Add<&BackPackClientLogic::CreateTopItemUI>(this);
}

void BackPackClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&BackPackClientLogic::Init>(IBackPackClient::Init);
    pushes.On<&BackPackClientLogic::AddItem>(IBackPackClient::AddItem);
    pushes.On<&BackPackClientLogic::RemoveItem>(IBackPackClient::RemoveItem);
    pushes.On<&BackPackClientLogic::ChangeItem>(IBackPackClient::ChangeItem);
    pushes.On<&BackPackClientLogic::ChangeItemCount>(IBackPackClient::ChangeItemCount);
    pushes.On<&BackPackClientLogic::ChangeItemQuality>(IBackPackClient::ChangeItemQuality);
}

void BackPackClientLogic::Init(const Ref<DBItemDatas>& data) {
    // Null data becomes an empty store, so the other methods can use dbData without a check.
    dbData = data ? data : New<DBItemDatas>();
    items.Clear();
    itemTypes.Clear();
    for (const auto& [guid, item] : dbData->items)
        File(item);
}

void BackPackClientLogic::AddItem(const Ref<ItemData>& data) {
    // A guid already held is ignored whole: nothing is replaced and no event is raised.
    if (!dbData->items.TryAdd(data->UUID, data))
        return;
    File(data);
    Announce(addItemEvent, data);
    Announce(changeItemCountEvent, data);
    ChangeEvent();
}

void BackPackClientLogic::RemoveItem(Guid guid) {
    const Ref<ItemData> item = dbData->items.Get(guid);
    if (!item)
        return;
    // The count is zeroed before the events, so listeners that read the removed item see 0. By
    // then it is also out of all the lists.
    item->count = 0;
    Unfile(item);
    Announce(removeItemEvent, item);
    Announce(changeItemCountEvent, item);
    ChangeEvent();
}

void BackPackClientLogic::ChangeItem(const Ref<ItemData>& data) {
    // The old item must leave first, or AddItem would refuse the new one as a duplicate guid.
    // Unfiling the old object also uses its own template and type, which may differ from the new
    // ones. Listeners get the add and count events before the change event.
    if (const Ref<IItem> old = GetIItem(data->UUID))
        Unfile(old);
    AddItem(data);
    Announce(changeItemEvent, data);
}

void BackPackClientLogic::ChangeItemCount(Guid guid, int count) {
    if (const Ref<ItemData> item = dbData->items.Get(guid)) {
        // The lists share this object, so GetItemCount sees the new count at once. A count of 0
        // does not unfile the item; that takes RemoveItem.
        item->count = count;
        Announce(changeItemCountEvent, item);
        ChangeEvent();
    }
}

void BackPackClientLogic::ChangeItemQuality(Guid guid, ItemQualityEnum quality) {
    if (const Ref<ItemData> item = dbData->items.Get(guid)) {
        // Quality is part of no list key, so the item need not be filed again.
        item->quality = quality;
        ChangeEvent();
    }
}

void BackPackClientLogic::File(const Ref<IItem>& item) {
    items.GetOrAdd(GetTmpOnlyID(item->I_templateID(), item->I_itemType())).Add(item);
    for (const int key : TypeKeysOf(*item))
        itemTypes.GetOrAdd(key).Add(item);
}

// Undoes File and also drops the guid from dbData. The keys are worked out again from the item, so
// its template, type and child type must be the same as when it was filed.
void BackPackClientLogic::Unfile(const Ref<IItem>& item) {
    dbData->items.Remove(item->I_UUID());
    items[GetTmpOnlyID(item->I_templateID(), item->I_itemType())].Remove(item);
    for (const int key : TypeKeysOf(*item))
        ListTool::QuickRemove(itemTypes.GetOrAdd(key), item);
}

void BackPackClientLogic::ChangeEvent() const {
    try {
        ItemsChange.Raise();
    } catch (const std::exception& error) {
        MyLog::LogError("{0}.{1},error:{2}", "BackPackClientLogic", "ChangeEvent", error);
    }
}

// Makes an item for display or lookup with a fresh guid and the quality of its template row. It is
// not filed, so counts and events are unaffected; an unknown template gives null.
Ref<IItem> BackPackClientLogic::GeBackPackItem(int ID, int count, ItemType itemType) const {
    const Ref<IITemTemplate> row = BackPackPublicPlugin::singleton()->GetItemTemplate(itemType, ID);
    if (!row)
        return nullptr;
    const Ref<ItemData> item = New<ItemData>();
    item->UUID = Guid::NewGuid();
    item->templateID = ID;
    item->itemType = itemType;
    item->count = count;
    item->quality = row->I_qlty();
    return item;
}

// Adds up every stack of the template: stacks of 99 and 20 give 119, and no stack gives 0.
int BackPackClientLogic::GetItemCount(int tID, ItemType itemType) const {
    int total = 0;
    if (const Items* stacks = items.Find(GetTmpOnlyID(tID, itemType)))
        for (const Ref<IItem>& stack : *stacks)
            total += stack->I_count();
    return total;
}

Items BackPackClientLogic::GetItems(int tID, ItemType itemType) const {
    return items.Get(GetTmpOnlyID(tID, itemType));
}

Items BackPackClientLogic::GetBackPackChildTypeItems(ItemType itemType, ItemChildType itemChildType) const {
    return itemTypes.Get(GetItemTypeID(itemType, itemChildType));
}

Items BackPackClientLogic::GetTypeItems(const List<ItemType>& list, const List<ItemChildType>& childList) const {
    Items found;
    for (const auto& [guid, item] : dbData->items) {
        if (!list.Contains(item->itemType))
            continue;
        // An empty childList leaves only the type filter. With a childList, an item that has no
        // child type still passes.
        const std::optional<ItemChildType> childType = childList.IsEmpty() ? std::nullopt : ChildTypeOf(*item);
        if (!childType || childList.Contains(*childType))
            found.Add(item);
    }
    return found;
}

int BackPackClientLogic::GetItemLevel(const Ref<IItem>& item) const {
    return Ask(GetLevelEvent, item);
}

bool BackPackClientLogic::GetItemEquiped(const Ref<IItem>& item) const {
    return Ask(GetEquipedEvent, item->I_UUID());
}

uint64_t BackPackClientLogic::SortValue(const Ref<IItem>& item, SortType key) const {
    switch (key) {
    case SortType::Type:
        return ToNumber(item->I_itemType());
    case SortType::ItemChildType:
        return ToNumber(ChildTypeOf(*item).value_or(ItemChildType::None));
    case SortType::Quality:
        return ToNumber(item->I_quality());
    case SortType::Count:
        return item->I_count();
    case SortType::Power:
        return Ask(GetPowerEvent, item->I_UUID());
    case SortType::Level:
        return GetItemLevel(item);
    case SortType::ItemID:
        return item->I_templateID();
    }
    return 0;
}

// All keys are packed into one weight, the first in the highest bits. A value that is too wide spills into the field
// above it, and the id is added unshifted wherever its key stands.
Items BackPackClientLogic::GetSortItems(const Items& list, SortType sortType) const {
    using Field = std::pair<SortType, int /*bits*/>;
    List<Field> fields{{SortType::Type, 7},   {SortType::ItemChildType, 4}, {SortType::Quality, 4},
                       {SortType::Count, 13}, {SortType::Power, 17},        {SortType::Level, 7},
                       {SortType::ItemID, 4}};
    // The chosen key moves to the front and the rest keep their order; a key not in the list
    // leaves the default order. RemoveAt finishes before Insert runs, as its result is the
    // argument.
    if (const int first = fields.FindIndex([=](const Field& field) { return field.first == sortType; }); first >= 0)
        fields.Insert(0, fields.RemoveAt(first));

    List<std::pair<uint64_t, Ref<IItem>>> weighed;
    for (const Ref<IItem>& item : list) {
        uint64_t weight = 0;
        int freeBits = 64;
        for (const auto& [key, bits] : fields) {
            // Sorting by Quality puts it at bit 60, then Type at 53, ItemChildType at 49, Count at
            // 36, Power at 19 and Level at 12. A Count fits its 13 bits up to 8191 and a Power its
            // 17 bits up to 131071.
            freeBits -= bits;
            weight += SortValue(item, key) << (key == SortType::ItemID ? 0 : freeBits);
        }
        weighed.Add({weight, item});
    }
    // Larger weights come first, so each key sorts from high to low.
    weighed.Sort([](const auto& a, const auto& b) { return a.first > b.first; });

    Items sorted;
    for (auto& [weight, item] : weighed)
        sorted.Add(std::move(item));
    return sorted;
}

} // namespace game::backpack
