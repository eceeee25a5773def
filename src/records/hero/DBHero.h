#pragma once

#include "base/DateTime.h"
#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/battle/ProType.h"

#include <cstdint>

namespace game::hero {

/// A hero that a player owns.
class DBHero : public Object {
public:
    static void Describe(Class<DBHero>& c);

    Guid guid;
    int cardId = 0; // its row of the hero table
    int starLevel = 0;
    DateTime create_time;
    int level = 0;
    int quality = 0;
    List<int> getRelationRewardList; // the relation stages whose rewards were fetched
};

/// A hero as it goes into a battle.
class HeroBattleDataExt : public Object {
public:
    static void Describe(Class<HeroBattleDataExt>& c);

    Ref<DBHero> dbHero;
    bool isRobot = false;
    int64_t battleValue = 0;
    Dict<battle::ProType, double> pros;
    Dict<int, int> skills; // passive skill id to level
};

} // namespace game::hero
