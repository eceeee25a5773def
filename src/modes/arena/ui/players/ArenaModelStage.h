#pragma once

#include "base/Callback.h"
#include "base/Object.h"

namespace game {
class Node;
class UGuiEffect;
class UGuiEffectData;
} // namespace game

namespace game::arena {

/// The stage on which one display model of the arena's stage stands: its own camera draws what stands before it into
/// a picture whose foot is on a stand point, so that the model shows above the window instead of under its canvas. One
/// world unit before the camera is as many design pixels as the stand point's scale.
class ArenaModelStage final : public Object {
public:
    /// The picture's size in design pixels, and how far above its foot the stand point is.
    static constexpr float Width = 220;
    static constexpr float Height = 240;
    static constexpr float Foot = 12;

    /// Puts the picture on `stand`, making the stage first. `shown` runs whenever the stage starts showing with a new
    /// turntable: whatever stood on the last one went with its camera. True when the turntable is there already.
    bool Place(const Ref<Node>& stand, Action<> shown);
    /// Where models stand before the camera; null while the stage does not show.
    Ref<Node> turntable() const;
    /// The stage, once placed.
    const Ref<UGuiEffect>& stage() const { return picture; }

private:
    void OnStageShown();

    Ref<UGuiEffect> picture;
    Ref<UGuiEffectData> entry;
    Ref<Node> _turntable;
    Action<> onShown;
};

} // namespace game::arena
