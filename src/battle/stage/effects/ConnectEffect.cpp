/*
 * Runs a beam in three phases. First its head moves from the start to the target; on arrival
 * DoAction runs and sets the flag that switches Excute to holding, where further actions follow at
 * intervals; when the hold time is used up, one end of the line closes on the other and the beam
 * asks to be removed. Every step rebuilds the line's points with fresh random shifts, so it
 * flickers. EffectConnect uses the same point builder but has no phases or actions.
 */
#include "battle/stage/effects/ConnectEffect.h"

#include "base/Class.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/rules/fighter/RoleSkill.h"
#include "battle/stage/FightUtil.h"
#include "battle/stage/effects/EffectPlayback.h"
#include "battle/stage/fighters/Role.h"
#include "engine/animation/Animation.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "framework/BaseRandom.h"
#include "records/battle/action/BulletActionData.h"
#include "records/battle/action/BulletFlyData.h"
#include "tables/rows/media/Effects.h"

namespace game::stage {

namespace {

float Shift(float displace) {
    return static_cast<float>(BaseRandom::NextDouble(0, 1) - 0.5) * displace;
}

void SetLine(LineRenderer* line, const List<Vector3>& points) {
    if (line)
        line->points = points;
}

} // namespace

// Each level halves the displacement and doubles the pieces. With displace 4 and detail 1 it
// passes 4, 2 and 1 and stops at 0.5, giving 8 points; a displace of 0 gives one straight piece.
// `detail` must be above zero, or the recursion has no end.
void CollectLinPos(List<Vector3>& points, Vector3 startPos, Vector3 destPos, float displace, float detail) {
    if (displace < detail) {
        points.Add(startPos);
        return;
    }
    Vector3 mid = (startPos + destPos) / 2;
    mid.x += Shift(displace);
    mid.y += Shift(displace);
    mid.z += Shift(displace);
    // The half nearer the start goes first, which keeps the points in drawing order. The midpoint
    // is added once, as the start of the second half.
    CollectLinPos(points, startPos, mid, displace / 2, detail);
    CollectLinPos(points, mid, destPos, displace / 2, detail);
}

void ConnectEffect::Describe(Class<ConnectEffect>& c) {
    c.Base<StageObject>();
}

void ConnectEffect::Creation() {
    _lineRender = node()->Get<LineRenderer>();
    particles = node()->GetAllBelow<ParticleSystem>(Search::Active);
    anime = node()->GetBelow<Animation>();
}

void ConnectEffect::SetRoleData(const battle::BulletClientData& data, const Ref<Node>& o) {
    _bulletClientData = data;
    const Ref<battle::RoleSkill> attacker = data.attacker.Lock();
    const Ref<battle::RoleSkill> aimed = data.target.Lock();
    SetData(data.baseData, attacker ? attacker->startID() : -1, aimed ? aimed->startID() : -1, o);
}

void ConnectEffect::SetData(const Ref<battle::BulletActionData>& data, int oId, int tId, const Ref<Node>& o) {
    bulletData = data;
    ownerId = oId;
    targetId = tId;
    doNum = data->m_DoNum;
    connectTime = data->m_Time;
    const Ref<replay::IBattleField> field = replay::IBattleField::singleton();
    const Ref<Role> owner = field ? field->FindRole(oId) : nullptr;
    const Ref<Role> aimed = field ? field->FindRole(tId) : nullptr;
    if (!owner || !aimed) {
        NotidyDestroy();
        return;
    }
    // A node given by the caller wins, then the owner's bind node named by the effect's row, then
    // the owner itself.
    if (o) {
        start = o;
    } else {
        const Ref<Node> bind = effectData ? owner->GetBindNode(effectData->m_parentNode) : nullptr;
        start = bind ? bind : owner->node();
    }
    target = aimed->node();
    yOffset = aimed->GetHeight() * 0.5f;
    // A named node already marks the exact spot, so the lift of half the target's height is
    // dropped. The same offset is used for the start, which therefore loses its lift too.
    if (const std::string& name = data->m_TargetNode; !name.empty())
        if (const Ref<Node> bind = aimed->GetBindNode(name)) {
            target = bind;
            yOffset = 0;
        }
    // Must follow the choice of start and yOffset, as StartPoint uses both.
    nowPos = StartPoint();
    // Other kinds of flight keep the default speed of 10 and do not pull back.
    if (const auto flight = As<battle::BulletFlyFromCaster>(data->m_FlyData)) {
        speed = flight->m_Speed;
        isBack = flight->m_IsBack;
    }
}

Vector3 ConnectEffect::StartPoint() const {
    return start ? start->position() + Vector3(0, yOffset, 0) : Vector3();
}

Vector3 ConnectEffect::TargetPoint() const {
    return target ? target->position() + Vector3(0, yOffset, 0) : Vector3();
}

void ConnectEffect::Excute(float t) {
    StageObject::Excute(t);
    _linePosList.Clear();
    Vector3 from, to;
    if (!doAction) {
        if (target) {
            nowPos = FightUtil::MoveTo(nowPos, TargetPoint(), speed * t);
            // Taken before nowPos may be reset below, so the step of arrival still draws the line
            // up to the target.
            to = nowPos;
            if (Distance(TargetPoint(), nowPos) < 0.01f) {
                DoAction();
                // DoAction has already counted one action off, so the hold is divided among those
                // left: a time of 3 with 3 actions leaves 2, one every 1.5.
                if (doNum > 0)
                    doOffsetTime = baseDoOffsetTime = connectTime / static_cast<float>(doNum);
                // From here nowPos is the end that moves in the last phase. Without a pull back
                // that is the tail, which sets off from the start; otherwise it remains the head
                // at the target.
                if (!isBack)
                    nowPos = StartPoint();
            }
        }
        from = start ? StartPoint() : Vector3();
    } else {
        if (doOffsetTime > 0) {
            doOffsetTime -= t;
            if (doOffsetTime <= 0) {
                DoAction();
                // Adding instead of assigning carries the overshoot along. With an interval of 1.5
                // and steps of 0.4, the timer reaches -0.1 and the next wait is 1.4, so the rhythm
                // does not drift.
                doOffsetTime += baseDoOffsetTime;
            }
        } else {
            // With no actions left after arrival the interval is 0, so the timer stays at 0 and
            // nothing repeats.
            doOffsetTime += baseDoOffsetTime;
        }
        // While holding, both ends are read from their nodes each step, so the beam stays attached
        // to fighters that move.
        if (connectTime > 0) {
            connectTime -= t;
            from = StartPoint();
            to = TargetPoint();
        } else {
            // Pulling back moves the head to the start; otherwise the tail runs to the target.
            // Either way the line shrinks to nothing before the beam is removed.
            const Vector3 goal = isBack ? StartPoint() : TargetPoint();
            nowPos = FightUtil::MoveTo(nowPos, goal, speed * t);
            from = isBack ? StartPoint() : nowPos;
            to = isBack ? nowPos : TargetPoint();
            if (Distance(nowPos, goal) < 0.01f)
                NotidyDestroy();
        }
    }
    Draw(from, to);
}

void ConnectEffect::Draw(Vector3 from, Vector3 to) {
    CollectLinPos(_linePosList, from, to, displacement, detail);
    // CollectLinPos leaves out the end point, so the line would stop one piece short without this.
    _linePosList.Add(to);
    SetLine(_lineRender.get(), _linePosList);
}

void ConnectEffect::DoAction() {
    // doNum is the number of actions still owed. One is counted off even if the attacker no longer
    // exists.
    if (doNum < 1)
        return;
    if (const Ref<battle::RoleSkill> attacker = _bulletClientData.attacker.Lock())
        attacker->DoBullet(_bulletClientData.baseData, _bulletClientData.target.Lock());
    --doNum;
    doAction = true;
}

void ConnectEffect::NotidyDestroy() {
    while (doNum > 1)
        DoAction();
    StageObject::NotidyDestroy();
}

void ConnectEffect::Destory() {
    StageObject::Destory();
    // The beam owns its node, so the line and particles go with it.
    node()->Destroy();
}

void ConnectEffect::Pause() {
    if (isPause)
        return;
    isPause = true;
    PauseParticlesAndClips(particles, anime);
}

void ConnectEffect::Resume() {
    // Keeps a beam that was not paused from having its particles started again.
    if (!isPause)
        return;
    isPause = false;
    for (const Ref<ParticleSystem>& system : particles) {
        system->startSpeedMultiplier = playSpeed;
        system->Play();
    }
    SetClipSpeed(anime, playSpeed);
}

void EffectConnect::Describe(Class<EffectConnect>& c) {
    c.Base<Component>();
    c.Field<&EffectConnect::detail>();
    c.Field<&EffectConnect::displacement>();
    c.Field<&EffectConnect::target>();
    c.Field<&EffectConnect::start>();
}

void EffectConnect::OnCreate() {
    _lineRender = node()->Get<LineRenderer>();
}

void EffectConnect::OnUpdate() {
    // Both nodes come from the effect's resource and either may be unset; the line then keeps its
    // last points.
    if (!start || !target)
        return;
    _linePosList.Clear();
    CollectLinPos(_linePosList, start->position(), target->position(), displacement, detail);
    _linePosList.Add(target->position());
    SetLine(_lineRender.get(), _linePosList);
}

} // namespace game::stage
