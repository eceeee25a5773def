/*
 * Drives a single tab button, from its icons and captions to the tab it opens. Init stores the
 * state and menu type, from which the table row, the badge id and the tab's layout all follow. A
 * click only raises an event with the type; the listener is expected to answer by calling Select,
 * which swaps the button's look and opens or closes the tab. The tab is created on the first
 * selection and reused after that.
 */
#include "heroes/grow_up/ui/MenuItem.h"

#include "base/Text.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "heroes/hero/api/HeroTables.h"
#include "ui/red_points/RedPointParent.h"

namespace game::grow_up {

using hero::HeroGrowUpMenuType;

namespace {

constexpr int NotOwnAttributesText = 854;
constexpr const char* IconFolder = "UI/Dynamic/UIother/";

} // namespace

void MenuItem::Describe(Class<MenuItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MenuItem::MenuUnSelectText>();
    c.Field<&MenuItem::MenuSelectText>();
    c.Field<&MenuItem::MenuUnSelectIcon>();
    c.Field<&MenuItem::MenuSelectIcon>();
    c.Field<&MenuItem::SelectObj>();
    c.Field<&MenuItem::UnSelectObj>();
    c.Field<&MenuItem::RedPointParent>();
    c.Method<&MenuItem::OpenMenu>();
}

void MenuItem::Init(HeroGrowUpInfoState bGrowUpState, HeroGrowUpMenuType type, Action<HeroGrowUpMenuType> a,
                    bool bLastMenu) {
    m_bGrowUpState = bGrowUpState;
    mHeroGrowUpMenuType = type;
    m_bLastMenu = bLastMenu;
    Refresh();
    // The handler is added only while the event has no listener, so calling Init again updates the
    // button without making one click count twice.
    if (MenuClick.IsEmpty() && a)
        MenuClick.Add(this, std::move(a));
    if (const Ref<RedPointParentID> badge = RedPointParent ? RedPointParent->Get<RedPointParentID>() : nullptr)
        badge->SetID(ToNumber(type));
}

void MenuItem::Refresh() {
    const Ref<hero::hero_displayItem_table> tabs = hero::hero_displayItem_table::singleton();
    const Ref<hero::hero_displayItem_growUp> row = tabs ? tabs->GetItemByType(mHeroGrowUpMenuType) : nullptr;
    if (!row)
        return;
    // The field holds icon names parted by '#', selected before unselected. From "a#b#c#d" a tab
    // takes a and b, except that ShuXing takes c and d unless the hero is not owned.
    const List<std::string> images = Split(row->TabImage, '#');
    // A missing part gives an empty name instead of an index out of range.
    const auto part = [&images](int i) { return images.HasIndex(i) ? images[i] : std::string(); };
    std::string selected = part(0), unselected = part(1);
    std::string text = ClientText(row->TabText);
    if (mHeroGrowUpMenuType == HeroGrowUpMenuType::ShuXing) {
        if (m_bGrowUpState == HeroGrowUpInfoState::NotOwn) {
            text = ClientText(NotOwnAttributesText);
        } else {
            selected = part(2);
            unselected = part(3);
        }
    }
    if (MenuSelectIcon)
        LoadImage(MenuSelectIcon, IconFolder + selected);
    if (MenuUnSelectIcon)
        LoadImage(MenuUnSelectIcon, IconFolder + unselected);
    SetText(MenuSelectText, text);
    SetText(MenuUnSelectText, text);
}

void MenuItem::OpenMenu() {
    MenuClick.Raise(mHeroGrowUpMenuType);
}

void MenuItem::Select(bool b, const Ref<money::ITopMoneyTitle>& topMoneyTitle, const Ref<Node>& root,
                      const Ref<PassClickTipsRootItem>& allTipsRoot) {
    SetActive(SelectObj, b);
    SetActive(UnSelectObj, !b);
    _bSelect = b;
    if (b)
        OpenDetail(topMoneyTitle, root, allTipsRoot);
    else if (_menuDetail)
        _menuDetail->Close();
}

void MenuItem::OpenDetail(const Ref<money::ITopMoneyTitle>& topMoneyTitle, const Ref<Node>& root,
                          const Ref<PassClickTipsRootItem>& allTipsRoot) {
    if (!root)
        return;
    // If the layout has no path or lacks a MenuDetail, the pointer stays null and the next
    // selection tries again. Init and the tips root are set once, before the first Open.
    if (!_menuDetail) {
        const std::string path = MenuDetail::LayoutPath(mHeroGrowUpMenuType, m_bGrowUpState);
        const Ref<Node> made = path.empty() ? nullptr : resources()->AddGameInstanceAsSubObject(path, root);
        _menuDetail = made ? made->Get<MenuDetail>() : nullptr;
        if (!_menuDetail)
            return;
        made->SetLocalPosition({});
        made->SetLocalRotation({});
        _menuDetail->Init(mHeroGrowUpMenuType, m_bGrowUpState, topMoneyTitle);
        _menuDetail->SetAllTipsRoot(allTipsRoot);
    }
    _menuDetail->Open();
}

// A tab that has not been opened yet is skipped; nothing is loaded just to refresh it.
void MenuItem::RefreshDetail(int resid) {
    if (_menuDetail)
        _menuDetail->Refresh(resid, false);
}

// The attributes tab has two names, depending on whether the hero is owned. Types not listed give
// an empty string.
std::string MenuItem::GetUIName() const {
    switch (mHeroGrowUpMenuType) {
    case HeroGrowUpMenuType::ZongLan:
        return "zonglan";
    case HeroGrowUpMenuType::ShuXing:
        return m_bGrowUpState == HeroGrowUpInfoState::NotOwn ? "shuxing" : "shengji";
    case HeroGrowUpMenuType::TuPo:
        return "tupo";
    case HeroGrowUpMenuType::JueXing:
        return "juexing";
    case HeroGrowUpMenuType::YinZi:
        return "yinzi";
    case HeroGrowUpMenuType::ShengYin:
        return "holymark";
    case HeroGrowUpMenuType::WuQi:
        return "weapon";
    default:
        return {};
    }
}

} // namespace game::grow_up
