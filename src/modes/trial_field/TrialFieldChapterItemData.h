#pragma once

#include "modes/challenge/api/ChallengeRows.h"
#include "modes/trial_field/Tables.h"
#include "records/trial_field/TrialFieldData.h"

namespace game::trial_field {

/// A chapter as the browser sees it: its row, and the player's progress in it when there is any.
class TrialFieldChapterItemData final : public Object, public challenge::IChallengeChapter {
public:
    TrialFieldChapterItemData(Ref<training_chapter_ITEM> row, Ref<TrialFieldChapterData> progress)
        : tableItem(std::move(row)), trialFieldChapterData(std::move(progress)) {}

    int I_belong_section_id() const override { return tableItem->belong_section_id; }
    int I_unlock_chapter_id() const override { return tableItem->unlock_chapter_id; }
    int I_stage_ID() const override { return tableItem->stage_ID; }
    /// The reward of the current level: level 0's without progress.
    List<int> I_rewards_show() const override;

    Ref<training_chapter_ITEM> tableItem;
    Ref<TrialFieldChapterData> trialFieldChapterData;
};

} // namespace game::trial_field
