#pragma once

#include "tables/Table.h"

namespace game {

/// A value to put into a window's data before it opens.
struct SystemSwitchParam {
    int paramMemberId = 0; // negative in a pair of columns that the row does not need
    std::string paramValue;
};

/// A jump target: open this window with these values, if that game system is open.
struct SystemSwitch_TableItem : TableItem {
    int t_id() const override { return m_id; }
    void CollectCustomFields(Columns& c) override;
    static constexpr int NoCondition = -1;

    int m_id = 0;
    std::string m_name; // the window
    int m_menu = 0;     // the game system, or NoCondition
    List<SystemSwitchParam> m_switchParams;
};

} // namespace game
