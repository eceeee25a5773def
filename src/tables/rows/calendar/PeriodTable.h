#pragma once

#include "base/DateTime.h"
#include "base/Enum.h"
#include "tables/Table.h"

namespace game {

class TimerBase;

GAME_ENUM(ePeriodLoopType, Date, Week, OpenServer);

/// A window of time. What `y` to `s` say of its start depends on its type:
///
///     Date        a date and time, whose leading fields may be negative for "every"
///     Week        `d` is the day of the week, from 0 for Sunday
///     OpenServer  days and time after the midnight at which the server's first day began; negative for none
struct Period_TableItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int depend_id = 0; // it runs only while that period does; negative for none
    ePeriodLoopType type = ePeriodLoopType::Date;
    int y = 0;
    int m = 0;
    int d = 0;
    int h = 0;
    int mn = 0;
    int s = 0;
    int _LoopEventInterval = 0; // seconds between its events while it runs; negative for none
    int _KeepTime = 0;          // its length in seconds
};

/// Makes a timer of each row, and registers it with ResTimerMgr under the row's id. A row that is refused is logged
/// and gets none.
class PeriodTable : public Table<Period_TableItem> {
public:
    /// Makes the timers of the calendar rows.
    void InitOnMainThread() override;
    /// Makes those of the OpenServer rows anew, for the player who has been selected.
    void InitPeriod(DateTime serverOpenTime);

private:
    void InitImp(TableInitType initType) override { ProcessAllDatas(); }
    void SetDepend();

    Dict<int, Ref<TimerBase>> createdTimers; // by the last InitPeriod
};

} // namespace game
