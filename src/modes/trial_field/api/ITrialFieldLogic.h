#pragma once

namespace game::trial_field {

class ITrialFieldPublicLogic {
public:
    virtual ~ITrialFieldPublicLogic() = default;

    /// Whether the chapter is finished at that difficulty.
    virtual bool IsStageLevelFinish(int trialFieldID, int level) const = 0;
};

class ITrialFieldLogic : public ITrialFieldPublicLogic {
public:
    /// Whether the player has dismissed the hub's bubble that announces the trial field.
    virtual bool IsSystemOpenBubbleOver() const = 0;
    virtual void RemoveSystemOpenBubble() = 0;
};

} // namespace game::trial_field
