/*
 * Shows a hero's relation level, the bonuses it gives and a track of stages whose rewards can be
 * claimed. CreateImp loads the hero's data and fills the fixed parts, then BuildTrack creates one
 * toggle per stage. Switching a toggle on reports the stage's first level to RefreshRelationInfo,
 * which sets the current stage and from it the unlock lines, the reward grids and the button. A
 * claim is sent for that stage, and its result comes back through the hero logic's event, heard
 * only while the window is enabled.
 */
#include "heroes/grow_up/ui/relation/HeroRelationUI.h"

#include "economy/reward/api/IRewardLogic.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "heroes/grow_up/api/IAttributeUp.h"
#include "heroes/hero/api/HeroData.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero/api/RelationTables.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/hero_keepsake_Table.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::grow_up {

using hero::favour_ITEM;
using hero::favour_s_ITEM;
using hero::favour_s_Table;
using hero::favour_Table;

namespace {

constexpr int ClaimText = 6007, ClaimedText = 6006;
constexpr int StageAheadMessage = 649, RulesDescription = 650;
// Stage markers sort above the slot strips, so a marker stays visible where the two overlap.
constexpr int StageSorting = 101, SlotsSorting = 100;
constexpr const char* StagePath = "UI/Hero/RelationStage";
constexpr const char* SlotsPath = "UI/Hero/RelationSlots";
constexpr const char* SlotPath = "UI/Hero/RelationSlot";
/// The order of the bonus lines.
constexpr battle::ProType BonusOrder[] = {battle::ProType::Attack, battle::ProType::HP_Max,
                                          battle::ProType::Attack_Assist, battle::ProType::HP_Assist};

/// Gives a node its own sorted canvas, above the track's.
void SortAbove(const Ref<Node>& node, int order) {
    const Ref<Canvas> canvas = node->GetOrAdd<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

} // namespace

void HeroRelationStage::Describe(Class<HeroRelationStage>& c) {
    c.Base<UIItemWidget>();
    c.Field<&HeroRelationStage::meetState>();
    c.Field<&HeroRelationStage::noMeetState>();
    c.Field<&HeroRelationStage::selectedGo>();
    c.Field<&HeroRelationStage::meetTxt>();
    c.Field<&HeroRelationStage::noMeetTxt>();
    c.Field<&HeroRelationStage::toggle>();
    c.Method<&HeroRelationStage::SelectStateChanged>();
}

// Sets up one marker of the track from the first level row of its stage. The item must not be
// null.
void HeroRelationStage::SetData(const Ref<favour_ITEM>& item, int curRelationLv, const Ref<ToggleGroup>& group,
                                Action<int> act) {
    // The row and the callback are stored before the toggle is touched, because switching it on
    // can lead straight to SelectStateChanged, which uses both.
    _favourItem = item;
    selectAct = std::move(act);
    if (toggle)
        toggle->SetGroup(group);
    if (const Ref<favour_s_ITEM> texts = favour_s_Table::Find(item->id))
        SetImg(texts->favour_name);
    const bool reached = curRelationLv >= item->favour_lv;
    PointStateChange(reached);
    // Every reached stage switches itself on. In a shared group the latest one wins, so building
    // the track in rising order leaves the highest reached stage selected.
    if (reached && toggle)
        toggle->SetOn(true);
}

void HeroRelationStage::SetImg(const std::string& text) {
    SetText(meetTxt, text);
    SetText(noMeetTxt, text);
}

void HeroRelationStage::PointStateChange(bool isMeet) {
    SetActive(meetState, isMeet);
    SetActive(noMeetState, !isMeet);
}

// Being switched off only hides the highlight. Reporting that as well would refresh the window for
// the stage being left.
void HeroRelationStage::SelectStateChanged(bool isSelected) {
    SetActive(selectedGo, isSelected);
    if (isSelected && _favourItem)
        Invoke(selectAct, _favourItem->favour_lv);
}

void HeroRelationSlot::Describe(Class<HeroRelationSlot>& c) {
    c.Base<UIItemWidget>();
    c.Field<&HeroRelationSlot::activeState>();
    c.Field<&HeroRelationSlot::unActiveState>();
}

// The current level itself counts as reached: at level 5, slots 3 and 5 are active and slot 6 is
// not.
void HeroRelationSlot::SetData(int lv, int curRelationLvLv) {
    relationLv = lv;
    SetActive(activeState, curRelationLvLv >= lv);
    SetActive(unActiveState, curRelationLvLv < lv);
}

void HeroRelationSliderPoint::Describe(Class<HeroRelationSliderPoint>& c) {
    c.Base<ASliderPoint>();
    c.Field<&HeroRelationSliderPoint::meetState>();
    c.Field<&HeroRelationSliderPoint::noMeetState>();
    c.Field<&HeroRelationSliderPoint::selectedGo>();
    c.Field<&HeroRelationSliderPoint::meetImg>();
    c.Field<&HeroRelationSliderPoint::noMeetImg>();
}

// Both looks get the same stage picture, so a later change of state only has to switch nodes.
void HeroRelationSliderPoint::SetImg(int stage) {
    const std::string name = GetPlayerLogic<hero::IHeroLogic>()->RelationImgName(stage);
    for (const Ref<Image>& image : {meetImg, noMeetImg})
        if (image)
            UIResourceMgr::singleton()->LoadLanguageImg(image, name);
}

void HeroRelationSliderPoint::PointStateChange(bool isMeet) {
    ASliderPoint::PointStateChange(isMeet);
    SetActive(meetState, isMeet);
    SetActive(noMeetState, !isMeet);
}

void HeroRelationSliderPoint::SelectStateChanged(bool isSelected) {
    ASliderPoint::SelectStateChanged(isSelected);
    SetActive(selectedGo, isSelected);
}

void HeroRelationUI::Describe(Class<HeroRelationUI>& c) {
    c.Base<View>();
    c.Field<&HeroRelationUI::unlockDesc>();
    c.Field<&HeroRelationUI::rewardContent>();
    c.Field<&HeroRelationUI::getRewardBtn>();
    c.Field<&HeroRelationUI::getRewardBtntxt>();
    c.Field<&HeroRelationUI::relationImg>();
    c.Field<&HeroRelationUI::relationLv>();
    c.Field<&HeroRelationUI::attrName>();
    c.Field<&HeroRelationUI::attrValue>();
    c.Field<&HeroRelationUI::content>();
    c.Field<&HeroRelationUI::toggleGroup>();
    c.Method<&HeroRelationUI::OnClickGetRewardBtn>();
    c.Method<&HeroRelationUI::OnClickShowDescriptionBox>();
    c.Method<&HeroRelationUI::OnClickCloseBtn>();
}

// Must be matched by the removal in OnDisable, or a closed window would still be called when a
// claim returns.
void HeroRelationUI::OnEnable() {
    GetPlayerLogic<hero::IHeroLogic>()->GetRelationRewardAct.Add<&HeroRelationUI::GetRelationRewardResult>(this);
}

void HeroRelationUI::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<hero::IHeroLogic> heroes = FindPlayerLogic<hero::IHeroLogic>())
        heroes->GetRelationRewardAct.Remove<&HeroRelationUI::GetRelationRewardResult>(this);
}

