#pragma once

#include "economy/reward/ui/RewardGridBase.h"

namespace game::reward {

/// An icon with its count. It is no box, so it has no row, states, taps or animation.
class SimpleRewardGrid final : public RewardGridBase {
public:
    static void Describe(Class<SimpleRewardGrid>& c);

    /// Shows a count of 1 too, and leaves Count() as it is.
    void SetData(const std::string& iconImg, const std::string& iconset, int count);
    /// A picture of the common icon folder.
    void SetIcon(const std::string& iconId);

    Ref<Node> GetChildItemRoot() const override { return nullptr; }
    void SetData(int) override {}
    void SetRewardState(RewardState) override {}
    void SetRewardObject(const Ref<Node>&, const Ref<Node>&, const Ref<Node>&) override {}
    void SetPreviewEnable(bool) override {}
    void SetClickCallBack(ClickCallBack) override {}
    void PlayAnimation() override {}
    void StopAnimation() override {}
    void OnlyShowIcon() override {}
    void SetCountText(const std::string&) override {}
};

} // namespace game::reward
