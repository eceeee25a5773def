/*
 * Stores relations in a table of tables, first by the group that holds the relation and then by
 * the group it is about. The setters all end in the first SetSingleState, so dataFlag grows by one
 * for each direction written, and by two for a double relation.
 */
#include "battle/rules/status/DynamicGroup.h"

namespace game::battle {

void DynamicGroup::SetSingleState(eGroupState state, int group_1, int group_2) {
    groupTable.GetOrAdd(group_1).Set(group_2, state);
    // Counts writes, not differences: storing the same state again raises it too.
    ++dataFlag;
}

void DynamicGroup::SetSingleState(eGroupState state, eGroupState inverseState, int group_1, int group_2) {
    // If both numbers are the same group, the second write wins and the inverse state remains.
    SetSingleState(state, group_1, group_2);
    SetSingleState(inverseState, group_2, group_1);
}

void DynamicGroup::SetDoubleState(eGroupState state, int group_1, int group_2) {
    SetSingleState(state, state, group_1, group_2);
}

void DynamicGroup::SetSingleStatesWithFirstGroup(eGroupState state, int group_1, const List<int>& groups) {
    for (const int group : groups)
        SetSingleState(state, group_1, group);
}

void DynamicGroup::SetSingleStatesWithFirstGroup(eGroupState state, eGroupState inverseState, int group_1,
                                                 const List<int>& groups) {
    for (const int group : groups)
        SetSingleState(state, inverseState, group_1, group);
}

void DynamicGroup::SetDoubleStatesWithFirstGroup(eGroupState state, int group_1, const List<int>& groups) {
    SetSingleStatesWithFirstGroup(state, state, group_1, groups);
}

void DynamicGroup::SetDoubleStatesWithFirstGroup(eGroupState state, eGroupState inverseState, int group_1,
                                                 const List<int>& groups) {
    SetDoubleStatesWithFirstGroup(state, group_1, groups);
}

bool DynamicGroup::TryGet(int group_1, int group_2, eGroupState& state) const {
    const auto* relations = groupTable.Find(group_1);
    // With only "1 to 101 is Enemy" stored, asking 1 about 0 gives Friend and asking 101 about 1
    // gives Neutral, both with false.
    state = relations ? relations->Get(group_2, eGroupState::Friend) : eGroupState::Neutral;
    return relations && relations->ContainsKey(group_2);
}

} // namespace game::battle
