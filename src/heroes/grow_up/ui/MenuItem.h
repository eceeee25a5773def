#pragma once

#include "heroes/grow_up/api/MenuDetail.h"

namespace game {
class Image;
class Label;
} // namespace game

namespace game::grow_up {

/// A tab button that holds its own tab, from the grow-up tab table. The grow-up window builds its tabs with a tab
/// list instead; this is for screens that place single buttons.
class MenuItem final : public UIItemWidget {
public:
    static void Describe(Class<MenuItem>& c);

    void Init(HeroGrowUpInfoState bGrowUpState, hero::HeroGrowUpMenuType type, Action<hero::HeroGrowUpMenuType> a,
              bool bLastMenu);
    void Refresh();
    void OpenMenu();
    void Select(bool b, const Ref<money::ITopMoneyTitle>& topMoneyTitle, const Ref<Node>& root,
                const Ref<PassClickTipsRootItem>& allTipsRoot);
    void RefreshDetail(int resid);
    std::string GetUIName() const;

    const Ref<MenuDetail>& menuDetail() const { return _menuDetail; }
    bool bSelect() const { return _bSelect; }

    Ref<Label> MenuUnSelectText;
    Ref<Label> MenuSelectText;
    Ref<Image> MenuUnSelectIcon;
    Ref<Image> MenuSelectIcon;
    Ref<Node> SelectObj;
    Ref<Node> UnSelectObj;
    Ref<Node> RedPointParent;

    Event<hero::HeroGrowUpMenuType> MenuClick{this};

private:
    void OpenDetail(const Ref<money::ITopMoneyTitle>& topMoneyTitle, const Ref<Node>& root,
                    const Ref<PassClickTipsRootItem>& allTipsRoot);

    hero::HeroGrowUpMenuType mHeroGrowUpMenuType = hero::HeroGrowUpMenuType::None;
    HeroGrowUpInfoState m_bGrowUpState = HeroGrowUpInfoState::GrowUp;
    bool _bSelect = false;
    bool m_bLastMenu = false;
    Ref<MenuDetail> _menuDetail;
};

} // namespace game::grow_up
