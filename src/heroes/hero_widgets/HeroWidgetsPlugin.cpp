/*
 * Hooks the hero widgets into the framework in two steps: a static one that registers the widget
 * classes, and a per-instance one that makes the factory and ties window names to their UI paths.
 * A window such as HeroGridTip appears in both, so adding another means touching both.
 */
#include "heroes/hero_widgets/HeroWidgetsPlugin.h"

#include "heroes/hero_widgets/HeroWidgetFactory.h"
#include "heroes/hero_widgets/api/Windows.h"
#include "heroes/hero_widgets/ui/HeroCardItem.h"
#include "heroes/hero_widgets/ui/HeroCardModel.h"
#include "heroes/hero_widgets/ui/HeroCardSpecail.h"
#include "heroes/hero_widgets/ui/HeroCardUI.h"
#include "heroes/hero_widgets/ui/HeroCardUI_NotOwn.h"
#include "heroes/hero_widgets/ui/HeroGridTip.h"
#include "heroes/hero_widgets/ui/HeroHeadImgUI.h"
#include "heroes/hero_widgets/ui/HeroMessageUI.h"
#include "heroes/hero_widgets/ui/HeroModelImgUI.h"
#include "heroes/hero_widgets/ui/HeroNotOwnHeadCard.h"
#include "heroes/hero_widgets/ui/HeroRadar.h"
#include "heroes/hero_widgets/ui/HeroSkillGridTip.h"
#include "heroes/hero_widgets/ui/HeroStarGroup.h"
#include "heroes/hero_widgets/ui/Polygon.h"
#include "heroes/hero_widgets/ui/Radar.h"
#include "heroes/hero_widgets/ui/ShuXingUpItem.h"
#include "heroes/hero_widgets/ui/SimpleHeroHeadCard.h"
#include "heroes/hero_widgets/ui/SkillGrid.h"

namespace game::hero_widgets {

void HeroWidgetsPlugin::DeclareClasses() {
    // HeroCardData is a plain list record, not a widget, but it has a Describe and is registered
    // alongside them.
    RegisterClasses<HeroStarGroup, SimpleHeroHeadCard, HeroCardUI, HeroCardUI_NotOwn, HeroCardItem, HeroCardData>();
    RegisterClasses<Polygon, Radar, HeroRadar, ShuXingUpItem>();
    RegisterClasses<HeroHeadImgUI, HeroNotOwnHeadCard, HeroCardSpecail, SkillGrid, HeroSkillKeyDesItem>();
    RegisterClasses<HeroSkillGridTip, HeroGridTip, HeroMessageUI, HeroModelImgUI, HeroCardModel, ContentTypeItem>();
}

Task<> HeroWidgetsPlugin::Create() {
    New<HeroWidgetFactory>();
    RegUI(UIConfig(HeroGridTip::UIName, "UI/Hero/HeroGridTip"));
    RegUI(UIConfig(HeroSkillGridTipName, "UI/Hero/HeroSkillGridTip"));
    RegUI(UIConfig(HeroMessageUIName, "UI/Hero/HeroMessageUI"));
    // Nothing here awaits, so the factory and the three windows are in place before the caller
    // receives the task.
    return {};
}

} // namespace game::hero_widgets
