#pragma once

#include "modes/challenge/api/IChallengeCommonLogic.h"
#include "modes/trial_field/TrialFieldChapterItemData.h"
#include "modes/trial_field/api/ITrialFieldLogic.h"
#include "records/battle/Enums.h"
#include "records/trial_field/TrialFieldData.h"
#include "shell/player/PlayerLogicPublic.h"

#include <optional>

namespace game {
class SceneBase;
}

namespace game::replay {
class BattleRoundTrip;
}

namespace game::trial_field {

using ChapterProgress = Dict<int, Ref<TrialFieldChapterData>>;
using ChapterChallenges = Dict<int, Ref<TrialFieldChapterChallengeData>>;

/// The player's progress in the trial field as the server pushes it, the browser's answers for `Training`, and the
/// round trip of a fight: the request, the replay, the result window and the browser again on the chapter fought.
/// A chapter has progress only once it has been won; its level then climbs as its rewards are collected.
class TrialFieldLogic final : public PlayerLogicPublicSingleton<TrialFieldLogic>,
                              public ITrialFieldLogic,
                              public challenge::IChallengeCommonGetDataInterface {
public:
    // Pushes.
    void SetAllInitData(const ChapterProgress& ChaptersFinished, const ChapterChallenges& challenges,
                        bool IsBubbleOver);
    void ResetChallengeNumber(int chapterID, int number);
    void ResetAllChallengeNumber();

    // The browser's questions.
    bool IsLock(const Ref<challenge::ChallengeCommonTemplate>& node) override;
    List<int> GrayRewardGridChapters() override;
    bool IsFinished(const Ref<challenge::ChallengeCommonTemplate>& node) override;

    bool IsStageLevelFinish(int trialFieldID, int level) const override;
    bool IsSystemOpenBubbleOver() const override { return isSystemOpenBubbleOver; }
    void RemoveSystemOpenBubble() override;

    bool IsFinish(int trialFieldID) const override;
    bool IsFetch(int id) const override;
    /// Won and not collected.
    static bool IsCanFetch(const Ref<TrialFieldChapterData>& data);
    Ref<TrialFieldChapterData> GetChapterData(int id) const override;
    Ref<TrialFieldChapterChallengeData> GetChallengeNumberData(int chapterID) const override;
    /// Challenges are not bought with a currency.
    int I_challengeTimesMoneyType() const { return -1; }

    Task<> C_StartFight(int resChapterID) override;
    void C_GetReward(int chapterID) override;

    // The row lookups registered with the browser.
    Ref<challenge::IChallengePiece> GetPieceTemplate(int id) const;
    Ref<challenge::IChallengeSPiece> GetPieceSTemplate(int id) const;
    Ref<challenge::IChallengeSection> GetSectionTemplate(int id) const;
    Ref<challenge::IChallengeSSection> GetSectionSTemplate(int id) const;
    /// The stored wrapper, else one of the row without progress (not stored), else null.
    Ref<challenge::IChallengeChapter> GetChapterTemplate(int id) const;
    Ref<challenge::IChallengeSChapter> GetChapterSTemplate(int) const { return nullptr; }

    /// Raised with the chapter once a reward was collected.
    Event<int> FetchRewardScussess;

    /// None until the first SetAllInitData.
    std::optional<ChapterProgress> TrialFiledData;
    std::optional<ChapterChallenges> ChaptersChallengeDic;
    Dict<int, Ref<TrialFieldChapterItemData>> ChallengeChaptersDic;
    Ref<RewardSet> currentDrops;
    Ref<battle::PlaceFightData> currentFightData;
    int fightChapterID = 0;
    /// Section id to 0 or 1.
    Dict<int, int> SectionRedPointDic;

private:
    void BindPushes(PushTable& pushes) override;
    void Load() override;
    void OnStart() override;
    void OnLogin() override;

    void UpdateSectionRedPointDic();
    int GetRedPoint(int section) const;
    void MarkVictory(int chapterID, const Ref<training_chapter_ITEM>& row);
    void OnFetched(int chapterID, bool ok, bool answer);
    bool IsChildUnlocked(const Ref<challenge::ChallengeCommonTemplate>& node) const;

    void EnterBattle();
    void LeaveBattle();
    void OnBattleOver();
    Task<> ReopenBrowser();

    bool isSystemOpenBubbleOver = false;
    /// The fight being replayed, until the browser is back.
    Ref<replay::BattleRoundTrip> battleTrip;
};

} // namespace game::trial_field
