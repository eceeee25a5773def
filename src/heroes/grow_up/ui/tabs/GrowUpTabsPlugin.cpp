/*
 * Makes the three hero tabs and their windows known to the rest of the program. DeclareClasses
 * registers the widget and window classes, while Create registers each window's name with its
 * resource path and adds the three menu types to GrowUpTabs. Create awaits nothing, so its work is
 * done when it returns.
 */
#include "heroes/grow_up/ui/tabs/GrowUpTabsPlugin.h"

#include "heroes/grow_up/api/GrowUpTabs.h"
#include "heroes/grow_up/api/IAttributeUp.h"
#include "heroes/grow_up/api/Windows.h"
#include "heroes/grow_up/ui/AttributeUpUI.h"
#include "heroes/grow_up/ui/tabs/GrowStepDetail.h"
#include "heroes/grow_up/ui/tabs/GrowSuccessUI.h"
#include "heroes/grow_up/ui/tabs/attributes/HeroOneKeyLevelUpUI.h"
#include "heroes/grow_up/ui/tabs/attributes/ShuXingDetail.h"
#include "heroes/grow_up/ui/tabs/attributes/ShuXingItem.h"
#include "heroes/grow_up/ui/tabs/awakening/JueXingDetail.h"
#include "heroes/grow_up/ui/tabs/awakening/JueXingSuccessUI.h"
#include "heroes/grow_up/ui/tabs/breakthrough/TuPoDetail.h"
#include "heroes/grow_up/ui/tabs/breakthrough/TuPoSuccessUI.h"

namespace game::grow_up {

using hero::HeroGrowUpMenuType;

void GrowUpTabsPlugin::DeclareClasses() {
    // The shared bases come first, then the classes of the single tabs.
    RegisterClasses<GrowStepDetail, GrowSuccessUI>();
    RegisterClasses<ShuXingDetail, ShuXingItem, HeroOneKeyLevelUpUI, HeroOneKeyLevelUpItem>();
    RegisterClasses<TuPoDetail, TuPoRegularChildRootUI, TuPoRegularItemUI, TuPoSuccessUI>();
    RegisterClasses<JueXingDetail, JueXingSuccessUI, AttributeUpUI, AttributeUpItem>();
}

Task<> GrowUpTabsPlugin::Create() {
    RegUI(UIConfig(HeroOneKeyLevelUpUIName, "UI/Hero/HeroOneKeyLevelUpUI"));
    // The two success windows are registered with a data type of their own and as full screen; the
    // other two windows have neither.
    RegUI<Window, TuPoSuccessWindowData>(UIConfig(TuPoSuccessUIName, "UI/Hero/TuPoSuccessUI").MakeFullScreen());
    RegUI<Window, JueXingSuccessWindowData>(
        UIConfig(JueXingSuccessUIName, "UI/Hero/JueXingSuccessUI").MakeFullScreen());
    RegUI(UIConfig(AttributeUpUIName, "UI/Hero/AttributeUpUI"));
    GrowUpTabs::Add(HeroGrowUpMenuType::ShuXing);
    GrowUpTabs::Add(HeroGrowUpMenuType::TuPo);
    GrowUpTabs::Add(HeroGrowUpMenuType::JueXing);
    return {};
}

} // namespace game::grow_up
