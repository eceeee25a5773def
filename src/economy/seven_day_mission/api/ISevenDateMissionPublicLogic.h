#pragma once

#include "base/Guid.h"

namespace game::seven_day_mission {

/// The template of the seven-day logic and of its saved block.
constexpr Guid SevenDateMissionLogicId{"C16C6886-7F10-4D88-B38A-D4695D79E97E"};

/// What the activities ask of the seven-day feature.
class ISevenDateMissionPublicLogic {
public:
    virtual ~ISevenDateMissionPublicLogic() = default;

    /// The seven-day reward track is open.
    virtual bool SevenDateRewardIsOpen() const = 0;
    /// The seven-day login track is open.
    virtual bool SevenLoginIsOpen() const = 0;
};

} // namespace game::seven_day_mission
