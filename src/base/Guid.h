#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game {

/// A 16-byte identity; all zero (empty) by default. Guids order like their texts.
class Guid {
public:
    static const Guid Empty;

    constexpr Guid() = default;
    /// For constants; a malformed text does not compile.
    template <size_t N>
    explicit consteval Guid(const char (&text)[N]) {
        if (!Read(std::string_view(text, N - 1)))
            ThrowMalformed(text);
    }

    /// A random Guid.
    static Guid NewGuid();

    /// 32 hexadecimal digits, plain or grouped 8-4-4-4-12, the latter also in braces or parentheses. Throws Format.
    static Guid Parse(std::string_view text);
    static bool TryParse(std::string_view text, Guid& value);

    /// The byte form is that of the wire: the first three groups of the text are stored least significant byte first.
    /// Throws Argument unless there are 16 bytes.
    static Guid FromBytes(std::span<const uint8_t> bytes);
    std::array<uint8_t, 16> ToBytes() const;

    constexpr bool IsEmpty() const { return (high | low) == 0; }
    /// Lower case, grouped; pattern "N" leaves out the hyphens and "B" adds braces.
    std::string ToString(std::string_view pattern = {}) const;
    constexpr size_t Hash() const { return high ^ (low * 0x9E3779B97F4A7C15u) ^ (high >> 32); }

    constexpr auto operator<=>(const Guid&) const = default;

private:
    [[noreturn]] static void ThrowMalformed(std::string_view text);

    constexpr bool Read(std::string_view text) {
        if (text.size() == 38 && ((text[0] == '{' && text[37] == '}') || (text[0] == '(' && text[37] == ')')))
            text = text.substr(1, 36);
        const bool grouped = text.size() == 36;
        if (!grouped && text.size() != 32)
            return false;
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            const char letter = static_cast<char>(c | 0x20);
            if (grouped && (i == 8 || i == 13 || i == 18 || i == 23)) {
                if (c != '-')
                    return false;
                continue;
            }
            if ((c < '0' || c > '9') && (letter < 'a' || letter > 'f'))
                return false;
            high = high << 4 | low >> 60;
            low = low << 4 | static_cast<uint64_t>(c <= '9' ? c - '0' : letter - 'a' + 10);
        }
        return true;
    }

    // The 32 digits of the text, as one number.
    uint64_t high = 0;
    uint64_t low = 0;
};

inline constexpr Guid Guid::Empty{};

} // namespace game

template <>
struct std::hash<game::Guid> {
    size_t operator()(const game::Guid& value) const { return value.Hash(); }
};
