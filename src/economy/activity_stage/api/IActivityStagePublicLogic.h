#pragma once

// The activity stages: events whose stages the player fights one unit after another. Other features ask the rule
// side for the stages' rows and learn of each won fight, and get null in a client built without them:
//
//     if (const auto stages = FindPlayerLogic<activity_stage::IActivityStagePublicLogic>())
//         stages->OnActivityStagePass.Add<&PlotLogic::OnStagePass>(this);

#include "base/Event.h"
#include "base/Guid.h"
#include "base/Ref.h"
#include "base/Task.h"
#include "battle/team/api/ITeam.h"
#include "records/activity_stage/ActivityStageActivity.h"

namespace game::activity_stage {

constexpr Guid ActivityStageLogicId{"C1EB34D6-7C41-4CC4-B49E-AC3FFD4F02E3"};

/// One unit of an activity stage: the stage row that it fights, and its two dialogues.
class IActivityStageUnitTemplate {
public:
    virtual ~IActivityStageUnitTemplate() = default;

    virtual int stageID() const = 0;
    virtual int startTalk() const = 0;
    virtual int endTalk() const = 0;
};

/// The row of an activity stage.
class IactivitystageTemplate {
public:
    virtual ~IactivitystageTemplate() = default;

    /// Null when the index lies outside the row's units.
    virtual Ref<IActivityStageUnitTemplate> GetActivityStageUnitTemplateByIndex(int stageIndex) const = 0;
};

class IActivityStagePublicLogic {
public:
    virtual ~IActivityStagePublicLogic() = default;

    /// Null when there is no such activity stage.
    virtual Ref<IactivitystageTemplate> GetIactivitystageTemplateByIndex(int activityStageID) const = 0;

    /// After every won fight of a unit that the activity stage's row has, a repeated one too: the activity stage's
    /// id and the unit's index.
    Event<int /*activityStageID*/, int /*stageIndex*/> OnActivityStagePass;
};

/// What the activity stages' own windows ask of them; they reach it as GetPlayerLogic<IActivityStageLogic>().
class IActivityStageLogic : public IActivityStagePublicLogic {
public:
    // Questions; a chapter without a binding answers false, 0 or null.
    virtual bool IsActivityStageOk(int activityStageID, int stageIndex) const = 0;
    virtual bool GetActivityStageStar(int activityStageID, int stageIndex, int starIndex) const = 0;
    virtual int GetActivityStageStarCount(int activityStageID, int stageIndex) const = 0;
    /// Over all stages of the chapter.
    virtual int GotStageStarCount(int activityStageID) const = 0;
    virtual bool GetActivityStageStarReward(int activityStageID, int index) const = 0;
    /// The activity that holds the chapter open, by the binding's GUID; null without one of the stages' kind.
    virtual Ref<ActivityStageActivity> GetActivityByGuid(int activityStageID) const = 0;

    // The actions; the chapter window checks level and order before it calls them.
    /// The team of the stages, or null.
    virtual Ref<team::ITeam> GetBattleTeam() const = 0;
    /// Opens the pre-battle window on the stage, with the stage's team condition.
    virtual void PrepareBattle(const Ref<ActivityStageActivity>& activity, int stageIndex) = 0;
    /// A sweep of a passed stage, and the window of what it gave.
    virtual Task<> FastChallenge(Ref<ActivityStageActivity> activity, int stageIndex) = 0;
    /// Plays the talk before (type 1) or after (any other type) the stage, once.
    virtual void ShowTalk(Guid guid, int activityStageID, int stageIndex, int type) = 0;
    /// Takes a chapter box once; the box offers it only when the stars reach it.
    virtual void GotStarReward(int activityStageID, int rewardId, int index, Guid actGuid) = 0;

    /// After a sweep, for the chapter's ticket count.
    Event<> RefreshChallengeTimesEvent;
};

} // namespace game::activity_stage
