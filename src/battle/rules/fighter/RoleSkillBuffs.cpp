/*
 * Adds, times, applies and removes the buffs a fighter holds. AddBuff decides whether a cast may
 * enter, makes the layer, fires triggers and in some cases applies it at once; RemoveBuff undoes
 * what was applied and takes the layer out. The flag isDo links the two: it is set when a layer's
 * actions are applied and cleared when they are undone, so that no later call undoes them again.
 * Removed buffs wait in spentBuffs until MakeBuff can use them afresh.
 */
#include "battle/rules/fighter/RoleSkill.h"

#include "battle/rules/BattlePublic.h"
#include "battle/rules/fighter/RoundMode.h"

namespace game::battle {
namespace {

/// As m_MaxRepeatTimes: a new cast takes the place of the old one.
constexpr int Replaces = -1;

bool IsControl(const BuffActionData& buff) {
    return buff.m_GroupIDs.Exists([](const auto& group) {
        return GroupBit(group->m_ID) && BattlePublic::singleton()->badControlBuffGroups.Contains(group->m_ID);
    });
}

void ShowArrival(RoleSkillClientDelegate& display, NewBuffData& buff) {
    const BuffActionData& data = *buff.baseData;
    // The handle is kept in the buff so that RemoveBuff can end the looping effect.
    if (data.m_EffectID >= 1)
        buff.effectID = display.addEffect(data.m_EffectID, true);
    if (data.m_SoundID > 0)
        display.playAudio(data.m_SoundID);
    if (!data.m_tipImgName.empty())
        display.showRoleTipImg(data.m_tipImgName, true);
}

} // namespace

// A cast must pass CheckBuffIsAdd, then resistance, then immunity to control buffs. isStart marks
// the call that brings in the further layers; with isInfect set, a resisted buff does not call
// DoInfect.
void RoleSkill::AddBuff(const Ref<BuffActionData>& data, const Ref<RoleSkill>& attack, bool isStart, bool isInfect) {
    if (!CheckBuffIsAdd(data, attack))
        return;
    if (roleSkillImpact.CheckBuffIsResist(*data, attack)) {
        if (attack && !isInfect)
            attack->roleSkillImpact.DoInfect(data, attack, this);
        return;
    }
    if (HasAnyState({StateType::Immune, StateType::Bati, StateType::Soul}) && IsControl(*data)) {
        if (rscDelegate)
            rscDelegate->showProChange(ProType::HP_Current, 0, PlaceRoleHurtType::Immune1, this, 0, 0);
        return;
    }

    const Ref<NewBuffData> buff = MakeBuff(data, attack);
    buff->isInfectBuff = isInfect;
    // Layers of the same data and caster take over the new timing, so that a stack shares one end.
    for (const auto& layer : buffs) {
        if (layer->baseData == data && layer->attack == attack) {
            layer->round = buff->round;
            layer->startRound = buff->startRound;
        }
    }
    if (const auto shown = display())
        ShowArrival(*shown, *buff);
    buffs.Add(buff);

    const Ref<BuffActionData> kept = data; // the triggers read its groups in place
    DoTriggers(TriggerConditionType::TargetContainBuffGroupID, attack, {.groups = &kept->m_GroupIDs});
    DoTriggers(TriggerConditionType::MyContainBuffGroupIDNum, attack);

    if (data->m_Start == BuffStartType::Now && RoundModeOf(*data) == RoundMode::Periodic) {
        const auto everyRounds = buff->TriggerFor(TriggerConditionType::NumRound);
        if (!buff->isTrigger()) {
            ApplyBuff(buff);
        } else if (everyRounds && everyRounds->m_ParamDatas.Count() == 1) {
            buff->isDo = true;
            DoTriggers(TriggerConditionType::NumRound);
        }
    }
    // An m_LayerNum of 3 adds two more layers here. They pass isStart as false, which keeps them
    // from adding layers in turn, and they go through the checks above again.
    for (int layer = 2; isStart && layer <= data->m_LayerNum; ++layer)
        AddBuff(data, attack, false, false);
}

Ref<NewBuffData> RoleSkill::MakeBuff(const Ref<BuffActionData>& data, const Ref<RoleSkill>& attack) {
    Ref<NewBuffData> buff;
    // Only one that nothing else can reach may serve afresh: whoever still holds a spent one sees it as it ended.
    int free = spentBuffs.Count() - 1;
    while (free >= 0 && !spentBuffs[free]->IsUnshared())
        --free;
    if (free < 0) {
        buff = New<NewBuffData>();
    } else {
        buff = spentBuffs.RemoveAt(free);
        buff->Init();
    }
    buff->baseData = data;
    buff->attack = attack;
    buff->groupStatus.baseValue = GroupBits(data->m_GroupIDs);
    buff->rejectGroupStatus.baseValue = GroupBits(data->m_RejectGroupIDs);
    buff->startID = startID();

    // In round 3, an ally's buff that starts Now with an m_CastTime of 2 gives 3 + 2 - 1, so its
    // last round is 4. Cast by an enemy while this fighter defends, it gets 5. The caster's
    // GetAddBuffRound is added after that.
    const int firstRound = nowRound + (data->m_Start == BuffStartType::Now ? 0 : 1);
    // Only what an enemy casts while the holder defends does not count the current round.
    const bool countsThisRound = isAttackRound || (attack && attack->camp() == camp());
    int lastRound = firstRound + data->m_CastTime - (countsThisRound ? 1 : 0);
    if (attack) {
        buff->aStartID = attack->startID();
        buff->skill = attack->GetActionDataSkill(data);
        lastRound += attack->roleSkillImpact.GetAddBuffRound(*data);
    }
    buff->round = std::max(lastRound, 1);
    buff->startRound = std::max(firstRound, 1);
    buff->DoRound = buff->startRound - 1;
    return buff;
}

// More than a query, since it may remove a layer to make room. A held layer of the same data
// settles the matter at once if its caster is another or the limit is Replaces; it stays only if
// the casters differ and m_DiffOrigionReject is set. Otherwise the caster's own layers are counted
// against m_MaxRepeatTimes, and rejected matters only when there are none.
bool RoleSkill::CheckBuffIsAdd(const Ref<BuffActionData>& data, const Ref<RoleSkill>& attack) {
    List<Ref<NewBuffData>> layers;
    bool rejected = false;
    for (const auto& held : buffs) {
        if (held->baseData != data) {
            rejected |= held->rejectGroupStatus.GetKeyStatus(GroupBits(data->m_RejectGroupIDs));
            continue;
        }
        const bool sameCaster = held->attack == attack;
        if (sameCaster && data->m_MaxRepeatTimes != Replaces) {
            layers.Add(held);
            continue;
        }
        if (sameCaster || !data->m_DiffOrigionReject)
            RemoveBuff(held);
        // Returning here also ends the walk over buffs, which RemoveBuff may just have changed.
        return true;
    }
    if (layers.IsEmpty())
        return !rejected;
    // With a limit of 3 and three layers held, the first one found goes, and the new one makes
    // three again.
    if (layers.Count() >= data->m_MaxRepeatTimes)
        RemoveBuff(std::move(layers[0]));
    return true;
}

// Taken by value because callers may pass a reference into buffs itself, which would not outlast
// the removal. For a buff no longer in the list the call does nothing.
void RoleSkill::RemoveBuff(Ref<NewBuffData> buff) {
    if (!buffs.Contains(buff))
        return;
    // It stays in the list meanwhile, since its impacts find their state through it.
    if (std::exchange(buff->isDo, false))
        for (int left = std::max(buff->lastTriggerDoNum, 1); left > 0; --left)
            RemoveActionDatas(buff->baseData->m_ActionList, buff->attack);
    if (buff->effectID > 0 && display())
        display()->removeEffect(std::exchange(buff->effectID, 0));
    buffs.Remove(buff);
    // It serves as a new buff once nothing else holds it any more, a caller that goes on reading it included.
    if (spentBuffs.Count() < SpentBuffsKept)
        spentBuffs.Add(std::move(buff));
}

void RoleSkill::ApplyBuff(const Ref<NewBuffData>& buff) {
    // Set before the actions run, so that a removal in the midst of them still undoes them.
    buff->isDo = true;
    DoActions(buff);
}

void RoleSkill::UndoBuff(const Ref<NewBuffData>& buff) {
    if (std::exchange(buff->isDo, false))
        RemoveActionDatas(buff->baseData->m_ActionList, buff->attack);
}

// The caster runs the actions on this fighter, with the buff as their owner. If the caster is
// missing or disabled nothing runs, though ApplyBuff has already set isDo.
void RoleSkill::DoActions(const Ref<NewBuffData>& buff) {
    const Ref<RoleSkill> caster = buff->attack;
    if (caster && caster->IsEnable)
        for (const auto& action : buff->baseData->m_ActionList)
            caster->RunActionOn(action, this, buff);
}

// Takes back impacts, going down through the actions that buffs and bullets carry. A nested buff
// is not itself removed here, only the impacts below it.
void RoleSkill::RemoveActionDatas(const Actions& datas, const Ref<RoleSkill>& attack) {
    for (const auto& action : datas) {
        if (const auto impacts = As<ImpactActionData>(action))
            roleSkillImpact.RemoveImpacts(impacts->m_ImpactList, attack);
        else if (Is<BuffActionData>(action) || Is<BulletActionData>(action))
            RemoveActionDatas(*action->carriedActions(), attack);
    }
}

void RoleSkill::AddBuffsRound(int rounds) {
    for (const auto& buff : buffs)
        buff->round += rounds;
}

// A buff that belongs to two of the groups is listed twice.
List<Ref<NewBuffData>> RoleSkill::GetBuffs(const BuffGroups& groups) const {
    List<Ref<NewBuffData>> found;
    for (const auto& group : groups)
        found.AddRange(buffs.FindAll([&](const auto& buff) { return buff->HasGroup(group->m_ID); }));
    return found;
}

Ref<NewBuffData> RoleSkill::GetBuff(const Ref<BuffActionData>& data) const {
    return buffs.Find([&](const auto& buff) { return buff->baseData == data; });
}

Ref<NewBuffData> RoleSkill::GetBuff(const Ref<ImpactData>& impact) const {
    const auto listsImpact = [&](const Ref<ActionData>& action) {
        const auto impacts = As<ImpactActionData>(action);
        return impacts && impacts->m_ImpactList.Contains(impact);
    };
    return buffs.Find([&](const auto& buff) { return buff->baseData->m_ActionList.Exists(listsImpact); });
}

bool RoleSkill::CheckBuffContainGroup(int id) const {
    return buffs.Exists([&](const auto& buff) { return buff->HasGroup(id); });
}

} // namespace game::battle
