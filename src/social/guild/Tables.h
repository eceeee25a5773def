#pragma once

// The guild's five tables: what each level costs and holds, what each position may do, the positions' titles, the
// personal bosses by type and level, and the damage reward levels of those bosses.

#include "base/Dict.h"
#include "base/List.h"
#include "records/guild/Enums.h"
#include "social/guild/api/DamageRewardRows.h"
#include "tables/SingletonTable.h"

#include <optional>
#include <string>

namespace game::guild {

struct UnionLevel_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    int level = 0;
    /// Guild fund that raises the guild to the next level.
    int upgrade_money_num = 0;
    /// Members the level holds, and the day's fund-adding contributions.
    int people_num = 0;
};

/// What one position may do. A flag grants only when it is exactly 1; every position may leave and read the log.
struct UnionPosition_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    bool CheckOperPermission(EUnionOperPermission permission) const { return operPermissions.Get(permission); }
    bool CheckOperMemberPermission(EUnionOperMemberPermission permission) const {
        return operMemberPermissions.Get(permission);
    }

    int ID = 0;
    int title_type = 0;
    int LevelUpMember = 0;
    int LevelDownMember = 0;
    int TransferChairman = 0;
    int KickMember = 0;
    int ModifyName = 0;
    int ModifyNotice = 0;
    int ModifyApprove = 0;
    int ModifyApplyNeedLevel = 0;
    int ApprovePlayer = 0;
    int InvitePlayer = 0;
    int Upgrade = 0;
    int Contribute = 0;
    int CheckContributeState = 0;
    Dict<EUnionOperPermission, bool> operPermissions;
    Dict<EUnionOperMemberPermission, bool> operMemberPermissions;
};

struct UnionPosition_s_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    std::string title_name;
};

struct UnionMonster_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    int monster_type = 0;
    int monster_level = 0;
    int stage_id = 0;
    int monster_model = 0;
};

/// A damage reward level reached, and the damage counted inside it.
struct TableItemData {
    Ref<UnionDamageReward_ITEM> tableItem;
    int levelValue = 0;
};

class UnionLevel_Table final : public SingletonTable<UnionLevel_Table, UnionLevel_ITEM> {
public:
    /// Null for a level without a row.
    Ref<UnionLevel_ITEM> GetItemByLevel(int level) const { return levelDic.Get(level); }

    Dict<int, Ref<UnionLevel_ITEM>> levelDic;

private:
    void InitImp(TableInitType initType) override;
};

struct UnionPosition_Table final : SingletonTable<UnionPosition_Table, UnionPosition_ITEM> {};
struct UnionPosition_s_Table final : SingletonTable<UnionPosition_s_Table, UnionPosition_s_ITEM> {};

class UnionMonster_Table final : public SingletonTable<UnionMonster_Table, UnionMonster_ITEM> {
public:
    /// Null for a type or a level without a row.
    Ref<UnionMonster_ITEM> GetItem(int type, int level) const;

    Dict<int, Dict<int, Ref<UnionMonster_ITEM>>> UnionMonsterTypeDic;
    /// The boss types in the order of their first rows.
    List<int> typeList;
    int MonsterTypeCount = 0;
    int maxLevel = -1;

private:
    void InitImp(TableInitType initType) override;
};

class UnionDamageReward_Table final : public SingletonTable<UnionDamageReward_Table, UnionDamageReward_ITEM> {
public:
    Ref<UnionDamageReward_ITEM> GetItemByLevel(int level) const { return LevelItems.Get(level); }
    /// The reward level that a total damage reaches, at most MaxLevel.
    int GetLevelByDamage(double damage) const;
    Ref<UnionDamageReward_ITEM> GetItemByDamage(double damage) const {
        return GetItemByLevel(GetLevelByDamage(damage));
    }
    /// Null when the level reached has no row.
    std::optional<TableItemData> GetItemDataByDamage(double damage) const;

    /// The running totals of need_damage, in level order.
    List<int> DamegeLevelValues;
    Dict<int, Ref<UnionDamageReward_ITEM>> LevelItems;
    int MaxLevel = 0;
    /// The damage of all the levels: the last running total, kept to an int's range as they are; 0 without rows.
    int SumDamageLimit = 0;

private:
    void InitImp(TableInitType initType) override;
};

} // namespace game::guild
