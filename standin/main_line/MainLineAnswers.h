#pragma once

#include "records/reward/RewardSet.h"
#include "standin/server/Answers.h"

#include <optional>

namespace game::standin {

/// The main line: the player sits on 1002 with the boss due 30 s after the selection, and 600 gold, 300 experience
/// and two items waiting; a new character starts on 1001 with its boss due at once. Gold and experience accrue by the
/// stage's row at each tick of the main line's values, for as long as those values let idle time earn, and an
/// idle-income privilege adds its share; the boss fight is refused before its time and won after it.
class MainLineAnswers final : public Answers {
public:
    explicit MainLineAnswers(GameServer& server);

    void PushOnSelection() override;
    /// Nothing waits to be fetched: no gold, experience or items.
    void OnNewCharacter(DateTime named) override;
    /// Whether the player has reached that stage, which unlocks something (-1: nothing): stands on it or has passed
    /// it along the chain of the stages' rows.
    bool Reached(int stage) const;
    /// Whether the player has passed that stage: it comes before the one the player stands on along that chain, and
    /// none does while the player stands off it.
    bool Passed(int stage) const;

    /// What a collection of the idle gold and experience would pay now: so many whole ticks of each, counted from
    /// where the last collection left off (`goldFrom`, `expFrom`) up to where this one would leave it.
    struct Idle {
        int gold = 0;
        int exp = 0;
        int goldFrom = 0;
        int expFrom = 0;
        int goldUpTo = 0;
        int expUpTo = 0;
    };
    Idle IdleEarnings() const;
    static List<Reward> IdleRewards(const Idle& idle);
    /// Whether no collection has been made since that one was worked out.
    bool Uncollected(const Idle& idle) const;
    /// Pays that collection, and counts its time as paid.
    void CollectIdle(const Idle& idle);
    /// Before the first selection: idle time counts from that clock second, as for a player who has been away since.
    void IdleSince(int second);

    int levelID = 1002;
    int bossDelay = 30;
    int waitingGold = 600;
    int waitingExp = 300;
    Ref<RewardSet> waitingItems = TwoItems();

private:
    static int Now();
    static Ref<RewardSet> TwoItems();
    /// A unit of the fast-battle currency, or else its price.
    bool PayForFastBattle();
    void Credit(int gold, int exp);
    /// The items with the gold and experience that come with them, as one grant to weigh.
    static List<Reward> WithEarnings(const List<Reward>& items, int gold, int exp);
    /// The longest time since the last collection that earns, as the main line's values give it.
    int64_t EarningSeconds() const;
    /// The seconds of one tick of that row of the main line's values.
    int TickSeconds(int row) const;
    /// What so many seconds earn at so much a tick of that row.
    int Earned(int64_t seconds, int tickRow, int perTick) const;
    /// Gold or experience earned on the stage, with what an idle-income privilege adds to it.
    int WithBonus(int earned) const;

    int bossSecond = 0;
    /// The clock second up to which idle experience has been paid, and idle gold.
    int lastFetch = 0;
    int goldFetch = 0;
    bool started = false;
    std::optional<int> idleSince;
};

} // namespace game::standin
