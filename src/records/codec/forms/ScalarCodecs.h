#pragma once

#include "base/TypeInfo.h"
#include "records/codec/Codec.h"

namespace game::codec {

/// The codec of a number, text, byte array, GUID, date-time or decimal; null for any other kind.
const Codec* ScalarCodecOf(TypeKind kind);

} // namespace game::codec
