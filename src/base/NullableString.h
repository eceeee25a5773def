#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

/// A text that can also be null, for the places where null and empty differ: the wire and JSON. It starts as null.
/// Everywhere else, comparisons included, null reads as the empty text; only IsNull() tells the two apart.
class NullableString {
public:
    NullableString() = default;
    NullableString(std::nullptr_t) {}
    NullableString(const char* value) : text(value ? value : ""), present(value != nullptr) {}
    NullableString(std::string value) : text(std::move(value)), present(true) {}
    NullableString(std::string_view value) : text(value), present(true) {}

    bool IsNull() const { return !present; }
    /// Null or empty.
    bool empty() const { return text.empty(); }
    size_t size() const { return text.size(); }
    const char* c_str() const { return text.c_str(); }
    const std::string& str() const { return text; }
    const std::string& ToString() const { return text; }

    operator const std::string&() const { return text; }
    operator std::string_view() const { return text; }

    NullableString& operator+=(std::string_view more) {
        text += more;
        present = true;
        return *this;
    }

    friend bool operator==(const NullableString& a, const NullableString& b) { return a.text == b.text; }
    friend std::strong_ordering operator<=>(const NullableString& a, const NullableString& b) {
        return a.text <=> b.text;
    }
    friend std::string operator+(const NullableString& a, const NullableString& b) { return a.text + b.text; }
    /// Would be true of the empty text as well: ask IsNull().
    bool operator==(std::nullptr_t) const = delete;

private:
    std::string text;
    bool present = false;
};

} // namespace game

template <>
struct std::hash<game::NullableString> {
    size_t operator()(const game::NullableString& value) const { return std::hash<std::string>()(value.str()); }
};
