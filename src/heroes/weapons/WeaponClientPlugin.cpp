/*
 * Makes the weapon feature known to the client: its view classes, its logic, its windows and its
 * tab among the growth tabs. DeclareClasses registers the classes, and Create registers the rest
 * once the base plugin has been created. A window takes part in both: RunePlanSaveUI is declared
 * as a class in one and given its name and path in the other. Smaller items such as RuneItemUI are
 * only declared.
 */
#include "heroes/weapons/WeaponClientPlugin.h"

#include "heroes/grow_up/api/GrowUpTabs.h"
#include "heroes/weapons/WeaponLogic.h"
#include "heroes/weapons/api/Windows.h"
#include "heroes/weapons/ui/change/ChangeRuneViewUI.h"
#include "heroes/weapons/ui/combination/RuneCombinationUI.h"
#include "heroes/weapons/ui/factory/RuneFactoryViewUI.h"
#include "heroes/weapons/ui/factory/RuneOperSuccessItemUI.h"
#include "heroes/weapons/ui/factory/RunePageItemUI.h"
#include "heroes/weapons/ui/factory/TransRunePageItemUI.h"
#include "heroes/weapons/ui/plans/RunePlanItemUI.h"
#include "heroes/weapons/ui/plans/RunePlanViewUI.h"
#include "heroes/weapons/ui/runes/RuneBagItemUI.h"
#include "heroes/weapons/ui/runes/RuneItemUI.h"
#include "heroes/weapons/ui/tab/AttributeItemUI.h"
#include "heroes/weapons/ui/tab/WeaponDetail.h"
#include "heroes/weapons/ui/tab/WeaponMessageUI.h"
#include "heroes/weapons/ui/tips/RuneShowItemUI.h"
#include "heroes/weapons/ui/tips/RuneSkillTipsItemUI.h"
#include "heroes/weapons/ui/tips/RuneTipsItemUI.h"
#include "heroes/weapons/ui/tips/RuneTipsViewUI.h"
#include "heroes/weapons/ui/tips/RuneTypeItemUI.h"
#include "heroes/weapons/ui/tips/SkillSmallItemUI.h"
#include "heroes/weapons/ui/upgrade/WeaponUpgradeViewUI.h"

namespace game::weapon {

// Each type is a template argument here, so its header has to be included above; a new view or
// item class belongs in one of these lists.
void WeaponClientPlugin::DeclareClasses() {
    RegisterClasses<WeaponDetail, AttributeItemUI, WeaponMessageUI, WeaponMessageSkillItem>();
    RegisterClasses<RuneItemUI, EnergyImageItem, EnergyItemUI, RuneItemGridInfoUI>();
    RegisterClasses<SkillSmallItemUI, RuneTipsItemUIBase, RuneTipsItemUI, RuneTipsItemUI2, RuneSkillTipsItemUI>();
    RegisterClasses<RuneTipsViewUI, RuneSkillTipsViewUI>();
    RegisterClasses<WeaponUpgradeViewUI, SkillChangeItemUI, SkillChangeItemUI1>();
    RegisterClasses<RuneBagItemUI, RuneTypeItemUI, RuneTypeFilterTipsItemUI, RuneTypeButtonItemUI>();
    RegisterClasses<ChangeRuneViewUI, RuneBindHeroViewUI, RuneCombinationUI, RuneCombinationHeroRuneUI>();
    RegisterClasses<RuneFactoryViewUI, RunePageItemUI, UpgradeRunePageItemUI, RefineRunePageItemUI>();
    RegisterClasses<RuneOperSuccessItemUI, TransRunePageItemUI, RuneShowItemUI>();
    RegisterClasses<RunePlanViewUI, RunePlanSaveUI, RunePlanItemUI, PlanPreviewItemUI>();
}

Task<> WeaponClientPlugin::Create() {
    // The base part runs to its end before anything below is registered; if it throws, none of
    // these registrations happen.
    co_await WeaponPublicPlugin::Create();
    // From here on nothing is awaited, so the logic, the windows and the tab are registered in one
    // go.
    RegTemplate<WeaponLogic>(WeaponLogicId);
    RegUI(UIConfig(WeaponChangeRuneUIName, "UI/Weapon/ChangeRuneUI"));
    RegUI(UIConfig(WeaponUpgradeUIName, "UI/Weapon/WeaponUpgradeUI"));
    RegUI(UIConfig(RuneFactoryUIName, "UI/Weapon/RuneFactoryUI"));
    RegUI(UIConfig(RunesPlanUIName, "UI/Weapon/RunesPlanUI"));
    RegUI(UIConfig(RuneSkillTipsViewUIName, "UI/Weapon/RuneSkillTipsViewUI"));
    RegUI(UIConfig(RuneCombinationUIName, "UI/Weapon/RuneCombinationUI"));
    RegUI(UIConfig(RuneBindHeroViewUIName, "UI/Weapon/RuneBindHeroViewUI"));
    RegUI(UIConfig(RuneTipsViewUIName, "UI/Weapon/RuneTipsViewUI"));
    RegUI(UIConfig(RunePlanSaveUIName, "UI/Weapon/RunePlanSaveUI"));
    RegUI(UIConfig(RuneCombinationHeroRuneUIName, "UI/Weapon/RuneCombinationHeroRuneUI"));
    // The tab goes to GrowUpTabs directly, not through the Reg calls used above.
    grow_up::GrowUpTabs::Add(hero::HeroGrowUpMenuType::WuQi);
}

} // namespace game::weapon
