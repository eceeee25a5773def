/*
 * Turns skill, action and buff ids into shared definitions, reading a record from disk when its
 * pool does not hold it yet. The getters look in their pool first and fall back to the Load
 * methods, which all go through one template that reads, decodes and pools. Copies for a single
 * caller or for a level are cloned from the pooled skill, so writing to them leaves the pool as it
 * was.
 */
#include "battle/rules/definitions/FightSkillData.h"

#include "battle/rules/definitions/SkillLookups.h"
#include "framework/files/FileSystem.h"
#include "framework/log/MyLog.h"
#include "records/battle/action/BuffActionData.h"
#include "records/battle/skill/SkillActionData.h"
#include "records/battle/skill/SkillData.h"
#include "records/codec/CloneExtends.h"
#include "tables/TableMgr.h"

namespace game::battle {
namespace {

constexpr const char* SkillLoadError = "skill load error:{0},{1}";
constexpr const char* ActionLoadError = "action load error:{0},{1}";

template <class T>
Ref<T> Load(std::string_view folder, int id, const char* errorFormat, Dict<int, Ref<T>>* pool) {
    try {
        const Bytes bytes =
            FileSystem::singleton()->LoadBytes(Format("{0}{1}/{2}.txt", TableMgr::publicTablePath(), folder, id));
        if (bytes.empty())
            return nullptr;
        const Ref<T> definition = Serializer::FromBuff<T>(bytes);
        // A missing or broken file does not get this far, so it leaves no entry behind that would
        // stop a later request from reading it again.
        if (pool)
            pool->Set(definition->m_ID, definition);
        return definition;
    } catch (const Error& error) {
        MyLog::LogError(errorFormat, id, error.message());
        return nullptr;
    }
}

} // namespace

Ref<SkillData> FightSkillData::GetSkill(int id) {
    return id < 1 ? nullptr : GetPoolSkill(id);
}

Ref<SkillActionData> FightSkillData::GetSkillAction(int id) {
    if (id < 1)
        return nullptr;
    return _skillActions.ContainsKey(id) ? _skillActions[id] : LoadAction(id);
}

Ref<BuffActionData> FightSkillData::GetBuff(int id) {
    if (id < 1)
        return nullptr;
    return _buffs.ContainsKey(id) ? _buffs[id] : LoadBuff(id);
}

Ref<SkillData> FightSkillData::GetPoolSkill(int id) {
    if (id < 1) // an empty slot, which has no file to look for
        return nullptr;
    return _skills.ContainsKey(id) ? _skills[id] : LoadSkill(id, true);
}

Ref<SkillData> FightSkillData::GetSkillLevelData(int id, int level) {
    if (level < 2)
        return GetSkill(id);
    // Skill 1203 at level 3 is kept under "1203,3". Levels below 2 have returned above with the
    // pooled skill.
    const std::string key = Format("{0},{1}", id, level);
    if (const Ref<SkillData> known = _skillLevelDatas.Get(key))
        return known;
    // The level's values go into a clone, because the pooled record is shared with everyone who
    // asked for level 1.
    const Ref<SkillData> copy = GetNewSkill(id);
    if (copy) {
        SyncLevelData(*copy, level);
        _skillLevelDatas.Add(key, copy);
    }
    return copy;
}

Ref<SkillData> FightSkillData::GetNewSkill(int id) {
    const Ref<SkillData> pooled = GetPoolSkill(id);
    return pooled ? CloneExtends::CloneStreamObject(pooled) : nullptr;
}

Ref<SkillData> FightSkillData::LoadSkill(int id, bool pool) {
    return Load("skill", id, SkillLoadError, pool ? &_skills : nullptr);
}

Ref<SkillActionData> FightSkillData::LoadAction(int id) {
    return Load("action", id, ActionLoadError, &_skillActions);
}

Ref<BuffActionData> FightSkillData::LoadBuff(int id) {
    return Load("buff", id, ActionLoadError, &_buffs);
}

void FightSkillData::SyncData(const SyncSkilldDatas& skills) {
    // A skill already pooled is overwritten rather than replaced, so that whoever holds the
    // reference sees the new values too.
    for (const Ref<SkillData>& skill : skills.skills)
        if (!_skills.TryAdd(skill->m_ID, skill))
            _skills[skill->m_ID]->CopyData(*skill);
}

} // namespace game::battle
