#pragma once

#include "base/ClassInfo.h"
#include "records/codec/Codec.h"
#include "records/codec/forms/LengthGuess.h"

#include <span>

namespace game::codec {

/// The fields that one class or struct declares itself, and the subtypes below it.
///
/// A value of a subtype is written from the root of its family downwards: each level first writes the next one as a
/// sub-message under its tag, and then its own fields in ascending order.
class RecordPlan {
public:
    explicit RecordPlan(const ClassInfo& info) : info(info) {}

    void AddField(const FieldInfo& field, const Codec& codec);
    void AddSubtype(const RecordPlan& subtype);

    void WriteFields(RecordWriter& writer, const void* instance) const;
    void ReadFields(RecordReader& reader, void* instance) const;

    void WriteObject(RecordWriter& writer, const Object& object) const;

    /// The most bytes that the fields of an object of exactly this class take when every one is a number, or 0 when
    /// some other field makes that unknown.
    size_t mostNumberBytes() const { return mostNumbers; }
    /// Whether the object's class is this one, so that its fields are all that WriteObject writes of it.
    bool IsExactly(const Object& object) const {
        return info.CanCreate() && (&typeid(object) == info.type || object.GetClass() == &info);
    }
    /// The fields of an object of exactly this class whose fields are all numbers, into room for mostNumberBytes.
    uint8_t* EncodeNumbers(uint8_t* out, const Object& object) const;
    /// Fills the object, which is made when it is null and replaced when the data turns out to be of a subtype.
    void ReadObject(RecordReader& reader, Ref<Object>& object) const;

    const ClassInfo& info;
    const RecordPlan* parent = nullptr;

private:
    // A number's field is written and read in line, by its kind; the others go through their codec.
    struct Field {
        const Codec* codec;
        ptrdiff_t offset;
        int number;
        TypeKind numberKind; // Opaque for any other type
        int numberRun = 0;   // how many numbers follow one another from this field on
    };
    /// What a field number stands for: a field, a subtype, or nothing.
    struct Slot {
        const Codec* codec = nullptr;
        TypeKind numberKind = TypeKind::Opaque;
        ptrdiff_t offset = 0;
        const RecordPlan* subtype = nullptr;
    };

    static uint8_t* EncodeNumberMember(uint8_t* out, const Field& field, const std::byte* value);
    Slot& Claim(int number);
    const Slot& SlotOf(int number) const;
    static const Slot& SlotIn(std::span<const Slot> table, int number) {
        return table[static_cast<size_t>(number) < table.size() ? number : 0];
    }
    void ReadSlot(RecordReader& reader, const Slot& slot, void* instance) const;

    const RecordPlan& SubtypeOf(const Object& object) const;
    /// ReadObject without the GUIDs of what it made, which the level that reads the base's fields gives.
    void ReadLevel(RecordReader& reader, Ref<Object>& object) const;
    void ReadSubtype(RecordReader& reader, const RecordPlan& subtype, Ref<Object>& object) const;
    Ref<Object> CarryOver(const Object& object, const RecordPlan& subtype) const;
    Ref<Object> Create() const;
    /// Into a reference that is null.
    void CreateInto(Ref<Object>& object) const;

    LengthGuess length; // of this level's part, under its tag
    size_t mostNumbers = 0;
    std::vector<Field> fields;                      // in ascending order
    std::vector<Slot> slots = std::vector<Slot>(1); // by number; no field has the number 0
};

} // namespace game::codec
