/*
 * Picks the reward a chapter shows from the level in the player's progress.
 */
#include "modes/trial_field/TrialFieldChapterItemData.h"

#include "framework/log/MyLog.h"

namespace game::trial_field {

List<int> TrialFieldChapterItemData::I_rewards_show() const {
    const int level = trialFieldChapterData ? trialFieldChapterData->level : 0;
    if (level <= 0)
        return {tableItem->initReward};
    // Level 1 is LevelGroups[0], so with five groups level 5 is the last that fits; level 6 is
    // logged and gives the single id 0.
    if (level > tableItem->LevelGroups.Count()) {
        MyLog::LogError("level error, trialFieldChapterData.level:{0} , tableItem.LevelGroups.Length:{1},itemID:{2}",
                        level, tableItem->LevelGroups.Count(), tableItem->ID);
        return {0};
    }
    return {tableItem->LevelGroups[level - 1].reward};
}

} // namespace game::trial_field
