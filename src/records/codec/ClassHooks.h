#pragma once

// The two ways in which a class can replace the form that its table would give it.

#include "base/TypeInfo.h"

namespace game {

class RecordReader;
class RecordWriter;

/// A class that writes and reads the content of its sub-message itself.
struct CustomHooks {
    void (*write)(const Object& value, RecordWriter& writer) = nullptr;
    /// Fills `old`, which may be null, or gives another object.
    Ref<Object> (*read)(Ref<Object> old, RecordReader& reader) = nullptr;
};

/// A class that travels as the list of its elements.
struct SequenceHooks {
    using Visit = void (*)(void* context, const void* element);

    const TypeInfo* element = nullptr;
    void (*forEach)(const Object& sequence, void* context, Visit visit) = nullptr;
    void (*add)(Object& sequence, void* element) = nullptr;
};

} // namespace game
