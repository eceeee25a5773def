#pragma once

#include "records/codec/ClassHooks.h"
#include "records/codec/forms/RecordPlan.h"

#include <map>

namespace game::codec {

/// Where a value stands. The same type has different bytes in different places.
enum class Place {
    Free,        // at the top level, as an element or as an argument
    Member,      // in a record, where a simple dictionary takes the map form
    Bare,        // as the value of a pair, where the elements of a list are not wrapped
    SubtypePart, // under its tag, where a subtype has only the fields from its own level down
};

/// What the class tables do not say.
struct ClassRules {
    std::multimap<const ClassInfo*, const ClassInfo*> subtypesByParent;
    std::map<const ClassInfo*, CustomHooks> custom;
    std::map<const ClassInfo*, SequenceHooks> sequences;
};

/// Chooses the form of each type, and builds and owns the codecs. After it has thrown it must not be asked again.
class CodecSet {
public:
    explicit CodecSet(const ClassRules& rules) : rules(rules) {}

    const Codec& Of(const TypeInfo& type, Place place);

private:
    const Codec& Build(const TypeInfo& type, Place place);
    const Codec& BuildReference(const TypeInfo& type, Place place);
    const Codec& BuildDict(const TypeInfo& type, Place place);
    const RecordPlan& PlanOf(const ClassInfo& info);
    template <class C, class... Args>
    const Codec& Keep(Args&&... args);

    const ClassRules& rules;
    std::map<std::pair<const TypeInfo*, Place>, const Codec*> codecs;
    std::map<const ClassInfo*, RecordPlan> plans;
    std::vector<std::unique_ptr<Codec>> owned;
};

} // namespace game::codec
