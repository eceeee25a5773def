#pragma once

// The pieces of the chain window: one item a target, holding the target's card on one side and its reward box on the
// other, joined to the items above and below by progress pieces. The card and the box follow the feature's events
// themselves; the item's pieces and markers keep the state they were built with.

#include "base/Enum.h"
#include "economy/growth_target/Tables.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Slider;
class TextGroup;
} // namespace game

namespace game::money {
class MoneyIconUI;
}

namespace game::growth_target {

GAME_ENUM(EGrowthItemUIType, ContinuousAlreadyPass = 0, ContinuousCurrentPass = 1, NotPass = 2);
GAME_ENUM(EGrowthItemUIDirect, Left = 0, Right = 1);

/// A target's reward: its amount, and a box that is grey, claimable or opened.
class RewardBoxItemUI final : public UIItemWidget {
public:
    static void Describe(Class<RewardBoxItemUI>& c);

    void Init(int growthTargetID);
    void Refresh();
    void OnClick();

    Ref<Label> rewardCountText;
    Ref<money::MoneyIconUI> moneyIconUI;
    Ref<Node> notOpenEffectRoot;
    Ref<Node> alreadyOpenImage;
    Ref<Image> notOpenImage;
    Ref<Node> fatchRewardBtn;
    int growthTargetID = 0;

protected:
private:
    void OnFatchRewardTarget(int id);
    void OnComlpeteGrowthTarget(int id);
};

/// A target's card: its picture, texts and condition, covered while it is not complete; once it is, a way to the
/// feature it leads to, highlighted until that page has been entered.
class GrowthTargetBGItemUI final : public UIItemWidget {
public:
    static void Describe(Class<GrowthTargetBGItemUI>& c);

    void Init(const Ref<Growthtarget_ITEM>& config);
    void RefreshState();
    void OnClickGoToBtn();

    Ref<Image> IconImage;
    Ref<Image> BGImage;
    Ref<Label> titleText;
    Ref<Label> descText;
    /// One a condition kind, in the order of the kinds.
    List<Ref<TextGroup>> conditionTextGroups;
    Ref<Node> maskItem;
    Ref<Node> goToDetailBtn;
    Ref<Node> goToDetailTag;
    Ref<Node> effectRoot;
    Ref<Growthtarget_ITEM> config;
    Ref<Growthtarget_s_ITEM> configS;
    bool needUpdate = false;
    float timeTickOff = 0;
    Ref<TextGroup> curConditionGroup;
    bool isInit = false;

protected:
private:
    void OnUpdate() override;
    void ShowCondition();
    void OnReachTarget(int id);
    void OnEnterPage(int id);

    /// The condition's text, kept for its room.
    std::string condition;
};

class GrowthTargetItemUI final : public UIItemWidget {
public:
    static constexpr const char* Path = "UI/GrowthTarget/GrowthTargetItemUI";

    static void Describe(Class<GrowthTargetItemUI>& c);

    void Init(const Ref<Growthtarget_ITEM>& config, EGrowthItemUIType state, EGrowthItemUIDirect direct, bool isBottom);
    void RefreshState(EGrowthItemUIType state);

    Ref<Slider> leftSlider;
    Ref<Slider> rightSlider;
    Ref<Slider> topSlider;
    Ref<Slider> bottomSlider;
    Ref<GrowthTargetBGItemUI> currentBGImage;
    Ref<Node> passPoint;
    Ref<Node> currentPoint;
    Ref<RewardBoxItemUI> leftRewardBox;
    Ref<RewardBoxItemUI> rightRewardBox;
    int leftPosX = 0;
    int rightPosX = 0;
    Ref<Growthtarget_ITEM> config;
    Ref<RewardBoxItemUI> currentRewardBox;
    Ref<Slider> currentSlider;
};

} // namespace game::growth_target
