#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/Ref.h"
#include "records/backpack/Enums.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::backpack {

/// An item or a stack of items. Holy marks and runes derive from it.
class ItemData : public Object {
public:
    static void Describe(Class<ItemData>& c);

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
