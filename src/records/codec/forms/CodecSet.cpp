/*
 * Chooses and builds the codec for a type at a given place, and keeps it for later requests. Of
 * looks a codec up or has Build make it; Build asks Of for the parts of a type and PlanOf for the
 * fields of a class. PlanOf asks Of in turn for each numbered field, so one request can build a
 * whole graph of types. Since results are kept, a rule added later does not change what has been
 * built.
 */
#include "records/codec/forms/CodecSet.h"

#include "records/codec/forms/DictCodecs.h"
#include "records/codec/forms/ListCodecs.h"
#include "records/codec/forms/OptionalCodec.h"
#include "records/codec/forms/RecordCodecs.h"
#include "records/codec/forms/ScalarCodecs.h"

namespace game::codec {

namespace {

[[noreturn]] void ThrowNoForm(const std::string& what) {
    Throw(RecordFailure::InvalidOperation, what + " has no wire form");
}

// Tests the declared kind, so an enum key does not count, although Build encodes it with its
// element's codec.
bool IsMapKey(TypeKind kind) {
    return kind == TypeKind::Int32 || kind == TypeKind::UInt32 || kind == TypeKind::Int64 || kind == TypeKind::UInt64 ||
           kind == TypeKind::String || kind == TypeKind::NullableString;
}

} // namespace

// Each codec has its own allocation, so the references handed out stay valid while `owned` grows.
template <class C, class... Args>
const Codec& CodecSet::Keep(Args&&... args) {
    return *owned.emplace_back(std::make_unique<C>(std::forward<Args>(args)...));
}

const Codec& CodecSet::Of(const TypeInfo& type, Place place) {
    const auto found = codecs.find({&type, place});
    if (found != codecs.end())
        return *found->second;
    const Codec& built = Build(type, place);
    // Looks the key up afresh, because Build may have added entries. For a class that contains
    // itself it may even have added this key; the outer codec then replaces the inner one, which
    // stays alive in `owned`.
    return *(codecs[{&type, place}] = &built);
}

const Codec& CodecSet::Build(const TypeInfo& type, Place place) {
    if (const Codec* scalar = ScalarCodecOf(type.kind))
        return *scalar;
    switch (type.kind) {
    case TypeKind::Enum:
        return Of(*type.element, place);
    case TypeKind::Optional:
        return Keep<OptionalCodec>(type, Of(*type.element, place));
    case TypeKind::Struct:
        return Keep<StructCodec>(PlanOf(type.classInfo()));
    case TypeKind::Ref:
        return BuildReference(type, place);
    case TypeKind::Pair:
        return Keep<PairCodec>(type, EntryForm{Of(*type.key, Place::Free), Of(*type.element, Place::Bare)});
    case TypeKind::Dict:
        return BuildDict(type, place);
    case TypeKind::List:
        // A list whose elements are themselves repeated has no form and falls through to the
        // failure.
        if (const Codec& element = Of(*type.element, Place::Free); !element.isRepeated())
            return Keep<ListCodec>(type, ElementForm(element, place == Place::Bare));
        [[fallthrough]];
    default:
        ThrowNoForm(type.name());
    }
}

// Custom codecs come first, then sequences, both matched on the exact class. Otherwise the plan is
// that of the topmost wire parent: with C under B under A, a member of type C uses A's plan, and
// only SubtypePart uses C's own.
const Codec& CodecSet::BuildReference(const TypeInfo& type, Place place) {
    const ClassInfo* info = &type.classInfo();
    if (const auto custom = rules.custom.find(info); custom != rules.custom.end())
        return Keep<ObjectCodec>(type, custom->second);
    if (const auto sequence = rules.sequences.find(info); sequence != rules.sequences.end()) {
        const SequenceHooks& hooks = sequence->second;
        return Keep<SequenceCodec>(type, hooks, ElementForm(Of(*hooks.element, Place::Free), place == Place::Bare));
    }
    while (place != Place::SubtypePart && info->wireParent)
        info = info->wireParent;
    return Keep<ObjectCodec>(type, PlanOf(*info));
}

const Codec& CodecSet::BuildDict(const TypeInfo& type, Place place) {
    const EntryForm entry{Of(*type.key, Place::Free), Of(*type.element, Place::Bare)};
    // A list element or a dictionary's value is not at Place::Member, so a dictionary there takes
    // the Pairs form whatever its key.
    const bool isMap = place == Place::Member && IsMapKey(type.key->kind) && !entry.value.isRepeated();
    return Keep<DictCodec>(type, entry, isMap ? DictCodec::Form::Map : DictCodec::Form::Pairs);
}

// The plan returned may still be filling when a cycle leads back here, so callers may keep its
// address but not rely on its fields yet. `plans` must not move its elements as it grows.
const RecordPlan& CodecSet::PlanOf(const ClassInfo& info) {
    // The plan is listed before it is filled, since its members may lead back to it.
    const auto [listed, isNew] = plans.try_emplace(&info, info);
    RecordPlan& plan = listed->second;
    if (!isNew)
        return plan;

    // The parent adds its subtypes while this plan has no fields yet, so AddSubtype must not need
    // them.
    if (info.wireParent)
        plan.parent = &PlanOf(*info.wireParent);
    for (const FieldInfo& field : info.fields) {
        // Number 0 keeps a field off the wire. This is tested before IsProperty, so an unnumbered
        // property does no harm.
        if (field.number == 0)
            continue;
        if (field.IsProperty())
            ThrowNoForm("the property " + info.name + "." + field.name);
        plan.AddField(field, Of(*field.type, Place::Member));
    }
    for (auto [entry, last] = rules.subtypesByParent.equal_range(&info); entry != last; ++entry)
        plan.AddSubtype(PlanOf(*entry->second));
    return plan;
}

} // namespace game::codec
