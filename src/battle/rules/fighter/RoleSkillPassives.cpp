/*
 * Lets a fighter's passive skills edit its skills and then carries the passive ones out.
 * SkillInitOver works in two passes: the first applies deletions, additions and replaced values
 * through PassiveEditor, the second runs the passive skills on the finished data. Edits go to what
 * GetCloneSkill gives. After an addition or a replacement CheckSkillImpactAction registers the
 * skill again, since lookups by impact and by action GUID could otherwise miss its new nodes.
 */
#include "battle/rules/fighter/RoleSkill.h"

#include "battle/rules/definitions/FightSkillData.h"
#include "framework/log/MyLog.h"
#include "records/battle/impact/InstantImpacts.h"
#include "records/battle/impact/StatusImpacts.h"

namespace game::battle {
namespace {

/// The entry of typeIds that holds the highest node id of a skill.
constexpr const char* LastNodeId = "Type";

List<Ref<PassiveActionData>> PassiveActionsOf(const NewSkillData& skill) {
    List<Ref<PassiveActionData>> actions;
    for (const auto& action : skill.baseData->m_ActionList)
        if (const auto passive = As<PassiveActionData>(action))
            actions.Add(passive);
    return actions;
}

/// Gives the fighter the skills that its passive ones add to or change.
void AddEditedSkills(RoleSkill& fighter) {
    // Ids are gathered from all the passive skills before any skill is added. Those in m_DeleteIDs
    // are left out, as there is nothing to delete from a skill the fighter lacks.
    List<int> ids;
    for (const auto& passive : fighter.GetSkills(SkillType::Passive)) {
        for (const auto& action : PassiveActionsOf(*passive)) {
            for (const auto& addition : action->m_AddIDs)
                ids.Add(addition->m_SkillID);
            for (const auto& change : action->m_ChangeDatas)
                ids.Add(change->m_SkillID);
        }
    }
    for (const int id : ids.FindAll([&](int id) { return !fighter.GetSkill(id); }))
        fighter.AddSkill(FightSkillData::singleton()->GetSkill(id), false, SkillLocate::Normal);
}

SkillData::Texts ValuesByKey(const SkillData& skill, const PassiveWildcardReplaceData& change) {
    SkillData::Texts values;
    // The keys are looked up in this skill, so the result is meant for it and not for another.
    for (const auto& value : change.m_Datas)
        values.Set(skill.FindProKey(value->m_Wildcard), value->m_Value);
    return values;
}

/// The edits of one passive skill to the other skills of its fighter.
struct PassiveEditor {
    // Replacements come last and so work on a target that already has the deletions and additions.
    void Apply(const PassiveActionData& action) {
        for (const auto& deletion : action.m_DeleteIDs)
            if (const Ref<NewSkillData> target = fighter.GetCloneSkill(deletion->m_SkillID))
                target->baseData->RemoveImpactData(deletion->m_ImpactID, true);
        for (const auto& addition : action.m_AddIDs)
            Add(*addition);
        for (const auto& change : action.m_ChangeDatas)
            Replace(*change);
    }

    void Add(const PassiveImpactAddIDData& entry) {
        const Ref<NewSkillData> target = fighter.GetCloneSkill(entry.m_SkillID);
        if (!target)
            return Report("被动技能ID：{0}中的添加到技能ID：{1}找不到！", entry.m_SkillID);
        Graft(*target->baseData, entry);
        LendValueKeys(*target);
        fighter.CheckSkillImpactAction(target);
    }

