#pragma once

#include "records/activity_stage/ActivityStageData.h"
#include "standin/server/Answers.h"

namespace game::activity_stage {
class ActivityStageActivity;
}

namespace game::standin {

/// The event chapters of stages: at the selection every stage activity of the list opens its chapter for the player.
/// Battles and sweeps cost one pass each and give the rewards that the stage previews; a won battle meets every star
/// condition the stage has. The battles replay the stage's record, or the sample one where a stage has none.
class ActivityStageAnswers final : public Answers {
public:
    static constexpr int FallbackRecordStage = 3;

    explicit ActivityStageAnswers(GameServer& server);

    void PushOnSelection() override;

    const Ref<activity_stage::ActivityStagePublicDatas> db;

private:
    /// The stage's columns of a chapter row by stage index: the groups whose stage id is not negative.
    struct StageColumns {
        int moneyType = 0;
        int stageId = 0;
        int starConditions[3] = {};
        List<int> previews;
    };

    Ref<activity_stage::ActivityStageActivity> Activity(Guid guid) const;
    std::optional<StageColumns> Stage(int chapter, int stageIndex) const;
    Ref<activity_stage::ActivityBindData> Binding(Guid guid) const;
    /// Charges one pass and books the previewed rewards; null when the pass is missing.
    Ref<RewardSet> Charge(const StageColumns& stage);

    Ref<activity_stage::ActivityStageFightData> Fight(Guid guid, int stageIndex);
    Ref<activity_stage::ActivityStageSweepData> Sweep(Guid guid, int stageIndex);
    void TalkSeen(Guid guid, int stageIndex, int type);
    void TakeBox(Guid guid, int index);
};

} // namespace game::standin
