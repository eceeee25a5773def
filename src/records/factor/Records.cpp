/*
 * Keeps one hero's factors in line with another copy and gives the factor records their numbers
 * for the serializer. A new step or slot value passes through InvokeChange, which marks the cached
 * contribution stale and tells the listeners. The Describe methods number fields and subtypes, and
 * RegisterFactorRecords numbers the types themselves.
 */
#include "base/Dict.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/factor/Conditions.h"
#include "records/factor/FactorData.h"

namespace game::factor {

void FactorData::Describe(Class<FactorData>& c) {
    c.Field<&FactorData::factorModStep>(1);
    c.Field<&FactorData::factorSlots>(2);
}

void FactorData::FactorModStep(int value) {
    if (value == factorModStep)
        return;
    factorModStep = value;
    InvokeChange();
}

void FactorData::InvokeChange() {
    // Set before the event, so that a handler which looks at the contribution already finds it
    // stale.
    prosChange = true;
    FactorDataChange.Raise(Ref<FactorData>(this));
}

// Two boards that both lack slots are unequal, and such a board does not even equal itself.
bool FactorData::Equals(const Ref<FactorData>& other) const {
    return other && other->factorModStep == factorModStep && factorSlots && other->factorSlots &&
           *factorSlots == *other->factorSlots;
}

void FactorData::Copy(const Ref<FactorData>& f) {
    if (!f)
        return;
    FactorModStep(f->factorModStep);
    if (!f->factorSlots) {
        factorSlots.reset();
        return;
    }
    const List<int>& theirs = *f->factorSlots;
    // A missing or differently sized list starts again from zeros, so the loop below announces
    // each nonzero slot: {5, 0, 7} copied onto no slots raises two changes.
    if (!factorSlots || factorSlots->Count() != theirs.Count()) {
        factorSlots.emplace();
        for (int i = 0; i < theirs.Count(); ++i)
            factorSlots->Add(0);
    }
    for (int i = 0; i < theirs.Count(); ++i)
        if ((*factorSlots)[i] != theirs[i]) {
            InvokeChange();
            (*factorSlots)[i] = theirs[i];
        }
}

void FactorDatas::Describe(Class<FactorDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(201);
    c.Field<&FactorDatas::allHeroFactorData>(1);
}

void FactorDataResult::Describe(Class<FactorDataResult>& c) {
    c.Field<&FactorDataResult::isSuccess>(1);
    c.Field<&FactorDataResult::factorData>(2);
}

void FactorLevelHeroNumActionData::Describe(Class<FactorLevelHeroNumActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    // 104 tells the class apart under ConditionActionData; 182 below is its number in the
    // serializer.
    c.Subtype<statistics::ConditionActionData>(104);
    c.Field<&FactorLevelHeroNumActionData::level>(1);
}

} // namespace game::factor

void game::RegisterFactorRecords(PublicSerializer& model) {
    using namespace factor;

    model.Add<FactorDatas>(119);
    model.Add<FactorLevelHeroNumActionData>(182);
    model.Add<FactorData>(430);
    model.Add<FactorDataResult>(431);

    model.Add<Dict<Guid, Ref<FactorData>>>(847);
    model.Add<std::pair<Guid, Ref<FactorData>>>(983);
}
