#pragma once

// What the chain window's cards and the hub's entries write about a target that is not complete yet: its condition
// text, formatted by kind, with the countdowns of periods and day counts.

#include "economy/growth_target/Tables.h"

#include <string>

namespace game::growth_target {

/// Which of the row's two condition texts, and how a day count is split over its arguments.
enum class ConditionPlace { Window, Hub };

/// Writes the text into `text`, in the room it has, since a countdown writes it every second. False, and `text`
/// unchanged, where the text is to stay as it was: a period without a timer, a main-line stage the main line does not
/// know.
bool ConditionText(const Growthtarget_ITEM& config, const Growthtarget_s_ITEM& configS, ConditionPlace place,
                   std::string& text);

/// Whether a countdown's condition text is due again: adds the frame's time to `elapsed` and, once more than a second
/// has gathered, takes a second off and tells so.
bool ConditionDue(float& elapsed);

} // namespace game::growth_target
