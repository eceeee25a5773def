#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/Ref.h"
#include "records/battle/ProType.h"
#include "records/battle/record/PlaceFightData.h"

namespace game::battle {

/// The properties of all fighters, by their GUIDs.
class PlaceAllRoleProData : public Object {
public:
    static void Describe(Class<PlaceAllRoleProData>& c);

    Dict<Guid, Dict<ProType, double>> heroPros;
    Dict<Guid, Dict<ProType, double>> monsterPros;
};

/// A battle together with the properties of its fighters.
class PlaceFightProData : public Object {
public:
    static void Describe(Class<PlaceFightProData>& c);

    Ref<PlaceAllRoleProData> proData = New<PlaceAllRoleProData>();
    Ref<PlaceFightData> fightData = New<PlaceFightData>();
};

} // namespace game::battle
