#pragma once

// Numbers from text, whatever the locale. All forms allow surrounding white space and a leading sign. The
// floating-point ones also take a point, "," between the digits before it, an exponent, "NaN" and "Infinity".
// Parse... throws Format for a text that is no number and Overflow for a number that does not fit; TryParse... gives
// false for both and sets the value to zero.

#include <cstdint>
#include <string_view>

namespace game {

int ParseInt(std::string_view text);
uint32_t ParseUInt(std::string_view text);
int64_t ParseLong(std::string_view text);
uint64_t ParseULong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
/// "true" or "false" in any case.
bool ParseBool(std::string_view text);
/// Hexadecimal digits without sign or prefix.
uint64_t ParseHex(std::string_view text);

bool TryParseInt(std::string_view text, int& value);
bool TryParseUInt(std::string_view text, uint32_t& value);
bool TryParseLong(std::string_view text, int64_t& value);
bool TryParseULong(std::string_view text, uint64_t& value);
bool TryParseFloat(std::string_view text, float& value);
bool TryParseDouble(std::string_view text, double& value);
bool TryParseBool(std::string_view text, bool& value);
bool TryParseHex(std::string_view text, uint64_t& value);

int ParseIntOr(std::string_view text, int fallback);
int64_t ParseLongOr(std::string_view text, int64_t fallback);
float ParseFloatOr(std::string_view text, float fallback);

} // namespace game
