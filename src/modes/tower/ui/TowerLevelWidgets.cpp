/*
 * Draws the tower's levels zone by zone and follows the player's taps on them. TowerLevelUI holds
 * the zone on view, gives its icons the levels of that zone, and passes a change of zone on to the
 * zone picture. An icon compares its own level with the current one in IBabelLogic to choose its
 * look, and a tap on it fills the level panel and moves the selection. The panel decides from the
 * same current level whether the fight button shows and can be pressed. Waiting rewards are read
 * from towerData->notReceiveRewardLevels, by the icons and by the zone picture alike.
 */
#include "modes/tower/ui/TowerLevelWidgets.h"

#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "modes/tower/Tables.h"
#include "modes/tower/Values.h"
#include "modes/tower/api/IBabelPublicLogic.h"
#include "modes/tower/api/Windows.h"
#include "records/reward/RewardSet.h"
#include "shell/player/Player.h"
#include "ui/text/ClientString.h"
#include "ui/widgets/numbers/ANumberImgUI.h"
#include "ui/windows/UIMgr.h"

namespace game::tower {
namespace {

constexpr int LevelTitleText = 2211;
constexpr const char* FloorDigits = "main_";

int CurrentLevel() {
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    return logic->towerData ? logic->towerData->LevelID : 0;
}

bool RewardWaits(int levelID) {
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    return logic->towerData && logic->towerData->notReceiveRewardLevels.Contains(levelID);
}

void ShowAt(const List<Ref<Node>>& images, int index, bool shown) {
    // Zones are turned into indexes by subtracting 1, so a zone of 0 gives -1; that and a zone
    // without an image are passed over.
    if (index >= 0 && index < images.Count())
        SetActive(images[index], shown);
}

} // namespace

void LevelIconUI::Describe(Class<LevelIconUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&LevelIconUI::levelIDTxt>();
    c.Field<&LevelIconUI::lockedImg>();
    c.Field<&LevelIconUI::notLockedImg>();
    c.Field<&LevelIconUI::nowLevelImg>();
    c.Field<&LevelIconUI::rewardIcon>();
    c.Field<&LevelIconUI::levelMsg>();
    c.Field<&LevelIconUI::lineGroup>();
    c.Field<&LevelIconUI::currentImg>();
    c.Field<&LevelIconUI::towerLevelUI>();
    c.Method<&LevelIconUI::GetReward>();
    c.Method<&LevelIconUI::OnClick>();
}

void LevelIconUI::Init(int id) {
    // Set before the row is looked up, so taps and reward claims refer to this level even when the
    // row is missing.
    levelID = id;
    const Ref<Tower_ITEM> row = Tower_Table::Find(id);
    if (!row) {
        MyLog::LogError("BabelClient-LevelIconUI-Init:tower item is null,levelID:{0}", id);
        return;
    }
    SetText(levelIDTxt, "");
    if (levelIDTxt) {
        // Init runs again on the same icon whenever the zone changes, so the previous number's
        // picture has to go first or the two would overlap.
        for (const Ref<Node>& child : levelIDTxt->node()->children())
            DeleteInstance(child);
        // The floor number as a picture.
        ANumberImgUI::Create(levelIDTxt->node(), FloorDigits, row->tower, {0.5f, 0.5f});
    }
    SetActive(rewardIcon, RewardWaits(id));
    // Has to come before the current level's branch, where SelectTowerLevel turns the mark on
    // again; afterwards it would wipe that mark out.
    SetSelect(false);
    const int now = CurrentLevel();
    if (id == now) {
        SetCurrentLevel();
        if (towerLevelUI)
            towerLevelUI->SelectTowerLevel(Ref<LevelIconUI>(this));
    } else if (id < now) {
        NotLock();
    } else {
        Lock();
    }
}

// The one place that switches the icon's looks, so that locked and unlocked images never show
// together. In the line group, child 0 is the locked line and child 1 the unlocked one; a group
// with fewer children just shows what it has.
void LevelIconUI::SetLook(bool locked, bool isCurrent) {
    SetActive(lockedImg, locked);
    SetActive(notLockedImg, !locked);
    SetActive(currentImg, isCurrent);
    if (!lineGroup)
        return;
    SetActive(lineGroup, true);
    const List<Ref<Node>>& line = lineGroup->children();
    if (line.Count() > 0)
        SetActive(line[0], locked);
    if (line.Count() > 1)
        SetActive(line[1], !locked);
}

void LevelIconUI::SetCurrentLevel() {
    SetLook(false, true);
}

void LevelIconUI::NotLock() {
    SetLook(false, false);
}

void LevelIconUI::Lock() {
    SetLook(true, false);
}

void LevelIconUI::OnClick() {
    // Levels above the current one are locked and ignore the tap. The current and the passed ones
    // open the panel.
    if (levelID > CurrentLevel())
        return;
    ShowLevelMsg();
    if (towerLevelUI)
        towerLevelUI->SelectTowerLevel(Ref<LevelIconUI>(this));
}

void LevelIconUI::ShowLevelMsg() {
    if (levelMsg)
        levelMsg->ShowLevelMsg(levelID);
}

Task<> LevelIconUI::GetReward() {
    // Without a waiting reward nothing is sent, so a tap after the level has left the waiting list
    // does nothing.
    if (!RewardWaits(levelID))
        co_return;
    // Holds the icon while the coroutine is suspended, since rewardIcon is used after the answer.
    // The mark stays on when the claim doesn't succeed.
    const Ref<LevelIconUI> self(this);
    if (co_await GetPlayerLogic<IBabelLogic>()->FetchReward(levelID))
        SetActive(rewardIcon, false);
}

void TowerLevelUI::Describe(Class<TowerLevelUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TowerLevelUI::levels>();
    c.Field<&TowerLevelUI::towerUI>();
    c.Field<&TowerLevelUI::PreviousZoneBtn>();
    c.Field<&TowerLevelUI::nextZoneBtn>();
    c.Method<&TowerLevelUI::ToHighZone>();
    c.Method<&TowerLevelUI::ToLowZone>();
}

void TowerLevelUI::FillZone() {
    const Ref<Tower_Table> table = Tower_Table::singleton();
    if (!table)
        return;
    List<Ref<Tower_ITEM>> rows = table->items();
    // The icons follow the order of the ids, not the order in which the table happens to hold its
    // rows.
    rows.Sort([](const Ref<Tower_ITEM>& a, const Ref<Tower_ITEM>& b) { return a->id < b->id; });
    int icon = 0;
    for (const Ref<Tower_ITEM>& row : rows) {
        if (icon >= levels.Count())
            break;
        if (row->zone != zoneOnView)
            continue;
        if (levels[icon])
            levels[icon]->Init(row->id);
        // Counts only rows of the zone on view: if zone 2 begins with id 11, that level goes to
        // icon 0. An unbound icon still uses up its row, so the later levels keep their positions.
        ++icon;
    }
}

void TowerLevelUI::InitLevels(int nowLevelID) {
    const Ref<Tower_ITEM> row = Tower_Table::Find(nowLevelID);
    if (!row) {
        MyLog::LogError("BabelClient-TowerLevelUI-InitLevels:tower_ITEM is null;id:{0}", nowLevelID);
        return;
    }
    // The starting zone comes from the level's own row. Unlike ZoneChanged, this path doesn't tell
    // the zone picture, which is set up through its own Init.
    zoneOnView = row->zone;
    FillZone();
    RereshZonBtnVisible();
}

void TowerLevelUI::ZoneChanged() {
    FillZone();
    if (towerUI)
        towerUI->ExchangeToZone(zoneOnView);
    RereshZonBtnVisible();
}

void TowerLevelUI::ToHighZone() {
    // An equality test is enough because zoneOnView moves one step at a time from a valid zone,
    // and ToTheZone turns away values outside 1 to TowerZonesCount.
    if (zoneOnView == Values::Get().TowerZonesCount)
        return;
    ++zoneOnView;
    ZoneChanged();
}

void TowerLevelUI::ToLowZone() {
    if (zoneOnView == 1)
        return;
    --zoneOnView;
    ZoneChanged();
}

void TowerLevelUI::ToTheZone(int zone) {
    if (zone < 1 || zone > Values::Get().TowerZonesCount)
        return;
    zoneOnView = zone;
    ZoneChanged();
}

void TowerLevelUI::RereshZonBtnVisible() {
    if (!PreviousZoneBtn || !nextZoneBtn)
        return;
    // With five zones, zone 5 shows only the previous arrow, zone 1 only the next one, and zones 2
    // to 4 show both.
    if (zoneOnView == Values::Get().TowerZonesCount) {
        nextZoneBtn->SetActive(false);
        PreviousZoneBtn->SetActive(true);
    } else {
        nextZoneBtn->SetActive(true);
        PreviousZoneBtn->SetActive(zoneOnView != 1);
    }
}

void TowerLevelUI::SelectTowerLevel(const Ref<LevelIconUI>& icon) {
    if (!icon)
        return;
    // The old mark is cleared before the new one is set. When the same icon is chosen twice, the
    // other order would leave it unmarked.
    if (current)
        current->SetSelect(false);
    current = icon;
    current->SetSelect(true);
}

void LevelMsgUI::Describe(Class<LevelMsgUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&LevelMsgUI::rewardRoot>();
    c.Field<&LevelMsgUI::alreadyScoutImg>();
    c.Field<&LevelMsgUI::battleButton>();
    c.Field<&LevelMsgUI::levelText>();
    c.Method<&LevelMsgUI::Scout>();
}

void LevelMsgUI::InitMsg() {
    opLevelID = CurrentLevel();
    ShowLevelMsg(opLevelID);
}

void LevelMsgUI::ShowLevelMsg(int levelID) {
    opLevelID = levelID;
    SetText(levelText, ClientText(LevelTitleText, levelID));
    if (!rewardRoot)
        return;
    const Ref<Tower_ITEM> shown = Tower_Table::Find(levelID);
    const Ref<Tower_ITEM> now = Tower_Table::Find(CurrentLevel());
    if (!shown || !now) {
        // Names the id whose row is missing: the current level's if the shown one was found,
        // otherwise the shown one's.
        MyLog::LogError("BabelClient-LevelMsgUI-ShowMsg:Tower_Item is null,id:{0}", shown ? CurrentLevel() : levelID);
        return;
    }
    // Compares the rows' floor numbers, not their ids. Scout reads the result later.
    isLock = shown->tower > now->tower;
    SetActive(alreadyScoutImg, shown->tower < now->tower);
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    // A complete tower or round has nothing to fight.
    const bool fightable = shown->tower == now->tower && !logic->isAllLevelComplete() && !logic->isRoundLevelComplete();
    SetInteractable(battleButton, shown->tower == now->tower);
    // With the player on floor 12, floor 12 shows a button that can be pressed, or none once the
    // tower or round is complete. Floors 10 and 14 show the button, but it can't be pressed.
    SetActive(battleButton, fightable || shown->tower != now->tower);
    // Cleared before the rewards are looked up, so a failed lookup leaves the panel empty and not
    // with the rewards of the level shown before.
    for (const Ref<Node>& child : rewardRoot->children())
        DeleteInstance(child);
    Ref<RewardSet> rewards;
    if (!reward::RewardPublicPlugin::GetRewardsByID(shown->tower_reward, rewards)) {
        MyLog::LogError("BabelClient-LevelMsgUI-ShowMsg;rewards is error:id:{0}", shown->tower_reward);
        return;
    }
    const auto grids = GetPlayerLogic<reward::IRewardLogic>();
    for (const Reward& reward : *rewards)
        grids->CreateRewardGrid(reward, rewardRoot, true);
}

void LevelMsgUI::Scout() {
    if (!isLock)
        UIMgr::singleton()->OpenAsync(TowerScoutName);
}

void TowerIconUI::Describe(Class<TowerIconUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TowerIconUI::TowerFloors>();
    c.Field<&TowerIconUI::TowerCurrentFloors>();
    c.Field<&TowerIconUI::RewardIcon>();
}

void TowerIconUI::OnCreate() {
    UIItemWidget::OnCreate();
    // Lets the zone marks follow each claimed reward without the window having to redraw the
    // picture.
    GetPlayerLogic<IBabelLogic>()->GetRewardAction.Add<&TowerIconUI::UpdateReward>(this);
}

void TowerIconUI::Display(int zoneOnView) {
    for (const Ref<Node>& image : TowerFloors)
        SetActive(image, false);
    for (const Ref<Node>& image : TowerCurrentFloors)
        SetActive(image, false);
    // Marks the zones before the player's own, whichever zone is on view. With currentZone 3 and
    // zone 2 on view, images 0 and 1 of TowerFloors light up, and image 1 of TowerCurrentFloors.
    for (int index = 0; index < currentZone - 1 && index < TowerFloors.Count(); ++index)
        SetActive(TowerFloors[index], true);
    ShowAt(TowerCurrentFloors, zoneOnView - 1, true);
    UpdateReward();
}

void TowerIconUI::Init(int zone) {
    currentZone = zone;
    Display(zone);
}

void TowerIconUI::ExchangeToZone(int zone) {
    Display(zone);
}

void TowerIconUI::UpdateReward() {
    // All marks go off first and are then lit from the list. A zone stays marked while at least
    // one of its levels has a reward waiting, and several such levels light the same image.
    for (const Ref<Node>& image : RewardIcon)
        SetActive(image, false);
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    if (!logic->towerData)
        return;
    for (const int level : logic->towerData->notReceiveRewardLevels)
        if (const Ref<Tower_ITEM> row = Tower_Table::Find(level))
            ShowAt(RewardIcon, row->zone - 1, true);
}

} // namespace game::tower
