#pragma once

#include "tables/rows/texts/Msgbox_TableItem.h"

namespace game {

/// The row of the message table; null when there is none, also before the table is loaded.
Ref<Msgbox_TableItem> MessageRow(int id);

} // namespace game
