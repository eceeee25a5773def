/*
 * Carries out a skill's actions on targets, down through the actions nested in them. RunAction
 * picks the routine by the action's type: a bullet runs its list through DoBullet, a buff goes to
 * the target's AddBuff, and impacts go to the target's roleSkillImpact. Whatever hangs below a
 * bullet or an impact comes back through RunFollowUp, so one action can recurse several levels. A
 * server applies bullets at once; elsewhere the display gets them, and DoBullet follows on
 * arrival.
 */
#include "battle/rules/fighter/RoleSkill.h"

namespace game::battle {
namespace {

void Show(const RoleSkill& fighter, int effectID, int soundID) {
    const Ref<RoleSkillClientDelegate> display = fighter.display();
    if (display && effectID > 0)
        display->addEffect(effectID, false);
    if (display && soundID > 0)
        display->playAudio(soundID);
}

/// A list of targets that keeps its room between actions. Actions run on targets choose targets again, so each
/// nesting takes a list of its own from those kept, and gives it back emptied.
class KeptTargets {
public:
    KeptTargets() {
        // With nothing spare, as on a thread's first use, the list simply starts out fresh.
        if (!Spare().IsEmpty())
            list = Spare().RemoveLast();
    }
    KeptTargets(const KeptTargets&) = delete;
    KeptTargets& operator=(const KeptTargets&) = delete;
    ~KeptTargets() {
        list.Clear();
        Spare().Add(std::move(list));
    }

    Fighters list;

private:
    static List<Fighters>& Spare() {
        thread_local List<Fighters> lists;
        return lists;
    }
};

} // namespace

Fighters RoleSkill::TargetsOf(ActionTargetType type, const Ref<ActionData>& action, const Ref<RoleSkill>& ignore) {
    Fighters targets;
    TargetsOf(type, action, ignore, targets);
    return targets;
}

void RoleSkill::TargetsOf(ActionTargetType type, const Ref<ActionData>& action, const Ref<RoleSkill>& ignore,
                          Fighters& into) {
    // The delegate adds to the list and expects it empty, so a reused one must not bring old
    // targets along.
    into.Clear();
    rsDelegate->getActionTarget(this, type, action, ignore, into);
}

void RoleSkill::RunAction(const Ref<ActionData>& action, const Fighters& targets, const Ref<RoleSkill>& source,
                          const Ref<NewBuffData>& owner) {
    if (const auto impacts = As<ImpactActionData>(action))
        DoImpactAction(impacts, targets, source, owner);
    else if (const auto bullet = As<BulletActionData>(action))
        DoActions(bullet, targets);
    else if (const auto buff = As<BuffActionData>(action))
        DoActions(buff, targets);
}

void RoleSkill::RunActionOn(const Ref<ActionData>& action, const Ref<RoleSkill>& target,
                            const Ref<NewBuffData>& owner) {
    KeptTargets targets;
    targets.list.Add(target);
    RunAction(action, targets.list, nullptr, owner);
}

void RoleSkill::RunOnOwnTargets(const Ref<ActionData>& action) {
    KeptTargets targets;
    TargetsOf(action->m_TargetData->m_TargetType, action, nullptr, targets.list);
    RunAction(action, targets.list);
}

/// An action below a bullet or an impact stays with that one's target. Only a bullet looks for its own.
void RoleSkill::RunFollowUp(const Ref<ActionData>& action, const Ref<RoleSkill>& target) {
    if (Is<BulletActionData>(action))
        RunOnOwnTargets(action);
    else
        RunActionOn(action, target);
}

// The attacker's conditions come first, and the target's are tested only if those hold. Both calls
// pass this fighter as the attacker, so both outcomes belong to its record. The keys differ when
// the target is another fighter, since the tested fighter's start id is part of them.
bool RoleSkill::MayHit(const ActionData& action, const Ref<RoleSkill>& target) {
    return CheckConditionID(action.m_ID, action.m_Conditions, this, target) &&
           target->CheckConditionID(action.m_ID, action.m_TargetConditions, this, target);
}

void RoleSkill::DoActions(const Ref<SkillData>& skill) {
    for (const auto& action : skill->m_ActionList)
        if (action)
            RunOnOwnTargets(action);
}

void RoleSkill::DoActions(const Ref<BulletActionData>& bullet, const Fighters& targets) {
    // Links the bullets into a chain: if targets with start ids 4 and 7 are hit, the first bullet
    // gets -1 and the second gets 4. A target that fails MayHit leaves the chain as it was.
    int node = RoleSkillClientDelegate::NoNode;
    for (const auto& target : targets) {
        if (!MayHit(*bullet, target))
            continue;
        if (isServer)
            DoBullet(bullet, target);
        else if (rscDelegate)
            rscDelegate->addBullet({.attacker = this, .baseData = bullet, .target = target}, node);
        node = target->startID();
    }
}

void RoleSkill::DoBullet(const Ref<BulletActionData>& data, const Ref<RoleSkill>& target) {
    if (!target->IsEnable)
        return;
    // A beam on screen reports each of its hits by itself.
    const int hits = isServer && data->m_IsConnect ? std::max(data->m_DoNum, 1) : 1;
    // With m_IsConnect and an m_DoNum of 3, a server runs impact actions three times, but buffs
    // and further bullets once.
    for (const auto& action : data->m_ActionList)
        for (int left = Is<ImpactActionData>(action) ? hits : 1; left > 0; --left)
            RunFollowUp(action, target);
}

void RoleSkill::DoActions(const Ref<BuffActionData>& buff, const Fighters& targets) {
    for (const auto& target : targets)
        if (MayHit(*buff, target))
            target->AddBuff(buff, this, true, false);
}

void RoleSkill::DoActions(const Ref<ImpactData>& data, const Ref<RoleSkill>& target, bool checkc) {
    if ((checkc && !CheckConditionID(data->m_ID, data->m_Conditions, this, target)) || !target->IsEnable)
        return;
    for (const auto& action : data->m_ActionList)
        RunFollowUp(action, target);
}

void RoleSkill::DoImpactAction(const Ref<ImpactActionData>& data, const Fighters& targets, const Ref<RoleSkill>& source,
                               const Ref<NewBuffData>& impactOwnerData) {
    Show(*this, data->m_EffectID, data->m_SoundID);
    // Without a source this fighter is the attacker. The effects above and the MayHit tests below
    // use this fighter either way.
    const Ref<RoleSkill> attacker = source ? source : this;
    for (const auto& target : targets) {
        if (!MayHit(*data, target))
            continue;
        // Later impacts still run after one has failed. An empty list leaves this true, so the hit
        // effect is shown.
        bool hit = true; // the last impact decides
        for (const auto& impact : data->m_ImpactList)
            hit =
                target->roleSkillImpact.AddImpact(impact, attacker, impactOwnerData) && target->roleSkillImpact.inHurt;
        if (hit)
            Show(*target, data->m_HitEffectID, data->m_HitSoundID);
    }
}

} // namespace game::battle
