#pragma once

#include "ui/windows/View.h"

namespace game::dispatch {

/// The preview of one reward row, opened with the row's id: a grid for each of its rewards, with their counts.
class RewardTipsUI final : public View {
public:
    static void Describe(Class<RewardTipsUI>& c);

    /// Where the grids go.
    Ref<Node> rewardRoot;
    /// Closes the preview.
    Ref<Node> closeBtn;

private:
    void CreateImp() override { ShowRewards(0); }
    void CreateImp(const Value& val) override { ShowRewards(val.GetOr<int>()); }
    void ShowRewards(int rewardId);
};

} // namespace game::dispatch
