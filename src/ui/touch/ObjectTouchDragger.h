#pragma once

#include "engine/scene/Component.h"

namespace game {

struct Touch;

/// Pans its target with one finger and zooms it with two, wherever on the screen they are.
class ObjectTouchDragger final : public Component {
public:
    static void Describe(Class<ObjectTouchDragger>& c);

    bool TwoTouchChange = false;
    bool Move = false;
    Ref<Node> MoveRangeRect; // a sibling of the target, inside which its position stays
    Ref<Node> target;
    float _MinChangeScale = 1;
    float _MaxChangeScale = 2;
    float _UnitPixel = 500;   // how far the fingers part to add 1 to the scale
    float _MoveSpeed = 0.01f; // world units per pixel

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Pan(const Touch& touch);
    void Zoom(const Touch& first, const Touch& second);

    bool isTwoTouch = false;
    float lastDistance = 0;
};

} // namespace game
