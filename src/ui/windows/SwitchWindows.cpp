/*
 * Parses a link's parameters into fresh data of the target window's registered class, then opens
 * it; an unregistered name throws.
 */
#include "ui/windows/SwitchWindows.h"

#include "ui/windows/UIMgr.h"

namespace game {

void SwitchWindows::OpenWithParams(const std::string& windowName, const List<SystemSwitchParam>& params) {
    const Ref<UIMgr> ui = UIMgr::singleton();
    const Ref<WindowData> data = ui->GetWindwoData(windowName);
    data->ParseSwitchData(params);
    ui->OpenAsync(windowName, data);
}

} // namespace game
