#pragma once

#include "records/codec/PublicSerializer.h"

/// Records to and from bytes, through the model of the process.
namespace game::Serializer {

/// Start-up fills it, and it outlives a relogin.
PublicSerializer& Defualt();

template <class T>
Bytes ToBuff(const T& value) {
    return Defualt().ToBytes(value);
}

/// A Ref<T>, never null, when T is a class; otherwise a T.
template <class T>
Held<T> FromBuff(ByteView bytes) {
    Held<T> value{};
    Defualt().Merge(bytes, value);
    return value;
}

/// The copy goes through the bytes, so it has only what the wire carries.
template <class T>
Ref<T> DeepCopy(const Ref<T>& record) {
    return FromBuff<T>(ToBuff(record));
}

} // namespace game::Serializer