// Fills the window for the hero in its opening data. If the relation data, the hero's row or the
// favour table for its job is missing, it stops before changing anything shown.
void HeroRelationUI::CreateImp() {
    const Ref<RelationUIWindowData> data = Data<RelationUIWindowData>();
    if (!data)
        return;
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    heroID = data->heroID;
    heroRelationData = heroes->GetRelationData(heroID);
    heroItem = HeroTable::Find(heroID);
    const Ref<favour_Table> favours = favour_Table::singleton();
    if (!heroRelationData || !heroItem || !favours || !favours->GetStageExp(heroItem->job))
        return;

    if (relationImg)
        UIResourceMgr::singleton()->LoadLanguageImg(relationImg, heroes->RelationImgName(heroRelationData->stage));
    SetText(relationLv, heroRelationData->relationLevel);

    // The bonus is looked up by job and current level. Without one the lines keep the text they
    // had.
    if (const battle::PropertySet* bonus = favours->GetAttr(heroItem->job, heroRelationData->relationLevel)) {
        int line = 0;
        for (const battle::ProType type : BonusOrder) {
            // The layout may have fewer lines than there are bonus types; the rest are then
            // dropped.
            if (!attrName.HasIndex(line) || !attrValue.HasIndex(line))
                break;
            const int nameID = GetHeroGrowValueTextID(type);
            SetText(attrName[line], nameID ? ClientText(nameID) : std::string());
            SetText(attrValue[line], battle::PlaceFightEnum::GetProValue(type, bonus->Get(type)));
            ++line;
        }
    }

    // Texts are matched to lines by position, the first row to the first line. RefreshUnlockInfo
    // relies on this when it shows lines by number.
    if (const Ref<favour_stage_s_Table> unlockTexts = favour_stage_s_Table::singleton()) {
        int j = 0;
        for (const Ref<favour_stage_s_ITEM>& row : unlockTexts->items()) {
            if (!unlockDesc.HasIndex(j))
                break;
            SetText(unlockDesc[j], row->favour_unlock);
            ++j;
        }
    }
    // Comes last because switching on a marker's toggle can call back into RefreshRelationInfo,
    // which needs heroItem and heroRelationData in place.
    BuildTrack();
}

