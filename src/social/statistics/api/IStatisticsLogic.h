#pragma once

// Every test of progress is a condition: a row of Achievement_condition with a kind, parameters and a target. Its value
// is either a counter that the server keeps and pushes, or computed from the player (see ConditionKind.h). A condition
// that is unknown, or whose period is not running, is not finished and has the value 0.

#include "base/Event.h"
#include "base/Guid.h"
#include "records/statistics/ConditionActionData.h"

#include <functional>
#include <typeinfo>

namespace game::statistics {

constexpr Guid StatisticsLogicId{"BB8BCAA5-4D83-49C9-A41D-ADF3426F4C63"};

class IStatisticsPublicLogic {
public:
    virtual ~IStatisticsPublicLogic() = default;

    virtual bool CheckFinish(int con_id) const = 0;
    /// The current value, whatever the target is.
    virtual int64_t GetStatisticsData(int con_id) const = 0;
};

class IStatisticsLogic : public IStatisticsPublicLogic {
public:
    /// Reports what only the client can see to every running counter of that kind which `condition`, if given, accepts.
    /// Kinds that the tuning values do not list are not reported. The counters change only with the server's push.
    template <class Data>
    void SendAddStatisticsData(std::function<bool(const Data&)> condition, int64_t count) {
        const auto accepts = [&](const ConditionActionData& counter) {
            return !condition || condition(static_cast<const Data&>(counter));
        };
        Report(typeid(Data), accepts, count);
    }

    /// After every push of a counter.
    Event<int /*statisticsID*/> EChangeStatistics;

private:
    virtual void Report(const std::type_info& kindClass, const std::function<bool(const ConditionActionData&)>& accepts,
                        int64_t count) = 0;
};

} // namespace game::statistics
