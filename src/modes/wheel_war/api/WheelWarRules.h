#pragma once

// The wheel war's request rules: which heroes a pool may take, whether a pool may open a run, and whether a battle of
// a difficulty may start. Each is a function of the state it reads and the values, so that the main and challenge
// screens ask it to offer or refuse, the wheel war's logic before it sends, and the server with the state it keeps:
//
//     const PoolOpening asked{.open = ..., .pool = chosen, .fewest = values.Battle_Min_Hero_Count, ...};
//     if (const PoolRefusal refusal = RefusalOf(asked); refusal != PoolRefusal::None)
//         ...                                      // the window's tip, or the server's empty answer
//
// What only the server can tell (whose heroes the pool holds, the run it keeps) it checks beside them.
//
// The rewards of a week follow two rules over a league's rows: the place bands of the ranking (PlaceReward), which
// the ranking window shows beside each place, and the score bands of the week (WeekReward), which the weekly reward
// window lists; the server pays both by them at the week's turn.

#include "base/List.h"

namespace game::wheel_war {

/// Battles in a run: the one after the last ends it.
inline constexpr int BattlesOfARun = 5;

/// Whether a run that has fought so many battles is over.
inline bool RunIsOver(int battleCount) {
    return battleCount >= BattlesOfARun;
}

// Choosing a pool's heroes, one tap at a time.

struct HeroPick {
    /// The mode is open for the player.
    bool open = false;
    /// The heroes chosen so far, by template id, and the one tapped.
    List<int> pool;
    int hero = 0;
    /// The most heroes of a pool.
    int most = 0;
};

enum class PickRefusal {
    None,
    /// The mode is not open.
    Closed,
    /// The hero is chosen already.
    Chosen,
    /// The pool is full.
    Full,
};

/// Why the hero may not join the pool, in the order in which the main screen asks; None when it may.
inline PickRefusal RefusalOf(const HeroPick& p) {
    if (!p.open)
        return PickRefusal::Closed;
    if (p.pool.Contains(p.hero))
        return PickRefusal::Chosen;
    if (p.pool.Count() >= p.most)
        return PickRefusal::Full;
    return PickRefusal::None;
}

// Opening a run with a pool.

struct PoolOpening {
    /// The mode is open for the player.
    bool open = false;
    /// The pool's heroes, by template id.
    List<int> pool;
    /// The fewest and the most heroes of a pool.
    int fewest = 0;
    int most = 0;
};

enum class PoolRefusal {
    None,
    /// The mode is not open.
    Closed,
    /// Fewer heroes than a run needs.
    TooFew,
    /// More heroes than a pool holds.
    TooMany,
    /// A hero chosen twice.
    Twice,
};

/// Why the pool may not open a run, in the order in which the main screen asks; None when it may.
inline PoolRefusal RefusalOf(const PoolOpening& p) {
    if (!p.open)
        return PoolRefusal::Closed;
    if (p.pool.Count() < p.fewest)
        return PoolRefusal::TooFew;
    if (p.pool.Count() > p.most)
        return PoolRefusal::TooMany;
    for (int i = 0; i < p.pool.Count(); ++i)
        if (p.pool.IndexOf(p.pool[i]) != i)
            return PoolRefusal::Twice;
    return PoolRefusal::None;
}

// A battle of the run.

struct BattleStart {
    /// A run is in progress, and the battles it has fought.
    bool running = false;
    int battleCount = 0;
    /// The difficulty is the easiest, the one with the lowest battle factor.
    bool easiest = false;
    /// The run's challenges so far, and how many a run has above the easiest difficulty.
    int challengeCount = 0;
    int challengeLimit = 0;
};

enum class BattleRefusal {
    None,
    /// No run is in progress.
    NoRun,
    /// The run has fought its last battle.
    RunOver,
    /// The run's challenges are used; only the easiest difficulty is left.
    ChallengesUsed,
};

/// Why the battle may not start, in the order in which the run asks; None when it may.
inline BattleRefusal RefusalOf(const BattleStart& b) {
    if (!b.running)
        return BattleRefusal::NoRun;
    if (RunIsOver(b.battleCount))
        return BattleRefusal::RunOver;
    if (!b.easiest && b.challengeCount >= b.challengeLimit)
        return BattleRefusal::ChallengesUsed;
    return BattleRefusal::None;
}

// The week's rewards.

/// A band of the ranking: the places after the band before it, up to and with `place`.
struct PlaceBand {
    int place = 0;
    int reward = 0;
};

/// The reward of a place in a league whose bands are given in their rows' order, or -1: the first band holds place 1
/// whatever its `place`, each later one the places after the band before it up to its own; a place past the last
/// band, or below 1, has none.
inline int PlaceReward(const List<PlaceBand>& bands, int pos) {
    if (bands.IsEmpty())
        return -1;
    if (pos == 1)
        return bands.First().reward;
    for (int i = 1; i < bands.Count(); ++i)
        if (bands[i - 1].place < pos && pos <= bands[i].place)
            return bands[i].reward;
    return -1;
}

/// A band of the week's score: from `score` up to the next band's.
struct ScoreBand {
    int score = 0;
    int reward = 0;
};

/// The reward of a week's score in a league's bands, in any order, or -1: the band with the highest score that the
/// week's reaches (the first of them on a tie); a score below every band has none.
inline int WeekReward(const List<ScoreBand>& bands, int score) {
    const ScoreBand* found = nullptr;
    for (const ScoreBand& band : bands)
        if (band.score <= score && (!found || band.score > found->score))
            found = &band;
    return found ? found->reward : -1;
}

} // namespace game::wheel_war
