#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/Ref.h"
#include "records/backpack/IItem.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::backpack {

/// An item or a stack of items. Holy marks and runes derive from it.
class ItemData : public Object, public IItem {
public:
    static void Describe(Class<ItemData>& c);

    Guid I_UUID() const override { return UUID; }
    BackPackEnum::ItemQualityEnum I_quality() const override { return quality; }
    int I_templateID() const override { return templateID; }
    BackPackEnum::ItemType I_itemType() const override { return itemType; }
    int I_count() const override { return count; }

    Guid UUID;
    BackPackEnum::ItemQualityEnum quality = {};
    int templateID = 0;
    int count = 0;
    BackPackEnum::ItemType itemType = {};
    bool single = false; // does not stack
};

/// The saved backpack.
class DBItemDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<DBItemDatas>& c);

    Dict<Guid, Ref<ItemData>> items;
    int changeItemVersion = 0;
};

} // namespace game::backpack
