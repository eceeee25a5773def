#pragma once

#include "base/Event.h"

namespace game::offline_report {

class IOffLineReportClientLogic {
public:
    virtual ~IOffLineReportClientLogic() = default;

    /// The main screen now shows only its backpack button, for the items that fly there.
    virtual void ShowBackPackIcon() = 0;
    /// The flight is over: the main screen gets its buttons back, and a level-up held meanwhile its banner.
    virtual void CloseBackPackIcon() = 0;

    // The report's rewards start to fly towards the backpack, and have arrived.
    Event<> OnShowBackPackIcon;
    Event<> OnCloseBackPackIcon;
};

} // namespace game::offline_report
