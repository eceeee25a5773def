/*
 * Resolves switch ids to windows and back through the rows of the system-switch table. Forwards,
 * an id picks a row, whose window opens if its menu allows. Backwards, the rows are scanned in
 * file order and the first match wins.
 */
#include "tables/SystemSwitchMgr.h"

#include "framework/log/MyLog.h"
#include "tables/TableMgrClient.h"

namespace game {
namespace {

Ref<Table<SystemSwitch_TableItem>> Switches() {
    return TableMgrClient::singleton()->_SystemSwitch;
}

template <class Predicate>
int FirstSwitchOf(const ISwitchView& view, Predicate accepts) {
    const std::string window = view.switchWindowName();
    if (window.empty())
        return SystemSwitchMgr::None;
    for (const auto& row : Switches()->items())
        if (row->m_name == window && accepts(row->m_switchParams))
            return row->m_id;
    return SystemSwitchMgr::None;
}

} // namespace

// NoCondition is tested before the callback, so such a row opens even while condition is unset. A
// row with a real menu stays shut until condition is set and returns true.
void SystemSwitchMgr::SwitchToSystem(int switchID) {
    const Ref<SystemSwitch_TableItem> row = Switches()->GetItemByID(switchID);
    if (!row)
        MyLog::LogError("switch template id {0} not exist", switchID);
    else if (row->m_menu == SystemSwitch_TableItem::NoCondition || (condition && condition(row->m_menu)))
        windows->OpenWithParams(row->m_name, row->m_switchParams);
}

bool SystemSwitchMgr::HasSwitchID(int switchID) const {
    return Switches()->hasItem(switchID);
}

int SystemSwitchMgr::HasSwitchItem(const Ref<ISwitchView>& view) const {
    return FirstSwitchOf(*view, [&](const List<SystemSwitchParam>& params) {
        // With tab member 3, a row that sets member 3 is passed over; with no tab, the window's
        // first row matches whatever it sets.
        const int tab = view->switchTabMemberId();
        return tab == None || !params.Exists([&](const auto& param) { return param.paramMemberId == tab; });
    });
}

int SystemSwitchMgr::FindByValue(const Ref<ISwitchView>& view, int memberId, const std::string& value) const {
    return FirstSwitchOf(*view, [&](const List<SystemSwitchParam>& params) {
        return params.Exists(
            [&](const auto& param) { return param.paramMemberId == memberId && param.paramValue == value; });
    });
}

} // namespace game
