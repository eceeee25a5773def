#pragma once

// The tabs of the grow-up window that are in the game. Every tab, here or in another feature, is a `MenuDetail`
// subclass on the root of the template at its type's path (`MenuDetail::LayoutPath`); the plugin that declares the
// class adds its type here in `Create`:
//
//     grow_up::GrowUpTabs::Add(hero::HeroGrowUpMenuType::YinZi);
//
// and registers its badge through `IHeroLogic::RegisterRedPointFuncs`. The window hides the buttons of the others, and
// a first tab that is hidden gives way to the overview.

#include "base/List.h"
#include "framework/Singleton.h"
#include "heroes/hero/api/HeroEnum.h"

namespace game::grow_up {

class GrowUpTabs final : public Singleton<GrowUpTabs> {
public:
    static void Add(hero::HeroGrowUpMenuType type) {
        Ref<GrowUpTabs> tabs = singleton();
        if (!tabs)
            tabs = New<GrowUpTabs>();
        if (!tabs->types.Contains(type))
            tabs->types.Add(type);
    }
    static bool Has(hero::HeroGrowUpMenuType type) {
        const Ref<GrowUpTabs> tabs = singleton();
        return tabs && tabs->types.Contains(type);
    }

private:
    List<hero::HeroGrowUpMenuType> types;
};

} // namespace game::grow_up
