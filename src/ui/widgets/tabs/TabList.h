#pragma once

// A bar of tab buttons of which one is selected; selecting a tab raises its event. The tabs come from the template,
// from code, or from the tab tables. Without a `prefab` the common button is loaded first, so the bar may take some
// frames to appear. The backpack's tabs are in its template (`<TabData str="Supplies" m_OnClick="ChooseItem(1)"/>`),
// and its window selects the one it was opened at; the shop adds its tabs in code:
//
//     m_tabList->InitTabList(data ? data->index : 0);
//     shopTabList->tabs.Add({.stringID = row->name, .pointID = row->id, .dataSource = Value(row->id)});

#include "ui/widgets/tabs/ITabSimpleBtn.h"

#include <optional>

namespace game {

struct TabData {
    static void Describe(Class<TabData>& c);

    static constexpr int NoSystem = -1;

    std::string GetName() const { return stringID >= 1 ? ClientText(stringID) : str; }

    /// The name is this client string, or else `str`.
    int stringID = 0;
    std::string str;
    /// The icon is this sprite, or else the picture at `imgPath`.
    Ref<Sprite> sprite;
    std::string imgPath;
    RedPointEnum::PointType pointType = RedPointEnum::PointType::None;
    int pointID = -1;
    /// The game system that must be unlocked.
    int systemOpenID = NoSystem;
    Event<> m_OnClick;
    Value dataSource;
};

class TabList : public UIItemWidget {
public:
    using Buttons = List<Ref<ITabSimpleBtn>>;
    using InitCallback = Action<const Buttons&>;

    static void Describe(Class<TabList>& c);

    /// Builds the bar anew, calls back, and selects that tab; if it is locked, the first that is not; if negative,
    /// none.
    void InitTabList(int menuIndex = 0, InitCallback initCallback = {});
    /// The same from a row of the menu table. The events go to its tabs by position.
    void InitTabList(int id, const List<Event<>>& onClickEventList, int menuIndex = 0, InitCallback initCallback = {});

    /// At the end, unless `index` is that of a button.
    Task<bool> AddSimpleBtnAsync(TabData tabData, int index = -1);
    bool RemoveSimpleBtn(int index);
    const Buttons& GetTabBtnObjs() const { return tabSimpleBtns; }

    // An index without a button is ignored.
    void SelectBtn(int index);
    void ShowMenu(int index) { SetShown({index}, true); }
    void HideMenu(int index) { SetShown({index}, false); }
    void ShowMenus(const List<int>& indexes) { SetShown(indexes, true); }
    void HideMenus(const List<int>& indexes) { SetShown(indexes, false); }
    void ShowMenusAndHideOther(const List<int>& indexes);

    Ref<Node> prefab;
    /// Builds itself just before the creation hook of its view.
    bool isAuto = true;
    List<TabData> tabs;
    /// What it gives replaces `tabs`.
    Event<std::optional<List<TabData>>()> setDataFunc;

protected:
    void OnCreate() override;

private:
    Task<> CreateSimpleBtnAsync(List<TabData> tabDatas, int selectMenuIndex, InitCallback initCallback);
    Task<Ref<Node>> MakeButtonNode();
    void SystemOpenSelect(int menuIndex);
    void SetShown(const List<int>& indexes, bool shown);

    Buttons tabSimpleBtns;
    /// Lets a build that is still loading notice that a newer one has begun.
    int buildCount = 0;
};

} // namespace game
