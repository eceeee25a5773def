#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/battle/Enums.h"
#include "records/battle/ProType.h"
#include "records/battle/action/PassiveActionData.h"

#include <cstdint>

namespace game::battle {

/// A fighter as it enters the field.
class PlaceRoleData : public Object {
public:
    static void Describe(Class<PlaceRoleData>& c);

    /// The start of a summon or a copy: without the final HP and the wildcard replacements.
    Ref<PlaceRoleData> Clone() const;

    int id = 0;     // the slot in its camp, 1 to 9
    int cardId = 0; // a row of the hero table or of the monster table
    int camp = 0;
    Dict<ProType, double> pros;
    RoleType roleType = {};
    int rarity = 0;
    double endNowHp = 0;
    double endMaxHp = 0;
    Dict<int, int> passiveSkills;   // skill id to level
    Dict<ProType, double> basePros; // before bonuses
    List<Ref<PassiveWildcardReplaceData>> passiveWildcardReplaceDatas;
};

/// A fighter at the end of a half-round, which overwrites what the replay arrived at.
class PlaceRoleRoundData : public Object {
public:
    static void Describe(Class<PlaceRoleRoundData>& c);

    int id = 0;          // the slot in its camp
    int statusValue = 0; // the status word
    int camp = 0;
    Dict<ProType, double> pros;
    Dict<int64_t, int> buffIDs; // buff key to the round after which the buff ends
    int startCardId = 0;        // the snapshot holds only for a fighter that started as this card
};

} // namespace game::battle
