#pragma once

// What other features ask of the city walk: whether the city sleeps, whether a hero walks in it, and whether a keepsake
// item belongs to a hero that is owned or stands in the city. Every client has the city walk, so they take it with
// GetPlayerLogic<ICityWalkPublicLogic>().

#include "base/DateTime.h"
#include "base/Enum.h"
#include "base/Event.h"
#include "base/Guid.h"

namespace game::city_walk {

/// The key of the player's saved city-walk block.
constexpr Guid CityWalkLogicId{"FFC7E5C0-BED0-4B29-B90E-950F85866BB1"};

/// The part of the day, which decides what heroes offer. Night has no encounters.
GAME_ENUM(TimeSection, Null = -1, Morning = 0, Noon = 1, AfterNoon = 2, Dusk = 3, Evening = 4, Night = 5);

class ICityWalkPublicLogic {
public:
    virtual ~ICityWalkPublicLogic() = default;

    /// Whether an owned hero's keepsake row lists the item.
    virtual bool IsHaveRelatedHeroInAll(int itemID) const = 0;
    /// Whether the keepsake row of a hero now in the city lists the item.
    virtual bool IsHaveRelatedHero(int itemID) const = 0;
    /// Whether it is night now.
    virtual bool IsSleep() const = 0;
    /// Whether the hero stands in the city and it is not night.
    virtual bool IsHeroInWalk(int heroID) const = 0;

    /// The part of the day at that time, by whole hours. Never Null.
    static TimeSection GetTimeSection(DateTime time);
    /// Whether the encounter condition allows the weekday and part of the day of `time`, the place and the favour
    /// stage. The mood is not consulted. False, with an error line, for a condition without a row.
    static bool IsConditionRight(int conditionID, DateTime time, int placeID, int mood, int favourLv);

    /// The keepsakes collected for a hero template; the game shell installs it, and without it callers read 0.
    Event<int(int heroID)> GetCollectCount;
};

} // namespace game::city_walk
