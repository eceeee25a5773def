/*
 * Connects the offline report to the plugin system: it declares the window's UI types, initialises
 * the tuning values, and registers the report's logic and its window.
 */
#include "social/offline_report/OffLineReportClientPlugin.h"

#include "social/offline_report/OffLineReportClientLogic.h"
#include "social/offline_report/Values.h"
#include "social/offline_report/api/Windows.h"
#include "social/offline_report/ui/OffLineReportUI.h"

namespace game::offline_report {

void OffLineReportClientPlugin::DeclareClasses() {
    RegisterClasses<OffLineReportUI, OffLineReportUIData, OffLineFubenItem, OffLineWeipaiItem, MainUIToOfflineReport>();
}

Task<> OffLineReportClientPlugin::ReadyResources() {
    Values::Init();
    return {};
}

Task<> OffLineReportClientPlugin::Create() {
    RegTemplate<OffLineReportClientLogic>(OffLineReportLogicId);
    // UIMgr closes the window by this same name, so registration and closing share the one
    // constant.
    RegUI<Window, OffLineReportUIData>(UIConfig(OffLineReportUIName, "UI/OffLineReport/OffLineReportUI"));
    return {};
}

} // namespace game::offline_report
