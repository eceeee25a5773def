/*
 * Draws one map of the rift at a time and turns taps into requests to the client logic. Init
 * subscribes to that logic's events; RefreshUI then swaps the layout and has AddItem seek a free
 * slot for each room, but only when the map differs from the one drawn last, which preMap
 * remembers. The arrows and Reopen build no rooms themselves: they call Enter on the logic and
 * leave the building to RefreshUI, which listens to EnterGroupSuccEvent. A tapped room is entered
 * by its own widget, which closes the map on success.
 */
#include "modes/rift/ui/ShiKongLieXiUI.h"

#include "economy/money/api/ITopMoneyTitle.h"
#include "framework/time/TimeMgr.h"
#include "modes/main_line/api/Windows.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/Tables.h"
#include "modes/rift/api/IShiKongLieXiClientLogic.h"
#include "modes/rift/api/RiftRules.h"
#include "modes/rift/api/Windows.h"
#include "shell/player/Player.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::rift {
namespace {

constexpr int TitleText = 115;
constexpr int HelpMsg = 416;
// Prefix of both the layouts and the room pieces, so map 2 loads "UI/ShiKongLieXi/pos_map_2".
constexpr const char* Folder = "UI/ShiKongLieXi/";

} // namespace

void ShiKongLieXiUI::Describe(Class<ShiKongLieXiUI>& c) {
    c.Base<View>();
    c.Field<&ShiKongLieXiUI::topMoneyUIRoot>();
    c.Field<&ShiKongLieXiUI::contentObj>();
    c.Field<&ShiKongLieXiUI::LevelText>();
    c.Field<&ShiKongLieXiUI::MapNameText>();
    c.Field<&ShiKongLieXiUI::CanUseTimeText>();
    c.Field<&ShiKongLieXiUI::UnOpenTip>();
    c.Field<&ShiKongLieXiUI::leftBtn>();
    c.Field<&ShiKongLieXiUI::rightBtn>();
    c.Method<&ShiKongLieXiUI::ToLeft>();
    c.Method<&ShiKongLieXiUI::ToRight>();
}

void ShiKongLieXiUI::Init() {
    title = money::AddTitleBar(*this, ClientText(TitleText), Bind<&ShiKongLieXiUI::ReturnShiKongLieXi>(this));
    if (title)
        title->RegisterRegularHelpBtn(HelpMsg);
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    logic->EnterGroupSuccEvent.Add<&ShiKongLieXiUI::RefreshUI>(this);
    logic->RefreshUseTimeEvent.Add<&ShiKongLieXiUI::RefreshUseTime>(this);
    logic->ActivityStateChangedEvent.Add<&ShiKongLieXiUI::ActivityStateChanged>(this);
}

void ShiKongLieXiUI::ReturnShiKongLieXi() {
    const Ref<UIMgr> ui = UIMgr::singleton();
    ui->OpenAsync(main_line::MainLineName);
    ui->Close(ShiKongLieXiName);
}

void ShiKongLieXiUI::RefreshUI(const Ref<AllRoomData>& allRoomData) {
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    // Set before the early returns below, so the notice follows the activity even when the map is
    // unchanged.
    ShowUnOpenTip(logic->ActivityIsOpen());
    const Ref<Map_ITEM> row = Map_Table::Find(logic->CurMapID());
    if (!row)
        return;
    curMap = logic->CurMapID();
    // preMap starts at -1, so the first refresh with a known map gets through. A later one for the
    // map already drawn stops here, unless preMap is altered first, as Reopen does.
    if (curMap == preMap)
        return;
    // AddItem takes a slot with a child for occupied, so the old pieces have to go before the new
    // ones are placed.
    for (const Ref<Node>& item : ItemObjList)
        DeleteInstance(item);
    ItemObjList.Clear();
    const std::string name = Format("pos_map_{0}", curMap);
    posTrs = nullptr;
    if (contentObj) {
        // Layouts stay under contentObj once loaded and are only switched on and off: on a return
        // to map 2 the child "pos_map_2" is found here and not loaded again. That is why a new
        // layout is given this exact name below.
        for (const Ref<Node>& child : contentObj->children()) {
            child->SetActive(child->name() == name);
            if (child->name() == name)
                posTrs = child;
        }
        if (!posTrs) {
            posTrs = AddGameInstance(Folder + name, contentObj);
            if (posTrs) {
                posTrs->SetName(name);
                posTrs->SetLocalPosition({});
            }
        }
    }
    if (allRoomData) {
        // Slots are filled in call order, so where both lists use the same slot group the low
        // rooms take the front slots.
        for (const Ref<RoomSimpleData>& room : allRoomData->lowRooms)
            AddItem(room);
        if (allRoomData->group)
            for (const Ref<RoomSimpleData>& room : allRoomData->group->rooms)
                AddItem(room);
    }
    preMap = curMap;
    if (const Ref<system_open::ISystemOpenClinetLogic> systems = logic->systemOpenClinetLogic.Lock())
        if (const Ref<system_open::IMenu_Data> menu = systems->GetMenuData(row->menuCondition))
            SetText(LevelText, menu->unlockLevel());
    RefreshUseTime(0);
    if (const Ref<Map_S_Item> names = Map_S_Table::Find(logic->CurMapID()))
        SetText(MapNameText, names->mapName);
    // Map ids are taken to run from 1 to MapCount(): with four maps, map 1 shows only the right
    // arrow and map 4 only the left.
    SetActive(leftBtn, logic->CurMapID() > 1);
    SetActive(rightBtn, logic->CurMapID() < MapCount());
}

