#pragma once

// The mission files, and `Tables`, which files their rows by kind and category once they are loaded.

#include "base/Dict.h"
#include "economy/mission/api/MissionTemplates.h"
#include "framework/Singleton.h"
#include "tables/SingletonTable.h"

namespace game::mission {

/// What the three mission files have in common. The files differ in their columns only.
struct MissionRow : TableItem, IMissionTemplate {
    int t_id() const override { return id; }
    void Init(TableInitType initType) override;

    int I_id() const override { return id; }
    int I_type() const override { return -1; }
    int I_menu_id() const override { return menu_id; }
    const List<int>& I_reach_condition() const override { return reach_condition; }
    const List<int>& I_appear_condition() const override { return appear_condition; }
    int I_count_condition() const override { return count_condition; }
    int I_pre_quest_id() const override { return pre_quest_id; }
    int I_active_point() const override { return 0; }
    int I_reward() const override { return reward; }
    int I_sorting() const override { return Sorting; }
    bool IsOtherPreQuest() const override { return _isOtherPreQuest; }
    int I_refresh_id() const { return refresh_id; }
    const std::string& I_icon() const { return icon; }

    int id = 0;
    int Sorting = 0;
    std::string icon;
    int menu_id = 0;
    std::string _reach_condition;
    std::string _appear_condition;
    List<int> reach_condition;
    List<int> appear_condition;
    int count_condition = 0;
    int pre_quest_id = -1;
    int reward = 0;
    int refresh_id = 0;
    bool _isOtherPreQuest = false;

protected:
    /// The columns every kind of mission has in the same order: its conditions, the one before it and its reward.
    void BindGoalColumns(Columns& c);
    void CheckReward(AssertContont& check, const char* what) const;
};

struct Daily_ITEM : MissionRow {
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;
    int I_active_point() const override { return active_point; }
    MissionEnum::eMissionMainType eMissionMainType() const override { return eMissionMainType::Daily; }

    int type = 0; // 1 daily, 2 weekly
    int active_point = 0;
};

struct Time_limit_ITEM : MissionRow {
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;
    MissionEnum::eMissionMainType eMissionMainType() const override { return eMissionMainType::TimeLimit; }
};

struct Achievement_ITEM : MissionRow {
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;
    int I_type() const override { return type; }
    int I_active_point() const override { return active_point; }
    MissionEnum::eMissionMainType eMissionMainType() const override { return eMissionMainType::AchieveMent; }

    int type = 0; // eAchieveMentType
    int active_point = 0;
};

/// The name of a mission.
struct MissionSRow : TableItem, IMissionSTemplate {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    std::string I_name() const override { return name; }
    int I_id() const { return id; }

    int id = 0;
    std::string name;
};

struct Daily_s_ITEM : MissionSRow {};
struct Time_limit_s_ITEM : MissionSRow {};
struct Achievement_s_ITEM : MissionSRow {};

/// A box that points open.
struct MissionCountRow : TableItem, IMissionActiveCountTemplate {
    int t_id() const override { return id; }
    int I_id() const override { return id; }
    int I_active_count() const override { return active_count; }
    int I_reward() const override { return reward; }

    int id = 0;
    int active_count = 0;
    int reward = 0;
};

struct Daily_count_ITEM : MissionCountRow {
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    int type = 0; // 1 daily, 2 weekly
};

struct Achievement_count_ITEM : MissionCountRow {
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;
};

struct Daily_Table : SingletonTable<Daily_Table, Daily_ITEM> {
    void Init();
    void CheckImp(AssertContont& check) override;
};
struct Time_limit_Table : SingletonTable<Time_limit_Table, Time_limit_ITEM> {
    void Init();
    void CheckImp(AssertContont& check) override;
};
struct Achievement_Table : SingletonTable<Achievement_Table, Achievement_ITEM> {
    void Init();
    void CheckImp(AssertContont& check) override;
};
struct Daily_count_Table : SingletonTable<Daily_count_Table, Daily_count_ITEM> {
    void Init();
};
struct Achievement_count_Table : SingletonTable<Achievement_count_Table, Achievement_count_ITEM> {
    void Init();
};
struct Daily_s_Table : SingletonTable<Daily_s_Table, Daily_s_ITEM> {};
struct Time_limit_s_Table : SingletonTable<Time_limit_s_Table, Time_limit_s_ITEM> {};
struct Achievement_s_Table : SingletonTable<Achievement_s_Table, Achievement_s_ITEM> {};

/// The rows by kind: lists in `Sorting` order, and the same by category (-1 for all but achievements). A kind
/// without rows has no entry. Made afresh at each start.
class Tables final : public Singleton<Tables> {
public:
    /// Queues the files, once.
    void Load();
    /// Files the rows, once they are loaded.
    void Init();

    void RegisterMissionTemplates(eMissionMainType type, const Ref<IMissionTemplate>& item);
    void RegisterMissionActiveCountTemplates(eMissionMainType type, int id,
                                             const Ref<IMissionActiveCountTemplate>& item);
    /// The points that the kind's rows can give, of one category unless it is -1.
    int GetTotalActiveCount(eMissionMainType type, int subType) const;

    /// Sorts the kind's list and its categories' lists.
    void SortMainType(eMissionMainType type);

    bool hasLoad = false;
    Dict<eMissionMainType, List<Ref<IMissionTemplate>>> allMissionTemplates;
    Dict<eMissionMainType, List<Ref<IMissionActiveCountTemplate>>> allMissionActiveCountTemplates;
    Dict<eMissionMainType, Dict<int, List<Ref<IMissionTemplate>>>> allMissionTypeTemplates;
};

} // namespace game::mission
