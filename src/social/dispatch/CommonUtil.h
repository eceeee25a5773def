#pragma once

#include "base/Ref.h"
#include "social/dispatch/api/MissionRewardRules.h"

#include <string>

namespace game::hero {
class IHeroPublic;
}

namespace game::dispatch {

struct request_ITEM;

/// What the dispatch windows and logic compute from the tables alone.
class CommonUtil {
public:
    /// The mission's duration in seconds: the level's factor, times the position's and the hero count's, times the
    /// base time, multiplied as floats in that order and cut to whole seconds. 0, after an error line, without the
    /// quest or level row.
    static int GetMissionTime(int questID, int questLvID);
    /// The hero has all five attributes that the request asks for.
    static bool CheckSpecialHeroPropertys(const request_ITEM& rqITEM, hero::IHeroPublic& ihero);
    /// A cell of -1 takes any value.
    static bool CheckSpecialHeroProperty(int table_item, int item) { return TraitFits(table_item, item); }
    /// The request row and the hero as the special request's rules read them.
    static SpecialRequest RequestOf(const request_ITEM& rqITEM);
    static HeroTraits TraitsOf(hero::IHeroPublic& ihero);
    /// -1 when the first hero's battle value is higher, 1 when it is lower, 0 when they are equal.
    static int CompareBattle(hero::IHeroPublic& iHero1, hero::IHeroPublic& iHero2);
    /// The clock of a day that many seconds after midnight, "HH:mm:ss": 90,000 seconds read "01:00:00".
    static std::string DayClock(int seconds);
};

} // namespace game::dispatch
