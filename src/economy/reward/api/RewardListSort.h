#pragma once

#include "engine/scene/Component.h"
#include "records/reward/Reward.h"

namespace game::reward {

/// Remembers which reward a cell shows.
class RewardDataBinder final : public Component {
public:
    /// In the order of rewards; 0 against null.
    int CompareTo(const Ref<RewardDataBinder>& other) const;

    Reward data;
};

/// On the parent of reward cells: puts the active ones into the order of rewards.
class RewardListSort final : public Component {
public:
    static void Describe(Class<RewardListSort>& c);

    void Sort();

    bool isAuto = true; // sorts at its start; "auto" in templates

private:
    void OnStart() override;
};

} // namespace game::reward
