#pragma once

#include "economy/reward/ui/RewardGridBase.h"
#include "engine/input/PointerEvents.h"

namespace game {
class Animation;
struct reward_ITEM;
} // namespace game

namespace game::reward {

/// The box of one row of the reward table. A tap lists its contents.
class RewardGrid final : public RewardGridBase, public IPointerClickHandler {
public:
    static void Describe(Class<RewardGrid>& c);

    void SetData(int id) override;
    /// Takes the row without drawing it.
    void OnlySetData(int id);
    const Ref<reward_ITEM>& GetData() const { return row; }

    void SetRewardState(RewardState state) override;
    void SetRewardObject(const Ref<Node>& unavailable, const Ref<Node>& available, const Ref<Node>& received) override;
    void SetPreviewEnable(bool enable) override { bPreview = enable; }
    void SetClickCallBack(ClickCallBack callback) override;
    void PlayAnimation() override { SetAnimated(true); }
    void StopAnimation() override { SetAnimated(false); }

    const Ref<Image>& RewardIcon() const { return icon; }
    void SetIcon(const std::string& path) { SetPicture(icon, path); }
    void ShowCountText(bool show) { SetActive(countTxt, show); }
    void SetCountText(const std::string& countStr) override { SetText(countTxt, countStr); }
    void OnlyShowIcon() override;
    Ref<Node> GetChildItemRoot() const override { return childItemRoot; }

    Event<const Ref<IRewardGrid>&> clickAction{this};
    /// False vetoes the tap.
    Event<bool(const Ref<IRewardGrid>&)> checkClick{this};

private:
    void OnPointerClick(const PointerEvent& event) override;
    void SetAnimated(bool on);

    Ref<Image> frameBg;
    Ref<Image> frameBorder;
    Ref<Animation> animation;
    Ref<Node> childItemRoot;
    // Weak, since an owner may hand over nodes that lie above the box.
    Weak<Node> objUnavailable;
    Weak<Node> objAvailable;
    Weak<Node> objRecieved;

    int tmpID = 0;
    Ref<reward_ITEM> row;
    bool bPreview = true;
};

} // namespace game::reward
