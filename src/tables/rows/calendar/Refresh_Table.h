#pragma once

#include "tables/Table.h"

namespace game {

class ITimeItem;

/// When counters, shops or missions are reset. With a year it is every `loop_time` seconds from that moment; failing
/// that, with a month it is yearly, and failing that, with a day it is monthly.
struct Refresh_TableItem : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int loop_time = 0;
};

/// The schedule that the row defines, or null for a row that defines none. Throws at a date that does not exist.
Ref<ITimeItem> ScheduleOf(const Refresh_TableItem& row);

struct Refresh_s_TableItem : TableItem {
    int t_id() const override { return m_id; }
    void CollectCustomFields(Columns& c) override;

    int m_id = 0;
    std::string m_name;
};

class Refresh_Table : public Table<Refresh_TableItem> {
public:
    enum eRefreshType { EveryDayFourClick = 26, P2PResetTime = 30 };

    /// Registers the schedules with RefreshMgr, if there is one. Throws at a date that does not exist.
    void InitOnMainThread() override;

private:
    void InitImp(TableInitType initType) override { ProcessAllDatas(); }
};

} // namespace game
