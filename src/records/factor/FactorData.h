#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/battle/ProType.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::factor {

/// The factors of one hero.
class FactorData : public Object {
public:
    static void Describe(Class<FactorData>& c);

    int factorModStep = 0;
    List<int> factorSlots;

    // Not on the wire.
    bool prosChange = true; // tempPros is out of date
    Dict<battle::ProType, double> tempPros;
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
