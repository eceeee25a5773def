/*
 * Draws the items of the chain window: each places a target's card on one side and its reward box
 * on the other, and sets the bars that join it to its neighbours. Card and box ask the logic for
 * the target's state when initialised, then listen to its events and redraw when their own id
 * comes up. Clicks only send requests; the box changes its look when the fetch event arrives. The
 * item itself has no subscription, so its bars and points change only through RefreshState.
 */
#include "economy/growth_target/ui/GrowthTargetItems.h"

#include "economy/growth_target/Tables.h"
#include "economy/growth_target/api/IGrowthTargetLogic.h"
#include "economy/growth_target/ui/GrowthTargetTexts.h"
#include "economy/money/api/MoneyIconUI.h"
#include "engine/canvas/controls/Slider.h"
#include "shell/player/Player.h"
#include "tables/SystemSwitchMgr.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/widgets/text/TextGroup.h"

namespace game::growth_target {
namespace {

void LoadPicture(const Ref<Image>& image, const std::string& folder, const std::string& name) {
    if (image && !name.empty())
        UIResourceMgr::singleton()->LoadImg(image, folder + "/" + name);
}

// These two conditions depend on the clock, so their text can go out of date while the card is on
// show.
bool NeedsTicking(const Growthtarget_ITEM& config) {
    const GrowthTargetType kind = config.conditionType();
    return kind == GrowthTargetType::PeriodID || kind == GrowthTargetType::CreateDay;
}

} // namespace

void RewardBoxItemUI::Describe(Class<RewardBoxItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RewardBoxItemUI::rewardCountText>();
    c.Field<&RewardBoxItemUI::moneyIconUI>();
    c.Field<&RewardBoxItemUI::notOpenEffectRoot>();
    c.Field<&RewardBoxItemUI::alreadyOpenImage>();
    c.Field<&RewardBoxItemUI::notOpenImage>();
    c.Field<&RewardBoxItemUI::fatchRewardBtn>();
    c.Method<&RewardBoxItemUI::OnClick>();
}

void RewardBoxItemUI::Init(int id) {
    growthTargetID = id;
    const Ref<IGrowthTargetLogic> logic = GetPlayerLogic<IGrowthTargetLogic>();
    // Each event carries the id of one target but reaches every box, so the handlers compare it
    // with growthTargetID, which must be set first.
    logic->OnFatchRewardGrowthTargetEvent.Add<&RewardBoxItemUI::OnFatchRewardTarget>(this);
    logic->OnCompleteGrowthTargetEvent.Add<&RewardBoxItemUI::OnComlpeteGrowthTarget>(this);
    Refresh();
}

void RewardBoxItemUI::OnFatchRewardTarget(int id) {
    if (id == growthTargetID)
        Refresh();
}

void RewardBoxItemUI::OnComlpeteGrowthTarget(int id) {
    if (id == growthTargetID)
        Refresh();
}

void RewardBoxItemUI::Refresh() {
    const Ref<IGrowthTargetLogic> logic = GetPlayerLogic<IGrowthTargetLogic>();
    if (const Ref<Growthtarget_ITEM> config = Growthtarget_Table::Find(growthTargetID)) {
        SetText(rewardCountText, config->showMoneyNum);
        if (moneyIconUI)
            moneyIconUI->ResetIcon(static_cast<money::Currency>(config->showMoneyType));
    }
    // Three looks come out of this: not complete gives a grey closed box, complete but not fetched
    // a coloured closed box with button and effect, fetched the opened box. A fetched mark on an
    // incomplete target is ignored.
    const bool complete = logic->IsGrowthTargetComplete(growthTargetID);
    const bool fetched = complete && logic->IsFatchReward(growthTargetID);
    const bool claimable = complete && !fetched;
    SetActive(fatchRewardBtn, claimable);
    SetActive(notOpenEffectRoot, claimable);
    SetActive(alreadyOpenImage, fetched);
    SetActive(notOpenImage, !fetched);
    if (notOpenImage && !fetched)
        UIEffectMgr::singleton()->ShowGray(notOpenImage, !complete);
}

// The result is not awaited; the box is redrawn through OnFatchRewardTarget.
void RewardBoxItemUI::OnClick() {
    GetPlayerLogic<IGrowthTargetLogic>()->RequestFatchReward(growthTargetID);
}

void GrowthTargetBGItemUI::Describe(Class<GrowthTargetBGItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&GrowthTargetBGItemUI::IconImage>();
    c.Field<&GrowthTargetBGItemUI::BGImage>();
    c.Field<&GrowthTargetBGItemUI::titleText>();
    c.Field<&GrowthTargetBGItemUI::descText>();
    c.Field<&GrowthTargetBGItemUI::conditionTextGroups>();
    c.Field<&GrowthTargetBGItemUI::maskItem>();
    c.Field<&GrowthTargetBGItemUI::goToDetailBtn>();
    c.Field<&GrowthTargetBGItemUI::goToDetailTag>();
    c.Field<&GrowthTargetBGItemUI::effectRoot>();
    c.Method<&GrowthTargetBGItemUI::OnClickGoToBtn>();
}

void GrowthTargetBGItemUI::Init(const Ref<Growthtarget_ITEM>& row) {
    const Ref<Growthtarget_s_ITEM> texts = row ? Growthtarget_s_Table::Find(row->ID) : nullptr;
    const Ref<IGrowthTargetLogic> logic = GetPlayerLogic<IGrowthTargetLogic>();
    // Without a row or its texts the card stays as it was and subscribes to nothing. On a new card
    // config stays null, which the other methods check before doing anything.
    if (!texts)
        return;
    config = row;
    configS = texts;
    isInit = true;
    SetText(titleText, configS->title);
    SetText(descText, configS->content);
    // Kinds start at 1 and the list at 0: kind 3 shows group 2 and hides the others. A kind with
    // no group leaves curConditionGroup null, and ShowCondition then does nothing.
    const int group = static_cast<int>(config->con_type) - 1;
    for (int i = 0; i < conditionTextGroups.Count(); ++i)
        SetActive(conditionTextGroups[i], i == group);
    curConditionGroup = group >= 0 && group < conditionTextGroups.Count() ? conditionTextGroups[group] : nullptr;
    // A target already complete has no condition to show, so it never ticks.
    needUpdate = NeedsTicking(*config) && !logic->IsGrowthTargetComplete(config->ID);
    LoadPicture(IconImage, config->title_path, config->title_icon);
    LoadPicture(BGImage, config->bg_path, config->bg_name);
    RefreshState();
    logic->OnCompleteGrowthTargetEvent.Add<&GrowthTargetBGItemUI::OnReachTarget>(this);
    logic->OnTargetPageEnterEvent.Add<&GrowthTargetBGItemUI::OnEnterPage>(this);
}

void GrowthTargetBGItemUI::RefreshState() {
    const Ref<IGrowthTargetLogic> logic = GetPlayerLogic<IGrowthTargetLogic>();
    if (!config || !configS)
        return;
    if (logic->IsGrowthTargetComplete(config->ID)) {
        SetActive(maskItem, false);
        // A row without a menu gets neither button nor tag, though its highlight still follows the
        // entered state.
        const bool leads = config->menuID != SystemSwitchMgr::None;
        SetActive(goToDetailBtn, leads);
        SetActive(goToDetailTag, leads);
        SetActive(effectRoot, !logic->IsEnterPage(config->ID));
        return;
    }
    SetActive(maskItem, true);
    ShowCondition();
    SetActive(goToDetailBtn, false);
    SetActive(goToDetailTag, false);
    SetActive(effectRoot, false);
}

void GrowthTargetBGItemUI::ShowCondition() {
    if (!curConditionGroup || !config || !configS)
        return;
    // When ConditionText returns false the label keeps its last text.
    if (ConditionText(*config, *configS, ConditionPlace::Window, condition))
        curConditionGroup->SetString(condition);
}

void GrowthTargetBGItemUI::OnUpdate() {
    // needUpdate is tested first, so cards that do not tick never reach the timer check.
    if (needUpdate && ConditionDue(timeTickOff))
        ShowCondition();
}

void GrowthTargetBGItemUI::OnReachTarget(int id) {
    if (!config || id != config->ID)
        return;
    // Stops the ticking, since RefreshState is about to remove the mask and the condition no
    // longer matters.
    needUpdate = false;
    RefreshState();
}

void GrowthTargetBGItemUI::OnEnterPage(int id) {
    if (config && id == config->ID)
        SetActive(effectRoot, false);
}

void GrowthTargetBGItemUI::OnClickGoToBtn() {
    if (!config || config->menuID == SystemSwitchMgr::None)
        return;
    // Not awaited: the switch to the feature goes ahead whatever the server answers, and the
    // highlight goes out when OnEnterPage is called.
    GetPlayerLogic<IGrowthTargetLogic>()->RequestEnterPage(config->ID);
    if (const Ref<SystemSwitchMgr> switches = SystemSwitchMgr::singleton())
        switches->SwitchToSystem(config->menuID);
}

void GrowthTargetItemUI::Describe(Class<GrowthTargetItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&GrowthTargetItemUI::leftSlider>();
    c.Field<&GrowthTargetItemUI::rightSlider>();
    c.Field<&GrowthTargetItemUI::topSlider>();
    c.Field<&GrowthTargetItemUI::bottomSlider>();
    c.Field<&GrowthTargetItemUI::currentBGImage>();
    c.Field<&GrowthTargetItemUI::passPoint>();
    c.Field<&GrowthTargetItemUI::currentPoint>();
    c.Field<&GrowthTargetItemUI::leftRewardBox>();
    c.Field<&GrowthTargetItemUI::rightRewardBox>();
    c.Field<&GrowthTargetItemUI::leftPosX>();
    c.Field<&GrowthTargetItemUI::rightPosX>();
}

void GrowthTargetItemUI::Init(const Ref<Growthtarget_ITEM>& row, EGrowthItemUIType state, EGrowthItemUIDirect direct,
                              bool isBottom) {
    if (!row || !Growthtarget_s_Table::Find(row->ID))
        return;
    config = row;
    // Both sides are hidden first, so an item initialised again with the other direction keeps
    // nothing of the old one.
    SetActive(leftSlider, false);
    SetActive(rightSlider, false);
    SetActive(leftRewardBox, false);
    SetActive(rightRewardBox, false);
    SetActive(bottomSlider, !isBottom);
    // Left means the card and its slider are on the left and the reward box on the right; Right
    // mirrors this.
    const bool left = direct == EGrowthItemUIDirect::Left;
    currentSlider = left ? leftSlider : rightSlider;
    currentRewardBox = left ? rightRewardBox : leftRewardBox;
    if (currentBGImage) {
        const Ref<Node>& card = currentBGImage->node();
        const Vector2 at = card->anchoredPosition();
        // Only x changes; the card keeps the height it was laid out with.
        card->SetAnchoredPosition({static_cast<float>(left ? leftPosX : rightPosX), at.y});
        card->SetActive(true);
        currentBGImage->Init(config);
    }
    if (currentRewardBox) {
        currentRewardBox->node()->SetActive(true);
        currentRewardBox->Init(config->ID);
    }
    SetActive(currentSlider, true);
    RefreshState(state);
}

// The top bar leads to this target and the bottom one on to the next. Already passed fills both;
// the current one fills the top, leaves the bottom empty and shows both points; not passed empties
// both and hides the points. Sliders are set to 0 or 1, with no partial progress.
void GrowthTargetItemUI::RefreshState(EGrowthItemUIType state) {
    const bool reached = state != EGrowthItemUIType::NotPass;
    SetBar(currentSlider, reached ? 1 : 0);
    SetBar(topSlider, reached ? 1 : 0);
    SetBar(bottomSlider, state == EGrowthItemUIType::ContinuousAlreadyPass ? 1 : 0);
    SetActive(passPoint, reached);
    SetActive(currentPoint, state == EGrowthItemUIType::ContinuousCurrentPass);
}

} // namespace game::growth_target
