#pragma once

// A sub-tab of the grow-up window's overview tab. The overview opens one at a time by its type, which the template
// sets, and refreshes the visible ones when the hero changes. Other features add sub-tabs to the overview's template
// (`zonglanTabs`) by deriving from this.

#include "base/Enum.h"
#include "heroes/hero/api/IHero.h"
#include "ui/core/UIItemWidget.h"

namespace game::grow_up {

GAME_ENUM(HeroZongLanTabType, ZongLan = 1, Summary = 2, Detail = 3, Comment = 4);

class ZongLanTab : public UIItemWidget {
public:
    static void Describe(Class<ZongLanTab>& c);

    virtual void Open() { node()->SetActive(true); }
    virtual void Close() { node()->SetActive(false); }
    /// Keeps the template and its owned hero, or null.
    virtual void Refresh(int resid);

    int heroID = 0;
    Ref<hero::IHero> hero;
    HeroZongLanTabType heroZongLanTabType = HeroZongLanTabType::ZongLan;
};

} // namespace game::grow_up
