#pragma once

namespace game::trial_field {

class ITrialFieldPublicLogic {
public:
    virtual ~ITrialFieldPublicLogic() = default;

    /// Whether the chapter is finished at that difficulty.
    virtual bool IsStageLevelFinish(int trialFieldID, int level) const = 0;
};

} // namespace game::trial_field
