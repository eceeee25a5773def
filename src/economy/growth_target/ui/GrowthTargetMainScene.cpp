/*
 * Puts growth targets on the hub and keeps the entries in step with the player's logic. The root
 * asks the logic for targets, adds an entry for each and files it by target ID, the key its event
 * handlers use later. An entry takes its two table rows in Init, writes its texts, then starts a
 * routine that measures the condition and slides it if it overflows. Completing a target removes
 * one entry, while a claimed reward rebuilds the whole set.
 */
#include "economy/growth_target/ui/GrowthTargetMainScene.h"

#include "economy/growth_target/Tables.h"
#include "economy/growth_target/api/IGrowthTargetLogic.h"
#include "economy/growth_target/ui/GrowthTargetTexts.h"
#include "economy/growth_target/ui/GrowthTargetUI.h"
#include "engine/canvas/layout/Layout.h"
#include "shell/player/Player.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/tweens/UITween.h"
#include "ui/widgets/text/TextGroup.h"
#include "ui/windows/UIMgr.h"

namespace game::growth_target {
namespace {

// Seconds between writing the texts and measuring the condition's width.
constexpr float ScrollPreparation = 2;

} // namespace

void GrowthTargetMainSceneItemUI::Describe(Class<GrowthTargetMainSceneItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&GrowthTargetMainSceneItemUI::headIcon>();
    c.Field<&GrowthTargetMainSceneItemUI::titleText>();
    c.Field<&GrowthTargetMainSceneItemUI::descText>();
    c.Field<&GrowthTargetMainSceneItemUI::conditionText>();
    c.Field<&GrowthTargetMainSceneItemUI::effectRoot>();
    c.Field<&GrowthTargetMainSceneItemUI::conditionRect>();
    c.Field<&GrowthTargetMainSceneItemUI::areaRect>();
    c.Field<&GrowthTargetMainSceneItemUI::scrollSpeed>();
    c.Field<&GrowthTargetMainSceneItemUI::scrollDelay>();
    c.Method<&GrowthTargetMainSceneItemUI::OnClickItem>();
}

// The events are subscribed before the rows are checked, so an entry without a text row still
// follows them, but its config and configS stay null and the text methods return early. Only the
// two time-based kinds set needUpdate, as the other texts do not change with the clock.
void GrowthTargetMainSceneItemUI::Init(const Ref<Growthtarget_ITEM>& row) {
    const Ref<IGrowthTargetLogic> logic = GetPlayerLogic<IGrowthTargetLogic>();
    logic->OnFatchRewardGrowthTargetEvent.Add<&GrowthTargetMainSceneItemUI::OnFatchReward>(this);
    logic->OnCompleteGrowthTargetEvent.Add<&GrowthTargetMainSceneItemUI::OnReachTarget>(this);
    logic->OnTargetPageEnterEvent.Add<&GrowthTargetMainSceneItemUI::OnRefreshEnter>(this);
    const Ref<Growthtarget_s_ITEM> texts = row ? Growthtarget_s_Table::Find(row->ID) : nullptr;
    if (!texts)
        return;
    config = row;
    configS = texts;
    const GrowthTargetType kind = config->conditionType();
    needUpdate = kind == GrowthTargetType::PeriodID || kind == GrowthTargetType::CreateDay;
    RefreshTarget();
    RefreshEffect();
}

void GrowthTargetMainSceneItemUI::RefreshTarget() {
    node()->SetActive(true);
    if (!configS)
        return;
    if (headIcon && !config->title_icon.empty())
        UIResourceMgr::singleton()->LoadImg(headIcon, config->title_path + "/" + config->title_icon);
    SetText(titleText, configS->title);
    SetText(descText, configS->content);
    ShowCondition();
    // A refresh during the wait replaces the pending measurement, so two of them cannot each start
    // a slide.
    StopRoutine(preparing);
    preparing = StartRoutine(PrepareScroll());
}

void GrowthTargetMainSceneItemUI::ShowCondition() {
    if (!conditionText || !config || !configS)
        return;
    // On false the label keeps the text it already shows.
    if (ConditionText(*config, *configS, ConditionPlace::Hub, condition))
        conditionText->SetString(condition);
}

void GrowthTargetMainSceneItemUI::RefreshEffect() {
    const Ref<IGrowthTargetLogic> logic = GetPlayerLogic<IGrowthTargetLogic>();
    // The question carries no target ID, so the effect follows the state of the whole chain and
    // not of this entry alone.
    SetActive(effectRoot, logic->IsHaveCanEnterItem());
}

Routine GrowthTargetMainSceneItemUI::PrepareScroll() {
    co_await Seconds(ScrollPreparation);
    if (!conditionRect || !areaRect)
        co_return;
    SettleLayout(*conditionRect);
    const float overflow = conditionRect->size().x - areaRect->size().x;
    if (overflow <= 0)
        co_return;
    direction = 0;
    DoScrollText(overflow);
}

void GrowthTargetMainSceneItemUI::DoScrollText(float width) {
    if (!conditionRect || width <= 0)
        return;
    float move = -width;
    if (direction % 2 == 1) {
        ++direction;
        move = width;
    } else {
        direction = 1;
    }
    const Vector3 from = conditionRect->localPosition();
    UITween::MoveInLocal(conditionRect, from, from + Vector3{move, 0, 0}, width / scrollSpeed,
                         Bind(this, [this, width] { DoScrollText(width); }))
        ->SetDelay(scrollDelay);
}

void GrowthTargetMainSceneItemUI::OnUpdate() {
    // ConditionDue adds to timeTickOff as it tests, so needUpdate stands first and entries without
    // a countdown gather no time.
    if (needUpdate && ConditionDue(timeTickOff))
        ShowCondition();
}

void GrowthTargetMainSceneItemUI::OnFatchReward(int) {
    RefreshEffect();
}

void GrowthTargetMainSceneItemUI::OnReachTarget(int) {
    RefreshEffect();
}

void GrowthTargetMainSceneItemUI::OnRefreshEnter(int) {
    RefreshEffect();
}

void GrowthTargetMainSceneItemUI::OnClickItem() {
    UIMgr::singleton()->Open(GrowthTargetUI::UIName);
}

void GrowthTargetMainSceneRoot::Describe(Class<GrowthTargetMainSceneRoot>& c) {
    c.Base<UIItemWidget>();
    c.Field<&GrowthTargetMainSceneRoot::targetRoot>();
}

void GrowthTargetMainSceneRoot::OnCreate() {
    UIItemWidget::OnCreate();
    const Ref<IGrowthTargetLogic> logic = GetPlayerLogic<IGrowthTargetLogic>();
    CreateItems();
    logic->OnCompleteGrowthTargetEvent.Add<&GrowthTargetMainSceneRoot::OnReachTarget>(this);
    logic->OnFatchRewardGrowthTargetEvent.Add<&GrowthTargetMainSceneRoot::OnFatchRewardTarget>(this);
}

void GrowthTargetMainSceneRoot::CreateItems() {
    const Ref<IGrowthTargetLogic> logic = GetPlayerLogic<IGrowthTargetLogic>();
    if (!targetRoot)
        return;
    const List<Ref<Growthtarget_ITEM>> targets = logic->GetPushTargets();
    if (!targets.IsEmpty()) {
        for (const Ref<Growthtarget_ITEM>& target : targets)
            AddItem(target);
        return;
    }
    // With nothing pushed, the list is checked for rows before its last one is taken.
    if (logic->IsHaveNotFatchReward() && !logic->GetConfigList().IsEmpty())
        AddItem(logic->GetConfigList().Last());
}

void GrowthTargetMainSceneRoot::AddItem(const Ref<Growthtarget_ITEM>& config) {
    const Ref<GrowthTargetMainSceneItemUI> item =
        AddWidget<GrowthTargetMainSceneItemUI>(GrowthTargetMainSceneItemUI::Path, targetRoot);
    item->node()->SetName(Format("Target{0}", config->ID));
    allTargetItems.Set(config->ID, item);
    item->Init(config);
}

// Other entries stay as they are, and new targets are asked for only when the last entry goes: of
// three entries, the third completion calls CreateItems. An ID without an entry is ignored.
void GrowthTargetMainSceneRoot::OnReachTarget(int id) {
    const Ref<GrowthTargetMainSceneItemUI>* item = allTargetItems.Find(id);
    if (!item)
        return;
    // The node is deleted first because item points into the dictionary and must not be used after
    // Remove.
    DeleteInstance((*item)->node());
    allTargetItems.Remove(id);
    if (allTargetItems.IsEmpty())
        CreateItems();
}

// A claim can change both the pushed targets and the fallback entry, so everything is rebuilt
// whichever ID was claimed. The dictionary is cleared after the loop, not while it is being
// walked.
void GrowthTargetMainSceneRoot::OnFatchRewardTarget(int) {
    for (const auto& [id, item] : allTargetItems)
        DeleteInstance(item->node());
    allTargetItems.Clear();
    CreateItems();
}

void GrowthTargetMainSceneRoot::DestroyImp() {
    allTargetItems.Clear();
    UIItemWidget::DestroyImp();
}

} // namespace game::growth_target
