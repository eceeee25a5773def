#pragma once

#include "net/reports/PerformanceReportMgr.h"

namespace game {

class MethodCallInfo;
class RemotingTypeCatch;
struct Traffic;

/// Lists the interfaces and methods that moved the most bytes in each direction, and the received calls that took
/// longest. Received sizes include the frame header; sent ones do not.
class MessageReport : public PerformanceReport {
public:
    /// Starts counting the bytes of the interfaces that are registered now. A value below 1 keeps the default.
    void Init(int saveRecordCount, int minSize, int typeMinSize);

    /// "1023B", "1KB", "1.5MB"
    static std::string SizeText(int64_t bytes);

protected:
    void EndReport(double seconds) override;

private:
    void WriteTraffic(Traffic MethodCallInfo::* direction, std::string_view heading, std::string_view totalLabel) const;
    void WriteCalls() const;

    int mSaveRecordCount = 20;
    int mMethodMinSize = 1024;
    int mTypeMinSize = 1 << 20;
    List<Ref<RemotingTypeCatch>> types;
};

} // namespace game
