#pragma once

#include "base/Callback.h"
#include "engine/math/Vector.h"
#include "ui/framing/AdjustTransformManager.h"

namespace game {

class GameObjectPoints;
class Graphic;
class Texture;
class Tween;

/// Keeps an illustration framed like the anchor of its name: that of the picture on its node, or else of the adjusted
/// node itself. Without such an anchor the node is left alone.
class AdjustTransformUtil final : public Component {
public:
    static void Describe(Class<AdjustTransformUtil>& c);

    static constexpr float NaturalSize = -1;

    /// Runs every frame. The anchor is looked up again when the name has changed, or when forced.
    void ResetUI(bool forceUpdate = false);
    void GetExternalScale();

    /// The entry move: from that size along the anchor's path, then smoothly into the framing. Without an anchor or
    /// a path it is complete at once.
    void ShowMoveEffect(Action<> complete = {}, float sw = NaturalSize, float sh = NaturalSize);
    void EffectOver();

    AdjustType adjustType = AdjustType::None;
    bool IsAdjustChild = false; // the first child is adjusted instead of the node
    bool CheckExtScale = false;
    float m_effectScaleTime = 2;
    Ref<GameObjectPoints> m_gameObjectPoints; // the path for anchors that have none

private:
    struct Framing;

    void OnCreate() override;
    void OnUpdate() override { ResetUI(); }
    void OnMarkedDestroyed() override;

    Ref<Texture> ShownTexture() const;
    const std::string& PlacementName() const;
    void FindAnchor();
    Framing AnchorFraming() const;
    void SettleIntoFraming();

    Ref<Node> myRect;
    Ref<Graphic> myImg;
    Vector3 myScale = Vector3::One;
    std::string posName;
    Ref<Node> posTrans;
    Weak<Tween> m_effectTween;
    bool m_effectIng = false;
    Action<> m_effectComplete;
};

} // namespace game
