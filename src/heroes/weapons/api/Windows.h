#pragma once

// The weapon feature's logic and the names of its windows.

#include "base/Guid.h"
#include "base/Ref.h"

namespace game::weapon {

constexpr Guid WeaponLogicId{"FEFDCD6F-8C54-4611-ADDC-5D2C0446D6FD"};

constexpr const char* WeaponChangeRuneUIName = "WeaponChangeRuneUI";
constexpr const char* WeaponUpgradeUIName = "WeaponUpgradeUI";
constexpr const char* RuneFactoryUIName = "RuneFactoryUI";
constexpr const char* RunesPlanUIName = "RunesPlanUI";
constexpr const char* RuneSkillTipsViewUIName = "RuneSkillTipsViewUI";
constexpr const char* RuneCombinationUIName = "RuneCombinationUI";
constexpr const char* RuneBindHeroViewUIName = "RuneBindHeroViewUI";
constexpr const char* RuneTipsViewUIName = "RuneTipsViewUI";
constexpr const char* RunePlanSaveUIName = "RunePlanSaveUI";
constexpr const char* RuneCombinationHeroRuneUIName = "RuneCombinationHeroRuneUI";

/// Opens "WeaponChangeRuneUI" on one hole of a weapon.
struct ChangeRuneViewData : Object {
    Guid weaponID;
    int index = 0;
};

} // namespace game::weapon
