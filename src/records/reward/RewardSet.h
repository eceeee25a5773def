#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "records/reward/Reward.h"

#include <atomic>

namespace game {

/// An ordered list of rewards. As a member of a record it travels as its elements.
class RewardSet : public Object {
public:
    static void Describe(Class<RewardSet>& c);

    int Count() const { return rewards.Count(); }
    /// The empty reward for an index outside the list.
    Reward operator[](int index) const { return rewards.HasIndex(index) ? rewards[index] : Reward(); }
    auto begin() const { return rewards.begin(); }
    auto end() const { return rewards.end(); }

    /// Appends without merging.
    void Add(Reward item) { rewards.Add(std::move(item)); }
    /// Adds the count to the first equal entry if the reward may be combined, and appends otherwise.
    void AddReward(const Reward& item);
    void AddRewardList(const List<Reward>& source);
    /// An empty set takes the entries as they are; any other merges each. Null is ignored.
    void AddRewardSet(const Ref<RewardSet>& source);

    /// -1 when none matches.
    template <class Predicate>
    int FindIndex(Predicate matches) const {
        return rewards.FindIndex(matches);
    }
    // These two ignore an index outside the list.
    void Set(int index, Reward value);
    void RemoveAt(int index);

    /// A new set in which the currencies are scaled, halves to even, and all else is as it was.
    Ref<RewardSet> operator*(float factor) const;

    List<Reward> rewards;

    /// Says whether a reward merges with an equal one; while it is unset, none does. The reward feature sets it.
    /// Reading a RewardGroupSet merges, so it is also called on the threads that decode.
    static inline std::atomic<bool (*)(const Reward&)> canCombine = nullptr;
};

} // namespace game
