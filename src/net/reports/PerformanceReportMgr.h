#pragma once

// Diagnostics that are written once per period to the log "PerformanceReports":
//
//     PerformanceReportMgr::singleton()->Start(60);
//     PerformanceReportMgr::singleton()->AddReport<MessageReport>([](auto& report) { report.Init(10, 10000, 10000); });

#include "framework/Singleton.h"
#include "framework/entity/Entity.h"

namespace game {

class IEventHandle;
class ILog;

class PerformanceReport : public Componant {
public:
    /// Each does nothing when the report is in that state already.
    void _Start();
    void _End();

protected:
    virtual void StartReport() {}
    virtual void EndReport(double seconds) {}
    /// Writes a last report.
    void OnDestroy() override { _End(); }

    static void Log(std::string_view text);

private:
    std::optional<double> startTime;
};

class PerformanceReportMgr : public Singleton<PerformanceReportMgr> {
public:
    /// A second call replaces the period.
    void Start(double interval);

    /// The report begins at once if the manager has started, and otherwise when the first period ends.
    template <class T>
    Ref<T> AddReport(const Action<T&>& init) {
        const Ref<T> report = entity->AddComponent<T>();
        Invoke(init, *report);
        if (!eventHandle.IsNull())
            report->_Start();
        return report;
    }
    void StartReport();
    void EndReport();

    Ref<ILog> log();

private:
    const Ref<Entity> entity = Entity::root()->AddChild("PerformanceReportMgr");
    Ref<IEventHandle> eventHandle;
    Ref<ILog> logInstan;
};

} // namespace game
