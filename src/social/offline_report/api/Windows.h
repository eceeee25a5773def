/*
 * The one name by which the report window is registered and closed.
 */
#pragma once

namespace game::offline_report {

constexpr const char* OffLineReportUIName = "OffLineReportUI";

} // namespace game::offline_report
