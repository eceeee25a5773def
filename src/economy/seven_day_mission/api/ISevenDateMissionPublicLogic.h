#pragma once

namespace game::seven_day_mission {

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
