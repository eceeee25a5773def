#pragma once

// The player's hero collection, "HeroPersonal": the owned heroes by job, order and filter, then those still to
// collect. It opens on a job tab, or goes on to a hero's grow-up window:
//
//     const auto data = New<HeroPersonalWindowData>();
//     data->heroPersonalEnum = HeroPersonalEnum::EnterHeroGrowByID;
//     data->param1 = heroID;
//     ui->OpenAsync(HeroPersonalName, data);

#include "base/Enum.h"
#include "base/List.h"
#include "ui/windows/WindowData.h"

namespace game::hero_list {

constexpr const char* HeroPersonalName = "HeroPersonal";

GAME_ENUM(HeroPersonalEnum, None = 0, HeroPersonalTab = 1, EnterHeroGrowByIndex = 2, EnterHeroGrowByID = 3);

/// `param1` is the job tab (HeroPersonalTab), the position in the list (EnterHeroGrowByIndex) or the template id
/// (EnterHeroGrowByID); `param2` the grow-up window's tab.
struct HeroPersonalWindowData final : WindowData {
    void CollectMembers(WindowMembers& m) override {
        m.Add(heroPersonalEnum, 1);
        m.Add(param1, 2);
        m.Add(param2, 3);
    }

    HeroPersonalEnum heroPersonalEnum = HeroPersonalEnum::None;
    int param1 = 0;
    int param2 = 0;
};

/// The view of the window.
class IHeroPersonal {
public:
    virtual ~IHeroPersonal() = default;
    /// The template ids of the owned heroes on show, in their order.
    virtual const List<int>& ShownHeroes() const = 0;
};

} // namespace game::hero_list
