/*
 * Describes the remote calls of the statistics features as compile-time constants. Each interface
 * has an info with its name and identifier; each method refers to that info and adds a number, a
 * name and a signature, and Methods gathers them into a list. Server and client calls are separate
 * interfaces.
 */
#pragma once

#include "records/remote/Method.h"

#include <cstdint>
#include <string>

namespace game::statistics {

struct IStatisticsServer {
    static constexpr RemoteInterface info{"Game.Statistics.NetInterfaces.IStatisticsServer",
                                          "EC6B88D1-D26C-4508-A36B-78F14C27E363"};

    static constexpr Method<void(int statisticsID, int64_t count)> AddStatisticsData{info, 1, "AddStatisticsData"};
    static constexpr Method<std::string(std::string v)> Test{info, 2, "Test"};

    using Methods = MethodList<AddStatisticsData, Test>;
};

// Method numbers are counted per interface, so ChangeStatisticsData is 1 here just as
// AddStatisticsData is 1 on the server.
struct IStatisticsClient {
    static constexpr RemoteInterface info{"Game.Statistics.NetInterfaces.IStatisticsClient",
                                          "0EB854FD-9BBA-4126-9D7D-4CC8EFF626D3"};

    /// `count` is the new total.
    static constexpr Method<void(int statisticsID, int64_t count)> ChangeStatisticsData{info, 1,
                                                                                        "ChangeStatisticsData"};

    using Methods = MethodList<ChangeStatisticsData>;
};

// Has no methods and no Methods alias, so generic code that names T::Methods does not compile for
// it.
struct IStatisticsWrapperServer {
    static constexpr RemoteInterface info{"Game.StatisticsWrapper.NetInterfaces.IStatisticsWrapperServer",
                                          "5347DAD3-D344-42C6-95C5-79920DD8837D"};
};

struct IStatisticsWrapperClient {
    static constexpr RemoteInterface info{"Game.StatisticsWrapper.NetInterfaces.IStatisticsWrapperClient",
                                          "CDDB8E36-64AC-42CA-8AAA-949898DFC861"};
};

} // namespace game::statistics