    void Graft(SkillData& target, const PassiveImpactAddIDData& entry) {
        // An m_ActionID below 1 means no parent node, which suits a node that goes straight into
        // the skill's own list. For the Action and Impact types a null parent ends in their
        // reports.
        const Ref<Object> parent = entry.m_ActionID >= 1 ? target.FindImpactActionData(entry.m_ActionID) : nullptr;
        if (entry.m_ActionID >= 1 && !parent)
            return Report("被动技能ID：{0}中的添加到技能ID：{1}中的唯一ID：{2}找不到！", entry.m_SkillID,
                          entry.m_ActionID);
        const Ref<NewSkillData> source = fighter.GetCloneSkill(entry.m_AddSkillID);
        if (!source)
            return Report("被动技能ID：{0}中的待添加技能ID：{1}找不到！", entry.m_AddSkillID);
        const Ref<Object> node = source->baseData->FindImpactActionData(entry.m_AddImpactID);
        if (!node)
            return Report("被动技能ID：{0}中的待添加技能ID：{1}中的唯一ID：{2}找不到！", entry.m_AddSkillID,
                          entry.m_AddImpactID);

        switch (entry.m_Type) {
        case PassiveParentNodeType::Skill:
            return AppendAction(target, target.m_ActionList, node, entry);
        case PassiveParentNodeType::Action:
            if (const auto action = As<ImpactActionData>(parent))
                return AppendImpact(target, *action, node, entry);
            return Report("被动技能ID：{0}中的添加到唯一ID：{1}对象容器并不是载体容器ImpactActionData",
                          entry.m_ActionID);
        case PassiveParentNodeType::Impact:
            if (const auto impact = As<ImpactData>(parent)) {
                AppendAction(target, impact->m_ActionList, node, entry);
                return impact->ShareActionList();
            }
            return Report("被动技能ID：{0}中的添加到唯一ID：{1}对象容器并不是效果容器ImpactData", entry.m_ActionID);
        }
    }

    /// The action is not copied: both skills hold it from now on, under its new id.
    void AppendAction(SkillData& target, Actions& actions, const Ref<Object>& node,
                      const PassiveImpactAddIDData& entry) {
        if (!Is<ActionData>(node))
            return Report("被动技能ID：{0}中的待添加唯一ID：{1}对象并不是Action", entry.m_AddImpactID);
        Renumber(target, actions.Add(As<ActionData>(node))->m_ID);
    }

    void AppendImpact(SkillData& target, ImpactActionData& action, const Ref<Object>& node,
                      const PassiveImpactAddIDData& entry) {
        if (!Is<ImpactData>(node))
            return Report("被动技能ID：{0}中的待添加唯一ID：{1}对象并不是Impact", entry.m_AddImpactID);
        // Cloned, so that the new id does not reach the source skill's impact, unlike with an
        // action.
        Renumber(target, action.m_ImpactList.Add(As<ImpactData>(node)->Clone())->m_ID);
    }

    static void Renumber(SkillData& target, int& nodeId) {
        // If the highest id is 12, both the entry and the node become 13. nodeId refers to the
        // m_ID of the node just added, so writing it renumbers that node. Without the entry the
        // node keeps its id.
        if (int* last = target.typeIds.Find(LastNodeId))
            nodeId = ++*last;
    }

    void Replace(const PassiveWildcardReplaceData& change) {
        const Ref<NewSkillData> target = fighter.GetCloneSkill(change.m_SkillID);
        if (!target)
            return;
        // Built before the passive skill's keys are lent, so that the wildcards are looked up
        // among the keys the target had until then.
        const SkillData::Texts values = ValuesByKey(*target->baseData, change);
        LendValueKeys(*target);
        target->baseData->SkillModelObj(values);
        target->Init(fighter.nowRound);
        fighter.CheckSkillImpactAction(target);
    }

    /// So that the target's descriptions show what the passive skill made of it.
    void LendValueKeys(const NewSkillData& target) {
        // A passive skill may edit itself, and then there are no keys to lend.
        if (target.baseData != passive.baseData)
            target.baseData->AddProKeys(passive.baseData->proKeys);
    }

    void Report(const char* format, int first, int second = 0) const {
        MyLog::LogError(format, passive.baseData->m_ID, first, second);
    }

