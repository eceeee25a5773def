#pragma once

// The growth rules that client and server share: level caps, experience, star-up (TuPo) and awakening (JueXing). They
// read the record, the tables and the bag, and change nothing but the experience and level of the record they are
// given. The client uses them to gate buttons, badges and requests; the server decides.

#include "base/Dict.h"
#include "base/Guid.h"
#include "heroes/hero/api/IHero.h"
#include "records/hero/AllHeroDatasInfo.h"

#include <array>
#include <cstdint>

namespace game::backpack {
class IBackPackPublicLogic;
}

namespace game::hero {

struct rising_ITEM;

/// Item id to count.
using ItemCosts = Dict<int, int>;

struct HeroPublic {
    // Messages of the checks.
    static constexpr int LevelTooLowTip = 605; // with the level needed
    static constexpr int FragmentsShortTip = 606;
    static constexpr int AwakenItemsShortTip = 608;
    static constexpr int StarAtTopTip = 621;
    static constexpr int QualityAtTopTip = 637;

    /// The player's level, lowered by the star's and the quality's caps where those are above 0.
    static int GetCardMaxLv(int playerLevel, int quality, int star);
    static bool IsCanUseExp(int level, int64_t exp, int cap) { return level < cap; }
    /// Adds (or with a negative `change`, removes) experience, moving the level through `dbLevel`. Experience at the
    /// cap piles up in `exp`. Whether anything changed. The GUIDs only name the player and hero in logs.
    static bool UpdateExp(Guid player, Guid hero, int64_t change, DBHeroData& data, int cap);

    /// The level cap of the hero's star; -1 without a row.
    static int GetLevelLimit(const IHeroPublic& hero);
    /// The first star row whose cap is above that of the hero's star, or null.
    static Ref<rising_ITEM> GetNextLevelLimit(const IHeroPublic& hero);

    /// Fragments (with universal items for the shortfall) and level; the gold is checked apart.
    static bool IsCanTuPo(const IHeroPublic* hero, const backpack::IBackPackPublicLogic* backpack,
                          bool showTips = false);
    /// What the next star costs; empty when something is missing.
    static ItemCosts GetTuPoItem(const IHeroPublic* hero, const backpack::IBackPackPublicLogic* backpack);
    /// Awaken items (special items cover a shortfall at their position) and level; the gold is checked apart.
    static bool IsCanJueXing(const IHeroPublic* hero, const backpack::IBackPackPublicLogic* backpack,
                             bool showTips = false);
    /// What the next awakening costs; nothing for an unknown template, empty without an item list.
    static std::optional<ItemCosts> GetJueXingNeedItemCount(const IHeroPublic& hero,
                                                            const backpack::IBackPackPublicLogic& backpack);
    /// Per exp card, cheapest quality first: [used, left] to go from level `from` to `to` in one go.
    static Dict<int, std::array<int, 2>> GetHeroOneKeyLevelUpItem(int from, int to, int64_t exp,
                                                                  const backpack::IBackPackPublicLogic& backpack);
};

} // namespace game::hero
