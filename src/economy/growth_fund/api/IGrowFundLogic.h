#pragma once

// The growth fund: a package that a new character may buy during its first days, and then a reward at each of a
// ladder of levels. What the hub asks of it is activity::IGrowFundPublicLogic.

#include "base/Guid.h"

namespace game::growth_fund {

constexpr Guid GrowFundLogicId{"9617227F-1723-4A35-BB33-E5EC0D7C918C"};

/// The template of the fund's page in the welfare window.
constexpr const char* GrowFundPagePath = "UI/GrowFund/GrowFundUI";

} // namespace game::growth_fund
