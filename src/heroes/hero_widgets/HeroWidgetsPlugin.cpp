#include "heroes/hero_widgets/HeroWidgetsPlugin.h"

#include "heroes/hero_widgets/HeroWidgetFactory.h"
#include "heroes/hero_widgets/ui/HeroCardItem.h"
#include "heroes/hero_widgets/ui/HeroCardUI.h"
#include "heroes/hero_widgets/ui/HeroCardUI_NotOwn.h"
#include "heroes/hero_widgets/ui/HeroHeadImgUI.h"
#include "heroes/hero_widgets/ui/HeroNotOwnHeadCard.h"
#include "heroes/hero_widgets/ui/HeroRadar.h"
#include "heroes/hero_widgets/ui/HeroStarGroup.h"
#include "heroes/hero_widgets/ui/Polygon.h"
#include "heroes/hero_widgets/ui/Radar.h"
#include "heroes/hero_widgets/ui/ShuXingUpItem.h"
#include "heroes/hero_widgets/ui/SimpleHeroHeadCard.h"

namespace game::hero_widgets {

void HeroWidgetsPlugin::DeclareClasses() {
    RegisterClasses<HeroStarGroup, SimpleHeroHeadCard, HeroCardUI, HeroCardUI_NotOwn, HeroCardItem, HeroCardData>();
    RegisterClasses<Polygon, Radar, HeroRadar, ShuXingUpItem>();
    RegisterClasses<HeroHeadImgUI, HeroNotOwnHeadCard>();
}

Task<> HeroWidgetsPlugin::Create() {
    New<HeroWidgetFactory>();
    return {};
}

} // namespace game::hero_widgets
