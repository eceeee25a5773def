#pragma once

// The tower's rules: whether the current level may be fought, whether the tower team may fight it, whether a week's
// first entry jumps, how climbers rank, and which tier pays a place. Each is a function of the state it reads and the
// values, so that the tower's screen and scene ask it to offer or hide the fight, the tower's logic in its checks, and
// the server with the state it keeps:
//
//     const LevelFight asked{.levelID = current, .towerMax = levels, .roundMaxLevel = ..., ...};
//     if (RefusalOf(asked) != LevelRefusal::None)
//         ...                                      // no monster to press, or the server's empty answer
//
// What only the server can tell (which level is the player's now, the levels won, whose heroes the team holds) it
// checks beside them.

#include <iterator>

namespace game::tower {

/// Whether the climb is done: the current level is the tower's last, which is reached and not fought.
inline bool ClimbDone(int levelID, int towerMax) {
    return levelID == towerMax;
}

/// Whether the round is used up: the current level lies above the round's last, unless the round has no limit.
inline bool RoundDone(int levelID, int roundMaxLevel, bool ignoreRoundLimit) {
    return !ignoreRoundLimit && levelID > roundMaxLevel;
}

// The fight of the current level.

struct LevelFight {
    /// The current level, and the tower's last.
    int levelID = 0;
    int towerMax = 0;
    /// The round's last level, and whether the round has no limit.
    int roundMaxLevel = 0;
    bool ignoreRoundLimit = false;
};

enum class LevelRefusal {
    None,
    /// The climb is done.
    ClimbDone,
    /// The round is used up.
    RoundDone,
};

/// Why the level may not be fought, in the order in which the screen asks; None when it may.
inline LevelRefusal RefusalOf(const LevelFight& f) {
    if (ClimbDone(f.levelID, f.towerMax))
        return LevelRefusal::ClimbDone;
    if (RoundDone(f.levelID, f.roundMaxLevel, f.ignoreRoundLimit))
        return LevelRefusal::RoundDone;
    return LevelRefusal::None;
}

// The tower team.

struct TowerTeam {
    /// The slots that hold a hero, and of those the heroes fallen, whose stored hit points are 0.
    int filled = 0;
    int fallen = 0;
};

enum class TowerTeamRefusal {
    None,
    /// No slot holds a hero.
    Empty,
    /// Every hero of the team has fallen.
    AllFallen,
};

/// Why the team may not fight, in the order in which the screen asks; None when it may.
inline TowerTeamRefusal RefusalOf(const TowerTeam& t) {
    if (t.filled == 0)
        return TowerTeamRefusal::Empty;
    if (t.fallen >= t.filled)
        return TowerTeamRefusal::AllFallen;
    return TowerTeamRefusal::None;
}

// The week.

/// Whether a week's first entry jumps past the first levels: the player's best climb of a week lies above the jump's
/// count. The screen then shows what the skipped levels paid.
inline bool WeekJumps(int highLevelCount, int jumpLevelCount) {
    return highLevelCount > jumpLevelCount;
}

// The rankings.

/// How two climbers of a ranking stand: below 0 when the first ranks higher, 0 when their figures do not part them.
/// More levels climbed rank first, then the higher score; cures are not compared.
inline int CompareClimbs(int levelCount, int score, int otherLevelCount, int otherScore) {
    if (levelCount != otherLevelCount)
        return levelCount > otherLevelCount ? -1 : 1;
    if (score != otherScore)
        return score > otherScore ? -1 : 1;
    return 0;
}

/// The tier that pays a place of a ranking, of tiers held by their last place (a sorted map): the first whose last
/// place is at or after it, and past every tier the last one; `end()` when there is none.
template <class ByLastPlace>
auto TierOfPlace(const ByLastPlace& tiers, int place) {
    if (const auto tier = tiers.lower_bound(place); tier != tiers.end())
        return tier;
    return tiers.empty() ? tiers.end() : std::prev(tiers.end());
}

} // namespace game::tower
