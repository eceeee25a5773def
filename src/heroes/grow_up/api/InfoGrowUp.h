#pragma once

// The left panel of the grow-up window: the hero's portrait, name, quality, stars and relation, with the arrows that
// step through the window's list.

#include "base/Callback.h"
#include "heroes/grow_up/api/IHeroGrowUp.h"
#include "ui/core/UIItemWidget.h"

namespace game::grow_up {

class InfoGrowUpData : public Object {
public:
    ~InfoGrowUpData() override = default;
};

class HeroInfoGrowUpData final : public InfoGrowUpData {
public:
    int resID = 0;
    HeroGrowUpInfoState state = HeroGrowUpInfoState::GrowUp;
    hero::HeroGrowUpMenuType type = hero::HeroGrowUpMenuType::None;
    /// Shows the template's full portrait.
    Action<int> liHuiHero;
    Action<> leftHeroClick;
    Action<> rightHeroClick;
};

class InfoGrowUp : public UIItemWidget {
public:
    static void Describe(Class<InfoGrowUp>& c) { c.Base<UIItemWidget>(); }

    virtual void Init(const Ref<InfoGrowUpData>& data) { m_data = data; }
    virtual void HideArrow() {}
    virtual void ShowArrow() {}

    Ref<InfoGrowUpData> m_data;
};

} // namespace game::grow_up
