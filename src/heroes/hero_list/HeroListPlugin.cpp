/*
 * Registers the classes of the hero collection window and ties its name to a template path and
 * data type, shown full screen.
 */
#include "heroes/hero_list/HeroListPlugin.h"

#include "heroes/hero_list/ui/HeroCardListUI.h"
#include "heroes/hero_list/ui/HeroPersonalUI1.h"

namespace game::hero_list {

void HeroListPlugin::DeclareClasses() {
    RegisterClasses<HeroPersonalUI1, HeroCardListUI>();
}

Task<> HeroListPlugin::Create() {
    RegUI<HeroPersonalWindow, HeroPersonalWindowData>(
        UIConfig(HeroPersonalName, "UI/Hero/HeroPersonalUI1").MakeFullScreen());
    return {};
}

} // namespace game::hero_list
