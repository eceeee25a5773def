/*
 * Builds a row of tab buttons from `tabs`, from a list supplied through `setDataFunc` or from a
 * menu table, then reports them and selects one. Buttons are made one at a time and may have to
 * load, so a new build can start while an older one waits. `buildCount` tells them apart: each
 * build raises it, and code that resumes with an older count gives up. The order of
 * `tabSimpleBtns` is the order of the nodes in the row.
 */
#include "ui/widgets/tabs/TabList.h"

#include "engine/assets/Texture.h"
#include "engine/canvas/controls/Toggle.h"
#include "framework/log/MyLog.h"
#include "tables/TableMgr.h"
#include "tables/rows/ui/TabListMenus.h"
#include "ui/widgets/tabs/TabMgr.h"
#include "ui/windows/View.h"

namespace game {

namespace {

// A tab without a system is open, and one with a positive id is open when the handler of
// SystemIsOpen says so. Other ids count as closed.
bool IsOpen(const Ref<ITabSimpleBtn>& button) {
    const int system = button->systemID();
    return system == TabData::NoSystem || (system > 0 && TabMgr::singleton()->SystemIsOpen.Raise(system));
}

} // namespace

void TabData::Describe(Class<TabData>& c) {
    c.Field<&TabData::stringID>();
    c.Field<&TabData::str>();
    c.Field<&TabData::sprite>();
    c.Field<&TabData::imgPath>();
    c.Field<&TabData::pointType>();
    c.Field<&TabData::pointID>();
    c.Field<&TabData::systemOpenID>();
    c.Field<&TabData::m_OnClick>();
}

void TabList::Describe(Class<TabList>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TabList::prefab>();
    c.Field<&TabList::isAuto>();
    c.Field<&TabList::tabs>();
}

void TabList::OnCreate() {
    // Waits for the end of the view's creation, so `setDataFunc` can still be set during it.
    if (const Ref<View> view = node()->GetAbove<View>(); view && isAuto)
        view->onViewCreateInitEnd.Add(this, [this] { InitTabList(); });
}

void TabList::InitTabList(int menuIndex, InitCallback initCallback) {
    // A supplied list replaces `tabs` for good, and is used again if a later call gets none.
    if (std::optional<List<TabData>> supplied = setDataFunc.Raise())
        tabs = std::move(*supplied);
    CreateSimpleBtnAsync(tabs, menuIndex, std::move(initCallback));
}

void TabList::InitTabList(int id, const List<Event<>>& onClickEventList, int menuIndex, InitCallback initCallback) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<TabListMenu_ITEM> menu = tables->_TabListMenu->GetItemByID(id);
    if (!menu)
        return MyLog::LogError("TabList InitTabList TabListMenu_ITEM==null, id:{0}", id);

    const List<int> itemIds = menu->GetAvailableFunc();
    List<TabData> tabDatas;
    // Click events are matched by the place in the list of available items. An item without a row
    // gets no button but still uses up its event, so the events after it stay in step.
    for (int i = 0; i < itemIds.Count(); ++i) {
        if (const Ref<TabListMenuItem_ITEM> item = tables->_TabListMenuItem->GetItemByID(itemIds[i]))
            tabDatas.Add({.stringID = item->strID,
                          .imgPath = item->iconPath + item->icon,
                          .pointType = item->redPointEnum,
                          .pointID = item->redPointID,
                          .systemOpenID = item->systemOpenID,
                          .m_OnClick = onClickEventList.HasIndex(i) ? onClickEventList[i] : Event<>()});
        else
            MyLog::LogError("TabList InitTabList TabListMenuItem_ITEM==null, id:{0}", itemIds[i]);
    }
    CreateSimpleBtnAsync(std::move(tabDatas), menuIndex, std::move(initCallback));
}

