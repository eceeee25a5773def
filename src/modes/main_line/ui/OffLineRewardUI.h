#pragma once

#include "ui/windows/View.h"

namespace game::main_line {

/// What waited since login, one grid per reward. Opening it counts as having seen the field.
class OffLineRewardUI final : public View {
public:
    static void Describe(Class<OffLineRewardUI>& c);

    /// The collect button.
    void GetReward();

    Ref<Node> GridTarget;

private:
    void OnCreate() override;
};

} // namespace game::main_line
