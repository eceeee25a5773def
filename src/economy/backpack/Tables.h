#pragma once

#include "base/Dict.h"
#include "economy/backpack/api/ItemTemplates.h"
#include "tables/SingletonTable.h"

namespace game::backpack {

/// A normal item.
struct item_ITEM : ItemTemplateRow, IItemChildType {
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;
    ItemChildType I_itemChildType() const override { return ItemChildType{child_type}; }

    int child_type = 0;
};

/// An item that is used up for rewards.
struct item_use_ITEM : ItemTemplateRow, IItemChildType {
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;
    ItemChildType I_itemChildType() const override { return ItemChildType::None; }

    ItemUseType useType() const { return ItemUseType{_useType}; }
    /// The row of the reward table that it gives, offers a choice of, or may drop.
    int rewardId() const;

    int _useType = 0;
    float p1 = 0; // rewardId
    float p2 = 0; // how many rewards the player chooses
    float p3 = 0;
    float p4 = 0;
    float p5 = 0;
};

struct item_s_ITEM : ItemTextRow {};
struct item_use_s_ITEM : ItemTextRow {};

/// A conversion of stored items. The server performs it, so the client does not load the table.
struct ChangeItem_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    /// What `nowC` pieces become, rounded up.
    int GetNewCount(int nowC) const;

    int id = 0;
    int itemType = 0;
    int itemId = 0;
    int count = 0;
    int change_itemType = 0;
    int change_ItemId = 0;
    int change_Count = 0;
};

struct itemTable : SingletonTable<itemTable, item_ITEM> {
    void InitImp(TableInitType initType) override;

    // In file order. An item without texts is only in the first.
    Dict<ItemChildType, List<Ref<IITemTemplate>>> childItems;
    Dict<ItemChildType, List<Ref<IITemSTemplate>>> childSItems;
};

struct item_s_Table : SingletonTable<item_s_Table, item_s_ITEM> {};
struct item_use_Table : SingletonTable<item_use_Table, item_use_ITEM> {};
struct item_use_s_Table : SingletonTable<item_use_s_Table, item_use_s_ITEM> {};
struct ChangeItem_Table : SingletonTable<ChangeItem_Table, ChangeItem_ITEM> {};

} // namespace game::backpack
