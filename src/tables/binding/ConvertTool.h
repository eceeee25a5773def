#pragma once

// The text of one cell as a value. All of these throw when the text does not convert, and an empty cell is no number.

#include "base/Enum.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

template <class T>
concept CellNumber = std::same_as<T, bool> || std::same_as<T, int16_t> || std::same_as<T, uint16_t> ||
                     std::same_as<T, int32_t> || std::same_as<T, uint32_t> || std::same_as<T, int64_t> ||
                     std::same_as<T, uint64_t> || std::same_as<T, float> || std::same_as<T, double>;

/// Integers are decimal, with no spaces. The 16-bit types and uint32_t keep the low bits of a larger number. A bool
/// is true for "1" and "true", and false for everything else.
template <CellNumber T>
T ConvertTool(std::string_view cell);

/// A number, a member's name, or several names between commas, whose values are combined.
int64_t ConvertEnum(const EnumInfo& type, std::string_view cell);

template <NamedEnum T>
T ConvertEnum(std::string_view cell) {
    return static_cast<T>(ConvertEnum(EnumOf<T>(), cell));
}

/// What is done to the text cells of one table.
struct TextOptions {
    /// The escapes for a line break and a no-break space become those characters. This rules out the next.
    bool mbNeedReplaceEnter = false;
    /// "zh_ch" becomes `language`, unless that is empty. Paths of localised resources are written that way.
    bool mbNeedReplaceLanguage = false;
    std::string language;
};

std::string ConvertString(std::string_view cell, const TextOptions& options);

} // namespace game
