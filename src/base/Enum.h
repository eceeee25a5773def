#pragma once

// Enumerations whose names are needed at run time (templates, tables, JSON, log texts, remote calls) are declared with
// GAME_ENUM, at namespace scope:
//
//     GAME_ENUM(eQuality, None = -1, White, Green, Blue = 5);
//
// A value is an integer, an earlier constant, `a << b`, or several of these joined by `|`.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#define GAME_ENUM(Name, ...) GAME_ENUM_OF(Name, int, __VA_ARGS__)

#define GAME_ENUM_OF(Name, Underlying, ...)                                                                            \
    enum class Name : Underlying;                                                                                      \
    [[maybe_unused]] constexpr ::game::EnumSource SourceOfEnum(Name) {                                                 \
        return {#Name, #__VA_ARGS__};                                                                                  \
    }                                                                                                                  \
    enum class Name : Underlying { __VA_ARGS__ }

namespace game {

struct EnumSource {
    const char* name;
    const char* constants;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { SourceOfEnum(value); };

class EnumInfo {
public:
    struct Constant {
        std::string_view name;
        int64_t value;
    };

    explicit EnumInfo(EnumSource source);

    std::string_view name;
    /// In declaration order.
    std::vector<Constant> constants;

    bool IsDefined(int64_t value) const;
    /// The first name with that value, or else the number.
    std::string NameOf(int64_t value) const;
    /// The value of a constant's name. Numbers are not names.
    std::optional<int64_t> Find(std::string_view constant, bool ignoreCase = false) const;
    /// A name or any integer; anything else throws a format Error.
    int64_t Parse(std::string_view text, bool ignoreCase = false) const;

private:
    int64_t Evaluate(std::string_view expression) const;
};

template <NamedEnum E>
const EnumInfo& EnumOf() {
    static const EnumInfo info(SourceOfEnum(E{}));
    return info;
}

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumOf<E>().NameOf(static_cast<int64_t>(value));
}

template <NamedEnum E>
bool IsDefined(E value) {
    return EnumOf<E>().IsDefined(static_cast<int64_t>(value));
}

template <NamedEnum E>
E ParseEnum(std::string_view text, bool ignoreCase = false) {
    return static_cast<E>(EnumOf<E>().Parse(text, ignoreCase));
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumInfo::Constant& constant : EnumOf<E>().constants)
        values.push_back(static_cast<E>(constant.value));
    return values;
}

/// The number behind any enumeration.
template <class E>
    requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> ToNumber(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

} // namespace game
