#pragma once

// The hero feature's tuning values. The hero plugin reads them once the global value table has loaded; the hero
// screens read them too.

#include "base/Dict.h"
#include "tables/values/TuningValues.h"

#include <array>

namespace game::hero {

// The rows of the value table that the server reads too, by key, with the values that serve while the table has none.
namespace rows {
/// The quality of the first step of awakening.
inline constexpr int HeroAwakeInitRarity = 1919;
inline constexpr int AwakeInitRarityOtherwise = 3;
/// The items that cover a shortfall of awaken items, by position in the list.
inline constexpr std::array<int, 2> SpecialItems{1602, 1603};
inline constexpr std::array<int, 2> SpecialItemsOtherwise{1000, 1001};
} // namespace rows

struct Values : TuningValues<Values> {
    /// The largest template id that counts as a hero.
    int heroMaxID = 1999;
    /// The star marks of a head card.
    int heroStarMaxCount = 5;

    // Holding an exp card down: one card per step at first, at the long interval until one was used and the short
    // one after; after UseExpSpeedChangeTime seconds, the level row's count for the card's quality per step.
    int UseSingleExpCount = 1;
    double UseExpMaxInterval = Float(1917, 0.5f);
    double UseExpMinInterval = Float(1918, 0.1f);
    int UseExpSpeedChangeTime = Int(1937, 3);

    // The radar chart: a share s is drawn at Value_Init + (1 - Value_Init) * s. Above each threshold the grade is the
    // next: c, b, a, a+, s, s+.
    double Value_Init = 0.25;
    double Value_C = Float(1931, 0.1f);
    double Value_B = Float(1932, 0.2f);
    double Value_A = Float(1933, 0.3f);
    double Value_APlus = Float(1934, 0.4f);
    double Value_S = Float(1935, 0.5f);
    double Value_SPlus = Float(1936, 0.9f);
    /// The rings, outermost first.
    List<double> Value_Level{Value_SPlus, Value_S, Value_APlus, Value_A, Value_B, Value_C};
    /// The score that fills each axis: damage, restore, attack assist, HP assist, survival.
    List<double> Value_Max{Float(1926, 4.29f), Float(1930, 4.29f), Float(1927, 4.29f), Float(1928, 4.29f),
                           Float(1929, 4.29f)};

    /// The energy that one mark of a skill tip stands for.
    int m_EverySkillExpendValue = Int(1040, 50);
    /// The quality of the first step of awakening.
    int HeroAwakeInitRarity = Int(rows::HeroAwakeInitRarity, rows::AwakeInitRarityOtherwise);
    int heroPersonJobsNum = Int(1920, 5);
    /// The level of heroes shown before they are owned.
    int InitHeroLevel = 1;
    /// Job group to the jobs that it covers.
    Dict<int, List<int>> heroPersonJobs = ReadJobGroups();
    /// The heroes counted for the best team.
    int TeamHeroCount = 9;
    /// The tabs of the grow-up window.
    List<int> MenuList = Ints(1916, "0", "1#2#3#4#5#6");
    /// The items that cover a shortfall of awaken items, by position in the list.
    std::array<int, 2> SpecialItems{Int(rows::SpecialItems[0], rows::SpecialItemsOtherwise[0]),
                                    Int(rows::SpecialItems[1], rows::SpecialItemsOtherwise[1])};
    // The system ids of levelling, star-up and awakening.
    int ShengJiSystemOpenID = 4;
    int TuPoSystemOpenID = 5;
    int JueXingSystemOpenID = 6;
    /// The universal star-up item that stands in for missing fragments.
    int TuPoItemID = 30003;
    /// The currencies of the weapon tab.
    std::array<int, 3> weaponeItems{Int(2633, 1), Int(2637, 1), Int(2638, 1)};

    /// The index of a quality's list of awaken items.
    int GetHeroAwakeItemIndexByRarty(int quality) const { return quality - HeroAwakeInitRarity; }

private:
    Dict<int, List<int>> ReadJobGroups() const;
};

} // namespace game::hero
