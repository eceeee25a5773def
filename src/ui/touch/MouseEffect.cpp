/*
 * Turns one finger's press and drag into sparkles under this node. OnUpdate runs down the cooldown
 * and keeps isDown, by which AddMouseEffect picks the tap or the drag effect. The place and
 * cooldown left by one sparkle decide whether the next call shows anything.
 */
#include "ui/touch/MouseEffect.h"

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"

namespace game {

namespace {

constexpr const char* TapEffect = "ui_dianji_01";
constexpr const char* DragEffect = "ui_TuoDong_Ty_01";
constexpr float SparkleDepth = 5;

} // namespace

void MouseEffect::Describe(Class<MouseEffect>& c) {
    c.Base<Component>();
    c.Field<&MouseEffect::m_camera>();
    c.Field<&MouseEffect::m_addOffsetTime>();
}

void MouseEffect::OnUpdate() {
    if (addOffsetTime > 0)
        addOffsetTime -= GameTime::delta();

    const List<Touch>& touches = Input::Current().touches();
    if (touches.Count() == 1 && touches[0].phase == TouchPhase::Began) {
        // Forgets the last place, so that a second tap on the very same spot is not refused as a
        // repeat.
        lastPos = Vector3::Zero;
        // Called before isDown is set, so that a press gets TapEffect.
        AddMouseEffect(touches[0].position);
        isDown = true;
    }
    // Clearing isDown for an empty list also keeps the read of touches[0] below from running on
    // it.
    if (touches.IsEmpty() || (touches.Count() == 1 && touches[0].phase == TouchPhase::Ended))
        isDown = false;
    if (isDown)
        AddMouseEffect(touches[0].position);
}

void MouseEffect::AddMouseEffect(Vector3 downPos) {
    const auto effects = UIEffectMgr::singleton();
    if (downPos == Vector3::Zero || downPos == lastPos || addOffsetTime > 0 || !effects)
        return;
    const auto sparkle = effects->CreateEffect(isDown ? DragEffect : TapEffect, node());
    if (!sparkle)
        return;
    sparkle->node()->SetLayerOfSubtree(Layer::Top);
    sparkle->node()->SetLocalPosition({m_camera->ScreenToWorld(downPos).xy(), SparkleDepth});
    lastPos = downPos;
    addOffsetTime = m_addOffsetTime;
}

} // namespace game
