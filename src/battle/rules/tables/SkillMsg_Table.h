#pragma once

#include "battle/rules/tables/SkillTable.h"

namespace game::battle {

struct SkillLevelData {
    float power = 0;      // the share that the skill adds to the combat power
    List<std::string> ks; // wildcards
    List<std::string> vs; // their values

    Dict<std::string, std::string> wks; // the pairs of which both are given
};

/// What changes with a skill's level.
struct SkillMsg_ITEM : TableItem {
    static constexpr int LevelCount = 10;

    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    // 0 and null for a level that does not exist.
    float GetSkillLevelPower(int level) const;
    const Dict<std::string, std::string>* GetSkillWks(int level) const;

    int id = 0;
    int skillId = 0;
    int nameGradientColorID = 0;          // of the name shown over the fighter
    List<SkillLevelData> skillLevelDatas; // from level 1 on
};

struct SkillMsg_Table : SkillTable<SkillMsg_Table, SkillMsg_ITEM> {};

} // namespace game::battle
