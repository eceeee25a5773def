#pragma once

#include "base/DateTime.h"
#include "base/Dict.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/battle/ProType.h"
#include "records/hero/HeroChange.h"

#include <cstdint>

namespace game::battle {
class BattleHeroData;
}

namespace game::hero {

/// A hero that a player owns. Level, quality and star are written through dbLevel, dbQuality and dbStarLevel, which
/// tell DbHeroChangeCallBack when the value changes; the record reader writes the fields themselves.
class DBHero : public Object {
public:
    static void Describe(Class<DBHero>& c);

    int dbLevel() const { return level; }
    void dbLevel(int value) { Write(level, value, eHeroChangeType::level); }
    int dbQuality() const { return quality; }
    void dbQuality(int value) { Write(quality, value, eHeroChangeType::quality); }
    int dbStarLevel() const { return starLevel; }
    void dbStarLevel(int value) { Write(starLevel, value, eHeroChangeType::star); }

    Guid guid;
    int cardId = 0; // its row of the hero table
    int starLevel = 0;
    DateTime create_time;
    int level = 0;
    int quality = 0;
    List<int> getRelationRewardList; // the relation stages whose rewards were fetched

    /// (what changed, the new value). Not part of the record.
    Event<eHeroChangeType, int> DbHeroChangeCallBack;

private:
    void Write(int& field, int value, eHeroChangeType change) {
        if (field == value)
            return;
        field = value;
        DbHeroChangeCallBack.Raise(change, value);
    }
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

    Guid guid() const { return dbHero->guid; }

    /// Fills the battle's record of the hero, sharing nothing that it may change, and gives it back.
    Ref<battle::BattleHeroData> ToBattleHeroData(const Ref<battle::BattleHeroData>& target) const;
    /// Fills `targets` from `sources`, element by element, reusing what it can. Without sources the targets come back
    /// as they are; targets of another length are replaced; an element whose source is null keeps its target.
    static List<Ref<battle::BattleHeroData>> ToBattleHerosData(const List<Ref<HeroBattleDataExt>>* sources,
                                                               List<Ref<battle::BattleHeroData>> targets);
};

} // namespace game::hero
