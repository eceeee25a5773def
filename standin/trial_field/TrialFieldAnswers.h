#pragma once

#include "records/trial_field/TrialFieldData.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The trial field: chapter 1 done, 2 won at level 2 and not collected, 3 open at level 1 with its three challenges
/// used, 4 never won, and the announcing bubble not yet dismissed. A fight is won and counted; a collection pays the
/// level's reward and advances as the client does.
class TrialFieldAnswers final : public Answers {
public:
    /// Paid with every fight.
    static constexpr int StageDropReward = 104;
    /// The stage whose record stands in for a stage that has none.
    static constexpr int FallbackRecordStage = 3;

    explicit TrialFieldAnswers(GameServer& server);

    void PushOnSelection() override;

    Dict<int, Ref<trial_field::TrialFieldChapterData>> progress;
    Dict<int, Ref<trial_field::TrialFieldChapterChallengeData>> used;
    bool bubbleOver = false;

private:
    static Dict<int, Ref<trial_field::TrialFieldChapterData>> StartingProgress();
    static Dict<int, Ref<trial_field::TrialFieldChapterChallengeData>> StartingChallenges();
    /// The number of level groups of the chapter table.
    int LevelCount() const;
    Ref<trial_field::TrialFieldFightData> Fight(int chapterID);
    bool Collect(int chapterID);
};

} // namespace game::standin