// Walks the job's levels and opens a new marker whenever the stage changes, so rows of one stage
// must follow each other. With levels 1 and 2 in stage 1, 3 and 4 in stage 2, and the hero at
// level 3, it makes two markers, each with a strip, and two slots, both in the first strip.
void HeroRelationUI::BuildTrack() {
    const Ref<favour_Table> favours = favour_Table::singleton();
    const Dict<int, Ref<favour_ITEM>>* levels = favours->GetFavoursByHeroJob(heroItem->job);
    if (!levels || !content)
        return;
    const int maxLevel = favours->MaxFavourLevel(heroItem->job);
    const int current = heroRelationData->relationLevel;
    int lastStage = -1;
    Ref<Node> slots;
    for (const auto& [level, row] : *levels) {
        if (row->favour_stage != lastStage) {
            const Ref<Node> marker = AddGameInstance(StagePath, content);
            SortAbove(marker, StageSorting);
            if (const Ref<HeroRelationStage> stage = marker->Get<HeroRelationStage>())
                stage->SetData(row, current, toggleGroup,
                               Bind(this, [this](int relationLevel) { RefreshRelationInfo(relationLevel); }));
            // Each new piece goes to the front of the child list, so later stages come before
            // earlier ones there. The sorting orders, not the child order, decide what is drawn on
            // top.
            marker->SetSiblingIndex(0);
            // A stage that begins at the highest level has no further levels to show and gets no
            // strip.
            if (row->favour_lv < maxLevel) {
                slots = AddGameInstance(SlotsPath, content);
                SortAbove(slots, SlotsSorting);
                slots->SetSiblingIndex(0);
            }
            lastStage = row->favour_stage;
        }
        // Slots are made only for levels below the current one, so each of them shows its active
        // look.
        if (slots && row->favour_lv < current)
            if (const Ref<Node> made = AddGameInstance(SlotPath, slots))
                if (const Ref<HeroRelationSlot> slot = made->Get<HeroRelationSlot>())
                    slot->SetData(row->favour_lv, current);
    }
}

// Turns a level into its stage and refreshes what depends on it. An unknown level leaves the
// earlier selection in place. The stage kept here is also the one a claim is sent for.
void HeroRelationUI::RefreshRelationInfo(int relationLevel) {
    const Ref<favour_Table> favours = favour_Table::singleton();
    const Ref<favour_ITEM> row =
        heroItem && favours ? favours->GetFavourItemByLv(heroItem->job, relationLevel) : nullptr;
    if (!row)
        return;
    _curRelationStage = row->favour_stage;
    RefreshUnlockInfo(_curRelationStage);
    RefreshReward(_curRelationStage);
}

