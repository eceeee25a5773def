#pragma once

#include "base/Enum.h"

namespace game::backpack {

namespace BackPackEnum {

/// An item's quality, named after the colour of its frame.
GAME_ENUM(ItemQualityEnum, White = 1, Green = 2, Blue = 3, Purple = 4, Gold = 5);

/// The kinds of item.
GAME_ENUM(ItemType, Item_Normal = 2, Item_Exp = 3, Item_Gift = 4, Item_Factor = 5, Item_Fragment = 6, Item_HolyMark = 7,
          Item_Factor_Fragment = 8, Item_Rune = 9, Item_Use = 10, Item_HeadShow = 11);

} // namespace BackPackEnum

} // namespace game::backpack