// The room's kind names both the slot group in the layout and the piece to load. The piece goes
// into the first slot without a child: with slots 0 and 1 taken it lands in slot 2, and that index
// is passed on as its sign. A room whose kind or group is unknown, or whose group is full, is left
// out without a message.
void ShiKongLieXiUI::AddItem(const Ref<RoomSimpleData>& data) {
    const Ref<fracture_ITEM> kind = data ? fracture_Table::Find(data->res_id) : nullptr;
    if (!kind || !posTrs)
        return;
    const Ref<Node> group = posTrs->Find(kind->pos_name);
    if (!group)
        return;
    const List<Ref<Node>> slots = group->children();
    for (int i = 0; i < slots.Count(); ++i) {
        if (slots[i]->childCount() > 0)
            continue;
        const Ref<Node> made = AddGameInstance(Folder + kind->pos_contour, slots[i]);
        if (!made)
            return;
        made->SetLocalPosition({});
        made->SetName(Format("room{0}", ItemObjList.Count()));
        if (const Ref<ShiKongLieXiItemUI> item = made->Get<ShiKongLieXiItemUI>())
            item->Init(data, i);
        ItemObjList.Add(made);
        return;
    }
}

// The argument says whether the rift is open, so true hides the notice and false shows it.
void ShiKongLieXiUI::ShowUnOpenTip(bool show) {
    SetActive(UnOpenTip, !show);
}

// The event's argument is ignored and the time left is read from the logic, which is why RefreshUI
// can pass 0.
void ShiKongLieXiUI::RefreshUseTime(int) {
    SetText(CanUseTimeText, GetPlayerLogic<IShiKongLieXiClientLogic>()->GetLeftTime());
}

void ShiKongLieXiUI::ToLeft() {
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    const int previous = logic->PreMapID();
    if (previous < 1 || !Map_Table::Find(previous))
        return;
    logic->Enter(false, previous, false, false);
}

void ShiKongLieXiUI::ToRight() {
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    const int next = logic->NextMapID();
    // Past the last map the row stays null and the tap does nothing.
    const Ref<Map_ITEM> row = next <= MapCount() ? Map_Table::Find(next) : nullptr;
    if (!row)
        return;
    const Ref<system_open::ISystemOpenClinetLogic> systems = logic->systemOpenClinetLogic.Lock();
    // If the system logic is gone, MapOpen is given false as the open state, and a refusal then
    // shows no tip.
    if (MapOpen(row->menuCondition, systems && systems->GetOpenState(row->menuCondition))) {
        logic->Enter(false, next, false, false);
        return;
    }
    if (systems)
        if (const Ref<system_open::IMenu_s_Data> menu = systems->GetMenu_sData(row->menuCondition))
            ShowTip(menu->unlockDesc());
}

// Closing only raises the notice and leaves the rooms drawn; opening fetches the group again
// through Reopen.
void ShiKongLieXiUI::ActivityStateChanged(bool isOpen) {
    if (!isOpen) {
        ShowUnOpenTip(false);
        return;
    }
    Reopen();
}

Task<> ShiKongLieXiUI::Reopen() {
    co_await TimeMgr::singleton()->TimeAsync(1);
    if (hasDestroy())
        co_return;
    // Makes preMap differ from the current map, say 2 against 3, so that RefreshUI rebuilds the
    // same map. It has to happen before Enter, whose refresh would otherwise stop at the
    // comparison.
    preMap = curMap - 1;
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    co_await logic->Enter(false, logic->CurMapID(), false, false);
    // The window may have been closed during either wait, hence a second check.
    if (!hasDestroy())
        ShowUnOpenTip(true);
}

void ShiKongLieXiItemUI::Describe(Class<ShiKongLieXiItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ShiKongLieXiItemUI::itemText>();
    c.Method<&ShiKongLieXiItemUI::OnClick>();
}

// data must not be null; AddItem calls this only after finding the room's kind through it. With
// two players in a room of five seats the label reads "2/5".
void ShiKongLieXiItemUI::Init(const Ref<RoomSimpleData>& data, int sign) {
    mRoomSimpleData = data;
    m_sign = sign;
    if (const Ref<fracture_ITEM> kind = fracture_Table::Find(data->res_id))
        SetText(itemText, Format("{0}/{1}", data->playerNum, kind->Seat));
}

Task<> ShiKongLieXiItemUI::EnterRoom() {
    const Ref<RoomSimpleData> room = mRoomSimpleData;
    if (!room)
        co_return;
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    // A PVP room is entered by its guid alone, any other also by the slot index that AddItem
    // handed over. After the wait nothing of this widget is touched, since a refresh of the map
    // may have deleted it; on failure the map stays open.
    const bool entered = room->isPVP ? co_await logic->EnterRoom(room->guid, false)
                                     : co_await logic->EnterSimpleRoom(m_sign, room->guid);
    if (entered)
        UIMgr::singleton()->Close(ShiKongLieXiName);
}

void ShiKongLieXiItemGroupUI::Describe(Class<ShiKongLieXiItemGroupUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ShiKongLieXiItemGroupUI::itemText>();
}

} // namespace game::rift
