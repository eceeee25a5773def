#pragma once

#include "base/Ref.h"
#include "records/reward/RewardSet.h"

namespace game::battle {
class PlaceFightData;
}

namespace game::trial_field {

/// The player's progress in one chapter.
class TrialFieldChapterData : public Object {
public:
    static void Describe(Class<TrialFieldChapterData>& c);

    int ID = 0;
    int level = 0;
    bool isFinished = false;
    bool isFetch = false;
};

/// How often one chapter was challenged.
class TrialFieldChapterChallengeData : public Object {
public:
    static void Describe(Class<TrialFieldChapterChallengeData>& c);

    int ID = 0;
    int ChallengeNumber = 0;
};

/// The reply to starting a fight.
class TrialFieldFightData : public Object {
public:
    static void Describe(Class<TrialFieldFightData>& c);

    bool isScucess = false;
    Ref<battle::PlaceFightData> fightData;
    Ref<RewardSet> stageDrops;
};

} // namespace game::trial_field
