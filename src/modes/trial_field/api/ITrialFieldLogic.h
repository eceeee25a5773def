#pragma once

// The trial field: chapters fought again and again at rising levels, shown through the challenge browser. The server
// decides every fight and keeps the progress; the logic holds what it pushed. Every client has it, and other features
// ask through these with the lookup that throws:
//
//     passed = GetPlayerLogic<trial_field::ITrialFieldPublicLogic>()->IsStageLevelFinish(chapter, level);

#include "base/Guid.h"
#include "base/Task.h"
#include "modes/challenge/api/ChallengeCommonTemplate.h"
#include "records/trial_field/TrialFieldData.h"

namespace game::trial_field {

constexpr Guid TrialFieldLogicId{"D1776461-6DBE-4712-ADE5-98CDB254E010"};

class ITrialFieldPublicLogic {
public:
    virtual ~ITrialFieldPublicLogic() = default;

    /// Whether the chapter is finished at that difficulty: a lower level than the current one, or the current one won.
    virtual bool IsStageLevelFinish(int trialFieldID, int level) const = 0;
};

class ITrialFieldLogic : public ITrialFieldPublicLogic {
public:
    /// Whether the player has dismissed the hub's bubble that announces the trial field.
    virtual bool IsSystemOpenBubbleOver() const = 0;
    /// Takes the bubble down and tells the server, once.
    virtual void RemoveSystemOpenBubble() = 0;

    // What the trial field's entries in the browser show and send; they reach it as GetPlayerLogic<ITrialFieldLogic>().
    /// Whether the chapter node is won at its current level.
    virtual bool IsFinished(const Ref<challenge::ChallengeCommonTemplate>& node) = 0;
    /// Progress exists and its current level is won.
    virtual bool IsFinish(int trialFieldID) const = 0;
    virtual bool IsFetch(int id) const = 0;
    virtual Ref<TrialFieldChapterData> GetChapterData(int id) const = 0;
    virtual Ref<TrialFieldChapterChallengeData> GetChallengeNumberData(int chapterID) const = 0;
    virtual Task<> C_StartFight(int resChapterID) = 0;
    virtual void C_GetReward(int chapterID) = 0;
};

} // namespace game::trial_field
