/*
 * Reads each skill's power and wildcard values for every level, then pairs wildcards with values
 * in Init so that a text can be filled from one dictionary per level.
 */
#include "battle/rules/tables/SkillMsg_Table.h"

#include "tables/binding/Columns.h"

namespace game::battle {

constexpr int WildcardCount = 3;

void SkillMsg_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(skillId, "skillId");
    c.FieldTitle(nameGradientColorID, "nameGradientColorID");
    c.ClassTitles(skillLevelDatas, LevelCount, [&](SkillLevelData& data, int level) {
        c.FieldTitle(data.power, {"power{0}", level});
        // These titles carry no level, so all levels read the same wildcards; only the values
        // differ.
        c.ArrayTitles(data.ks, "wk{0}", WildcardCount);
        for (int n = 1; n <= WildcardCount; ++n)
            c.FieldTitle(data.vs.Add({}), {"wv{0}{1}", n, level});
    });
}

void SkillMsg_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    for (SkillLevelData& data : skillLevelDatas)
        for (int i = 0; i < WildcardCount; ++i)
            if (!data.ks[i].empty() && !data.vs[i].empty())
                data.wks.Set(data.ks[i], data.vs[i]);
}

float SkillMsg_ITEM::GetSkillLevelPower(int level) const {
    // Levels count from 1 and entries from 0, so level 10 reads entry 9, while 0 and 11 give 0.
    return skillLevelDatas.HasIndex(level - 1) ? skillLevelDatas[level - 1].power : 0;
}

const Dict<std::string, std::string>* SkillMsg_ITEM::GetSkillWks(int level) const {
    return skillLevelDatas.HasIndex(level - 1) ? &skillLevelDatas[level - 1].wks : nullptr;
}

} // namespace game::battle
