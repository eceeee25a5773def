#pragma once

// The activity stages: events whose stages the player fights one unit after another. Other features ask the rule
// side for the stages' rows and learn of each won fight, and get null in a client built without them:
//
//     if (const auto stages = FindPlayerLogic<activity_stage::IActivityStagePublicLogic>())
//         stages->OnActivityStagePass.Add<&PlotLogic::OnStagePass>(this);

#include "base/Event.h"
#include "base/Guid.h"
#include "base/Ref.h"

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

} // namespace game::activity_stage
