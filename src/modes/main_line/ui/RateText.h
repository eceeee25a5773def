#pragma once

#include <string>

namespace game::main_line {

constexpr int RateInThousandsText = 214;
constexpr int RatePlainText = 230;

/// A stage's rate per minute from its amount per 5 s tick: in thousands above 50000 a tick.
std::string RateText(int perTick);

} // namespace game::main_line
