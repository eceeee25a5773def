#pragma once

// What both tips of a mark show alike: the one of the holy mark tab and of the making window, and the one of the
// hero's slots and the bag.

#include "base/Guid.h"
#include "records/holy_mark/HolyMarkData.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Label;
}

namespace game::holy_mark {

/// The places of a tip that its head fills.
struct MarkHeadPlaces {
    Ref<Node> itemRoot;
    Ref<Label> nameText;
    Ref<Label> lvText;
    Ref<Node> mainProsContent;
    Ref<Node> subProsContent;
};

/// The mark's grid under `itemRoot` (the one there, or a new one) without its tips and count, its name and level, and
/// both lists of its attributes, whose lines belong to `owner`. What is shown is the bag's item of `guid`, or `mark`
/// itself where the bag has none. False, showing nothing, where the mark's rows are missing.
bool ShowMarkHead(UIItemWidget& owner, const MarkHeadPlaces& places, const Ref<DBHolyMarkData>& mark, Guid guid);

/// The mark's description, and for a purple mark or better what refining it gives back; logs where its rows are
/// missing.
void ShowMarkDescription(const Ref<DBHolyMarkData>& mark, const Ref<Label>& tipTxt, const Ref<Label>& functionTipTxt);

} // namespace game::holy_mark
