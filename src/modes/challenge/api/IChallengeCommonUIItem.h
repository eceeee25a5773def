#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "modes/challenge/api/ChallengeCommonTemplate.h"

namespace game::challenge {

/// A mode's widget inside one of the browser's section or chapter frames.
class IChallengeCommonUIItem {
public:
    virtual ~IChallengeCommonUIItem() = default;

    /// Fills it from a node. `action` is called with the node once a reward was collected; it may be empty.
    virtual void InitUI(const Ref<ChallengeCommonTemplate>& data,
                        Action<const Ref<ChallengeCommonTemplate>&> action) = 0;
    /// Tells the player why the node is locked.
    virtual void ShowLockTips(const Ref<ChallengeCommonTemplate>& data) = 0;
};

} // namespace game::challenge
