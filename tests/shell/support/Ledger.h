#pragma once

// The ledger test: what the player holds before and after a road, against what the road's window showed.
//
//     TEST_F(TowerLedgerTest, AFloorPaysAtCollection) {
//         EnterGame();
//         Ledger ledger(*this);                 // every count, now
//         ...win the fight...
//         ledger.ExpectChanged({{"tower floors", +1}, {"tower chests", +1}});  // nothing paid yet
//         ...fight a boss...
//         ledger.ExpectChanged(ledger.ShownIn("BattleVictoryUI", "BattleVictoryUI/items"));
//         ...tap the chest...
//         ledger.ExpectChanged(ledger.Shown("RewardUI/GridTarget"));            // the pop-up's cells, exactly
//     }
//
// A Ledger reads the client's own books, as the player's screens see them, after letting both ends settle:
//
// - every currency by the name of its enumerator ("Gold", "SystemYB" for all diamonds, "RechargeYB" for bought ones);
// - every item of the backpack by kind and template, summed over its stacks ("Item_Normal 2001");
// - the heroes: "heroes" (how many), and for each template "hero 1005" (owned copies), "hero 1005 level", "hero 1005
//   star", "hero 1005 quality";
// - the heroes' weapons: "hero 1005 weapon level" and "hero 1005 weapon step"; the keepsakes' "keepsake parts"
//   (collected); "hero 1005 favour", the favour of a template, owned or not;
// - the privileges that have time left: "privilege 2", its seconds left, to which a privilege granted adds its length
//   (they pass with the clock, as an allowance does);
// - the player's "player level" and "player exp", all the experience ever gained (what a level took counts in);
// - the modes' ranks and scores, where the mode is in the game: "tower level" (the level to fight next), "tower
//   floors" (climbed this week), "tower score", "tower chests" (beaten levels whose reward waits), "arena rank", "wheel
//   war week score" and "wheel war today's best";
// - the summons' "summon draws left" (of the day's allowance), and the city walk's "finger energy";
// - the player's guild, while there is one: "guild contribution" (the player's own) and "guild fund".
//
// ExpectChanged compares every count with the one that was recorded, and fails, naming each count that differs from
// what was expected (before, after, change, expected), when any count moved by anything else than the expected change;
// a count that is not named must not move at all. It then records anew, so that a road checks each of its steps at the
// moment its rules credit it. Changes add up: `ledger.Shown("BattleVictoryUI/items") + Changes{{"tower floors", +1}}`.
//
// Shown reads what a window's reward cells show (every cell that the reward feature made below the nodes at that
// path), as changes of the counts they name; Of does the same for rewards in hand. A hero that they give is a new one:
// it adds to "heroes" and "hero 1005", and comes at level 1 with the stars of its row, of the reward's quality or else
// its row's rarity. Price reads a price as a window shows it: an amount beside the picture of a currency.
// A currency that passes of itself
// (an allowance that fills up with time) is left out with Ignore.
//
// ExpectSameAfterRelogin checks the other end: it records every count, logs in again, so that the client is given the
// player's saved data afresh, and fails naming each count that the new login holds otherwise (before, after), as a push
// or an answer that told the client one thing while the stand-in kept another shows. A count that the rules keep only
// for a login is left out with Ignore.

#include "base/Ref.h"
#include "records/reward/Reward.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace game {

class GameTest;
class Label;
class Node;
class RewardSet;

class Ledger {
public:
    /// Count name to a change, or to a count.
    struct Changes : std::map<std::string, int64_t> {
        using std::map<std::string, int64_t>::map;
        /// Adds the changes of both, dropping those that become 0.
        Changes operator+(const Changes& other) const;
        Changes operator-() const;
        /// "Gold +235, Item_Normal 2001 +2"
        std::string ToString() const;
    };

    /// Records every count now.
    explicit Ledger(GameTest& test);

    /// Fails unless the counts moved by exactly `expected` since the last record; then records anew.
    void ExpectChanged(const Changes& expected = {});
    /// Fails unless a relogin gives every count as it is now; then records anew.
    void ExpectSameAfterRelogin();
    /// Leaves that count out of every comparison from now on.
    void Ignore(const std::string& count) { ignored.insert(count); }

    /// What the reward cells at or below every node at that path show, as changes of counts.
    static Changes Shown(std::string_view path);
    /// What the reward cells at or below that node show: one row of a list, where the path names them all.
    static Changes Shown(const Ref<Node>& root);
    /// Shown, once that window has opened: plays on for up to two minutes of the game's time (a fight's replay),
    /// and fails when it does not open.
    Changes ShownIn(const std::string& windowName, std::string_view path);
    /// What a price shows, as a change: minus the number of the label, of the currency whose picture the icon node
    /// shows (all diamonds for the diamonds' picture); fails when the picture is no currency's.
    static Changes Price(const Ref<Node>& icon, const Ref<Label>& amount);
    /// The counts that the rewards give.
    static Changes Of(const RewardSet& rewards);
    static Changes Of(const Reward& reward);
    /// The name of the count that a reward adds to.
    static std::string CountOf(const Reward& reward);

    /// Every count of the player now, as the client holds it.
    static Changes Counts();
    /// The count as last recorded; 0 for one that the player does not have.
    int64_t Recorded(const std::string& count) const;

private:
    /// A line for each count, not ignored, that did not move from `before` to `after` by its expected change (or,
    /// without one, that moved at all).
    std::string Differences(const Changes& before, const Changes& after, const Changes* expected) const;

    GameTest& test;
    Changes recorded;
    std::set<std::string> ignored;
};

} // namespace game
