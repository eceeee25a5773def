#pragma once

// Table cells to numbers. Short decimals take a fast path; the rest goes to the full parser.

#include <string_view>

namespace game::Converter {

/// True for "1" and for "true" in any case; false for anything else.
bool ToBoolean(std::string_view text);

/// Throw a format error when the text is no number.
float ToSingle(std::string_view text);
double ToDouble(std::string_view text);

/// The fast path alone: an optional "-", then at most nine digits and one ".".
bool TryParseSingle(std::string_view text, float& value);
bool TryParseDouble(std::string_view text, double& value);

} // namespace game::Converter
