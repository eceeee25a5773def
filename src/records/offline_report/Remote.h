/*
 * Declares the offline report exchange: the client interface receives the report, and the server
 * interface takes the request to fetch its rewards.
 */
#pragma once

#include "records/offline_report/OffLineReportData.h"
#include "records/remote/Method.h"

namespace game::offline_report {

struct IOffLineReportServer {
    static constexpr RemoteInterface info{"Game.OffLineReport.NetInterfaces.IOffLineReportServer",
                                          "112A9115-C73F-4A8B-AF1E-3C23A237FC24"};

    // Takes no arguments and returns nothing, so the caller cannot pick a system or an amount, and
    // learns no outcome from the call itself.
    static constexpr Method<void()> FetchOfflineReportRewards{info, 1, "FetchOfflineReportRewards"};

    using Methods = MethodList<FetchOfflineReportRewards>;
};

struct IOffLineReportClient {
    static constexpr RemoteInterface info{"Game.OffLineReport.NetInterfaces.IOffLineReportClient",
                                          "28ED8CB9-168D-4D80-AC12-64B225D45BDB"};

    // Delivers the time away and the rewards by system in one record.
    static constexpr Method<void(Ref<OffLineReportData> data)> InitOffLineReport{info, 1, "InitOffLineReport"};

    using Methods = MethodList<InitOffLineReport>;
};

} // namespace game::offline_report
