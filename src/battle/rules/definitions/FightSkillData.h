#pragma once

// Skills, timelines and buffs are not table rows but one binary record each, in Table/skill/, Table/action/ and
// Table/buff/ under the name "ID.txt". This store loads them on first use and keeps them.
//
// What it hands out is shared by all fighters and must not be changed, except what comes from GetNewSkill. A file that
// is missing gives null; a broken one is also logged. Both are tried again the next time. Main thread only.

#include "base/Dict.h"
#include "framework/Singleton.h"

namespace game::battle {

class BuffActionData;
class SkillActionData;
class SkillData;
class SyncSkilldDatas;

class FightSkillData : public ReplaceableSingleton<FightSkillData> {
public:
    // Null for an id below 1.
    Ref<SkillData> GetSkill(int id);
    Ref<SkillActionData> GetSkillAction(int id);
    Ref<BuffActionData> GetBuff(int id);

    /// GetSkill for any id.
    Ref<SkillData> GetPoolSkill(int id);
    /// The skill with the values of a level.
    Ref<SkillData> GetSkillLevelData(int id, int level);
    /// A copy of the caller's own, at level 1.
    Ref<SkillData> GetNewSkill(int id);

    // These read the file every time. The record is pooled under the id that it holds, whatever the file is called.
    Ref<SkillData> LoadSkill(int id, bool pool);
    Ref<SkillActionData> LoadAction(int id);
    Ref<BuffActionData> LoadBuff(int id);

    /// Adds skills, or overwrites the pooled ones in place.
    void SyncData(const SyncSkilldDatas& skills);

private:
    Dict<int, Ref<SkillData>> _skills;
    Dict<int, Ref<SkillActionData>> _skillActions;
    Dict<int, Ref<BuffActionData>> _buffs;
    Dict<std::string, Ref<SkillData>> _skillLevelDatas; // by "id,level"
};

} // namespace game::battle
