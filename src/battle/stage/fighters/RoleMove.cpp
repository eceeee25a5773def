/*
 * Moves a role and keeps its scale and capsule in step. Move, MoveTo and SetServerOffsetPos just
 * record what is wanted, except that a MoveTo without duration jumps at once; BaseMove then adds
 * up all pending displacement each frame and applies it in one SetPos. Facing and size share one
 * scale, baseScale times _fScale, which ShowModle also passes on to the capsule.
 */
#include "battle/stage/fighters/FightConst.h"
#include "battle/stage/fighters/Role.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/behaviours/BindRoleNode.h"

#include <cmath>

namespace game::stage {

namespace fc = battle::FightConst;

void Role::SetMoveDirection(Vector3 direction) {
    _moveDirection = direction;
    // Facing is a mirror in x, as the yaw below is fixed. Any direction other than exactly Right
    // gives -1.
    baseScale.x = direction == Vector3::Right ? 1 : -1;
    myTransform()->SetLocalAngles({0, 180, 0});
    myTransform()->SetLocalScale(baseScale * _fScale);
}

void Role::Move(Vector3 vec) {
    if (vec == Vector3::Zero) {
        SetAction(fc::STAND, true);
        nowMoveSpeed = 0;
        return;
    }
    SetDirect(vec);
    SetAction(fc::RUN, true);
    nowMoveSpeed = moveSpeed;
}

void Role::MoveTo(Vector3 pos, float time, int t, const std::string& moveAction) {
    // BaseMove divides by moveTime, so a move without duration must end here.
    if (time <= 0) {
        moveing = false;
        SetPos(pos);
        if (moveEndBack)
            moveEndBack(Ref<Role>(this));
        return;
    }
    moveing = true;
    moveStartPos = GetPos();
    moveEndPos = pos;
    moveTime = time;
    moveingTime = 0;
    moveType = t;
    if (t == 1) {
        bezier->SetEndVec(pos - GetPos(), time);
        bezier->Start(GetPos());
    }
    if (!moveAction.empty())
        SetAction(animation && animation->Clip(moveAction) ? moveAction : std::string(fc::RUN), true);
}

void Role::SetServerOffsetPos(Vector3 v) {
    _serverOffsetPos = v;
    if (v == Vector3::Zero) {
        offsetNum = 0;
        return;
    }
    // One step per 0.1 of length, at most 10: a length of 0.35 gives 4 steps of 0.0875, a length
    // of 2 gives 10 steps of 0.2.
    offsetNum = std::min(10, static_cast<int>(std::ceil(v.Length() / 0.1f)));
    _frameFixPos = v / static_cast<float>(offsetNum);
}

void Role::BaseMove(float t) {
    Vector3 step;
    if (offsetNum >= 1) {
        step += _frameFixPos;
        --offsetNum;
    }
    if (flashVec != Vector3::Zero) {
        step += flashVec;
        flashVec = {};
    }
    if (nowMoveSpeed != 0)
        step += _moveDirection * t * nowMoveSpeed * speedRate;
    if (moveing) {
        moveingTime = std::min(moveingTime + t, moveTime);
        // The line is measured from the current position, so drift added by other sources in
        // earlier frames is taken back. The curve instead yields a step for t.
        if (moveType == 0)
            step += moveStartPos + (moveEndPos - moveStartPos) * (moveingTime / moveTime) - GetPos();
        else
            step += bezier->GetPointAtTime(t);
        // The end is told before the last step is taken: a listener finds the fighter where the frame began.
        if (moveingTime >= moveTime) {
            // Cleared before the callback, so that a listener can start the next MoveTo without
            // having it cancelled.
            moveing = false;
            if (moveEndBack)
                moveEndBack(Ref<Role>(this));
        }
    }
    SetPos(GetPos() + step);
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
    // The capsule takes its final size at once, even while the model is still tweening.
    UpdateController();
}

void Role::AddController() {
    if (!modelItem)
        return;
    myController = node()->GetOrAdd<CapsuleCollider>();
    UpdateController();
}

void Role::UpdateController() {
    if (!modelItem || !myController)
        return;
    myController->height = modelItem->modelHigh * _fScale;
    myController->radius = modelItem->modelRadius * _fScale;
    myController->center = Vector3::Up * (modelItem->modelHigh * _fScale * 0.5f + 0.0001f);
}

float Role::GetHeight() const {
    return modelItem ? modelItem->modelHigh : 1.7f;
}

float Role::GetRadius() const {
    return modelItem ? modelItem->modelRadius : 0.7f;
}

Ref<Node> Role::GetBindNode(const std::string& k) const {
    if (k.empty() || k == fc::B_GROUND || !bindRoleNode)
        return nullptr;
    return bindRoleNode->GetNode(k);
}

void Role::SyncOrigin() {
    const Ref<Node> origin = GetBindNode("B_ORIGIN");
    if (!origin)
        return;
    const Ref<Node> former = origin->parent();
    // Beside the role, the origin's local position is in the space SetPos expects, and it does not
    // shift when the role moves. Keep::World then returns it to its former parent without a jump.
    origin->SetParent(myTransform()->parent(), Keep::World);
    SetPos(origin->localPosition());
    origin->SetParent(former, Keep::World);
}

} // namespace game::stage
