#pragma once

#include "base/Event.h"

namespace game::offline_report {

class IOffLineReportClientLogic {
public:
    virtual ~IOffLineReportClientLogic() = default;

    // The report's rewards start to fly towards the backpack, and have arrived.
    Event<> OnShowBackPackIcon;
    Event<> OnCloseBackPackIcon;
};

} // namespace game::offline_report
