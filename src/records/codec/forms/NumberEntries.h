#pragma once

#include "base/TypeInfo.h"
#include "records/codec/RecordReader.h"
#include "records/codec/RecordWriter.h"

namespace game::codec {

/// How a dictionary whose key and value are numbers is written and read, compiled once for each pair of number kinds:
/// the entries are walked, composed and decoded without a call per entry or per field.
struct NumberEntries {
    /// Every entry as field `number`: field 1 and field 2 in a sub-message, each left out when it is zero unless
    /// `withZeros`.
    void (*write)(RecordWriter& writer, int number, const void* dict, const DictOps& ops, bool withZeros);
    /// The entry whose header was just read, and those of the same number that follow it, sized before they are added.
    /// In the map form a repeated key replaces its value; otherwise it fails.
    void (*read)(RecordReader& reader, void* dict, const DictOps& ops, bool isMap);
};

/// Null unless both types are numbers or enumerations over them, and the dictionary's entries can be walked.
const NumberEntries* NumberEntriesOf(const TypeInfo& dict);

} // namespace game::codec