Task<> TabList::CreateSimpleBtnAsync(List<TabData> tabDatas, int selectMenuIndex, InitCallback initCallback) {
    const int build = ++buildCount;
    tabSimpleBtns.Clear();
    ClearChildren(node());
    for (const TabData& tab : tabDatas) {
        // A button that can't be made is left out, and those after it move up: if the third of
        // five fails, the fourth gets index 2.
        co_await AddSimpleBtnAsync(tab);
        // Another build may have cleared the row during the wait. This one must then neither add
        // to it, nor report, nor select.
        if (build != buildCount || IsDestroyed())
            co_return;
    }
    Invoke(initCallback, tabSimpleBtns);
    // After the callback, which can thus still set up the buttons before the first click event. A
    // negative index selects none.
    if (selectMenuIndex >= 0)
        SystemOpenSelect(selectMenuIndex);
}

Task<Ref<Node>> TabList::MakeButtonNode() {
    // The clone is ready at once, and is wrapped so that the caller can await both ways alike.
    if (prefab)
        return Task<Ref<Node>>::FromResult(prefab->Clone(node()));
    if (const Ref<View> view = node()->GetAbove<View>())
        return view->resources()->AddGameInstanceAsSubObjectAsync("UI/Common/TabSimpleBtn", node());
    return {};
}

Task<bool> TabList::AddSimpleBtnAsync(TabData tabData, int index) {
    const int build = buildCount;
    const Ref<Node> made = co_await MakeButtonNode();
    const Ref<ITabSimpleBtn> button = made ? made->Get<ITabSimpleBtn>() : nullptr;
    // A button that finishes loading after a new build has begun belongs to the old row, and is
    // deleted.
    if (!button || build != buildCount) {
        DeleteInstance(made, true);
        co_return false;
    }

    // Numbered by the count at this moment, not by the index: one inserted at 0 before three
    // others is "Tab3".
    made->SetName(Format("Tab{0}", tabSimpleBtns.Count()));
    button->SetData(node()->Get<ToggleGroup>(), tabData.m_OnClick);
    button->SetName(tabData.GetName());
    if (tabData.sprite)
        button->SetIcon(tabData.sprite);
    else
        button->SetIcon(tabData.imgPath);
    button->RegRedPoint(tabData.pointType, tabData.pointID);
    button->RegSystemOpenClient(tabData.systemOpenID);
    if (!tabData.dataSource.IsNull())
        button->DataSource = tabData.dataSource;

    if (tabSimpleBtns.HasIndex(index)) {
        // Read before the insertion, while `index` still names the button whose place is taken. An
        // index outside the list appends instead.
        made->SetSiblingIndex(tabSimpleBtns[index]->node()->siblingIndex());
        tabSimpleBtns.Insert(index, button);
    } else {
        tabSimpleBtns.Add(button);
    }
    co_return true;
}

bool TabList::RemoveSimpleBtn(int index) {
    if (!tabSimpleBtns.HasIndex(index) || !tabSimpleBtns[index])
        return false;
    // Out of the list before its node goes. No other tab is selected in its place.
    DeleteInstance(tabSimpleBtns.RemoveAt(index)->node());
    return true;
}

void TabList::SystemOpenSelect(int menuIndex) {
    if (tabSimpleBtns.HasIndex(menuIndex) && IsOpen(tabSimpleBtns[menuIndex]))
        return SelectBtn(menuIndex);
    // If tab 2 is asked for but closed, and tab 1 is the first open one, tab 1 is selected. With
    // none open, the one asked for is selected all the same.
    const int firstOpen = tabSimpleBtns.FindIndex(IsOpen);
    SelectBtn(firstOpen >= 0 ? firstOpen : menuIndex);
}

void TabList::SelectBtn(int index) {
    // Holds a reference of its own, since a click handler may rebuild the row and drop the button
    // while Select still runs.
    if (tabSimpleBtns.HasIndex(index))
        Ref(tabSimpleBtns[index])->Select();
}

// Buttons that are not listed stay as they are, and indexes outside the row are skipped.
void TabList::SetShown(const List<int>& indexes, bool shown) {
    for (const int index : indexes)
        if (tabSimpleBtns.HasIndex(index))
            tabSimpleBtns[index]->Show(shown);
}

void TabList::ShowMenusAndHideOther(const List<int>& indexes) {
    // Sets every button, so an empty list hides the whole row.
    for (int i = 0; i < tabSimpleBtns.Count(); ++i)
        tabSimpleBtns[i]->Show(indexes.Contains(i));
}

} // namespace game
