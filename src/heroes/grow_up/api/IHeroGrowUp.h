#pragma once

// The grow-up window of one hero, "HeroGrowUp": its tabs grow the hero, and its arrows page through a list of heroes.
// Until the window is in the game its name is not registered, and those who open it skip that step.

#include "base/List.h"
#include "heroes/hero/api/HeroEnum.h"

namespace game::grow_up {

constexpr const char* HeroGrowUpName = "HeroGrowUp";

/// What the window may do with its hero.
enum class HeroGrowUpInfoState { GrowUp = 1, Look = 2, NotOwn = 3 };

class IHeroGrowUp {
public:
    virtual ~IHeroGrowUp() = default;

    /// Shows the hero on the tab; the list, which may be empty, holds the template ids to page through.
    virtual void Init(int heroID, HeroGrowUpInfoState state, hero::HeroGrowUpMenuType menuType,
                      const List<int>& heroList) = 0;
};

} // namespace game::grow_up
