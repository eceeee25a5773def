#pragma once

#include "base/Ref.h"

namespace game {
class Label;
}

namespace game::guild {

/// Shows how many members a guild has, and how many its level takes; for a level without a row, an error line in
/// place of the second.
void ShowMemberCount(const Ref<Label>& count, const Ref<Label>& cap, int members, int level);

} // namespace game::guild
