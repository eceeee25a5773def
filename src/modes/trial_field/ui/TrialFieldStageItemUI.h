#pragma once

#include "modes/challenge/api/IChallengeCommonUIItem.h"
#include "modes/trial_field/api/TrialFieldBattlePreviewLogic.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class AButton;
class Image;
class Label;
class UIEffect;
} // namespace game

namespace game::trial_field {

/// A chapter of the trial field as a stage: its tier, the battle value it asks, the challenges left, and the buttons
/// to fight it or to collect the reward of the level won.
class TrialFieldStageItemUI final : public UIItemWidget, public challenge::IChallengeCommonUIItem {
public:
    static void Describe(Class<TrialFieldStageItemUI>& c);

    static constexpr const char* CollectEffect = "Ui_Shine_Ty_10";
    static constexpr float CollectEffectSeconds = 0.6f;

    void InitUI(const Ref<challenge::ChallengeCommonTemplate>& data,
                Action<const Ref<challenge::ChallengeCommonTemplate>&> action) override;
    void ShowLockTips(const Ref<challenge::ChallengeCommonTemplate>& data) override;
    void EnerBattleView();
    void FetchReward();
    void StartBattle();
    void OnCloseRewardUI();
    void SetQuality();

    Ref<Label> IndexText;
    Ref<Node> clearObj;
    Ref<Label> NameText;
    Ref<Label> BattleText;
    Ref<Node> rewardBtn;
    Ref<Node> battleBtn;
    Ref<AButton> battleAbtn;
    Ref<Image> qualityImg;
    Ref<Node> QualityEffectRoot;
    Ref<Label> leftChallengeNumberTxt;
    Ref<Label> MaxChallengeNumberTxt;
    int chapterID = 0;
    bool isLocked = true;
    Ref<challenge::ChallengeCommonTemplate> template_;
    Ref<TrialFieldBattlePreviewLogic> previewLogic;
    Action<const Ref<challenge::ChallengeCommonTemplate>&> getRewardSuc;
    int nowCount = 0;
    Ref<UIEffect> qualityEffect;

private:
    void ShowButtons(bool finished, bool fetched);
    void ShowChallengesLeft(int allowed);
    void AfterCollect();
    Routine GreyRewards();
    Routine CollectShine();
};

} // namespace game::trial_field
