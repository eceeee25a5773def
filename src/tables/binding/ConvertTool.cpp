/*
 * Turns the text of one table cell into a number, a flag set or a string. ConvertTool picks its
 * parser at compile time from the target type, ConvertEnum joins the values of several names, and
 * ConvertString applies at most one of two kinds of replacement. The functions share no state, so
 * each result depends only on the arguments.
 */
#include "tables/binding/ConvertTool.h"

#include "base/Format.h"
#include "base/Text.h"
#include "framework/text/Converter.h"
#include "framework/text/ParseNumbers.h"

namespace game {

template <CellNumber T>
T ConvertTool(std::string_view cell) {
    // Unsigned targets need the extra flag so that the upper half of their range parses. The
    // 16-bit types go through the 32-bit parser and are then cut down: 70000 becomes 4464.
    constexpr int flags = ParseNumbers::IsTight | (std::is_unsigned_v<T> ? ParseNumbers::TreatAsUnsigned : 0);
    if constexpr (std::same_as<T, bool>)
        return Converter::ToBoolean(cell);
    else if constexpr (std::same_as<T, float>)
        return Converter::ToSingle(cell);
    else if constexpr (std::same_as<T, double>)
        return Converter::ToDouble(cell);
    else if constexpr (sizeof(T) == 2 || std::same_as<T, int32_t>)
        return static_cast<T>(ParseNumbers::StringToInt(cell, 10, flags));
    else
        return static_cast<T>(ParseNumbers::StringToLong(cell, 10, flags));
}

// The template body is visible only here, so a type added to CellNumber also needs a line in this
// list, or its callers will not link.
template bool ConvertTool(std::string_view);
template int16_t ConvertTool(std::string_view);
template uint16_t ConvertTool(std::string_view);
template int32_t ConvertTool(std::string_view);
template uint32_t ConvertTool(std::string_view);
template int64_t ConvertTool(std::string_view);
template uint64_t ConvertTool(std::string_view);
template float ConvertTool(std::string_view);
template double ConvertTool(std::string_view);

int64_t ConvertEnum(const EnumInfo& type, std::string_view cell) {
    int64_t value = 0;
    // Names worth 1 and 4 combine to 5. Trimming allows spaces around the commas.
    for (const std::string& name : Split(cell, ','))
        value |= type.Parse(TrimView(name));
    return value;
}

std::string ConvertString(std::string_view cell, const TextOptions& options) {
    // A cell without a backslash falls through to the plain copy, because the next test requires
    // this flag to be off.
    if (options.mbNeedReplaceEnter && Contains(cell, "\\"))
        return Replace(Replace(cell, "\\n", "\n"), "\\u00A0", "\u00A0");
    if (!options.mbNeedReplaceEnter && options.mbNeedReplaceLanguage && !options.language.empty())
        return Replace(cell, "zh_ch", options.language);
    return std::string(cell);
}

} // namespace game
