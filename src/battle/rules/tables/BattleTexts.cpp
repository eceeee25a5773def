/*
 * Fills the wildcards of skill descriptions and looks up the names of battle tips. A skill row
 * keeps its text twice: _skillTip stays raw, while skillTip is overwritten with the filled text on
 * the first call of I_tip. The level tips start from the raw text and put in the values of one
 * level or of all levels; without level data or a skill definition they fall back to I_tip.
 */
#include "battle/rules/tables/BattleTexts.h"

#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/tables/SkillMsg_Table.h"
#include "framework/log/MyLog.h"
#include "records/battle/skill/SkillData.h"
#include "tables/binding/Columns.h"

namespace game::battle {
namespace {

Ref<SkillData> Definition(int skillId) {
    return FightSkillData::singleton()->GetPoolSkill(skillId);
}

SkillData::Texts JoinLevels(const SkillMsg_ITEM& levels, int markedLevel, const std::string& color) {
    SkillData::Texts joined;
    // Levels count from 1. Values 10, 20 and 30 join to 10/20/30, and with level 2 marked only the
    // 20 is wrapped in the colour.
    for (int level = 1; level <= levels.skillLevelDatas.Count(); ++level) {
        for (const auto& [wildcard, value] : *levels.GetSkillWks(level)) {
            std::string& text = joined.GetOrAdd(wildcard);
            if (level > 1)
                text += '/';
            text += level == markedLevel && !color.empty() ? "<color=" + color + ">" + value + "</color>" : value;
        }
    }
    return joined;
}

} // namespace

void SkillMsg_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(skillId, "skillId");
    c.FieldTitle(skillName, "skillName");
    c.FieldTitle(skillTip, "skillTip");
}

void SkillMsg_s_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    // Has to happen before I_tip runs, because that replaces the wildcards in skillTip and the
    // level tips could no longer fill them.
    _skillTip = skillTip;
}

std::string SkillMsg_s_ITEM::I_tip() {
    // The flag is set even when no definition is found, so the search is not repeated and the text
    // then stays raw.
    if (!std::exchange(isGet, true))
        if (const Ref<SkillData> skill = Definition(skillId))
            skillTip = skill->GetReplaceMsg(skillTip);
    return skillTip;
}

std::string SkillMsg_s_ITEM::GetLevelTip(int level) {
    const Ref<SkillMsg_ITEM> levels = SkillMsg_Table::Find(skillId);
    // A level below 1 is read as level 1.
    const SkillData::Texts* values = levels ? levels->GetSkillWks(std::max(level, 1)) : nullptr;
    const Ref<SkillData> skill = values ? Definition(skillId) : nullptr;
    return skill ? skill->GetReplaceMsg(_skillTip, *values) : I_tip();
}

std::string SkillMsg_s_ITEM::GetAllLevelTip(int level, const std::string& color) {
    const Ref<SkillMsg_ITEM> levels = SkillMsg_Table::Find(skillId);
    const Ref<SkillData> skill = levels ? Definition(skillId) : nullptr;
    // A level outside the existing ones, such as 0, marks nothing, and neither does an empty
    // colour.
    return skill ? skill->GetReplaceMsg(_skillTip, JoinLevels(*levels, level, color)) : I_tip();
}

void BuffMsg_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(content, "content");
    c.FieldTitle(iconName, "iconName");
}

void BattleTipName_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(FineArts, "FineArts");
    c.FieldTitle(ShowName, "ShowName");
}

void BattleTipName_s_Table::InitImp(TableInitType initType) {
    // The map is filled on the client only; with another init type GetKeyToString has no rows to
    // find.
    if (initType == TableInitType::Client)
        for (const auto& row : items())
            kvs.Set(row->FineArts, row->ShowName);
}

std::string BattleTipName_s_Table::GetKeyToString(const std::string& key) const {
    // An unregistered key is logged, but the lookup still goes on and the caller gets its result.
    if (!kvs.ContainsKey(key))
        MyLog::LogDebugError("BattleTipName no register key {0}!!!", key);
    return kvs.Get(key);
}

} // namespace game::battle