    RoleSkill& fighter;
    const NewSkillData& passive;
};

} // namespace

void RoleSkill::SkillInitOver() {
    passiveSkills.Clear();
    AddEditedSkills(*this);

    // An edit may register further skills, which are then visited too.
    for (int i = 0; i < skills.Count(); ++i) {
        // Held by a reference of its own, because the edits below may add to skills while this one
        // is in use.
        const Ref<NewSkillData> skill = skills[i];
        if (skill->baseData->m_SkillType != SkillType::Passive)
            continue;
        passiveSkills.Add(skill);
        // Changes aimed at this passive skill are applied first, so that the actions read next
        // already carry them.
        CheckPassiveSkills(skill->baseData->m_ID);
        // The conditions are tested directly and not through CheckConditionID, so no outcome is
        // recorded and a client evaluates them itself.
        for (const auto& action : PassiveActionsOf(*skill))
            if (CheckConformToCondition(action->m_Conditions, this) > 0)
                PassiveEditor{*this, *skill}.Apply(*action);
    }

    // Walks a copy, so that the loop does not depend on passiveSkills staying unchanged while the
    // skills run. useSkillData is set before the actions because LastSkill and SkillLevel
    // conditions read it.
    for (const auto& skill : List(passiveSkills)) {
        const Ref<SkillData> data = skill->baseData;
        useSkillData = skill;
        if (isServer) {
            // A new record for each passive skill keeps its outcomes apart from those of the one
            // before.
            StartRecord(data->m_ID);
            DoActions(data);
            rsDelegate->UsePassiveOver();
        } else {
            // The record has to be in place before the actions run, since a client reads their
            // outcomes from it.
            if (rscDelegate)
                rscDelegate->usePassiveStart(data->m_ID);
            DoActionData_C(data->m_ActionList, true);
        }
    }
}

void RoleSkill::CheckPassiveSkills(int id) {
    for (const auto& change : passiveWildcardReplaceDatas) {
        if (const Ref<NewSkillData> skill = change->m_SkillID == id ? GetCloneSkill(id) : nullptr) {
            skill->baseData->SkillModelObj(ValuesByKey(*skill->baseData, *change));
            skill->Init(nowRound);
        }
    }
}

// Files the skill's impacts under their parent actions, and those actions' GUIDs under the skill,
// so that GetActionDataSkill can find it later. Some impacts do more: a fight-back gives the
// fighter another skill, and damage with an m_ResType joins the lists for its kind. Of several
// ImpactChangeAction the last one visited stays in changeAction.
void RoleSkill::CheckSkillImpactAction(const Ref<NewSkillData>& nData) {
    ReserveEventActions(*nData->baseData);
    SkillData::ImpactParents parents;
    nData->baseData->SetImpactParents(&parents);
    for (const auto& [impact, action] : parents) {
        roleSkillImpact.impactParents.Set(impact, action);
        actionDataSkills.Set(action->GUID, nData);
        for (const int effect : {action->m_EffectID, action->m_HitEffectID})
            if (effect > 0)
                nData->skillEffectIDs.Add(effect);

        if (const auto fightBack = As<ImpactFightBack>(impact)) {
            AddSkill(FightSkillData::singleton()->GetSkill(fightBack->m_skillID), false, SkillLocate::Back);
        } else if (const auto change = As<ImpactChangeAction>(impact)) {
            nData->changeAction = change;
        } else if (const auto damage = As<ImpactDamage>(impact);
                   damage && damage->m_ResType != PlaceRoleResType::None) {
            resImpactDamages.Add(damage);
            if (damage->m_DamageType == PlaceRoleDamageType::Physics_D)
                physicsResImpactDamages.Add(damage);
            else if (damage->m_DamageType == PlaceRoleDamageType::Magic_D)
                magicResImpactDamages.Add(damage);
        }
    }
}

// Gives null for a null action or an unregistered one. baseData is read at the time of the call,
// so edits made since the registration show.
Ref<SkillData> RoleSkill::GetActionDataSkill(const Ref<ActionData>& action) const {
    const Ref<NewSkillData> skill = action ? actionDataSkills.Get(action->GUID) : nullptr;
    return skill ? skill->baseData : nullptr;
}

} // namespace game::battle
