/*
 * Decides whether a system is open to the player, and tells them why when it is not. Two things
 * must hold: the server has listed the system as unlocked, and its time window, if it has one, is
 * running. Pushes keep both up to date and raise events for the rest of the client. OnStart hands
 * the same test to the system switches and the tabs, so that they need not know this logic.
 */
#include "social/system_open/SystemOpenLogic.h"

#include "records/system_open/Remote.h"
#include "social/system_open/Tables.h"
#include "social/system_open/api/SystemOpenTimeMgr.h"
#include "social/system_open/ui/SystemOpenClient.h"
#include "tables/SystemSwitchMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/tabs/TabMgr.h"

namespace game::system_open {
namespace {

constexpr int OutsideItsWindow = 4819;

} // namespace

void SystemOpenLogic::OnStart() {
    // The switch manager can outlive this logic, so the reference is weak, and a menu counts as
    // closed once the logic is gone. A refusal also shows the player the reason.
    SystemSwitchMgr::singleton()->condition = [self = Weak(this)](int menu) {
        return self && self->GetSystemIsOpen(menu);
    };
    const Ref<TabMgr> tabs = TabMgr::singleton();
    tabs->SystemIsOpen.Add<&SystemOpenLogic::GetIsOpen>(this);
    tabs->AddSystemOpenClient.Add<&SystemOpenLogic::AddSystemOpenClient>(this);
}

bool SystemOpenLogic::AddSystemOpenClient(const Ref<Node>& go, int id) {
    if (!go)
        return false;
    go->Add<SystemOpenClient>()->systemOpenID = id;
    return true;
}

bool SystemOpenLogic::GetOpenState(int systemID) const {
    return GetConditionOpenState(systemID) && IsSystemOpenTimeStart(systemID);
}

// A system without a row in dispark has no window and counts as started. One with a row stays
// closed until the server has pushed a window for it that is running.
bool SystemOpenLogic::IsSystemOpenTimeStart(int systemID) const {
    if (!dispark_Table::singleton()->hasSystem(systemID))
        return true;
    const Ref<PlayerSystemTimeInfo> window = publicData->opendSystems.Get(systemID);
    return window && window->start;
}

bool SystemOpenLogic::GetSystemIsOpen(int systemID) const {
    const bool open = GetOpenState(systemID);
    if (!open)
        ShowWhyClosed(systemID);
    return open;
}

Ref<IMenu_Data> SystemOpenLogic::GetMenuData(int menuID) const {
    return MenusTable::singleton()->GetItemByID(menuID);
}

Ref<IMenu_s_Data> SystemOpenLogic::GetMenu_sData(int menuID) const {
    return Menus_s_Table::singleton()->GetItemByID(menuID);
}

WeekRoundTimeData SystemOpenLogic::GetWeekRoundTimeData(int menuID) const {
    WeekRoundTimeData window = SystemOpenTimeMgr::singleton()->GetWindow(menuID, IsSystemOpenTimeStart(menuID));
    // Set after GetWindow because it comes from the table: it is true for a system with a window
    // even while that is not running.
    window.IsHaveWeekRound = dispark_Table::singleton()->hasSystem(menuID);
    return window;
}

void SystemOpenLogic::ShowUnOpenMsgTip(int systemID) const {
    if (const Ref<IMenu_s_Data> texts = GetMenu_sData(systemID))
        ShowTip(texts->unlockDesc());
}

// Meant for a closed system. The unlock condition goes first: a system that is both locked and
// outside its window gets its unlock text, not the tip about time.
void SystemOpenLogic::ShowWhyClosed(int systemID) const {
    if (GetConditionOpenState(systemID) && !IsSystemOpenTimeStart(systemID))
        ShowTip(OutsideItsWindow);
    else
        ShowUnOpenMsgTip(systemID);
}

void SystemOpenLogic::BindPushes(PushTable& pushes) {
    pushes.On<&SystemOpenLogic::InitGlobalSystemOpenTime>(ISystemOpenClient::InitGlobalSystemOpenTime);
    pushes.On<&SystemOpenLogic::UpdateOpenSystemId>(ISystemOpenClient::UpdateOpenSystemId);
    pushes.On<&SystemOpenLogic::InitOpenSystemId>(ISystemOpenClient::InitOpenSystemId);
    pushes.On<&SystemOpenLogic::ShowUnOpenMsgTip>(ISystemOpenClient::ShowUnOpenMsgTip);
    pushes.On<&SystemOpenLogic::SystemTimeStart>(ISystemOpenClient::SystemTimeStart);
    pushes.On<&SystemOpenLogic::SystemTimeEnd>(ISystemOpenClient::SystemTimeEnd);
}

// An id that is already listed is ignored, so listeners hear of an unlock once even if the push
// repeats.
void SystemOpenLogic::UpdateOpenSystemId(int id) {
    if (openSystemIdList.Contains(id))
        return;
    openSystemIdList.Add(id);
    OnSystemOpenEvent.Raise(id);
}

void SystemOpenLogic::InitGlobalSystemOpenTime(const Ref<SystemOpenTimeConfig>& data) {
    SystemOpenTimeMgr::singleton()->Start(data);
}

void SystemOpenLogic::SystemTimeStart(const Ref<PlayerSystemTimeInfo>& info, bool isReStart) {
    // Stored before the event, so that a listener that asks for the state already sees the new
    // window.
    publicData->opendSystems.Set(info->sys_id, info);
    onSystemTimeStart.Raise(info->sys_id, info->openCount, isReStart);
}

void SystemOpenLogic::SystemTimeEnd(int system_id) {
    // The entry stays with `start` cleared, which is enough to close the system. The event is
    // raised even if no window was known.
    if (const Ref<PlayerSystemTimeInfo> window = publicData->opendSystems.Get(system_id))
        window->start = false;
    onSystemTimeEnd.Raise(system_id);
}

} // namespace game::system_open
