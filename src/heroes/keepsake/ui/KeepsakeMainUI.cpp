/*
 * Draws the keepsake collection as three levels: a window with pages, a row per keepsake and a
 * cell per part. The window filters and sorts one page into showList, the loop list hands the
 * entries to the rows, and a row builds its cells from the table's components. A collect request
 * goes from cell to row to the keepsake logic, whose events come back to refresh the row concerned
 * and the window's totals. A row has to settle its state before it builds cells, because they take
 * that state in Init.
 */
#include "heroes/keepsake/ui/KeepsakeMainUI.h"

#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "framework/time/TimeMgr.h"
#include "heroes/keepsake/KeepSakeLogic.h"
#include "shell/player/Player.h"
#include "social/city_walk/api/ICityWalkPublicLogic.h"
#include "social/city_walk/api/Windows.h"
#include "tables/SystemSwitchMgr.h"
#include "ui/ColorUtils.h"
#include "ui/core/NameLabel.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/widgets/buttons/AToggle.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/widgets/numbers/BattleChangeUI.h"
#include "ui/widgets/tabs/TabList.h"
#include "ui/windows/UIMgr.h"

#include <cmath>

namespace game::keepsake {
namespace {

using backpack::ItemType;
using hero::ProType;

constexpr int TitleText = 3519;
constexpr int HelpMessage = 2400;
constexpr int NotCollectableTip = 2401;
// Both texts take a count and a total: with 2 of 4 parts collected, this one gets 2 and 4 and the
// next one 3 and 4.
constexpr int ProgressText = 3539;
constexpr int NextProgressText = 3546;
constexpr int BagSwitch = 16;
// Finding a part's item in the city walk.
constexpr int CitySleepsTip = 1418;
constexpr int NoHeroBringsItTip = 1415;
constexpr int LookInTheCityBox = 1416;

// Gives the text number for a keepsake's type, or 0 for an unknown type, which SetData logs. The
// same five types are handled in ShowDynamicMsg, so a new type has to be added in both places.
int TypeText(int type) {
    switch (type) {
    case 0:
        return 3545;
    case 33:
        return 3508;
    case 34:
        return 3507;
    case 40:
        return 3509;
    case 41:
        return 3510;
    default:
        return 0;
    }
}

int PlayerLevel() {
    return Player::Me()->baseInfo()->level;
}

int64_t BattleValue() {
    return Player::Me()->baseInfo()->battleValue;
}

/// "+" and the percent in the general form of 15 significant digits, so that a part of 0.29 shows as 29 and not as
/// the 28.999999999999996 that the product holds.
std::string Percent(double fraction) {
    return "+" + Format("{0:G}", fraction * 100) + "%";
}

// Returns 0 when the keepsake can be collected now, 1 when it can't and 2 when it is complete.
// Completeness is tested first, so a complete keepsake gives 2 even if its id is still in
// CanCollectKeepsakeList. The values also serve as the sort rank in ItemPaiXu.
int GetCollectState(int keepsakeID) {
    const Ref<IKeepsakeClientLogic> logic = GetPlayerLogic<IKeepsakeClientLogic>();
    if (logic->IsAlreadyCollect(keepsakeID))
        return 2;
    return logic->CanCollectKeepsakeList.Contains(keepsakeID) ? 0 : 1;
}

} // namespace

// A part.

void KeepsakeItemUI::Describe(Class<KeepsakeItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&KeepsakeItemUI::ItemIcon>();
    c.Field<&KeepsakeItemUI::ownCountTxt>();
    c.Field<&KeepsakeItemUI::maxCountTxt>();
    c.Field<&KeepsakeItemUI::txtXieGang>();
    c.Field<&KeepsakeItemUI::GridRoot>();
    c.Field<&KeepsakeItemUI::alreadyCollectBG>();
    c.Field<&KeepsakeItemUI::NotCollectBG>();
    c.Field<&KeepsakeItemUI::name>();
    c.Field<&KeepsakeItemUI::EffectLight>();
    c.Field<&KeepsakeItemUI::CanCollectObj>();
    c.Method<&KeepsakeItemUI::Collect>();
    c.Method<&KeepsakeItemUI::JumpToCitywalk>();
}

void KeepsakeItemUI::OnCreate() {
    UIItemWidget::OnCreate();
    SetActive(EffectLight, false);
    // The event reports changes of other items too; OnItemCountChange picks out those of this
    // cell's item.
    GetPlayerLogic<backpack::IBackPackLogic>()->changeItemCountEvent.Add<&KeepsakeItemUI::OnItemCountChange>(this);
}

int KeepsakeItemUI::CollectedCount() const {
    return GetPlayerLogic<IKeepsakeClientLogic>()->GetCollectCountByKeepsakeID(KeepsakeID);
}

// Fills the cell for one part. `state` is the row's value from GetCollectState, and the row has to
// call this before SetCollectPointsState, which relies on the index and isInCollect set here.
void KeepsakeItemUI::Init(int keepsakeID, const KeepsakeComponent& component, int state, int partIndex,
                          const Ref<KeepsakeCollectItemUI>& row) {
    if (!name)
        name = NameLabel(node());
    KeepsakeID = keepsakeID;
    index = partIndex;
    // The cell reaches its row through a reference that Collect has to lock. The row itself keeps
    // its cells in `items`, so a strong reference back would form a cycle.
    collectUI = row;
    // True only when the whole keepsake is complete; whether this single part is collected is
    // `collected` below.
    isCollect = state == 2;
    SetActive(CanCollectObj, false);
    isInCollect = false;
    const Ref<backpack::IBackPackPublicLogic> held = GetPlayerLogic<backpack::IBackPackPublicLogic>();
    const Ref<KeepsakeData>* data = GetPlayerLogic<IKeepsakeClientLogic>()->data->CollectKeepsakesDic.Find(keepsakeID);
    const bool collected = data && *data && (*data)->CollectStateDic.Get(partIndex);
    // Parts are collected in order, so only the one whose index equals the collected count can
    // offer the button. With 2 parts collected that is index 2, the third, and the bag must also
    // hold what it asks for.
    if (state == 0 && partIndex == CollectedCount() && !collected &&
        KeepsakePublicTool::IsKeepsakeCanCollected(held.get(), keepsakeID, partIndex)) {
        SetActive(CanCollectObj, true);
        isInCollect = true;
    }
    SetActive(alreadyCollectBG, collected);
    SetActive(NotCollectBG, !collected);
    const Ref<backpack::BackPackPublicPlugin> bag = backpack::BackPackPublicPlugin::singleton();
    if (const Ref<backpack::IITemTemplate> temp = bag->GetItemTemplate(ItemType::Item_Normal, component.itemID))
        UIResourceMgr::singleton()->LoadKeepSakeIconImg(ItemIcon, temp->I_iconimg());
    // The grid and the counts below need this item. Without it the cell keeps the icon and
    // backgrounds set so far, and RefreshItemCount and JumpToCitywalkAsync return at once.
    item = held->GeBackPackItem(component.itemID, 0, ItemType::Item_Normal);
    if (!item) {
        MyLog::LogError("item is null,id:{0},keepsakeID:{1}", component.itemID, keepsakeID);
        return;
    }
    ClearChildren(GridRoot);
    if (GridRoot)
        GetPlayerLogic<backpack::IBackPackLogic>()->CreatGrid(item, GridRoot);
    if (const Ref<backpack::IITemSTemplate> text = bag->GetItemSTemplate(ItemType::Item_Normal, component.itemID))
        SetText(name, text->I_name());
    maxCount = component.count;
    SetText(maxCountTxt, Format("{0}", maxCount));
    // Reads item, maxCount and isCollect, so it has to come after all three are set.
    RefreshItemCount();
    const bool complete = isCollect;
    SetActive(ownCountTxt, !complete);
    SetActive(maxCountTxt, !complete);
    SetActive(txtXieGang, !complete);
}

// Colours the owned count and greys the icon. With 5 asked for, 3 owned shows red with a grey
// icon, and 5 shows green in full colour; a complete keepsake counts as enough whatever the bag
// holds.
void KeepsakeItemUI::RefreshItemCount() {
    if (!item)
        return;
    const int owned =
        GetPlayerLogic<backpack::IBackPackPublicLogic>()->GetItemCount(item->I_templateID(), ItemType::Item_Normal);
    const bool enough = isCollect || owned >= maxCount;
    SetText(ownCountTxt, ColorUtils::GetColorContent(std::to_string(owned), enough ? "#66ff66" : "#ff6666"));
    if (ItemIcon)
        UIEffectMgr::singleton()->ShowGray(ItemIcon, !enough);
}

void KeepsakeItemUI::OnItemCountChange(const Ref<backpack::IItem>& changed) {
    if (changed && item && changed->I_templateID() == item->I_templateID())
        RefreshItemCount();
}

// Switches the button between the two ways of collecting. With points, the next part in order
// offers it whether or not the items are held; without, the button returns to what Init found. In
// a complete keepsake the collected count is past the last index, so no cell matches.
void KeepsakeItemUI::SetCollectPointsState(bool state) {
    CollectPointsState = state;
    if (!state)
        SetActive(CanCollectObj, isInCollect);
    else if (index == CollectedCount())
        SetActive(CanCollectObj, true);
}

void KeepsakeItemUI::Collect() {
    const Ref<KeepsakeCollectItemUI> row = collectUI.Lock();
    if (!row)
        return;
    // A collect point carries no index, since the logic takes the next part itself. Paying with
    // items names the part.
    if (CollectPointsState)
        row->CollectKeepsake_UseCollecPoint();
    else
        row->Collect(index);
}

void KeepsakeItemUI::CollectOver() {
    SetActive(alreadyCollectBG, true);
    SetActive(NotCollectBG, false);
    // The light goes off first, so that switching it on is a change even when it was already on.
    SetActive(EffectLight, false);
    SetActive(EffectLight, true);
    SetActive(ownCountTxt, false);
    SetActive(maxCountTxt, false);
    SetActive(txtXieGang, false);
}

void KeepsakeItemUI::JumpToCitywalk() {
    JumpToCitywalkAsync();
}

// Leads to the city walk with this part's item as the target. It stops with a tip while the walk
// sleeps or when neither hero check finds a match; if only the wider check does, the player has to
// confirm first.
Task<> KeepsakeItemUI::JumpToCitywalkAsync() {
    if (!item)
        co_return;
    const auto cityWalk = GetPlayerLogic<city_walk::ICityWalkPublicLogic>();
    // Copied before the wait for the confirmation, so the id stays the one the player asked for
    // even if the cell is filled anew meanwhile.
    const int itemID = item->I_templateID();
    if (cityWalk->IsSleep()) {
        ShowTip(CitySleepsTip);
        co_return;
    }
    if (!cityWalk->IsHaveRelatedHero(itemID)) {
        if (!cityWalk->IsHaveRelatedHeroInAll(itemID)) {
            ShowTip(NoHeroBringsItTip);
            co_return;
        }
        if (!co_await Confirm(LookInTheCityBox))
            co_return;
    }
    const Ref<UIMgr> windows = UIMgr::singleton();
    // Closed before it is opened again, so that the window starts with the new data.
    windows->Close(city_walk::CityWalkMainName);
    const auto data = New<city_walk::CityWalkMainUIData>();
    data->ItemID = itemID;
    windows->OpenAsync(city_walk::CityWalkMainName, data);
}

// A row.

void KeepsakeCollectItemUI::Describe(Class<KeepsakeCollectItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&KeepsakeCollectItemUI::additionType>();
    c.Field<&KeepsakeCollectItemUI::additionNum>();
    c.Field<&KeepsakeCollectItemUI::collectProcessTxt>();
    c.Field<&KeepsakeCollectItemUI::additionType_next>();
    c.Field<&KeepsakeCollectItemUI::additionNum_next>();
    c.Field<&KeepsakeCollectItemUI::collectProcessTxt_next>();
    c.Field<&KeepsakeCollectItemUI::alreadyCollectSign>();
    c.Field<&KeepsakeCollectItemUI::ItemGridRoot_3>();
    c.Field<&KeepsakeCollectItemUI::ItemGridRoot_4>();
    c.Field<&KeepsakeCollectItemUI::name>();
    c.Field<&KeepsakeCollectItemUI::UnLockLevelObj>();
    c.Field<&KeepsakeCollectItemUI::needLevelTxt>();
    c.Field<&KeepsakeCollectItemUI::IsOnCityWalkHeroSign>();
    c.Field<&KeepsakeCollectItemUI::HeadRoot>();
}

void KeepsakeCollectItemUI::OnCreate() {
    UIItemWidget::OnCreate();
    const Ref<IKeepsakeClientLogic> logic = GetPlayerLogic<IKeepsakeClientLogic>();
    // Both events carry a keepsake id and reach each row, so the handlers compare it with
    // KeepsakeID first.
    logic->OnCollectKeepsake.Add<&KeepsakeCollectItemUI::OnCollect>(this);
    logic->OnCollectStateChange.Add<&KeepsakeCollectItemUI::KeepsakeStateChange>(this);
}

// Fills the row from a list entry. It can run more than once on the same row, which is why the
// head card is cleared before a new one is made and the name label is looked up only if it is not
// set.
void KeepsakeCollectItemUI::SetData(const Value& value, int index) {
    if (!name)
        name = NameLabel(node());
    data = value.GetOr<Ref<KeepsakeItemUIData>>();
    if (!data)
        return;
    KeepsakeID = data->keepsakeID;
    keepsakeItem = Keepsake_Table::Find(KeepsakeID);
    if (!keepsakeItem) {
        MyLog::LogError("keepsakeItem is null,id:{0}", KeepsakeID);
        return;
    }
    if (const Ref<Keepsake_s_ITEM> text = Keepsake_s_Table::Find(KeepsakeID))
        SetText(name, text->name);
    SetActive(IsOnCityWalkHeroSign,
              GetPlayerLogic<city_walk::ICityWalkPublicLogic>()->IsHeroInWalk(keepsakeItem->hero_id));
    ClearChildren(HeadRoot);
    if (const Ref<hero::IHero> temp = GetPlayerLogic<hero::IHeroLogic>()->GetTempHero(keepsakeItem->hero_id);
        temp && HeadRoot)
        temp->CreateHeadCard(HeadRoot, resources(), false);
    // Has to be set before RefreshAddtionMsg, which compares the collected count with it.
    componentCount = keepsakeItem->components.Count();
    if (additionType) {
        if (const int text = TypeText(keepsakeItem->attr_tpye)) {
            SetText(additionType, ClientText(text));
            SetText(additionType_next, ClientText(text));
        } else {
            MyLog::LogError("not have the keepsake addition type:{0}", keepsakeItem->attr_tpye);
        }
    }
    RefreshAddtionMsg();
    // Has to precede ShowItemGrids, which passes keepsakeState on to each cell.
    SetCollectState();
    ShowItemGrids(KeepsakeID, &keepsakeItem->components);
    const bool locked = PlayerLevel() < keepsakeItem->need_playerlv;
    SetActive(UnLockLevelObj, locked);
    if (locked)
        SetText(needLevelTxt, keepsakeItem->need_playerlv);
}

// Shows the current bonus and, until the keepsake is complete, the bonus after one more part.
void KeepsakeCollectItemUI::RefreshAddtionMsg() {
    const Ref<IKeepsakeClientLogic> logic = GetPlayerLogic<IKeepsakeClientLogic>();
    if (!keepsakeItem)
        return;
    const int n = logic->GetCollectCount(keepsakeItem->hero_id);
    SetText(additionNum, Percent(logic->GetKeepsakeAddition(KeepsakeID)));
    SetText(collectProcessTxt, ClientText(ProgressText, n, componentCount));
    const bool complete = n >= componentCount;
    SetActive(additionNum_next, !complete);
    SetActive(additionType_next, !complete);
    SetActive(collectProcessTxt_next, !complete);
    if (complete)
        return;
    // The sums are indexed from 0, so index n already includes the next part. With 2 parts
    // collected and values of 0.01, 0.02 and 0.03, index 2 gives 0.06 and the label reads +6%.
    if (const double next = keepsakeItem->GetSumAttrValue(n); next != 0)
        SetText(additionNum_next, Percent(next));
    SetText(collectProcessTxt_next, ClientText(NextProgressText, n + 1, componentCount));
}

void KeepsakeCollectItemUI::SetCollectState() {
    keepsakeState = GetCollectState(KeepsakeID);
    SetActive(alreadyCollectSign, keepsakeState == 2);
}

// Rebuilds the cells from scratch. Three parts go under the first root and any other number under
// the second; both are emptied beforehand.
void KeepsakeCollectItemUI::ShowItemGrids(int keepsakeID, const List<KeepsakeComponent>* components) {
    items.Clear();
    if (!components) {
        MyLog::LogError("components is null,id:{0}", keepsakeID);
        return;
    }
    DestroySubTrans(ItemGridRoot_3, true);
    DestroySubTrans(ItemGridRoot_4, true);
    const Ref<Node> parent = components->Count() == 3 ? ItemGridRoot_3 : ItemGridRoot_4;
    for (int i = 0; i < components->Count(); ++i) {
        const Ref<Node> made = parent ? AddGameInstance(KeepsakeItemUI::Path, parent) : nullptr;
        if (!made) {
            MyLog::LogError("UI/CityWalk/XinWuCollectItem is null");
            // Stops instead of skipping, so that items[i] is always the cell of part i; OnCollect
            // looks cells up by part index.
            break;
        }
        const Ref<KeepsakeItemUI> cell = made->Get<KeepsakeItemUI>();
        if (!cell) {
            MyLog::LogError("UI/CityWalk/XinWuCollectItem  not have KeepsakeItemUI");
            break;
        }
        // Init comes before SetCollectPointsState because the latter decides from the index and
        // isInCollect that Init stores.
        cell->Init(keepsakeID, (*components)[i], keepsakeState, i, Ref<KeepsakeCollectItemUI>(this));
        items.Add(cell);
        cell->SetCollectPointsState(data && data->IsCollectPointState);
    }
}

void KeepsakeCollectItemUI::Collect(int index) {
    // Remembered before the request, so that OnCollect can show the change from the old battle
    // value to the new one.
    preBv = BattleValue();
    if (keepsakeState == 1) {
        ShowTip(NotCollectableTip);
        return;
    }
    GetPlayerLogic<IKeepsakeClientLogic>()->CollectKeepsake(KeepsakeID, index);
}

// Skips the state check that Collect makes, because a collect point stands in for the items. The
// task is not awaited; the row is refreshed when OnCollectKeepsake fires.
void KeepsakeCollectItemUI::CollectKeepsake_UseCollecPoint() {
    preBv = BattleValue();
    GetPlayerLogic<IKeepsakeClientLogic>()->CollectKeepsake_UseCollecPoint(KeepsakeID);
}

void KeepsakeCollectItemUI::OnCollect(int keepsakeID, int index) {
    if (keepsakeID != KeepsakeID)
        return;
    // The state comes first, since the rebuilt cells receive it. CollectOver has to follow
    // ShowItemGrids, which replaces the cells; played on an old cell, the effect would vanish with
    // it.
    SetCollectState();
    RefreshAddtionMsg();
    if (!keepsakeItem) {
        MyLog::LogError("keepsakeItem is null,id:{0}", keepsakeID);
        return;
    }
    ShowItemGrids(KeepsakeID, &keepsakeItem->components);
    if (items.HasIndex(index))
        items[index]->CollectOver();
    const int64_t before = preBv;
    // The callback captures only the old value and not the row, so it does not depend on the row
    // still existing. The new value is read when the timer fires, so a change that arrives in
    // between is included.
    TimeMgr::singleton()->AddOnceEvent(1, [before] {
        if (const Ref<BattleChangeMgr> changes = BattleChangeMgr::singleton())
            changes->CreateBattleChangeUI(before, BattleValue());
    });
}

// Handles a change in whether the keepsake can be collected. The cells are rebuilt because the
// button on the next part depends on that state.
void KeepsakeCollectItemUI::KeepsakeStateChange(int keepsakeID) {
    if (keepsakeID != KeepsakeID)
        return;
    SetCollectState();
    if (!keepsakeItem) {
        MyLog::LogError("keepsakeItem is null,id:{0}", keepsakeID);
        return;
    }
    ShowItemGrids(KeepsakeID, &keepsakeItem->components);
}

// The window.

void KeepsakeMainUI::Describe(Class<KeepsakeMainUI>& c) {
    c.Base<View>();
    c.Field<&KeepsakeMainUI::topMoneyRoot>();
    c.Field<&KeepsakeMainUI::attackAddTxt>();
    c.Field<&KeepsakeMainUI::hpAddTxt>();
    c.Field<&KeepsakeMainUI::attack_surposeTxt>();
    c.Field<&KeepsakeMainUI::hp_surposeTxt>();
    c.Field<&KeepsakeMainUI::alreadyCollectKeepsTxt>();
    c.Field<&KeepsakeMainUI::KeepsSumTxt>();
    c.Field<&KeepsakeMainUI::keepsakeCollectItemRoot>();
    c.Field<&KeepsakeMainUI::tabList>();
    c.Field<&KeepsakeMainUI::loopList>();
    c.Field<&KeepsakeMainUI::uINodeChildsTween>();
    c.Field<&KeepsakeMainUI::noItemTipObj>();
    c.Field<&KeepsakeMainUI::SelectState>();
    c.Field<&KeepsakeMainUI::CollectPointsObj>();
    c.Field<&KeepsakeMainUI::CollectPointsTxt>();
    c.Field<&KeepsakeMainUI::InColllectStaeObj>();
    c.Field<&KeepsakeMainUI::OutCollectStateObj>();
    c.Method<&KeepsakeMainUI::OnKeepsakeItemsToggleChanged>();
    c.Method<&KeepsakeMainUI::SetSelect>();
    c.Method<&KeepsakeMainUI::SwitchToCollectPointsState>();
    c.Method<&KeepsakeMainUI::OpenDuiHuanWindow>();
    c.Method<&KeepsakeMainUI::EnterCityWalk>();
    c.Method<&KeepsakeMainUI::EnterBackPack>();
}

void KeepsakeMainUI::OnCreate() {
    View::OnCreate();
    const Ref<IKeepsakeClientLogic> logic = GetPlayerLogic<IKeepsakeClientLogic>();
    logic->OnCollectKeepsake.Add<&KeepsakeMainUI::CollectKeepsake>(this);
    // Restores the filter that the logic keeps beyond the window's life.
    if (SelectState)
        SelectState->SetOn(logic->IsShowSelect);
}

void KeepsakeMainUI::OnStart() {
    View::OnStart();
    SetActive(InColllectStaeObj, IsInCollectPointsState);
    SetActive(OutCollectStateObj, !IsInCollectPointsState);
    ShowDynamicMsg();
    const Ref<Keepsake_Table> table = Keepsake_Table::singleton();
    const int pages = table ? table->MaxPage : 0;
    // Pages count from 1 and buttons from 0, so a MaxPage of 3 shows buttons 0 to 2. Without a
    // table the count is 0 and all buttons are hidden.
    if (tabList)
        tabList->InitTabList(0, [pages](const TabList::Buttons& buttons) {
            for (int i = 0; i < buttons.Count(); ++i)
                SetActive(buttons[i], i < pages);
        });
    if (topMoneyRoot)
        if (const auto title = GetPlayerLogic<money::IMoneyLogic>()->CreateTopMoneyTitle(
                resources(), topMoneyRoot, ClientText(TitleText), [this] { Close(); }))
            title->RegisterRegularHelpBtn(HelpMessage);
    if (keepsakeCollectItemRoot)
        itemRootPos = keepsakeCollectItemRoot->anchoredPosition();
    // Opens on the first page, which also fills the list for the first time.
    OnKeepsakeItemsToggleChanged(1);
}

// Refreshes the collect points, the four bonus totals and the collected count. A keepsake of type
// 0 adds to all four totals and the other types to one each: a type 0 sum of 0.02 and a type 33
// sum of 0.015 give 3.5 for attack and 2 for the other three.
void KeepsakeMainUI::ShowDynamicMsg() {
    const Ref<IKeepsakeClientLogic> logic = GetPlayerLogic<IKeepsakeClientLogic>();
    SetActive(CollectPointsObj, logic->data->CollectPoints > 0);
    SetText(CollectPointsTxt, logic->data->CollectPoints);
    double attack = 0, life = 0, attackAssist = 0, lifeAssist = 0;
    for (const auto& [id, state] : logic->data->CollectKeepsakesDic) {
        const Ref<Keepsake_ITEM> row = Keepsake_Table::Find(id);
        if (!row) {
            MyLog::LogError("keepsakeItem is null,id:{0}", id);
            continue;
        }
        // Taken as a percentage here, so the totals below need no further scaling.
        const double v = logic->GetKeepsakeAddition(id) * 100;
        switch (row->attr_tpye) {
        case 0:
            attack += v, life += v, attackAssist += v, lifeAssist += v;
            break;
        case 33:
            attack += v;
            break;
        case 34:
            life += v;
            break;
        case 40:
            attackAssist += v;
            break;
        case 41:
            lifeAssist += v;
            break;
        default:
            MyLog::LogError("not have the keepsake addition type:{0}", row->attr_tpye);
        }
    }
    const auto show = [](const Ref<Label>& label, double sum) {
        // Cuts to two decimals instead of rounding: 3.456 becomes 345.6, then 345, and shows as
        // +3.45%.
        SetText(label, "+" + Format("{0:G}", std::trunc(sum * 100) / 100) + "%");
    };
    show(attackAddTxt, attack);
    show(hpAddTxt, life);
    show(attack_surposeTxt, attackAssist);
    show(hp_surposeTxt, lifeAssist);
    SetText(alreadyCollectKeepsTxt, Format("{0}", logic->CollectedCount()));
    const Ref<Keepsake_Table> table = Keepsake_Table::singleton();
    SetText(KeepsSumTxt, Format("/{0}", table ? table->SumComponetCount : 0));
}

// Makes `page` the current page and rebuilds showList from the table. The page is stored first so
// that SetSelect can run the same page again after the filter changes.
void KeepsakeMainUI::OnKeepsakeItemsToggleChanged(int page) {
    if (!keepsakeCollectItemRoot) {
        MyLog::LogError("keepsakeCollectItemRoot is null");
        return;
    }
    nowPage = page;
    // The list's own reset below puts the content back at its start.
    showList.Clear();
    const Ref<IKeepsakeClientLogic> logic = GetPlayerLogic<IKeepsakeClientLogic>();
    const Ref<backpack::IBackPackPublicLogic> held = GetPlayerLogic<backpack::IBackPackPublicLogic>();
    const Ref<Keepsake_Table> table = Keepsake_Table::singleton();
    if (!table)
        return;
    const int level = PlayerLevel();
    for (const Ref<Keepsake_ITEM>& row : table->items()) {
        if (row->page != page)
            continue;
        const int state = GetCollectState(row->id);
        // The filter keeps incomplete keepsakes with at least one part's item in the bag. One
        // piece is enough: a part that asks for 5 passes with 1 held.
        if (logic->IsShowSelect) {
            const bool anyHeld = row->components.Exists([&](const KeepsakeComponent& part) {
                return held->GetItemCount(part.itemID, ItemType::Item_Normal) >= 1;
            });
            if (state == 2 || !anyHeld)
                continue;
        }
        const Ref<KeepsakeItemUIData> entry = New<KeepsakeItemUIData>();
        entry->keepsakeID = row->id;
        entry->keepsakeState = state;
        entry->page = row->page;
        entry->sort = row->sort;
        // Only marks the entry for sorting; the row compares the levels again for its own lock.
        entry->IsLevelLimit = level < row->need_playerlv;
        entry->IsCollectPointState = IsInCollectPointsState;
        showList.Add(entry);
    }
    SetActive(noItemTipObj, showList.IsEmpty());
    ItemPaiXu();
}

// Orders by state, so collectable keepsakes lead and complete ones close the list. Within a state,
// those above the player's level come first, then the table's sort value decides. The id breaks
// the remaining ties, which keeps the order the same from one call to the next.
void KeepsakeMainUI::ItemPaiXu() {
    showList.Sort([](const Ref<KeepsakeItemUIData>& a, const Ref<KeepsakeItemUIData>& b) {
        if (a->keepsakeState != b->keepsakeState)
            return a->keepsakeState < b->keepsakeState;
        if (a->IsLevelLimit != b->IsLevelLimit)
            return a->IsLevelLimit;
        if (a->sort != b->sort)
            return a->sort < b->sort;
        return a->keepsakeID < b->keepsakeID;
    });
    if (loopList) {
        loopList->SetData(showList, true);
        if (uINodeChildsTween)
            uINodeChildsTween->RunTween();
    }
}

void KeepsakeMainUI::SetSelect() {
    // A page of -1 means that none has been chosen, so there is no list to rebuild and the stored
    // filter is left alone.
    if (nowPage == -1 || !SelectState)
        return;
    GetPlayerLogic<IKeepsakeClientLogic>()->IsShowSelect = SelectState->isOn();
    OnKeepsakeItemsToggleChanged(nowPage);
}

// Switches between collecting with points and with items. The entries are changed in place and
// handed over again, so the rows rebuild their cells in the new mode while filter and order stay
// as they were.
void KeepsakeMainUI::SwitchToCollectPointsState(bool IsInState) {
    IsInCollectPointsState = IsInState;
    SetActive(InColllectStaeObj, IsInState);
    SetActive(OutCollectStateObj, !IsInState);
    for (const Ref<KeepsakeItemUIData>& entry : showList)
        entry->IsCollectPointState = IsInState;
    if (loopList)
        loopList->SetData(showList, false);
}

// Runs when a part has been collected. With no points left the window drops out of the points mode
// by itself. The list is not filtered or sorted again here, so a finished keepsake keeps its place
// until the page or the filter is next applied.
void KeepsakeMainUI::CollectKeepsake(int keepsakeID, int index) {
    if (GetPlayerLogic<IKeepsakeClientLogic>()->data->CollectPoints < 1 && IsInCollectPointsState)
        SwitchToCollectPointsState(false);
    ShowDynamicMsg();
}

void KeepsakeMainUI::OpenDuiHuanWindow() {
    UIMgr::singleton()->OpenAsync(XinWuDuiHuanUIName);
}

void KeepsakeMainUI::EnterCityWalk() {
    Close();
    UIMgr::singleton()->OpenAsync(city_walk::CityWalkMainName);
}

void KeepsakeMainUI::EnterBackPack() {
    if (const Ref<SystemSwitchMgr> switches = SystemSwitchMgr::singleton())
        switches->SwitchToSystem(BagSwitch);
}

} // namespace game::keepsake
