#pragma once

#include "base/Set.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "tables/SingletonTable.h"

#include <limits>

namespace game {
class TimerBase;
}

namespace game::system_open {

/// A game system.
struct Menus_TableItem : TableItem, IMenu_Data {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int unlockLevel() const override { return unlock_level; }
    int unLockMainLineID() const override { return unlock_stage; }
    int unLockRiskerLevel() const override { return unlock_risker; }
    bool RiskerCheck() const { return unlock_risker > 0; }

    int id = 0;
    int period_id = 0; // negative: none
    int unlock_level = 0;
    int unlock_stage = 0;
    int unlock_guide = 0;
    int unlock_node = 0;
    int special_desc = 0;
    int show_tpye = 0; // an ESystemLockType
    int unlock_risker = 0;
};

class MenusTable final : public SingletonTable<MenusTable, Menus_TableItem> {
public:
    List<int> GetSystemsByPeriod(int period_id) const { return periodSystems.Get(period_id); }
    /// The timer of the system's own period, or null.
    Ref<TimerBase> FindSystemTimer(int sys_id);
    /// Also true for a system without a timer.
    bool SystemTimerRunning(int sys_id);

private:
    void InitImp(TableInitType initType) override;

    Dict<int, List<int>> periodSystems;
};

struct Menus_s_TableItem : TableItem, IMenu_s_Data {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    const std::string& unlockDesc() const override { return unlock_desc; }

    int id = 0;
    std::string system_id;
    std::string unlock_desc;
    std::string icon;
    std::string name;
};

struct Menus_s_Table : SingletonTable<Menus_s_Table, Menus_s_TableItem> {};

/// A step of the rotation, with the systems that open in it.
struct dispark_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string Menus;
};

/// The steps follow each other from MinID to MaxID and then start again. An id without a row is a step without systems.
class dispark_Table final : public SingletonTable<dispark_Table, dispark_ITEM> {
public:
    int MinID() const { return minID; }
    int MaxID() const { return maxID; }

    /// Whether the system takes part in the rotation.
    bool hasSystem(int system_id) const { return relationSystems.Contains(system_id); }
    List<int> GetSystemsByWeek(int step) const { return WeekSystemOpenDic.Get(step); }
    /// How many steps after `nowWeek` the system opens next: at most a whole cycle, and 0 when it never does.
    int GetNexOpenWeekStemp(int nowWeek, int menuID) const;

private:
    void InitImp(TableInitType initType) override;

    int minID = std::numeric_limits<int>::max();
    int maxID = 0;
    Set<int> relationSystems;
    Dict<int, List<int>> WeekSystemOpenDic;
};

} // namespace game::system_open
