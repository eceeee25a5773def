/*
 * Shows one stage of a chapter as an item and passes a click on it to its owner. Init takes the
 * activity, the stage's index and the callback; Refresh then fills the widgets from the chapter's
 * row, the player's level and battle value, and the progress kept by the activity stage logic. A
 * click repeats the checks of event, level and order, asks for the talk before the stage and then
 * calls back with the index.
 */
#include "economy/activity_stage/ui/ActivityStageItemUI.h"

#include "base/Format.h"
#include "economy/activity_stage/Tables.h"
#include "economy/activity_stage/api/IActivityStagePublicLogic.h"
#include "economy/activity_stage/ui/StarWidgets.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "framework/log/MyLog.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "ui/ColorUtils.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::activity_stage {
namespace {

constexpr int EventOverTip = 4602;
constexpr int LockedTip = 4603;
constexpr const char* TooWeakColor = "#ff6666";
constexpr int InOrder = 1;
constexpr int ShowsStars = -1;

int PlayerLevel() {
    return Player::Me()->baseInfo()->level;
}

bool Processing(const ActivityStageActivity& activity) {
    return activity.IsState(activity::ActivityState::Processing);
}

} // namespace

void ActivityStageItemUI::Describe(Class<ActivityStageItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ActivityStageItemUI::nameText>();
    c.Field<&ActivityStageItemUI::battleValueText>();
    c.Field<&ActivityStageItemUI::levelText>();
    c.Field<&ActivityStageItemUI::levelPreText>();
    c.Field<&ActivityStageItemUI::levelSufText>();
    c.Field<&ActivityStageItemUI::bgImage>();
    c.Field<&ActivityStageItemUI::difficulty1Text>();
    c.Field<&ActivityStageItemUI::difficulty2Text>();
    c.Field<&ActivityStageItemUI::difficulty3Text>();
    c.Field<&ActivityStageItemUI::bossImage>();
    c.Field<&ActivityStageItemUI::notOpenRoot>();
    c.Field<&ActivityStageItemUI::starRoot>();
    c.Method<&ActivityStageItemUI::OnClickItem>();
}

// The members are set before Refresh, which reads the activity and the index.
void ActivityStageItemUI::Init(const Ref<ActivityStageActivity>& activity, int index, Action<int> clickCB) {
    currentActivity = activity;
    stageIndex = index;
    onClickItemCB = std::move(clickCB);
    Refresh();
}

void ActivityStageItemUI::Refresh() {
    if (!currentActivity)
        return MyLog::LogError("ActivityStageItemUI int error caused the currentAcvitity is null");
    // Once the event is over the widgets stay as they were and a tip is shown instead.
    if (!Processing(*currentActivity))
        return ShowTip(EventOverTip);
    const Ref<activitystage_ITEM> row = ChapterRow();
    if (!row)
        return;
    if (!row->stageUnits.HasIndex(stageIndex))
        return MyLog::LogError("ActivityStageItemUI int error caused the stageIndex is invalidate, config id is {0}",
                               currentActivity->activityStageID);
    // Set before the three Show methods below run, as they read it without a test.
    currentConfig = row->stageUnits[stageIndex];
    if (const Ref<stage_s_ITEM> names = TableMgr::singleton()->_StageS->GetItemByID(currentConfig->stageId))
        SetText(nameText, names->name);
    if (bgImage)
        UIResourceMgr::singleton()->LoadWebImage(bgImage, WebResource::MakePackageResouce(currentConfig->bgImage));
    if (bossImage)
        UIResourceMgr::singleton()->LoadRawImg(bossImage, currentConfig->bossImage, resources());
    ShowDifficulty();
    const std::string value = Format("{0}", currentConfig->adviceBattleValue);
    // Coloured only when the player's value is below the advised one: 900 against 1000 is, 1000
    // against 1000 isn't.
    SetText(battleValueText, Player::Me()->baseInfo()->battleValue < currentConfig->adviceBattleValue
                                 ? ColorUtils::GetColorContent(value, TooWeakColor)
                                 : value);
    SetText(levelText, currentConfig->adviceLevel);
    ShowLock();
    ShowStars();
}

