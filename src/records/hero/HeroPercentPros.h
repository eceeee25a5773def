#pragma once

#include "base/Dict.h"
#include "base/Enum.h"
#include "base/Guid.h"
#include "base/Ref.h"
#include "records/battle/ProType.h"

namespace game::hero {

/// The values that a hero keeps between fights.
GAME_ENUM(EPercentType, HP = 0, MP = 1);

/// The shares of HP and MP that heroes keep between the fights of a mode. A hero or type without an entry counts as
/// full; only a share of exactly 0 counts as none.
class HeroPercentPros : public Object {
public:
    static void Describe(Class<HeroPercentPros>& c);

    bool IsHeroDead(Guid heroGuid) const { return IsHeroPropertyZero(heroGuid, EPercentType::HP); }
    bool IsHeroPropertyZero(Guid heroGuid, EPercentType type) const;
    /// The share times the maximum that `heroPros` holds; -1, after an error line, when either is missing.
    double GetCurrentValue(Guid heroGuid, EPercentType type, const Dict<battle::ProType, double>* heroPros) const;
    /// Stores the share clamped into [0, 1].
    void UpdatePercent(Guid heroGuid, EPercentType type, double percent);
    /// The same for every hero that has an entry already.
    void UpdateAllHeroPros(EPercentType type, double percent);

    Dict<Guid, Dict<EPercentType, double>> allHeroPros;

private:
    double GetPercent(Guid heroGuid, EPercentType type) const;
};

} // namespace game::hero
