#pragma once

// The record model: it knows every type that crosses the connection or lies in a record file, by a key of its own, and
// writes and reads values of them. The bytes of a value follow from its C++ type and its class table alone
// (docs/records.md has the rules); keys never reach the wire.
//
// Types are added at start-up, in any order, before other threads use the model. Adding one again changes nothing.
// Every failure is a RecordError.

#include "base/Class.h"
#include "records/codec/ClassHooks.h"
#include "records/codec/Codec.h"

#include <memory>

namespace game {

/// How a type is held: a class by reference, anything else by value.
template <class T>
using Held = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, T>;

class PublicSerializer {
public:
    static constexpr int NoKey = -1;

    PublicSerializer();
    ~PublicSerializer();

    /// A record class, struct, enumeration, list, dictionary or pair. A class also becomes findable by name, and a
    /// subtype joins its family. A final class without members has nothing to write, so writing it by key accepts
    /// null as well.
    template <class T>
    void Add(int key) {
        AddType(key, TypeOf<Held<T>>(), {}, {}, std::is_final_v<T>);
    }

    /// A class that travels as the list of its elements. It is enumerated for writing, and reading calls its Add for
    /// every element that is not null.
    template <class T, class Element>
    void AddSequence(int key) {
        const SequenceHooks hooks{
            .element = &TypeOf<Element>(),
            .forEach =
                [](const Object& sequence, void* context, SequenceHooks::Visit visit) {
                    for (const Element& element : static_cast<const T&>(sequence))
                        visit(context, &element);
                },
            .add = [](Object& sequence,
                      void* element) { static_cast<T&>(sequence).Add(std::move(*static_cast<Element*>(element))); },
        };
        AddType(key, TypeOf<Ref<T>>(), {}, hooks);
    }

    /// A class that writes and reads its content itself.
    template <class T>
    void AddCustom(int key, decltype(CustomHooks::write) write, decltype(CustomHooks::read) read) {
        AddType(key, TypeOf<Ref<T>>(), {write, read}, {});
    }

    /// The key of exactly this type, or NoKey. A subtype has the key of its family's root, through which it travels.
    int GetTypeKey(const TypeInfo& type) const;
    int GetTypeKey(const ClassInfo& info) const;
    template <class T>
    int GetTypeKey() const {
        return GetTypeKey(TypeOf<Held<T>>());
    }
    /// The type added under a key, a Ref for a class; null when there is none.
    const TypeInfo* TypeOfKey(int key) const;
    /// One more than the highest key.
    int KeyCount() const;

    /// The codec of any type that has a wire form, with or without a key. It lives as long as the model, and knows the
    /// types that were added before this call.
    const Codec& CodecOf(const TypeInfo& type) const;

    /// Writes the fields of a value of the key's type, with nothing around them. An unknown key writes nothing.
    void Serialize(int key, const Value& value, RecordWriter& writer) const;
    /// Reads fields until the record ends, or for an enumeration the value of the current field. An object is filled in
    /// place where it can be, and anything else is copied first: always use the result. An unknown key gives null.
    Value Deserialize(int key, const Value& value, RecordReader& reader) const;

    /// A value as a stream of its own. An object is written as its run-time class.
    template <class T>
    Bytes ToBytes(const T& value) const {
        return ToStream(TypeOf<T>(), &value);
    }
    /// Reads a whole stream into a value. A Ref may be null, and may be given another object.
    template <class T>
    void Merge(ByteView bytes, T& value) const {
        ReadStream(TypeOf<T>(), &value, bytes);
    }
    /// Reads a stream as the type with this look-up key, and writes it again.
    Bytes Recode(int key, ByteView bytes) const;

private:
    struct Tables;

    void AddType(int key, const TypeInfo& type, CustomHooks custom, SequenceHooks sequence, bool sealed = false);
    Bytes ToStream(const TypeInfo& type, const void* value) const;
    void WriteStream(const TypeInfo& type, const void* value, RecordWriter& writer) const;
    void ReadStream(const TypeInfo& type, void* value, ByteView bytes) const;
    const Codec& StreamCodecOf(const TypeInfo& type) const;

    std::unique_ptr<Tables> tables;
};

} // namespace game
