#pragma once

#include "base/Dict.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/Ref.h"

namespace game::oracle {

class OracleStage;

/// The template of the board's logic, under which the server saves its block.
constexpr Guid OracleLogicId{"590BF838-A1E0-4EDD-B2A1-02C4FFC5FD06"};

class IOraclePublicLogic {
public:
    virtual ~IOraclePublicLogic() = default;

    /// Whether that star reward has been claimed.
    virtual bool IsGetStartReward(int starRewardId) const = 0;
    /// Enters the board mode; as a tutorial with `isGuide`.
    virtual void EnterOraclePublic(bool isGuide) = 0;
    /// Every chapter cleared at least once, by id.
    virtual const Dict<int, Ref<OracleStage>>& throughStages() const = 0;

    // Answered by the player's wrapper, from the main line: whether an on-hook stage is passed, and the battle stage of
    // an on-hook stage. Nothing of the board reads them, so nothing is gated by them.
    Event<bool(int stageId)> CheckMainLineStage;
    Event<int(int onHookId)> GetMainLineStageId;
};

/// What the client asks of the board mode about cleared stages.
class IOracleLogic {
public:
    virtual ~IOracleLogic() = default;

    /// Whether that stage has been cleared.
    virtual bool IsThrough(int oracleID) const = 0;
    /// Resumes the run in progress, or opens the chapters; as a tutorial, the board of the run.
    virtual void EnterOracle(bool isGuide) = 0;

    /// Raised with each stage that is newly cleared, or cleared with more stars.
    Event<Ref<OracleStage>> ThroughStageChange;
};

} // namespace game::oracle
