/*
 * Loads the guild's rows and answers lookups by level, type or damage. Row structs tie their
 * fields to column titles in CollectCustomFields, and a position row also turns its flags into
 * permission dictionaries in Init. Where a table needs more than its rows, InitImp indexes them in
 * dictionaries that the getters read. For damage rewards, running totals give the level first, and
 * that level then gives the row.
 */
#include "social/guild/Tables.h"

#include "base/Numeric.h"
#include "framework/log/MyLog.h"
#include "social/guild/api/GuildRules.h"
#include "tables/binding/Columns.h"

namespace game::guild {

void UnionLevel_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(level, "level");
    c.FieldTitle(upgrade_money_num, "upgrade_money_num");
    c.FieldTitle(people_num, "people_num");
}

void UnionPosition_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(title_type, "title_type");
    c.FieldTitle(LevelUpMember, "LevelUpMember");
    c.FieldTitle(LevelDownMember, "LevelDownMember");
    c.FieldTitle(TransferChairman, "TransferChairman");
    c.FieldTitle(KickMember, "KickMember");
    c.FieldTitle(ModifyName, "ModifyName");
    c.FieldTitle(ModifyNotice, "ModifyNotice");
    c.FieldTitle(ModifyApprove, "ModifyApprove");
    c.FieldTitle(ModifyApplyNeedLevel, "ModifyApplyNeedLevel");
    c.FieldTitle(ApprovePlayer, "ApprovePlayer");
    c.FieldTitle(InvitePlayer, "InvitePlayer");
    c.FieldTitle(Upgrade, "Upgrade");
    // The title string ties a field to its column, and in these two lines it differs from the
    // field name, so renaming a field must leave its title alone.
    c.FieldTitle(Contribute, "Donate");
    c.FieldTitle(CheckContributeState, "ViewDonate");
}

// The two dictionaries are a snapshot of the integer flags: a flag changed later has no effect
// until Init runs again. For ModifyName, 1 stores true, while 0 or 2 stores false.
void UnionPosition_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    using P = EUnionOperPermission;
    operPermissions.Clear();
    operPermissions.Set(P::MofifyUnionName, ModifyName == 1);
    operPermissions.Set(P::MofifyUnionNotice, ModifyNotice == 1);
    operPermissions.Set(P::MofifyApproveType, ModifyApprove == 1);
    operPermissions.Set(P::MofifyApplyNeedLevel, ModifyApplyNeedLevel == 1);
    operPermissions.Set(P::ApproveRequestMember, ApprovePlayer == 1);
    operPermissions.Set(P::Upgrade, Upgrade == 1);
    operPermissions.Set(P::Contribute, Contribute == 1);
    operPermissions.Set(P::CheckContribute, CheckContributeState == 1);
    operPermissions.Set(P::ExitUnion, true);
    operPermissions.Set(P::LookUnionLog, true);
    using M = EUnionOperMemberPermission;
    operMemberPermissions.Clear();
    operMemberPermissions.Set(M::TransferChairman, TransferChairman == 1);
    operMemberPermissions.Set(M::PositionDown, LevelDownMember == 1);
    operMemberPermissions.Set(M::PositionUp, LevelUpMember == 1);
    operMemberPermissions.Set(M::KickOut, KickMember == 1);
    operMemberPermissions.Set(M::InvitePlayer, InvitePlayer == 1);
}

void UnionPosition_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(title_name, "title_name");
}

void UnionMonster_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(monster_type, "monster_type");
    c.FieldTitle(monster_level, "monster_level");
    c.FieldTitle(stage_id, "stage_id");
    c.FieldTitle(monster_model, "monster_model");
}

void UnionLevel_Table::InitImp(TableInitType) {
    levelDic.Clear();
    for (const Ref<UnionLevel_ITEM>& row : items())
        levelDic.Set(row->level, row);
}

// Builds a type-to-level index. Rows with type and level (1,1), (2,1), (1,2) give typeList 1, 2
// and a count of 2. For a repeated pair the first row stays and the later one is only logged.
void UnionMonster_Table::InitImp(TableInitType) {
    UnionMonsterTypeDic.Clear();
    typeList.Clear();
    for (const Ref<UnionMonster_ITEM>& row : items()) {
        if (!typeList.Contains(row->monster_type))
            typeList.Add(row->monster_type);
        // This must stay a reference, or the rows would be added to a temporary copy of the inner
        // dictionary.
        Dict<int, Ref<UnionMonster_ITEM>>& levels = UnionMonsterTypeDic.GetOrAdd(row->monster_type);
        if (levels.ContainsKey(row->monster_level))
            MyLog::LogError("Union Monster already have the monster level:{0},monster type:{1}", row->monster_level,
                            row->monster_type);
        else
            levels.Add(row->monster_level, row);
    }
    MonsterTypeCount = typeList.Count();
}

Ref<UnionMonster_ITEM> UnionMonster_Table::GetItem(int type, int level) const {
    const Dict<int, Ref<UnionMonster_ITEM>>* levels = UnionMonsterTypeDic.Find(type);
    return levels ? levels->Get(level) : nullptr;
}

void UnionDamageReward_Table::InitImp(TableInitType) {
    // Sorting a separate list leaves items() in the table's order for the totals below.
    List<Ref<UnionDamageReward_ITEM>> rows = items();
    rows.Sort([](const Ref<UnionDamageReward_ITEM>& a, const Ref<UnionDamageReward_ITEM>& b) {
        return a->damage_level < b->damage_level;
    });
    // The totals by the rule that the server pays by, over the rows in the table's order.
    List<DamageLevelRow> levels;
    for (const Ref<UnionDamageReward_ITEM>& row : items())
        levels.Add({.level = row->damage_level, .need = row->need_damage});
    DamegeLevelValues = DamageLevelTotals(levels, MaxLevel);
    // Needs of 100, 200 and 300 give totals of 100, 300 and 600, so the limit is 600. The empty
    // test keeps Last() off an empty list.
    SumDamageLimit = DamegeLevelValues.IsEmpty() ? 0 : DamegeLevelValues.Last();
    for (const Ref<UnionDamageReward_ITEM>& row : rows) {
        if (LevelItems.ContainsKey(row->damage_level))
            MyLog::LogError("Already have the damageLevel:{0}", row->damage_level);
        else
            LevelItems.Add(row->damage_level, row);
    }
}

int UnionDamageReward_Table::GetLevelByDamage(double damage) const {
    return DamageLevelOf(DamegeLevelValues, MaxLevel, damage);
}

// Subtracts the needs of the lower levels from the damage. With needs of 100, 200 and 300, a
// damage of 250 that falls in level 2 leaves 250 - 100 = 150.
std::optional<TableItemData> UnionDamageReward_Table::GetItemDataByDamage(double damage) const {
    const Ref<UnionDamageReward_ITEM> row = GetItemByDamage(damage);
    if (!row)
        return std::nullopt;
    // From the limit on, the level counts as exactly full. Without this, a damage of 1000 against
    // those needs would show 700 inside a level of 300.
    if (damage >= SumDamageLimit)
        return TableItemData{row, row->need_damage};
    double rest = damage;
    for (int level = 1; level < row->damage_level; ++level)
        if (const Ref<UnionDamageReward_ITEM> below = LevelItems.Get(level))
            rest -= below->need_damage;
    return TableItemData{row, SaturateToInt(rest)};
}

} // namespace game::guild
