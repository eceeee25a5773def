#include "base/Guid.h"

#include "base/Bytes.h"
#include "base/Text.h"

#include <random>

namespace game {

namespace {

/// For each byte of the byte form, its position in the text.
constexpr int TextPosition[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

int Shift(int position) {
    return 56 - 8 * (position % 8);
}

} // namespace

Guid Guid::NewGuid() {
    thread_local std::random_device source;
    std::uniform_int_distribution<uint64_t> anyBits;
    Guid guid;
    // Version 4 and variant 1 mark a random identity.
    guid.high = (anyBits(source) & ~uint64_t{0xF000}) | 0x4000;
    guid.low = anyBits(source) >> 2 | uint64_t{1} << 63;
    return guid;
}

Guid Guid::Parse(std::string_view text) {
    Guid guid;
    if (!TryParse(text, guid))
        ThrowMalformed(text);
    return guid;
}

bool Guid::TryParse(std::string_view text, Guid& value) {
    const bool success = value.Read(TrimView(text));
    if (!success)
        value = Empty;
    return success;
}

Guid Guid::FromBytes(std::span<const uint8_t> bytes) {
    if (bytes.size() != 16)
        Throw(ErrorKind::Argument, "a Guid has 16 bytes, not " + std::to_string(bytes.size()));
    Guid guid;
    for (int i = 0; i < 16; ++i)
        (i < 8 ? guid.high : guid.low) |= uint64_t{bytes[i]} << Shift(TextPosition[i]);
    return guid;
}

std::array<uint8_t, 16> Guid::ToBytes() const {
    std::array<uint8_t, 16> bytes;
    for (int i = 0; i < 16; ++i)
        bytes[i] = static_cast<uint8_t>((i < 8 ? high : low) >> Shift(TextPosition[i]));
    return bytes;
}

std::string Guid::ToString(std::string_view pattern) const {
    std::array<uint8_t, 16> bytes;
    for (int i = 0; i < 16; ++i)
        bytes[i] = static_cast<uint8_t>((i < 8 ? high : low) >> Shift(i));
    std::string text = ToHex(bytes);
    if (EqualsIgnoreCase(pattern, "N"))
        return text;
    for (const size_t position : {8, 13, 18, 23})
        text.insert(position, 1, '-');
    if (EqualsIgnoreCase(pattern, "B"))
        return "{" + text + "}";
    if (!pattern.empty() && !EqualsIgnoreCase(pattern, "D"))
        Throw(ErrorKind::Format, "\"" + std::string(pattern) + "\" is not a pattern for a Guid");
    return text;
}

void Guid::ThrowMalformed(std::string_view text) {
    Throw(ErrorKind::Format, "\"" + std::string(text) + "\" is not a Guid");
}

} // namespace game
