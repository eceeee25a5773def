#pragma once

#include "records/activity_stage/ActivityStageData.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/server/Answers.h"

namespace game::activity_stage {
class ActivityStageActivity;
}

namespace game::standin {

/// The event chapters of stages: at the selection every stage activity of the list opens its chapter for the player.
/// Battles and sweeps cost one pass each. A battle is the events' team against the stage's monsters; its victory, and
/// every sweep, gives the rewards that the stage previews, and a won battle gains each star whose condition its team
/// and its fight meet.
class ActivityStageAnswers final : public Answers {
public:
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
    /// Charges one pass; false when it is missing.
    bool Pay(const StageColumns& stage);
    /// The rewards that the stage previews, which its victory and its sweep give; none, told, where it names a reward
    /// row that the table lacks, which would pay nothing for the pass. An id of 0 or below names none.
    std::optional<List<Reward>> Previews(const StageColumns& stage) const;
    /// Whether the team and its fight meet a star condition of "stagecondition".
    bool StarMet(int conditionId, const PlayerTeam& team, const battle::PlaceFightData& record) const;
    /// Pays a sweep and books its previews; null when the pass is missing, the rewards would not be booked whole or
    /// the rows that they name give nothing, told.
    Ref<RewardSet> Charge(const StageColumns& stage);

    Ref<activity_stage::ActivityStageFightData> Fight(Guid guid, int stageIndex);
    Ref<activity_stage::ActivityStageSweepData> Sweep(Guid guid, int stageIndex);
    void TalkSeen(Guid guid, int stageIndex, int type);
    void TakeBox(Guid guid, int index);
};

} // namespace game::standin
