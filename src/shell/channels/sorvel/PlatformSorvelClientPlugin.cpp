/*
 * Registers the Sorvel login, store and platform classes as one channel in the constructor, then
 * in Create the player logic by its id, without checking the running channel.
 */
#include "shell/channels/sorvel/PlatformSorvelClientPlugin.h"

#include "shell/channels/sorvel/PlatformSorvelClientLogic.h"
#include "shell/channels/sorvel/SorvelLogin.h"
#include "shell/channels/sorvel/SorvelPay.h"
#include "shell/channels/sorvel/SorvelPlatform.h"

namespace game {

PlatformSorvelClientPlugin::PlatformSorvelClientPlugin() {
    RegChannel<SorvelLogin, SorvelPay, SorvelPlatform>(PlatformType::Sorvel);
}

Task<> PlatformSorvelClientPlugin::Create() {
    RegTemplate<PlatformSorvelClientLogic>(PlatformSorvelClientLogic::logicGuid);
    return {};
}

} // namespace game
