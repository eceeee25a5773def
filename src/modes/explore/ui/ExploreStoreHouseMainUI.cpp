/*
 * Builds the storehouse window from the storehousegroup and storehouse tables. CreateImp makes the
 * tabs, shifts their row to bring the newest open group forward and then shows that group. A tab
 * press runs from BaoZangItem::OnClickBtn through the data's OnClickEvent to OnGroupClick, which
 * moves the highlight and calls RefShowList. curChooseGroup links these steps, so the old tab has
 * to be cleared before RefShowList overwrites it. Tabs are reached by position, which relies on
 * the group ids running 1, 2, 3 in table order.
 */
#include "modes/explore/ui/ExploreStoreHouseMainUI.h"

#include "economy/backpack/api/IItemGrid.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "economy/reward/api/ICountableGrid.h"
#include "economy/reward/api/IRewardGrid.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "engine/canvas/layout/GridLayout.h"
#include "framework/log/MyLog.h"
#include "modes/explore/Tables.h"
#include "modes/explore/api/IExploreClientLogic.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"

namespace game::explore {
namespace {

constexpr int TitleText = 304309;
constexpr int TabText = 304302;
constexpr const char* TabPath = "UI/Explore/BaoZangItem";
constexpr const char* ItemPath = "UI/Explore/ExploreStoreHouseItem";

} // namespace

void ExploreStoreHouseMainUI::Describe(Class<ExploreStoreHouseMainUI>& c) {
    c.Base<View>();
    c.Field<&ExploreStoreHouseMainUI::TopMoneyRoot>();
    c.Field<&ExploreStoreHouseMainUI::row4items>();
    c.Field<&ExploreStoreHouseMainUI::row3items>();
    c.Field<&ExploreStoreHouseMainUI::row2items>();
    c.Field<&ExploreStoreHouseMainUI::row1items>();
    c.Field<&ExploreStoreHouseMainUI::groupRoot>();
    c.Field<&ExploreStoreHouseMainUI::difText>();
}

void ExploreStoreHouseMainUI::CreateImp() {
    const Ref<IExploreClientLogic> logic = GetPlayerLogic<IExploreClientLogic>();
    if (TopMoneyRoot)
        GetPlayerLogic<money::IMoneyLogic>()->CreateTopMoneyTitle(resources(), TopMoneyRoot, ClientText(TitleText),
                                                                  Bind(this, [this] { Close(); }));
    const int newest = logic->GetPublicData()->curGroup;
    if (groupRoot) {
        const Ref<storehousegroup_Table> groups = storehousegroup_Table::singleton();
        if (groups)
            for (const Ref<storehousegroup_ITEM>& row : groups->items()) {
                const Ref<Node> made = AddGameInstance(TabPath, groupRoot);
                const Ref<BaoZangItem> tab = made ? made->Get<BaoZangItem>() : nullptr;
                if (!tab) {
                    MyLog::LogError("UI/Explore/Baozang_ITEM  not have Baozang_ITEM");
                    // A tab without its widget ends the whole build, so neither the row shift nor
                    // the item list below follows.
                    return;
                }
                made->SetName(Format("tab{0}", row->ID));
                const auto data = New<BaoZangItemData>();
                data->groupId = row->ID;
                data->OnClickEvent = Bind<&ExploreStoreHouseMainUI::OnGroupClick>(this);
                tab->Init(data);
            }
        // With no group open yet the row stays where it is.
        if (newest >= 1) {
            // The row moves left by one cell plus one gap for each group before the newest. With
            // cells 100 wide, a gap of 10 and newest 3, x drops by 220; with newest 1 it does not
            // move. Without a GridLayout the step is 0.
            const Ref<GridLayout> grid = groupRoot->Get<GridLayout>();
            const float step = grid ? grid->cellSize().x + grid->spacing().x : 0;
            const Vector3 at = groupRoot->localPosition();
            groupRoot->SetLocalPosition({at.x - step * (newest - 1), at.y, at.z});
        }
    }
    if (newest >= 1)
        RefShowList(newest);
}

// Takes a zero-based child position, so callers pass the group id minus 1. A missing root or a
// position outside the children gives null, which callers have to check.
Ref<BaoZangItem> ExploreStoreHouseMainUI::Tab(int index) const {
    return groupRoot && groupRoot->children().HasIndex(index) ? groupRoot->children()[index]->Get<BaoZangItem>()
                                                              : nullptr;
}

// Sets the new choice but does not clear the old tab's highlight; OnGroupClick does that first.
void ExploreStoreHouseMainUI::RefShowList(int group) {
    curChooseGroup = group;
    if (const Ref<BaoZangItem> tab = Tab(group - 1))
        tab->SetChoose();
    for (const int quality : {4, 3, 2, 1})
        LoadItems(group, quality);
    if (const Ref<storehousegroup_ITEM> row = storehousegroup_Table::Find(group); row && difText)
        SetText(difText, ClientText(row->name));
}

void ExploreStoreHouseMainUI::LoadItems(int group, int quality) {
    // A quality other than 4, 3 or 2 lands in row1items.
    const Ref<Node> parent = quality == 4 ? row4items : quality == 3 ? row3items : quality == 2 ? row2items : row1items;
    const Ref<storehouse_Table> table = storehouse_Table::singleton();
    if (!parent || !table)
        return;
    // The rows are filled again on each change of group, so the former group's items have to go
    // first or they would pile up.
    DestroySubTrans(parent);
    int index = 0;
    for (const Ref<storehouse_ITEM>& row : table->GetItemsByGroup(group, quality)) {
        const Ref<Node> made = AddGameInstance(ItemPath, parent);
        const Ref<ExploreStoreHouseItem> item = made ? made->Get<ExploreStoreHouseItem>() : nullptr;
        if (!item) {
            MyLog::LogError("UI/Explore/ExploreStoreHouseItem  not have ExploreStoreHouseItem");
            // Ends this row alone, keeping the items already made; RefShowList still goes on to
            // the other qualities.
            return;
        }
        made->SetName(Format("item{0}", row->ID));
        // The position starts again at 0 in each quality row.
        item->Init(row->ID, index++);
    }
}

void ExploreStoreHouseMainUI::OnGroupClick(const Ref<BaoZangItemData>& data) {
    if (!data || data->groupId == curChooseGroup)
        return;
    // A refusal here leaves the highlight, the list and curChooseGroup as they were.
    if (!GetPlayerLogic<IExploreClientLogic>()->CanShowAndTips(data->groupId))
        return;
    // Has to run before RefShowList, which replaces curChooseGroup and with it the way to find the
    // old tab.
    if (const Ref<BaoZangItem> tab = Tab(curChooseGroup - 1))
        tab->ClearChoose();
    RefShowList(data->groupId);
}

void BaoZangItem::Describe(Class<BaoZangItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BaoZangItem::bgclose>();
    c.Field<&BaoZangItem::bgopen>();
    c.Field<&BaoZangItem::itemName>();
    c.Field<&BaoZangItem::onChoose>();
    c.Method<&BaoZangItem::OnClickBtn>();
}

// Picks the tab's look by comparing its group with curGroup. With newest 3, tabs 1 and 2 are open
// and grey, tab 3 is open in colour and tab 4 is closed.
void BaoZangItem::Init(const Ref<BaoZangItemData>& data) {
    itemdata = data;
    const int newest = GetPlayerLogic<IExploreClientLogic>()->GetPublicData()->curGroup;
    if (newest >= data->groupId) {
        SetActive(bgclose, false);
        SetActive(bgopen, true);
        if (data->groupId < newest && bgopen)
            UIEffectMgr::singleton()->ShowGray(bgopen, true);
    } else {
        SetActive(bgclose, true);
        SetActive(bgopen, false);
    }
    SetText(itemName, ClientText(TabText, data->groupId));
}

// The shine is created on the first choice and kept, so later changes just switch its node on or
// off. Clearing a tab that has no shine yet does nothing.
void BaoZangItem::ShowchooseEff(bool show, int) {
    if (show) {
        if (!chooseEff && onChoose)
            chooseEff = UIEffectMgr::singleton()->CreateEffect("Ui_Shine_Ty_07", onChoose);
        if (chooseEff)
            chooseEff->node()->SetActive(true);
    } else if (chooseEff) {
        chooseEff->node()->SetActive(false);
    }
}

// Passes the tab's own data along, which is how the window's handler learns the group id.
void BaoZangItem::OnClickBtn() {
    if (itemdata && itemdata->OnClickEvent)
        itemdata->OnClickEvent(itemdata);
}

void ExploreStoreHouseItem::Describe(Class<ExploreStoreHouseItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ExploreStoreHouseItem::ItemIcon>();
    c.Field<&ExploreStoreHouseItem::alreadyCollectBG>();
    c.Field<&ExploreStoreHouseItem::NotCollectBG>();
    c.Field<&ExploreStoreHouseItem::itemName>();
    c.Field<&ExploreStoreHouseItem::stateText>();
}

void ExploreStoreHouseItem::Init(int storehouseID, int at) {
    const Ref<storehouse_ITEM> row = storehouse_Table::Find(storehouseID);
    if (!row) {
        MyLog::LogError("storehouse_ITEM is null storehouseID:{0}", storehouseID);
        // An unknown id leaves the widget and its index untouched.
        return;
    }
    const bool found = GetPlayerLogic<IExploreClientLogic>()->GetItemCollectState(storehouseID);
    index = at;
    // A found item shows the look named for the other state, as the stored files expect.
    SetActive(alreadyCollectBG, !found);
    SetActive(NotCollectBG, found);
    reward::Grids grids;
    if (ItemIcon) {
        ClearChildren(ItemIcon);
        // Without an ItemIcon grids stays empty, and the loop below has nothing to strip.
        grids = GetPlayerLogic<reward::IRewardLogic>()->CreateRootRewardGrid(row->rewardID, ItemIcon);
    }
    // The name comes from the reward's template, not from the storehouse row; without a template
    // the label keeps its text.
    if (itemName)
        if (const Ref<reward::IRewardSTemplate> texts = reward::RewardPublicPlugin::GetRewardSTemplate(row->rewardID))
            SetText(itemName, texts->I_name());
    for (const Ref<ICountableGrid>& grid : grids) {
        if (!grid)
            continue;
        // Strips the frame so that the bare icon sits on the storehouse's own background. Item
        // grids and reward grids have different switches for this, hence the two casts; another
        // kind of grid loses just its rect board.
        grid->SetRectBoardVisible(false);
        if (const auto item = As<backpack::IItemGrid>(grid)) {
            item->SetBgShow(false);
            item->SetTongYongBgVisible(false);
        } else if (const auto box = As<reward::IRewardGrid>(grid)) {
            box->ShowBg(false);
            box->ShowBoard(false);
        }
    }
    SetActive(stateText, found);
}

} // namespace game::explore
