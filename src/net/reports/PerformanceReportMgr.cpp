#include "net/reports/PerformanceReportMgr.h"

#include "framework/log/Logger.h"
#include "framework/time/TimeMgr.h"

namespace game {

void PerformanceReport::_Start() {
    if (startTime)
        return;
    startTime = TimeMgr::singleton()->runSecondD();
    StartReport();
}

void PerformanceReport::_End() {
    if (const std::optional<double> began = std::exchange(startTime, std::nullopt))
        EndReport(TimeMgr::singleton()->runSecondD() - *began);
}

void PerformanceReport::Log(std::string_view text) {
    PerformanceReportMgr::singleton()->log()->Log(text);
}

void PerformanceReportMgr::Start(double interval) {
    if (eventHandle)
        eventHandle->Cancle();
    eventHandle = TimeMgr::singleton()->AddEvent(interval, Bind(this, [this] {
                                                     EndReport();
                                                     StartReport();
                                                 }));
}

void PerformanceReportMgr::StartReport() {
    for (const Ref<PerformanceReport>& report : entity->GetComponents<PerformanceReport>())
        report->_Start();
}

void PerformanceReportMgr::EndReport() {
    for (const Ref<PerformanceReport>& report : entity->GetComponents<PerformanceReport>())
        report->_End();
}

Ref<ILog> PerformanceReportMgr::log() {
    if (!logInstan) {
        logInstan = Logger::Get("PerformanceReports");
        logInstan->SetConsole(false);
    }
    return logInstan;
}

} // namespace game
