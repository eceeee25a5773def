#pragma once

// A text that is most often a GUID, as the ids of the actions in a fight record are. A text as long as a GUID in its
// usual form, or shorter, is kept in place, so that it takes no memory of its own, however many of them a record
// holds; a longer one, and null, is kept as a NullableString. Either way it reads back exactly as it was set, and null,
// empty and comparisons behave as those of a NullableString.

#include "base/NullableString.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace game {

class GuidText {
public:
    /// The longest text kept in place: that of a GUID, grouped 8-4-4-4-12.
    static constexpr size_t Room = 36;

    GuidText() = default;
    GuidText(std::nullptr_t) {}
    GuidText(const char* value) {
        if (value)
            Set(value);
    }
    GuidText(std::string_view value) { Set(value); }
    GuidText(const std::string& value) { Set(value); }
    GuidText(const NullableString& value) {
        if (!value.IsNull())
            Set(value.str());
    }

    bool IsNull() const { return !isInPlace && other.IsNull(); }
    /// Null or empty.
    bool empty() const { return size() == 0; }
    size_t size() const { return isInPlace ? length : other.size(); }
    std::string_view view() const { return isInPlace ? std::string_view(text, length) : std::string_view(other); }
    std::string str() const { return std::string(view()); }
    std::string ToString() const { return str(); }
    NullableString ToNullable() const { return isInPlace ? NullableString(view()) : other; }

    friend bool operator==(const GuidText& a, const GuidText& b) { return a.view() == b.view(); }
    friend bool operator==(const GuidText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const GuidText& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const GuidText& a, const char* b) { return a.view() == std::string_view(b ? b : ""); }
    /// Would be true of the empty text as well: ask IsNull().
    bool operator==(std::nullptr_t) const = delete;

    /// As assigning a text, without a copy of the whole in between.
    void Set(std::string_view value) {
        isInPlace = value.size() <= Room;
        if (isInPlace) {
            std::memcpy(text, value.data(), value.size());
            length = static_cast<uint8_t>(value.size());
            if (!other.IsNull())
                other = NullableString();
        } else {
            other = NullableString(value);
        }
    }

private:
    char text[Room] = {};
    uint8_t length = 0;
    bool isInPlace = false;
    NullableString other;
};

} // namespace game
