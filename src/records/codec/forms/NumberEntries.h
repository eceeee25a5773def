#pragma once

#include "base/TypeInfo.h"

#include <cstdint>

namespace game::codec {

/// The content of a dictionary entry whose key and value are numbers, in one call: field 1 and field 2, each left out
/// when it is zero unless `withZeros`. It needs at most 22 bytes from RecordWriter::Raw.
using EncodeNumberEntry = uint8_t* (*)(uint8_t* out, const void* key, const void* value, bool withZeros);

/// Null unless both types are numbers or enumerations over them.
EncodeNumberEntry NumberEntryEncoderOf(const TypeInfo& key, const TypeInfo& value);

} // namespace game::codec
