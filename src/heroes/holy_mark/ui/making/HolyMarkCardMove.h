#pragma once

#include "base/List.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace game::holy_mark {

/// Lays out ten cards on an ellipse and turns them a step at a time. No window holds it yet.
class HolyMarkCardMove final : public Component {
public:
    static void Describe(Class<HolyMarkCardMove>& c);

    void init();
    void setPosition(int index, bool userTweener);
    void setDeeps(int index);
    void OnLeftBtnClick();
    void RightBtnClick();

    Ref<Node> markTemplateItem;
    Ref<Node> CardMoveCircle;
    List<Ref<Node>> objList;
    int halfSize = 0;
    Vector2 screenCenterPos;
    float startAngle = 0;
    float deltaAngle = 0;
    float moveSpeed = 0;
    float A = 200;
    float B = 70;

private:
    void OnEnable() override;
};

} // namespace game::holy_mark
