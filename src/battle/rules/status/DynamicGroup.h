#pragma once

#include "base/Dict.h"
#include "base/List.h"

namespace game::battle {

/// How numbered groups stand to each other. A relation has a direction: "single" sets one, "double" both.
class DynamicGroup {
public:
    enum class eGroupState { Friend = 0, Neutral = 1, Enemy = 2 };
    using GroupTable = Dict<int, Dict<int, eGroupState>>;

    static constexpr int NeutralGroup = 0;
    static constexpr int EnemyGroup = 1;
    static constexpr int PlayerFirstTeamGroup = 101;

    void SetSingleState(eGroupState state, int group_1, int group_2);
    void SetSingleState(eGroupState state, eGroupState inverseState, int group_1, int group_2);
    void SetDoubleState(eGroupState state, int group_1, int group_2);

    void SetSingleStatesWithFirstGroup(eGroupState state, int group_1, const List<int>& groups);
    void SetSingleStatesWithFirstGroup(eGroupState state, eGroupState inverseState, int group_1,
                                       const List<int>& groups);
    void SetDoubleStatesWithFirstGroup(eGroupState state, int group_1, const List<int>& groups);
    /// Both directions get `state` here too.
    void SetDoubleStatesWithFirstGroup(eGroupState state, eGroupState inverseState, int group_1,
                                       const List<int>& groups);

    void SetGroupData(GroupTable data) { groupTable = std::move(data); }

    /// Without such a relation `state` is Neutral when group_1 has none at all, and Friend otherwise.
    bool TryGet(int group_1, int group_2, eGroupState& state) const;

    /// Counts the relations that were set.
    int dataFlag = 0;

private:
    GroupTable groupTable;
};

} // namespace game::battle
