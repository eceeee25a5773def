#pragma once

#include <cstdint>
#include <type_traits>

namespace game {

/// The low three bits of a field header, which say how the payload is framed.
enum class WireType : int8_t {
    None = -1, // no header is pending
    Varint = 0,
    Fixed64 = 1,
    LengthDelimited = 2,
    StartGroup = 3,
    EndGroup = 4,
    Fixed32 = 5,
    SignedVarint = 8, // a varint on the wire, holding the zigzag form of the value
};

/// The wire type in which a number is written.
template <class Number>
constexpr WireType WireTypeOf = std::is_same_v<Number, float>    ? WireType::Fixed32
                                : std::is_same_v<Number, double> ? WireType::Fixed64
                                                                 : WireType::Varint;

} // namespace game
