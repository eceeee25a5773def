#pragma once

// The trial field: chapters fought again and again at rising levels, shown through the challenge browser. The server
// decides every fight and keeps the progress; the logic holds what it pushed. Other features ask through these, and get
// null in a client built without the trial field:
//
//     if (const auto trials = FindPlayerLogic<trial_field::ITrialFieldPublicLogic>())
//         passed = trials->IsStageLevelFinish(chapter, level);

#include "base/Guid.h"

namespace game::trial_field {

constexpr Guid TrialFieldLogicId{"D1776461-6DBE-4712-ADE5-98CDB254E010"};

class ITrialFieldPublicLogic {
public:
    virtual ~ITrialFieldPublicLogic() = default;

    /// Whether the chapter is finished at that difficulty: a lower level than the current one, or the current one won.
    virtual bool IsStageLevelFinish(int trialFieldID, int level) const = 0;
};

class ITrialFieldLogic : public ITrialFieldPublicLogic {
public:
    /// Whether the player has dismissed the hub's bubble that announces the trial field.
    virtual bool IsSystemOpenBubbleOver() const = 0;
    /// Takes the bubble down and tells the server, once.
    virtual void RemoveSystemOpenBubble() = 0;
};

} // namespace game::trial_field
