#pragma once

// What the chain window's cards and the hub's entries write about a target that is not complete yet: its condition
// text, formatted by kind, with the countdowns of periods and day counts.

#include "economy/growth_target/Tables.h"

#include <optional>
#include <string>

namespace game::growth_target {

/// Which of the row's two condition texts, and how a day count is split over its arguments.
enum class ConditionPlace { Window, Hub };

/// Null where the text is to stay as it was: a period without a timer, a main-line stage the main line does not know.
std::optional<std::string> ConditionText(const Growthtarget_ITEM& config, const Growthtarget_s_ITEM& configS,
                                         ConditionPlace place);

} // namespace game::growth_target
