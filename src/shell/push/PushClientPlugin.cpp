/*
 * Loads the reminder tables, push from the common folder and push_s from the language's, and
 * registers PushClientLogic for every player.
 */
#include "shell/push/PushClientPlugin.h"

#include "shell/push/PushClientLogic.h"

namespace game::push {

Task<> PushClientPlugin::ReadyResources() {
    WillLoadPublic<push_Table>("push");
    WillLoadLocalized<push_s_Table>("push_s");
    return {};
}

Task<> PushClientPlugin::Create() {
    RegTemplate<PushClientLogic>(PushClientLogic::logicGuid);
    return {};
}

} // namespace game::push
