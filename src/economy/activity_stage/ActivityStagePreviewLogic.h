#pragma once

#include "base/Callback.h"
#include "base/Event.h"
#include "battle/team/api/BattlePreviewLogic.h"
#include "records/activity_stage/ActivityStageActivity.h"

namespace game::activity_stage {

/// The stage that a pre-battle window is about.
struct ActrivityStagePrepareData {
    Ref<ActivityStageActivity> activity;
    int stageIndex = 0;
};

/// The pre-battle window of an event stage: the stages' team against the stage's monsters, the team editable. Its
/// fight button runs the battle request; leaving without a fight is announced.
class ActivityStagePreviewLogic final : public team::BattlePreviewLogic {
public:
    using FightAction = Action<const Ref<ActivityStageActivity>&, int>;

    ActivityStagePreviewLogic(team::TeamMapType myTeam, int stageID, ActrivityStagePrepareData data,
                              FightAction starFight)
        : BattlePreviewLogic(myTeam, stageID, false, {}, true), StartFightAction(std::move(starFight)),
          parepareData(std::move(data)) {}

    void Return() override {
        BattlePreviewLogic::Return();
        onLogicDestroyEvent.Raise();
    }
    void StartFight() override {
        if (StartFightAction)
            StartFightAction(parepareData.activity, parepareData.stageIndex);
    }
    void ChangeMainTeamID(int) override {}

    FightAction StartFightAction;
    ActrivityStagePrepareData parepareData;
    /// The player left the window without fighting.
    Event<> onLogicDestroyEvent;
};

} // namespace game::activity_stage
