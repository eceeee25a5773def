/*
 * Declares the grow-up classes to the engine, then registers three windows and the ZongLan tab
 * type. DeclareClasses is static and needs no plugin instance, while Create does the registration
 * of windows and tab.
 */
#include "heroes/grow_up/GrowUpPlugin.h"

#include "heroes/grow_up/api/GrowUpTabs.h"
#include "heroes/grow_up/api/IAttributeUp.h"
#include "heroes/grow_up/api/Windows.h"
#include "heroes/grow_up/ui/CardShowUI.h"
#include "heroes/grow_up/ui/HeroGrowUpUI.h"
#include "heroes/grow_up/ui/HeroInfoGrowUp.h"
#include "heroes/grow_up/ui/MenuItem.h"
#include "heroes/grow_up/ui/relation/HeroRelationUI.h"
#include "heroes/grow_up/ui/tabs/overview/InformationDetail.h"
#include "heroes/grow_up/ui/tabs/overview/ZonglanDetail.h"
#include "heroes/grow_up/ui/tabs/overview/ZonglanDetailUI.h"
#include "heroes/grow_up/ui/tabs/story/HeroStoryDetailUI.h"

namespace game::grow_up {

using hero::HeroGrowUpMenuType;

void GrowUpPlugin::DeclareClasses() {
    RegisterClasses<MenuDetail, ZongLanTab, InfoGrowUp, HeroGrowUpUI, HeroInfoGrowUp, MenuItem>();
    RegisterClasses<ZonglanDetail, ZonglanDetailUI, InformationDetail, HeroStoryDetailUI, CardShowUI>();
    RegisterClasses<HeroRelationUI, HeroRelationStage, HeroRelationSlot, HeroRelationSliderPoint>();
    // Window data types are declared like the widgets; of these three, only RelationUIWindowData
    // is tied to a window in Create.
    RegisterClasses<RelationUIWindowData, JueXingSuccessWindowData, TuPoSuccessWindowData>();
}

Task<> GrowUpPlugin::Create() {
    RegUI(UIConfig(HeroGrowUpName, "UI/Hero/HeroGrowUpUI").MakeFullScreen());
    RegUI(UIConfig(CardShowUIName, "UI/Hero/CardShowUI").MakeFullScreen());
    // This window names the data type it is opened with and, unlike the two above, is not made
    // full screen.
    RegUI<Window, RelationUIWindowData>(UIConfig(RelationUIName, "UI/Hero/RelationUI"));
    // Each tab of this folder adds its type here; those of other features add theirs in their own plugins.
    GrowUpTabs::Add(HeroGrowUpMenuType::ZongLan);
    // Nothing here is awaited, so Create is a plain function that returns a default-built task.
    return {};
}

} // namespace game::grow_up
