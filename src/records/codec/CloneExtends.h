#pragma once

#include "records/codec/Serializer.h"

namespace game::CloneExtends {

/// A copy that shares nothing with the record. Members that are not on the wire get their defaults.
template <class T>
Ref<T> CloneStreamObject(const Ref<T>& record) {
    return Serializer::DeepCopy(record);
}

} // namespace game::CloneExtends
