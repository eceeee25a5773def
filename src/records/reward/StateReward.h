#pragma once

#include "base/Ref.h"
#include "records/reward/RewardSet.h"

namespace game {

/// The state in which a feature earned rewards while the player was away.
class CommonState : public Object {
public:
    static void Describe(Class<CommonState>& c);
};

/// Rewards together with the state in which they were earned.
class StateReward : public Object {
public:
    static void Describe(Class<StateReward>& c);

    Ref<CommonState> state;
    Ref<RewardSet> reward;
};

} // namespace game
