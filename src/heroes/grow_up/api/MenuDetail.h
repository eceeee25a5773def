#pragma once

// One tab of the grow-up window. The window loads a tab's template the first time the tab is chosen, keeps it until
// it closes, and drives it through these calls:
//
//   Init(type, state, bar)   once, right after loading; subclasses call the base first
//   Open() / Close()         show or hide the tab; the base switches its node
//   Refresh(resid, change)   point the tab at a template and redraw; `change` is true for another hero, a newly
//                            opened tab or the window shown again, false when the same hero changed on the server
//   OnPointerUp(data)        every touch released on the window

#include "economy/backpack/api/IBackPackLogic.h"
#include "heroes/grow_up/api/IHeroGrowUp.h"
#include "heroes/hero/api/IHero.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class PassClickTipsRootItem;
struct PointerEvent;
} // namespace game

namespace game::money {
class ITopMoneyTitle;
}

namespace game::grow_up {

class MenuDetail : public UIItemWidget {
public:
    static void Describe(Class<MenuDetail>& c);

    /// The template of a tab: its folder, its name and "Detail"; empty for a type outside the seven.
    static std::string LayoutPath(hero::HeroGrowUpMenuType type, HeroGrowUpInfoState state);

    virtual void Init(hero::HeroGrowUpMenuType type, HeroGrowUpInfoState state,
                      const Ref<money::ITopMoneyTitle>& topMoneyTitle);
    virtual void Open();
    virtual void Close();
    /// A hook for a tab's rule text.
    virtual void ShowRuleTip() {}
    virtual void Refresh(int resid, bool change);
    virtual void OnPointerUp(const PointerEvent& eventData) {}

    void SetAllTipsRoot(const Ref<PassClickTipsRootItem>& root) { _allTipsRoot = root; }
    const Ref<PassClickTipsRootItem>& allTipsRoot() const { return _allTipsRoot; }
    /// Shows the item counters that this tab needs and hides the others.
    void RefreshTopMoney();

    hero::HeroGrowUpMenuType mHeroGrowUpMenuType = hero::HeroGrowUpMenuType::None;
    HeroGrowUpInfoState m_bGrowUpState = HeroGrowUpInfoState::GrowUp;
    int heroID = 0;
    /// The owned hero of `heroID`, or null.
    Ref<hero::IHero> hero;
    Ref<backpack::IBackPackLogic> backPackLogic;
    /// The window's bar, shared.
    Ref<money::ITopMoneyTitle> mTopMoneyTitle;

private:
    Ref<PassClickTipsRootItem> _allTipsRoot;
};

} // namespace game::grow_up
