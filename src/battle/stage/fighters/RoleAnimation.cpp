/*
 * Steps a crowd figure through baked meshes and decides where it goes. Each `Excute` shows one
 * frame, then either continues a knock-back along the bezier or lets `Chase` stand, run or strike
 * by distance to the hero. `Chase` also starts the knock-back, which takes over from the next call
 * on.
 */
#include "battle/stage/fighters/RoleAnimation.h"

#include "base/Class.h"
#include "battle/stage/fighters/FightConst.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/fighters/RoleManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "framework/BaseRandom.h"

namespace game::stage {

namespace fc = battle::FightConst;

void RoleAnimation::Describe(Class<RoleAnimation>& c) {
    c.Base<StageObject>();
}

void RoleAnimation::Creation() {
    myMeshRender = node()->GetOrAdd<MeshRenderer>();
    bezier->AddMoveData({0, 3.22f, 0}, {0, 3.26f, 0}, {}, 1);
}

void RoleAnimation::SetAction(int id, bool isLoop) {
    // `Excute` and `Chase` repeat their request on every call; without this test the action would
    // restart at its first frame each time.
    if (id == actionName)
        return;
    const Ref<RoleManager> roles = RoleManager::singleton();
    const Ref<RoleAnimationInfo> info =
        roles ? roles->GetRoleAnimationInfo(CharacterConst::GetAction(modelId, id)) : nullptr;
    if (!info || info->frames.IsEmpty()) {
        actionInfo = nullptr;
        return;
    }
    actionInfo = info;
    nowFrame = 0;
    actionName = id;
    actionLoop = isLoop;
    SetFrame();
}

// `nowFrame` is the frame to show next, so after the last of 3 frames it is 3, which `Excute`
// reads as the end.
void RoleAnimation::SetFrame() {
    if (!actionInfo || nowFrame >= actionInfo->frames.Count())
        return;
    const RoleAnimationFrame& frame = actionInfo->frames[nowFrame];
    myMeshRender->mesh = frame.mesh;
    myMeshRender->SetMaterial(frame.material);
    ++nowFrame;
}

void RoleAnimation::Excute() {
    if (actionInfo) {
        if (nowFrame >= actionInfo->frames.Count()) {
            if (actionLoop)
                nowFrame = 0;
            else
                SetAction(CharacterConst::STAND, true);
        }
        SetFrame();
    }
    const Vector3 fly = bezier->GetPointAtTime(FrameTime);
    // A zero vector means no flight is under way. While flying, the figure is kept from sinking
    // below the ground and does not chase.
    if (fly != Vector3::Zero) {
        Vector3 at = GetPos() + fly * FrameTime;
        at.y = std::max(at.y, fc::GroundY);
        SetPos(at);
        SetAction(CharacterConst::HFLY, true);
        return;
    }
    Chase();
}

void RoleAnimation::Chase() {
    const Ref<RoleManager> roles = RoleManager::singleton();
    const Ref<Role> hero = roles ? roles->chaseHero.Lock() : nullptr;
    const Vector3 here = GetPos();
    const Vector3 there = hero ? hero->GetPos() : Vector3();
    // Without a hero the distance is infinite, so the test below returns and `hero` is not null
    // after it.
    const float distance = hero ? Distance(here, there) : INFINITY;
    if (distance > 10) {
        SetAction(CharacterConst::STAND, true);
        return;
    }
    if (distance > 1) {
        const Vector3 towards = (there - here).Normalized();
        // Moves about one unit per second, with the height pinned to the ground.
        SetPos({here.x + towards.x * FrameTime, fc::GroundY, here.z + towards.z * FrameTime});
        SetAction(CharacterConst::RUN, true);
    } else {
        SetAction(101, true);
    }
    // Only a figure on the ground is hit, so one in flight is not launched again.
    if (hero->actionName == fc::ATTACK && distance < 3 && GetPos().y == fc::GroundY) {
        Vector3 away = GetPos() - there;
        away.y = 0;
        const float length = static_cast<float>(BaseRandom::NextDouble(2, 10));
        bezier->SetEndVec(away.Normalized() * length, 1);
        bezier->Start(GetPos());
    }
    const Vector3 look = there - GetPos();
    // Turns about y towards the hero: one straight along +x gives atan2(1, 0), or 90 degrees.
    myTransform()->SetLocalAngles({-90, std::atan2(look.x, look.z) * RadiansToDegrees, 0});
}

} // namespace game::stage
