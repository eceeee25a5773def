#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// The same bytes seen as the other type; nothing is converted or checked.
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
Bytes ToBytes(std::string_view text);

inline void Append(Bytes& bytes, ByteView more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

/// Two lower-case digits for each byte.
std::string ToHex(ByteView bytes, std::string_view separator = {});
/// Either case; white space between bytes is skipped. Throws Format.
Bytes FromHex(std::string_view text);

/// The standard alphabet, padded, on one line.
std::string ToBase64(ByteView bytes);
/// White space is skipped. Throws Format.
Bytes FromBase64(std::string_view text);

} // namespace game