void ActivityStageItemUI::ShowDifficulty() {
    const Ref<Label> labels[] = {difficulty1Text, difficulty2Text, difficulty3Text};
    // The label follows the stage's place and its text the row's difficulty: index 0 takes the
    // first label, 1 the second, 2 and above the third.
    const int shown = std::min(stageIndex, 2);
    // Without that label the other two are left as they are.
    if (!labels[shown])
        return;
    SetText(labels[shown], ClientText(currentConfig->difficulty));
    for (int i = 0; i < 3; ++i)
        SetActive(labels[i], i == shown);
}

// Locks by level first, then by order. With openType 1, stage 2 needs stage 1 passed, while stage
// 0 has none before it; any other openType asks for the level alone. Refresh has already found the
// row, so it isn't tested here.
void ActivityStageItemUI::ShowLock() {
    const Ref<activitystage_ITEM> row = activitystage_Table::Find(currentActivity->activityStageID);
    bool locked = PlayerLevel() < currentConfig->adviceLevel;
    if (!locked && row->openType == InOrder && stageIndex >= 1 &&
        !GetPlayerLogic<IActivityStageLogic>()->IsActivityStageOk(row->ID, stageIndex - 1)) {
        locked = true;
        // The level is reached on this path, so the level texts would give the wrong reason for
        // the lock.
        SetActive(levelPreText, false);
        SetActive(levelSufText, false);
        SetActive(levelText, false);
    }
    SetActive(notOpenRoot, locked);
}

void ActivityStageItemUI::ShowStars() {
    if (currentConfig->condition != ShowsStars)
        return SetActive(starRoot, false);
    SetActive(starRoot, true);
    if (!starRoot)
        return;
    const int lit =
        GetPlayerLogic<IActivityStageLogic>()->GetActivityStageStarCount(currentActivity->activityStageID, stageIndex);
    const List<int>& conditions = currentConfig->starConditions;
    // Lit by count, the first stars shown first, whichever conditions were met.
    int shown = 0;
    for (int slot = 0; slot < 3; ++slot) {
        // A slot without a condition gets no star and uses up none of the lit ones. With
        // conditions {5, 0, 7} and one star won, slot 0 is lit, slot 1 is skipped and slot 2 is
        // dark; with two won, slots 0 and 2 are lit.
        if (conditions.HasIndex(slot) && conditions[slot] <= 0)
            continue;
        const Ref<Node> made = AddGameInstance(Star::Path, starRoot);
        if (const Ref<Star> star = made ? made->Get<Star>() : nullptr)
            star->SetLight(shown < lit);
        ++shown;
    }
}

Ref<activitystage_ITEM> ActivityStageItemUI::ChapterRow() const {
    const int chapter = currentActivity->activityStageID;
    const Ref<activitystage_ITEM> row = activitystage_Table::Find(chapter);
    if (!row)
        MyLog::LogError("ActivityStageItemUI int error caused the config is null, config id is {0}", chapter);
    return row;
}

// Tests again what Refresh has shown, as the event's state, the player's level and the progress
// can change between the two.
void ActivityStageItemUI::OnClickItem() {
    if (!currentActivity || !Processing(*currentActivity))
        return ShowTip(EventOverTip);
    const Ref<activitystage_ITEM> row = ChapterRow();
    if (!row || !row->stageUnits.HasIndex(stageIndex))
        return;
    if (PlayerLevel() < row->stageUnits[stageIndex]->adviceLevel)
        return;
    const int chapter = currentActivity->activityStageID;
    const Ref<IActivityStageLogic> logic = GetPlayerLogic<IActivityStageLogic>();
    if (row->openType == InOrder && stageIndex >= 1 && !logic->IsActivityStageOk(chapter, stageIndex - 1))
        return ShowTip(LockedTip);
    // Type 1 is the talk before the stage. It is asked for ahead of the callback, on every click
    // that gets this far; keeping it to one showing is left to ShowTalk.
    logic->ShowTalk(currentActivity->guid, chapter, stageIndex, 1);
    Invoke(onClickItemCB, stageIndex);
}

} // namespace game::activity_stage
