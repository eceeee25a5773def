#pragma once

#include "base/Dict.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/battle/ProType.h"
#include "records/player/PlayerLogicDataBase.h"

#include <optional>

namespace game::factor {

/// The factors of one hero.
class FactorData : public Object {
public:
    static void Describe(Class<FactorData>& c);

    int FactorModStep() const { return factorModStep; }
    /// A different step marks the contribution stale and announces the change.
    void FactorModStep(int value);
    /// Marks the contribution stale and announces the change.
    void InvokeChange();
    /// The same step and the same slots; a board without slots equals nothing.
    bool Equals(const Ref<FactorData>& other) const;
    /// Takes the step and the slots of `f`, announcing each difference; nothing for null.
    void Copy(const Ref<FactorData>& f);

    int factorModStep = 0;
    /// The factor ids of the current step's slots, 0 for an empty one. Absent when the plan has no first link.
    std::optional<List<int>> factorSlots;

    // Not on the wire.
    bool prosChange = true; // tempPros is out of date
    Dict<battle::ProType, double> tempPros;
    Event<const Ref<FactorData>&> FactorDataChange;
};

/// The saved factors, by hero.
class FactorDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<FactorDatas>& c);

    Dict<Guid, Ref<FactorData>> allHeroFactorData;
};

/// The reply to an operation on factors.
class FactorDataResult : public Object {
public:
    static void Describe(Class<FactorDataResult>& c);

    bool isSuccess = false;
    Ref<FactorData> factorData;
};

} // namespace game::factor
