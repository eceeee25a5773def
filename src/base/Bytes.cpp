/*
 * Converts bytes to and from hexadecimal and Base64 text. Both decoders drop white space, check
 * the length and share Pack, which looks digits up in the alphabet and throws Format for a
 * character outside it.
 */
#include "base/Bytes.h"

#include "base/Text.h"

namespace game {

namespace {

constexpr std::string_view HexDigits = "0123456789abcdef";
constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string WithoutWhiteSpace(std::string_view text) {
    std::string result(text);
    std::erase_if(result, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    return result;
}

/// Packs digits of `bitsPerDigit` bits into bytes; bits left over are dropped.
Bytes Pack(std::string_view text, std::string_view digits, int bitsPerDigit) {
    Bytes bytes;
    uint32_t pending = 0;
    int pendingBits = 0;
    for (const char c : text) {
        const size_t digit = digits.find(c);
        if (digit == std::string_view::npos)
            Throw(ErrorKind::Format, "encoded bytes hold a character that is no digit");
        pending = pending << bitsPerDigit | static_cast<uint32_t>(digit);
        // "TQ==" reaches Pack as "TQ": digits 19 and 16 make 12 bits, 1232; shifting out 4 gives
        // the byte 77, and the last 4 bits never fill another. The cast cuts off older bits above
        // the byte.
        if ((pendingBits += bitsPerDigit) >= 8)
            bytes.push_back(static_cast<uint8_t>(pending >> (pendingBits -= 8)));
    }
    return bytes;
}

} // namespace

Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string ToHex(ByteView bytes, std::string_view separator) {
    std::string text;
    for (const uint8_t byte : bytes) {
        text += text.empty() ? "" : separator;
        text += HexDigits[byte >> 4];
        text += HexDigits[byte & 15];
    }
    return text;
}

Bytes FromHex(std::string_view text) {
    // HexDigits holds lower case only, so capitals must be folded before the lookup.
    const std::string digits = ToLower(WithoutWhiteSpace(text));
    if (digits.size() % 2 != 0)
        Throw(ErrorKind::Format, "hexadecimal bytes need two digits each");
    return Pack(digits, HexDigits, 4);
}

std::string ToBase64(ByteView bytes) {
    std::string text;
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const size_t count = std::min<size_t>(bytes.size() - start, 3);
        uint32_t group = 0;
        for (size_t i = 0; i < count; ++i)
            group |= uint32_t{bytes[start + i]} << (16 - 8 * i);
        // A group of count bytes yields count + 1 digits and then padding: the single byte 77
        // becomes "TQ==".
        for (size_t i = 0; i < 4; ++i)
            text += i <= count ? Base64Digits[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

Bytes FromBase64(std::string_view text) {
    const std::string padded = WithoutWhiteSpace(text);
    const std::string digits = TrimEnd(padded, "=");
    // At most two signs may be trimmed, so "A===" fails here; an = before other digits stays in
    // the text and fails in Pack.
    if (padded.size() % 4 != 0 || padded.size() - digits.size() > 2)
        Throw(ErrorKind::Format, "the Base64 text has a wrong length");
    return Pack(digits, Base64Digits, 6);
}

} // namespace game
