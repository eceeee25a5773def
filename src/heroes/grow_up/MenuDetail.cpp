/*
 * Holds what the tab pages share: the layout path for a tab type, the shown hero and the items in
 * the money bar. Init must come before Refresh, because the title and the choice of money items
 * both depend on the type and bar it stores. ZongLanTab, at the end, keeps just a hero and its id
 * for the smaller overview tabs.
 */
#include "heroes/grow_up/api/MenuDetail.h"

#include "economy/money/api/ITopMoneyTitle.h"
#include "heroes/grow_up/api/ZongLanTab.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero/api/Values.h"
#include "shell/player/Player.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/pointer/PassClickTipsRootItem.h"

namespace game::grow_up {

using hero::HeroGrowUpMenuType;

namespace {

/// The title of a tab is this plus its type.
constexpr int TitleTextBase = 800;
constexpr int NormalItem = 2;

struct Layout {
    const char* folder;
    const char* name;
};

// Only ShuXing depends on the state: NotOwn leads to "UI/Hero/ShuXingDetail", any other state to
// "UI/Hero/ShengJiDetail".
Layout LayoutOf(HeroGrowUpMenuType type, HeroGrowUpInfoState state) {
    switch (type) {
    case HeroGrowUpMenuType::ZongLan:
        return {"UI/Hero/", "Zonglan"};
    case HeroGrowUpMenuType::ShuXing:
        return {"UI/Hero/", state == HeroGrowUpInfoState::NotOwn ? "ShuXing" : "ShengJi"};
    case HeroGrowUpMenuType::TuPo:
        return {"UI/Hero/", "TuPo"};
    case HeroGrowUpMenuType::JueXing:
        return {"UI/Hero/", "JueXing"};
    case HeroGrowUpMenuType::YinZi:
        return {"UI/Factor/", "YinZi"};
    case HeroGrowUpMenuType::ShengYin:
        return {"UI/HolyMark/", "HolyMark"};
    case HeroGrowUpMenuType::WuQi:
        return {"UI/Weapon/", "Weapon"};
    default:
        return {"", ""};
    }
}

} // namespace

void MenuDetail::Describe(Class<MenuDetail>& c) {
    c.Base<UIItemWidget>();
    c.Method<&MenuDetail::ShowRuleTip>();
}

std::string MenuDetail::LayoutPath(HeroGrowUpMenuType type, HeroGrowUpInfoState state) {
    const Layout layout = LayoutOf(type, state);
    // An empty name marks a type without a layout, and the caller gets an empty path for it
    // instead of a bare "Detail".
    if (*layout.name == '\0')
        return {};
    return std::string(layout.folder) + layout.name + "Detail";
}

void MenuDetail::Init(HeroGrowUpMenuType type, HeroGrowUpInfoState state,
                      const Ref<money::ITopMoneyTitle>& topMoneyTitle) {
    mHeroGrowUpMenuType = type;
    m_bGrowUpState = state;
    mTopMoneyTitle = topMoneyTitle;
    backPackLogic = GetPlayerLogic<backpack::IBackPackLogic>();
}

void MenuDetail::Open() {
    node()->SetActive(true);
}

void MenuDetail::Close() {
    node()->SetActive(false);
}

// The id is stored before RefreshTopMoney runs, since that reads heroID and not the hero found
// here.
void MenuDetail::Refresh(int resid, bool) {
    heroID = resid;
    hero = GetPlayerLogic<hero::IHeroLogic>()->FindHeroByResID(resid);
    if (mTopMoneyTitle)
        mTopMoneyTitle->SetTitle(ClientText(TitleTextBase + ToNumber(mHeroGrowUpMenuType)));
    RefreshTopMoney();
}

// Each call hides the items of the other tabs as well as showing its own, so none stay behind in
// the shared bar after a switch.
void MenuDetail::RefreshTopMoney() {
    if (!mTopMoneyTitle)
        return;
    const hero::Values& values = hero::Values::Get();
    const auto showAll = [this](const auto& ids, bool show) {
        for (const int id : ids)
            if (show)
                mTopMoneyTitle->ShowItem(id, NormalItem, true);
            else
                mTopMoneyTitle->HideItem(id, NormalItem);
    };
    showAll(values.weaponeItems, mHeroGrowUpMenuType == HeroGrowUpMenuType::WuQi);
    showAll(values.SpecialItems, mHeroGrowUpMenuType == HeroGrowUpMenuType::JueXing);
    // For an id without a table row the TuPo item is neither shown nor hidden.
    if (!HeroTable::Find(heroID))
        return;
    if (mHeroGrowUpMenuType == HeroGrowUpMenuType::TuPo)
        mTopMoneyTitle->ShowItem(values.TuPoItemID, NormalItem, false);
    else
        mTopMoneyTitle->HideItem(values.TuPoItemID, NormalItem);
}

void ZongLanTab::Describe(Class<ZongLanTab>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ZongLanTab::heroZongLanTabType>();
}

void ZongLanTab::Refresh(int resid) {
    heroID = resid;
    hero = GetPlayerLogic<hero::IHeroLogic>()->FindHeroByResID(resid);
}

} // namespace game::grow_up
