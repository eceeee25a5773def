#pragma once

#include "base/Event.h"
#include "base/Ref.h"

namespace game::oracle {

class OracleStage;

class IOraclePublicLogic {
public:
    virtual ~IOraclePublicLogic() = default;

    /// Whether that star reward has been claimed.
    virtual bool IsGetStartReward(int starRewardId) const = 0;
    /// Enters the board mode; as a tutorial with `isGuide`.
    virtual void EnterOraclePublic(bool isGuide) = 0;
};

/// What the client asks of the board mode about cleared stages.
class IOracleLogic {
public:
    virtual ~IOracleLogic() = default;

    /// Whether that stage has been cleared.
    virtual bool IsThrough(int oracleID) const = 0;

    /// Raised with each stage that is newly cleared, or cleared with more stars.
    Event<Ref<OracleStage>> ThroughStageChange;
};

} // namespace game::oracle
