/*
 * Holds the result of a drop, with currencies, items, heroes and general rewards in separate
 * lists.
 */
#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "records/backpack/Enums.h"
#include "records/money/Enums.h"
#include "records/reward/Reward.h"

namespace game::drop {

/// A currency that dropped.
class DropNetMoney : public Object {
public:
    static void Describe(Class<DropNetMoney>& c);

    int templateID = 0;
    int count = 0;
    // The empty braces value-initialize the field, which for an enum means zero, so a new record
    // never holds an indeterminate type.
    money::MoneyEnum::TypeEnum type = {};
};

/// An item that dropped.
class DropNetItem : public Object {
public:
    static void Describe(Class<DropNetItem>& c);

    backpack::BackPackEnum::ItemQualityEnum quality = {};
    int templateID = 0;
    backpack::BackPackEnum::ItemType itemType = {};
    int count = 0;
};

/// Everything that one drop gave.
class DropNetData : public Object {
public:
    static void Describe(Class<DropNetData>& c);

    List<Ref<DropNetMoney>> moneys;
    List<Ref<DropNetItem>> items;
    List<int> heros;
    // Rewards are stored by value, unlike moneys and items, whose elements are references to
    // separate objects.
    List<Reward> rewards;
};

} // namespace game::drop
