#pragma once

#include "records/battle/record/BattleSetup.h"
#include "records/trial_field/TrialFieldData.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The trial field: chapter 1 done, 2 won at level 2 and not collected, 3 open at level 1 with its three challenges
/// used, 4 never won, and the announcing bubble not yet dismissed. A fight is the trial team against the stage's
/// monsters, scaled by the chapter's level as its preview shows them; it is counted, and a victory pays the stage's
/// drops. A collection pays the level's reward and advances as the client does. The times of the trial field's refresh
/// row give every chapter its challenges back.
class TrialFieldAnswers final : public Answers {
public:
    explicit TrialFieldAnswers(GameServer& server);

    void PushOnSelection() override;
    /// The trial field's refresh row gives every chapter its challenges back.
    void OnRefresh(int refreshId) override;
    /// No chapter won or fought, and the announcing bubble not yet dismissed.
    void OnNewCharacter(DateTime named) override;

    Dict<int, Ref<trial_field::TrialFieldChapterData>> progress;
    Dict<int, Ref<trial_field::TrialFieldChapterChallengeData>> used;
    bool bubbleOver = false;

private:
    static Dict<int, Ref<trial_field::TrialFieldChapterData>> StartingProgress();
    static Dict<int, Ref<trial_field::TrialFieldChapterChallengeData>> StartingChallenges();
    /// The number of level groups of the chapter table.
    int LevelCount() const;
    /// The monster scaling of the chapter's current level; null at level 0.
    Ref<battle::BattleMonsterProChangeData> Scale(int chapterID) const;
    /// Whether the player may fight that chapter now.
    bool Open(int chapterID) const;
    Ref<trial_field::TrialFieldFightData> Fight(int chapterID);
    bool Collect(int chapterID);
};

} // namespace game::standin
