#pragma once

#include "base/Guid.h"
#include "base/Ref.h"
#include "ui/windows/WindowData.h"

namespace game::hero {
class IHero;
}

namespace game::holy_mark {

constexpr const char* HolyMarkMakeName = "HolyMarkMake";
constexpr const char* HolyMarkStrengthName = "HolyMarkStrength";
constexpr const char* HolyMarkRefineName = "HolyMarkRefine";
constexpr const char* HolyMarkConfigName = "HolyMarkConfig";
constexpr const char* HolyCoreResonanceTipName = "HolyCoreResonanceTip";
constexpr const char* HolyCoreResonanceSuccessTipName = "HolyCoreResonanceSuccessTip";
constexpr const char* HolyMarkGridTipItemName = "HolyMarkGridTipItem";

/// The making window on a mode (a mark type) and a level.
struct MakeHolyMarkWindowData final : WindowData {
    void CollectMembers(WindowMembers& m) override {
        m.Add(mod, 1);
        m.Add(level, 2);
    }

    int mod = 0;
    int level = 0;
    bool isOpenMakeUI = false; // set by the callers; the window opens its panel by the mode
};

/// The refine window on one mark; the hero may be null.
struct RefineHolyMarkWindowData final : WindowData {
    Ref<hero::IHero> hero;
    Guid guid;
};

/// The selection window on one slot of a hero.
struct HolyMarkConfigWindowData final : WindowData {
    void CollectMembers(WindowMembers& m) override {
        m.Add(heroId, 1);
        m.Add(holymarkType, 2);
        m.Add(holymarkPos, 3);
    }

    int heroId = 0; // the hero's template
    int holymarkType = 0;
    int holymarkPos = 0;
};

} // namespace game::holy_mark
