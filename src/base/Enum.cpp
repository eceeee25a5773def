/*
 * Turns the text of an enumeration's constants into a table of names and values, then answers
 * lookups by value or by name from it. The constructor works from left to right, and Evaluate ends
 * in Parse, which searches the constants stored so far, so an initialiser can use an earlier
 * constant but not a later one. The names are views into the source text, which must outlive the
 * table.
 */
#include "base/Enum.h"

#include "base/Error.h"

#include <algorithm>
#include <charconv>

namespace game {

namespace {

constexpr size_t NotFound = std::string_view::npos;

std::string_view Stripped(std::string_view text) {
    constexpr std::string_view Padding = " \t\r\n";
    const size_t first = text.find_first_not_of(Padding);
    return first == NotFound ? std::string_view() : text.substr(first, text.find_last_not_of(Padding) + 1 - first);
}

// The whole text must be a number: "12a", empty text and values beyond int64_t give nothing.
std::optional<int64_t> Integer(std::string_view text) {
    const bool hex = text.starts_with("0x");
    const char* end = text.data() + text.size();
    int64_t value = 0;
    const auto [stop, error] = std::from_chars(text.data() + (hex ? 2 : 0), end, value, hex ? 16 : 10);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

bool SameLetter(char a, char b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return lower(a) == lower(b);
}

} // namespace

EnumInfo::EnumInfo(EnumSource source) : name(source.name) {
    int64_t next = 0;
    for (std::string_view rest = source.constants; !Stripped(rest).empty();) {
        const std::string_view entry = rest.substr(0, rest.find(','));
        // The last entry has no comma after it, so the step is capped at what is left.
        rest.remove_prefix(std::min(entry.size() + 1, rest.size()));
        const size_t equals = entry.find('=');
        if (equals != NotFound)
            next = Evaluate(entry.substr(equals + 1));
        // Counting goes on from the latest value: `None = -1, White, Green, Blue = 5` gives -1, 0,
        // 1, 5.
        constants.push_back({Stripped(entry.substr(0, equals)), next++});
    }
}

int64_t EnumInfo::Evaluate(std::string_view expression) const {
    // `|` binds more loosely than `<<`, so it is split first: "1 << 2 | 1" becomes 4 | 1, which is
    // 5.
    if (const size_t bar = expression.find('|'); bar != NotFound)
        return Evaluate(expression.substr(0, bar)) | Evaluate(expression.substr(bar + 1));
    if (const size_t shift = expression.find("<<"); shift != NotFound)
        return Evaluate(expression.substr(0, shift)) << Evaluate(expression.substr(shift + 2));
    return Parse(expression);
}

bool EnumInfo::IsDefined(int64_t value) const {
    return std::ranges::find(constants, value, &Constant::value) != constants.end();
}

std::string EnumInfo::NameOf(int64_t value) const {
    const auto found = std::ranges::find(constants, value, &Constant::value);
    return found == constants.end() ? std::to_string(value) : std::string(found->name);
}

std::optional<int64_t> EnumInfo::Find(std::string_view constant, bool ignoreCase) const {
    for (const Constant& known : constants)
        if (ignoreCase ? std::ranges::equal(known.name, constant, SameLetter) : known.name == constant)
            return known.value;
    return std::nullopt;
}

int64_t EnumInfo::Parse(std::string_view text, bool ignoreCase) const {
    text = Stripped(text);
    if (const auto named = Find(text, ignoreCase))
        return *named;
    if (const auto number = Integer(text))
        return *number;
    Throw(ErrorKind::Format, "'" + std::string(text) + "' is no " + std::string(name));
}

} // namespace game
