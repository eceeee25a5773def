#include "battle/stage/fighters/Role.h"

#include "base/Class.h"
#include "battle/stage/fighters/FightConst.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/behaviours/BindRoleNode.h"

namespace game::stage {

void Role::Describe(Class<Role>& c) {
    c.Base<StageObject>();
}

void Role::Creation() {
    // A fighter starts facing up, so mirrored, until the replay places it.
    SetMoveDirection(Vector3::Up);
}

void Role::SetMoveDirection(Vector3 direction) {
    _moveDirection = direction;
    baseScale.x = direction == Vector3::Right ? 1 : -1;
    myTransform()->SetLocalAngles({0, 180, 0});
    myTransform()->SetLocalScale(baseScale * _fScale);
}

void Role::ScaleModle(float fScale, float t) {
    _modleScale = fScale;
    ShowModle(t);
}

void Role::ScaleTmpModle(float fScale) {
    _modleTmpScale = fScale;
    ShowModle(0);
}

void Role::ShowModle(float t) {
    _fScale = _modleScale * _modleTmpScale;
    const Vector3 target = baseScale * _fScale;
    if (t > 0)
        TweenScale(myTransform(), target, t);
    else
        myTransform()->SetLocalScale(target);
}

float Role::GetHeight() const {
    return modelItem ? modelItem->modelHigh : 1.7f;
}

float Role::GetRadius() const {
    return modelItem ? modelItem->modelRadius : 0.7f;
}

Ref<Node> Role::GetBindNode(const std::string& k) const {
    if (k.empty() || k == battle::FightConst::B_GROUND || !bindRoleNode)
        return nullptr;
    return bindRoleNode->GetNode(k);
}

} // namespace game::stage
