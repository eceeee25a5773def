#include "heroes/weapons/WeaponPublicPlugin.h"

#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "heroes/weapons/Values.h"

namespace game::weapon {

Task<> WeaponPublicPlugin::ReadyResources() {
    // Before the tables load, since the rows of rewards ask whether their items stack.
    backpack::BackPackPublicPlugin::singleton()->RegisterItemTemplates(
        backpack::ItemType::Item_Rune, &Tables::GetTemplateRune, &Tables::GetSTemplateRune);
    tables.Load();
    Values::Init();
    return {};
}

Task<> WeaponPublicPlugin::Create() {
    tables.Init();
    return {};
}

} // namespace game::weapon
