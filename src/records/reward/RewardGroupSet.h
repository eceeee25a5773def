#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "records/reward/Enums.h"
#include "records/reward/RewardSet.h"

namespace game {

class RewardData;

/// One section of a reward pop-up.
class RewardGroup : public Object {
public:
    static void Describe(Class<RewardGroup>& c);

    /// Takes in the rewards of a group of the same kind. False for another kind.
    bool TryAddGroup(const RewardGroup& target);

    eRewardGroupType group = eRewardGroupType::Default;
    Ref<RewardSet> rewards = New<RewardSet>();
    bool needSort = false;
};

/// Sections of rewards, at most one of each kind. As a member of a record it travels as its elements.
class RewardGroupSet : public Object {
public:
    static void Describe(Class<RewardGroupSet>& c);

    auto begin() const { return groups.begin(); }
    auto end() const { return groups.end(); }

    /// Merges into the group of the same kind, or appends when there is none. Null is ignored.
    void AddRewardGroup(const Ref<RewardGroup>& item);
    void Add(const Ref<RewardGroup>& item) { AddRewardGroup(item); }
    void AddRewardGroupSet(const Ref<RewardGroupSet>& source);
    /// Likewise. A new group holds that very set, not a copy.
    void AddRewardSet(eRewardGroupType groupType, const Ref<RewardSet>& reward, bool needSort = false);
    void AddRewardSet(eRewardGroupType groupType, const Ref<RewardData>& reward);

    List<Ref<RewardGroup>> groups;
};

} // namespace game