void HeroRelationUI::RefreshUnlockInfo(int relationStage) {
    const Ref<hero_keepsake_ITEM> keepsake = heroItem ? hero_keepsake_Table::Find(heroItem->hero_keepsake_id) : nullptr;
    const List<int>* unlocks = keepsake ? keepsake->CurRelationReward().Find(relationStage) : nullptr;
    if (!unlocks)
        return;
    // The table counts lines from 1 and the list from 0. A stage holding 1 and 3 shows the first
    // and third lines and hides the others.
    for (int i = 1; i <= unlockDesc.Count(); ++i)
        SetActive(unlockDesc[i - 1], unlocks->Contains(i));
}

// Works out the reward state of the selected stage. With the hero at stage 2, a reward at stage 3
// is CantGet; the one at stage 2 is Got if the hero's claimed list contains 2, otherwise CanGet.
void HeroRelationUI::RefreshReward(int relationStage) {
    // The old grids are removed first, even if the new stage has no reward; otherwise they would
    // pile up with each selection.
    DestroySubTrans(rewardContent);
    RewardState state = RewardState::NoHaveReward;
    const Ref<hero_keepsake_ITEM> keepsake = heroItem ? hero_keepsake_Table::Find(heroItem->hero_keepsake_id) : nullptr;
    const int rewardID = keepsake ? keepsake->RelationReward().Get(relationStage) : 0;
    // A stage without a reward has 0 in its column.
    if (rewardID > 0) {
        GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(List<int>{rewardID}, rewardContent, true);
        state = RewardState::CantGet;
        if (heroRelationData->stage >= relationStage) {
            const Ref<hero::IHero> owned = GetPlayerLogic<hero::IHeroLogic>()->FindHeroByResID(heroID);
            // A hero the player does not own has no claimed list, so nothing counts as claimed.
            const bool claimed = owned && owned->dbHero()->getRelationRewardList.Contains(relationStage);
            state = claimed ? RewardState::Got : RewardState::CanGet;
        }
    }
    _curRewardState = state;
    RefreshGetRewardBtnState(state);
}

void HeroRelationUI::RefreshGetRewardBtnState(RewardState rewardState) {
    if (!getRewardBtn)
        return;
    if (rewardState == RewardState::NoHaveReward) {
        getRewardBtn->SetActive(false);
        return;
    }
    getRewardBtn->SetActive(true);
    SetText(getRewardBtntxt, ClientText(rewardState == RewardState::Got ? ClaimedText : ClaimText));
    // Grey covers both "too early" and "already claimed", but only the claimed button stops taking
    // clicks. The early one must stay clickable so that OnClickGetRewardBtn can explain why
    // nothing is given.
    UIEffectMgr::singleton()->ShowGray(getRewardBtn, rewardState != RewardState::CanGet);
    if (const Ref<Button> button = getRewardBtn->Get<Button>())
        button->SetInteractable(rewardState != RewardState::Got);
}

// A stage not reached yet gives a message and sends no request. Otherwise the claim goes out for
// the selected stage, and the button changes only when a successful result arrives.
void HeroRelationUI::OnClickGetRewardBtn() {
    if (_curRewardState == RewardState::CantGet) {
        ShowTip(StageAheadMessage);
        return;
    }
    GetPlayerLogic<hero::IHeroLogic>()->GetRelationReward(heroID, _curRelationStage);
}

void HeroRelationUI::OnClickShowDescriptionBox() {
    MessageBoxMgr::singleton()->ShowDescriptionBox(RulesDescription);
}

void HeroRelationUI::OnClickCloseBtn() {
    if (const Ref<UIMgr> windows = UIMgr::singleton())
        windows->Close(RelationUIName);
}

void HeroRelationUI::GetRelationRewardResult(bool isSuc) {
    if (isSuc)
        RefreshGetRewardBtnState(RewardState::Got);
}

} // namespace game::grow_up
