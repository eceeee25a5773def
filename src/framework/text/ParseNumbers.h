#pragma once

// Integers from text, in radix 2, 8, 10 or 16; radix -1 is 10 unless the digits start with "0x". Outside radix 10 the
// result is the bit pattern that was read. Every failure throws and leaves `position` as it was.

#include <cstdint>
#include <string_view>

namespace game::ParseNumbers {

constexpr int TreatAsUnsigned = 0x200; // a minus sign is an error
constexpr int TreatAs8Bit = 0x400;     // StringToInt must give a value below 256
constexpr int TreatAs16Bit = 0x800;    // StringToInt must give a value below 65536
constexpr int IsTight = 0x1000;        // no white space before the number, and nothing after it
constexpr int NoSpace = 0x2000;        // no white space before the number

int32_t StringToInt(std::string_view text, int radix, int flags);
int64_t StringToLong(std::string_view text, int radix, int flags);

/// Start at `position` and leave it at the first character after the digits.
int32_t StringToInt(std::string_view text, int radix, int flags, int& position);
int64_t StringToLong(std::string_view text, int radix, int flags, int& position);

} // namespace game::ParseNumbers
