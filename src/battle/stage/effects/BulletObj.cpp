/*
 * Drives a bullet from set-up to removal. SetRoleData keeps the skill's data and passes the
 * fighters' ids to SetData, which creates the effect and works out the start and the aim for the
 * kind of flight. Excute then advances the flight and the timers each step through BaseMove.
 * Arrival, a lost owner or target where that matters, and the time limit lead to NotidyDestroy,
 * which runs the skill's actions if they have not run yet. Destory finally gives the effect back
 * to its manager.
 */
#include "battle/stage/effects/BulletObj.h"

#include "base/Class.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/rules/fighter/RoleSkill.h"
#include "battle/stage/FightUtil.h"
#include "battle/stage/effects/EffectController.h"
#include "battle/stage/effects/EffectManager.h"
#include "battle/stage/fighters/Role.h"
#include "engine/scene/Node.h"
#include "records/battle/action/BulletActionData.h"
#include "records/battle/action/BulletFlyData.h"
#include "tables/rows/media/Effects.h"

namespace game::stage {

namespace {

// Null when there is no field, so callers test the result before using it. The id -1 stands for an
// absent attacker or target.
Ref<Role> Fighter(int id) {
    const Ref<replay::IBattleField> field = replay::IBattleField::singleton();
    return field ? field->FindRole(id) : nullptr;
}

Vector3 InEffectRoot(const Ref<Node>& node) {
    const Ref<EffectManager> manager = EffectManager::singleton();
    return manager ? manager->GetTransformLocalPosition(node) : node->position();
}

} // namespace

void BulletObj::Describe(Class<BulletObj>& c) {
    c.Base<StageObject>();
}

void BulletObj::SetRoleData(const battle::BulletClientData& data) {
    // Stored before SetData, because SetData may end the bullet at once and DoAction then reads
    // this record.
    _bulletClientData = data;
    const Ref<battle::RoleSkill> attacker = data.attacker.Lock();
    const Ref<battle::RoleSkill> aimed = data.target.Lock();
    SetData(data.baseData, attacker ? attacker->startID() : -1, aimed ? aimed->startID() : -1);
}

void BulletObj::SetData(const Ref<battle::BulletActionData>& data, int oId, int tId) {
    bulletData = data;
    ownerId = oId;
    targetId = tId;
    time = data->m_Time;
    doActionTime = data->m_DoActionTime;
    moveDelays = data->m_MoveDelayMs;

    const Ref<Role> owner = Fighter(oId);
    if (!owner) {
        // Nothing defines where a bullet without its attacker starts: it ends at once.
        NotidyDestroy();
        return;
    }
    if (const Ref<EffectManager> manager = EffectManager::singleton())
        effect = manager->Create(data->m_EffectID, node(), Ref<Object>(this));
    // Without an effect there is nothing to show, yet the skill's actions still run through
    // NotidyDestroy.
    if (!effect) {
        NotidyDestroy();
        return;
    }
    effect->SetLocalPosition({});
    // Facing exactly Right keeps the effect as it is; any other direction turns it half a turn
    // about z.
    effect->SetLocalRotation(owner->moveDirection() == Vector3::Right ? Quaternion::Identity
                                                                      : Quaternion::FromAngles(0, 0, 180));
    // The bullet holds the effect and the effect holds this callback, so a strong reference here
    // would keep both alive in a cycle.
    effect->destroyCallBack = [self = Weak<BulletObj>(Ref<BulletObj>(this))](const Ref<EffectController>& e) {
        if (const Ref<BulletObj> bullet = self.Lock())
            bullet->EffectDestory(e);
    };
    // Comes after the effect is created, since SetPos also moves the effect's node.
    SetPos(GetOwnerEffectPos());

    // Takes a snapshot of the aim: the named node if the target has it, otherwise the middle of
    // its body. Flights that do not follow keep heading for this point even if the target moves
    // away.
    if (const Ref<Role> aimed = Fighter(tId)) {
        offsetY = aimed->GetHeight() * 0.5f;
        const std::string& name = data->m_TargetNode;
        const Ref<Node> bind = name.empty() ? nullptr : aimed->GetBindNode(name);
        targetPos = bind ? InEffectRoot(bind) : aimed->GetPos() + Vector3(0, offsetY, 0);
    }
    // A standing bullet is placed at a spot asked for with the other camp's number (1 gives 2,
    // anything else gives 1). It returns before any flight is prepared, and BaseMove skips the
    // flight for it as well.
    if (data->m_BulletTargetPos != battle::BulletTargetPos::None) {
        if (const Ref<replay::IBattleField> field = replay::IBattleField::singleton())
            SetPos(field->GetBulletTargetPos(static_cast<int>(data->m_BulletTargetPos), owner->camp == 1 ? 2 : 1));
        return;
    }
    const Ref<battle::BulletFlyData>& flight = data->m_FlyData;
    // The start is derived from the aim, so targetPos must be settled first. Without a target the
    // bullet stays at its owner's point.
    if (const auto sky = As<battle::BulletFlyFromSky>(flight)) {
        if (Fighter(tId))
            SetPos(FightUtil::GetStartVec(targetPos, *sky));
    } else if (const auto arc = As<battle::BulletFlyParabola>(flight)) {
        // The arc lands a set distance in front of the owner, not on the target; the target only
        // lends half its height through offsetY.
        targetPos = GetOwnerEffectPos() + owner->moveDirection() * arc->m_directOffset + Vector3(0, offsetY, 0);
        bezier = New<GameobjBezier>();
        // The curve gets the displacement from the current position, not the landing point itself.
        bezier->AddMoveData({0.23f, 1.22f, 0}, {0.51f, 1.26f, 0}, targetPos - GetPos(), time);
        bezier->Start(GetPos());
    } else if (const auto round = As<battle::BulletFlyRound>(flight)) {
        // This is the turning point of the way out. An owner at x = 2 facing right with an offset
        // of 5 gives x = 7.
        targetPos = GetOwnerEffectPos() + owner->moveDirection() * round->m_directOffset;
    }
}

void BulletObj::SetPos(Vector3 vec) {
    StageObject::SetPos(vec);
    if (!effect || !effect->node() || !bulletData)
        return;
    // The heading is the new position minus the effect's old one, so it has to be worked out
    // before the effect is moved below. A zero step has no direction and keeps the last rotation.
    if (bulletData->m_IsFollow) {
        const Vector3 towards = vec - effect->node()->localPosition();
        if (towards != Vector3::Zero)
            effect->node()->SetLocalRotation(Quaternion::Looking(towards));
    }
    effect->node()->SetLocalPosition(vec);
}

// Once a bind node is found it is cached, and later calls follow that node without looking up the
// owner. The fallback, the middle of the owner's body, is not cached and is worked out afresh on
// each call.
Vector3 BulletObj::GetOwnerEffectPos() {
    if (ownerNodeTransform)
        return InEffectRoot(ownerNodeTransform);
    const Ref<Role> owner = Fighter(ownerId);
    if (!owner)
        return {};
    if (bulletData)
        fightEffect = EffectManager::Row(bulletData->m_EffectID);
    if (fightEffect && !fightEffect->m_parentNode.empty())
        if (const Ref<Node> bind = owner->GetBindNode(fightEffect->m_parentNode)) {
            ownerNodeTransform = bind;
            return InEffectRoot(bind);
        }
    return owner->GetPos() + Vector3(0, owner->GetHeight() * 0.5f, 0);
}

Vector3 BulletObj::GetTargetPos() {
    const Ref<Role> aimed = Fighter(targetId);
    // With the target gone, the last known point stays the aim.
    if (!aimed)
        return targetPos;
    offsetY = aimed->GetHeight() * 0.5f;
    const std::string& name = bulletData->m_TargetNode;
    const Ref<Node> bind = name.empty() ? nullptr : aimed->GetBindNode(name);
    targetPos = bind ? InEffectRoot(bind) : aimed->GetPos() + Vector3(0, offsetY, 0);
    return targetPos;
}

void BulletObj::DoAction() {
    if (doAction)
        return;
    // Set before the call so that a nested DoAction cannot run the actions a second time.
    doAction = true;
    if (const Ref<battle::RoleSkill> attacker = _bulletClientData.attacker.Lock())
        attacker->DoBullet(_bulletClientData.baseData, _bulletClientData.target.Lock());
}

void BulletObj::NotidyDestroy() {
    // Actions come first, so a bullet cut short by its timer or its owner's death still delivers
    // them.
    DoAction();
    StageObject::NotidyDestroy();
}

void BulletObj::Destory() {
    StageObject::Destory();
    // EffectDestory clears this reference when the effect ends by itself, so such an effect is not
    // handed back again.
    if (effect)
        if (const Ref<EffectManager> manager = EffectManager::singleton())
            manager->Destroy(effect);
}

void BulletObj::EffectDestory(const Ref<EffectController>&) {
    effect = nullptr;
}

void BulletObj::Pause() {
    isPause = true;
    if (effect)
        effect->Pause();
}

void BulletObj::Resume() {
    isPause = false;
    if (effect)
        effect->Resume();
}

void BulletObj::Excute(float fixDeltaTime) {
    // Skipping the whole step freezes the flight, the delay and both timers together.
    if (isPause)
        return;
    StageObject::Excute(fixDeltaTime);
    BaseMove(fixDeltaTime);
}

bool BulletObj::MoveToward(Vector3 p, float distance) {
    const Vector3 next = FightUtil::MoveTo(GetPos(), p, distance);
    SetPos(next);
    return Distance(next, p) < 0.001f;
}

void BulletObj::BaseMove(float t) {
    const Ref<Role> owner = Fighter(ownerId);
    // The delay holds back only the flight and the owner check; the two timers at the end keep
    // running. The step that uses up the delay does not move the bullet.
    if (moveDelays > 0) {
        moveDelays -= t;
    } else if (bulletData && owner) {
        if (bulletData->m_IsDieWithOwner && owner->dead())
            NotidyDestroy();
        if (bulletData->m_BulletTargetPos == battle::BulletTargetPos::None) {
            const Ref<battle::BulletFlyData>& flight = bulletData->m_FlyData;
            // Needs a living entry for the target throughout: if it can no longer be found, the
            // bullet ends where it is.
            if (const auto caster = As<battle::BulletFlyFromCaster>(flight)) {
                if (!Fighter(targetId))
                    NotidyDestroy();
                else if (MoveToward(caster->m_IsFollow ? GetTargetPos() : targetPos, caster->m_Speed * t))
                    NotidyDestroy();
            } else if (const auto sky = As<battle::BulletFlyFromSky>(flight)) {
                if (MoveToward(targetPos, sky->m_Speed * t))
                    NotidyDestroy();
            } else if (As<battle::BulletFlyParabola>(flight)) {
                if (bezier) {
                    // The curve's result is added to the position, so it serves as this step's
                    // movement and not as a point on the path.
                    SetPos(GetPos() + bezier->GetPointAtTime(t));
                    if (Distance(GetPos(), targetPos) < 0.001f)
                        NotidyDestroy();
                }
            } else if (const auto round = As<battle::BulletFlyRound>(flight)) {
                // The first leg runs until the turning point is reached. The way back asks for the
                // owner's position each step, so it follows an owner who moves.
                if (!isRund)
                    isRund = MoveToward(targetPos, round->m_Speed * t);
                else if (MoveToward(GetOwnerEffectPos(), round->m_Speed * t))
                    NotidyDestroy();
            }
        }
    }
    // Exactly -1 means no time limit.
    if (time != -1 && (time -= t) <= 0)
        NotidyDestroy();
    // Lets the actions run before the bullet ends. With 0.5 here and a time of 2, they run at 0.5
    // and the bullet flies on; the later call at the end does nothing.
    if (doActionTime > 0 && (doActionTime -= t) <= 0)
        DoAction();
}

} // namespace game::stage
