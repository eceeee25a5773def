#pragma once

#include "base/Callback.h"
#include "base/Enum.h"
#include "economy/reward/api/ICountableGrid.h"

namespace game::reward {

GAME_ENUM(RewardState, Unavailable = 0, Available = 1, Recieved = 2);

/// A row of the reward table shown as one box, such as a chest on a progress bar.
class IRewardGrid : public ICountableGrid {
public:
    using ClickCallBack = Action<const Ref<IRewardGrid>&>;

    virtual void SetData(int id) = 0;
    virtual void Destory() = 0;
    virtual void ShowBg(bool show) = 0;
    virtual void ShowBoard(bool show) = 0;
    /// That many of the box. Below 2 the label is empty.
    virtual void ShowCount(int count) = 0;

    virtual void SetRewardState(RewardState state) = 0;
    /// The nodes of which SetRewardState shows one. Any may be null.
    virtual void SetRewardObject(const Ref<Node>& unavailable, const Ref<Node>& available,
                                 const Ref<Node>& received) = 0;
    /// Whether a tap opens the tip that lists the contents. It does at first.
    virtual void SetPreviewEnable(bool enable) = 0;
    /// Replaces all listeners for taps. Takes null too.
    virtual void SetClickCallBack(ClickCallBack callback) = 0;

    /// Flashes for a second, and then calls back.
    virtual void ShowGetRewardEff(Action<> endEffEvent) = 0;
    /// The lasting shine of a box that can be taken.
    virtual void ShowCanGetRewardEff(bool show, int depth) = 0;
    virtual void PlayAnimation() = 0;
    virtual void StopAnimation() = 0;
};

/// A box whose reward has just been taken: marked received, still and no longer tappable, it flashes and then calls
/// back. Without a box it calls back at once.
inline void ShowTaken(const Ref<IRewardGrid>& grid, const Action<>& shown, int depth) {
    if (!grid)
        return Invoke(shown);
    grid->SetRewardState(RewardState::Recieved);
    grid->SetClickCallBack(nullptr);
    grid->SetPreviewEnable(false);
    grid->ShowCanGetRewardEff(false, depth);
    grid->ShowGetRewardEff(shown);
    grid->StopAnimation();
}

} // namespace game::reward
