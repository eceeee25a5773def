#pragma once

// Run-time formatting: Format("{0} has {1,4:D2}", name, count).
//
// A placeholder is {index[,width][:pattern]}; a positive width aligns right, a negative one left, and "{{" and "}}"
// are literal braces. Formats come from tables, so a malformed one or a missing argument throws Format.
//
// Number patterns: D, X, F, N, P, E and G with an optional precision, or a picture made of 0 # . , % and literals
// ("0.#", "#,##0", "0.0%"). Halves round away from zero. Without a pattern a float is written with the fewest digits
// that read back as the same value. Dates and spans take the patterns their headers list.
//
// An argument is a number, bool (True, False), char, text, null (nothing), exception, or any value with a ToString()
// member or a ToString(value) function in its namespace. A GAME_ENUM is written by name, other enums by number.

#include "base/Enum.h"
#include "base/Error.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

template <class T>
class List;

namespace detail {

template <class T>
concept HasPatternedText = requires(const T& value) { std::string(value.ToString(std::string_view())); };
template <class T>
concept HasMemberText = requires(const T& value) { std::string(value.ToString()); };
template <class T>
concept HasFreeText = requires(const T& value) { std::string(ToString(value)); };

template <class T>
std::string FreeText(const T& value) {
    return std::string(ToString(value));
}

} // namespace detail

/// One argument with its type erased. It holds numbers, but only refers to texts and objects, like a string_view.
class FormatArg {
public:
    FormatArg(std::nullptr_t = nullptr) : FormatArg(std::string_view()) {}
    FormatArg(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArg(const std::string& value) : FormatArg(std::string_view(value)) {}
    FormatArg(const char* value) : FormatArg(std::string_view(value ? value : "")) {}

    template <class T>
        requires std::is_arithmetic_v<T>
    FormatArg(T value) : kind(KindOf<T>()), size(sizeof(T)) {
        if constexpr (std::is_floating_point_v<T>)
            real = value;
        else
            bits = static_cast<uint64_t>(value);
    }

    template <class T>
        requires std::is_class_v<T> || std::is_enum_v<T>
    FormatArg(const T& value) : kind(Kind::Object), object{&value, &TextOf<T>} {}

    void AppendTo(std::string& out, std::string_view pattern = {}) const;
    std::string ToString(std::string_view pattern = {}) const;

private:
    enum class Kind : uint8_t { Text, Bool, Char, Signed, Unsigned, Real, Object };
    struct Erased {
        const void* value;
        std::string (*text)(const void* value, std::string_view pattern);
    };

    template <class T>
    static constexpr Kind KindOf() {
        return std::is_same_v<T, bool>       ? Kind::Bool
               : std::is_same_v<T, char>     ? Kind::Char
               : std::is_floating_point_v<T> ? Kind::Real
               : std::is_signed_v<T>         ? Kind::Signed
                                             : Kind::Unsigned;
    }
    template <class T>
    static std::string TextOf(const void* value, std::string_view pattern);

    Kind kind;
    uint8_t size = 0;
    union {
        std::string_view text;
        uint64_t bits;
        double real;
        Erased object;
    };
};

/// Format with arguments gathered at run time.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);
std::string FormatList(std::string_view format, const List<std::string>& args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg()};
    return FormatList(format, std::span<const FormatArg>(list, sizeof...(Args)));
}

template <class T>
    requires std::is_arithmetic_v<T>
std::string ToString(T value, std::string_view pattern = {}) {
    return FormatArg(value).ToString(pattern);
}

/// The text of anything that can be an argument of Format.
inline std::string ToText(const FormatArg& value) {
    return value.ToString();
}

template <class T>
std::string FormatArg::TextOf(const void* erased, [[maybe_unused]] std::string_view pattern) {
    const T& value = *static_cast<const T*>(erased);
    if constexpr (detail::HasPatternedText<T>)
        return std::string(value.ToString(pattern));
    else if constexpr (std::is_base_of_v<std::exception, T> || std::is_same_v<T, std::exception_ptr>)
        return ErrorText(value);
    else if constexpr (detail::HasMemberText<T>)
        return std::string(value.ToString());
    else if constexpr (detail::HasFreeText<T>)
        return detail::FreeText(value);
    else if constexpr (NamedEnum<T>)
        return pattern.empty() ? EnumName(value) : FormatArg(+ToNumber(value)).ToString(pattern);
    else if constexpr (std::is_enum_v<T>)
        return FormatArg(+ToNumber(value)).ToString(pattern);
    else
        static_assert(sizeof(T) == 0, "give this type a ToString() member or a ToString(value) function");
}

} // namespace game
