#pragma once

// The grow-up window of one hero, "HeroGrowUp": its tabs grow the hero, and its arrows page through a list of heroes.
// `HeroGrowUpInfoState`: `GrowUp` grows an owned hero, `Look` shows one for viewing, `NotOwn` shows a template that
// the player lacks, with the overview and attribute tabs only.

#include "base/Guid.h"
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
    /// The same for an owned hero by its GUID; one that no owned hero has shows nothing.
    virtual void Init(Guid guid, HeroGrowUpInfoState state, hero::HeroGrowUpMenuType menuType,
                      const List<int>& heroList) = 0;
};

} // namespace game::grow_up
