#include "heroes/weapons/WeaponClientPlugin.h"

#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "heroes/weapons/Values.h"
#include "heroes/weapons/WeaponLogic.h"
#include "heroes/weapons/api/Windows.h"

namespace game::weapon {

void WeaponClientPlugin::DeclareClasses() {}

Task<> WeaponClientPlugin::ReadyResources() {
    // Before the tables load, since the rows of rewards ask whether their items stack.
    backpack::BackPackPublicPlugin::singleton()->RegisterItemTemplates(
        backpack::ItemType::Item_Rune, &Tables::GetTemplateRune, &Tables::GetSTemplateRune);
    tables.Load();
    Values::Init();
    return {};
}

Task<> WeaponClientPlugin::Create() {
    tables.Init();
    RegTemplate<WeaponLogic>(WeaponLogicId);
    return {};
}

} // namespace game::weapon
