#pragma once

// The rows that all mission code reads. Daily and weekly missions share the "Daily" file, time-limited ones have
// "Time_limit" and achievements "Achievement"; each has a text file of names and the first and last a file of the
// boxes that their points open.

#include "base/List.h"

#include "records/mission/Enums.h"
#include <string>

namespace game::mission {

namespace MissionEnum {

/// The category of an achievement. MissionZongLan is the overview, which no row has.
GAME_ENUM(eAchieveMentType, MissionZongLan = 0, MissionMaoXian = 1, MissionLiLian = 2, MissionJingJi = 3,
          MissionSheJiao = 4, MissionOther = 5, MissionTest = 6);

} // namespace MissionEnum

using MissionEnum::eAchieveMentType;
using MissionEnum::eMissionMainType;

class IMissionTemplate {
public:
    virtual ~IMissionTemplate() = default;

    virtual int I_id() const = 0;
    /// The category of an achievement; -1 for the other kinds.
    virtual int I_type() const = 0;
    /// The system whose screen the go button opens; below 1 none.
    virtual int I_menu_id() const = 0;
    // Condition ids. Empty where the cell is: such a list is absent and never blocks.
    virtual const List<int>& I_reach_condition() const = 0;
    virtual const List<int>& I_appear_condition() const = 0;
    /// The condition whose value and target show as the progress.
    virtual int I_count_condition() const = 0;
    /// -1 for none.
    virtual int I_pre_quest_id() const = 0;
    virtual int I_active_point() const = 0;
    virtual int I_reward() const = 0;
    virtual int I_sorting() const = 0;
    /// The file's kind: weekly rows say Daily.
    virtual MissionEnum::eMissionMainType eMissionMainType() const = 0;
    /// Another row of the file names this one as its pre-quest.
    virtual bool IsOtherPreQuest() const = 0;
};

class IMissionSTemplate {
public:
    virtual ~IMissionSTemplate() = default;
    virtual std::string I_name() const = 0;
};

class IMissionActiveCountTemplate {
public:
    virtual ~IMissionActiveCountTemplate() = default;
    virtual int I_id() const = 0;
    virtual int I_active_count() const = 0;
    virtual int I_reward() const = 0;
};

} // namespace game::mission
