#pragma once

#include "records/backpack/Enums.h"

namespace game::backpack {

namespace BackPackEnum {

/// The sorts of normal items. XinWu are keepsakes, and the two JueXing are the crystals for awakening heroes.
GAME_ENUM(ItemChildType, None = 0, Normal = 1, XinWu = 2, HolyMark = 3, JueXingLow = 4, JueXingHigh = 5);

GAME_ENUM(ItemUseType, AddReward = 1, ChooseReward = 2, AddDrop = 3);
GAME_ENUM(SortType, Type = 1, Quality = 2, Count = 3, Level = 4, Power = 5, ItemChildType = 6, ItemID = 7);
GAME_ENUM(FilterType, All = 1, ItemType = 2, Quality = 3);

// Only the server reads these two.
GAME_ENUM(Currency_ItemType, Gold = 1, Diamond = 2);
GAME_ENUM(ItemOpera, add = 1, update = 2, remove = 3);

} // namespace BackPackEnum

using BackPackEnum::FilterType;
using BackPackEnum::ItemChildType;
using BackPackEnum::ItemQualityEnum;
using BackPackEnum::ItemType;
using BackPackEnum::ItemUseType;
using BackPackEnum::SortType;

} // namespace game::backpack
