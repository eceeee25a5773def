/*
 * Registers the PC channel's login, store and platform classes under one platform type in the
 * constructor, then in Create the account window by its name and resource path.
 */
#include "shell/channels/pc/PlatformPCClientPlugin.h"

#include "base/Class.h"
#include "shell/channels/pc/PCAccountUI.h"
#include "shell/channels/pc/PCLogin.h"
#include "shell/channels/pc/PayPC.h"
#include "shell/channels/pc/PlatformPC.h"

namespace game {

PlatformPCClientPlugin::PlatformPCClientPlugin() {
    RegChannel<PCLogin, PayPC, PlatformPC>(PlatformType::DE);
}

void PlatformPCClientPlugin::DeclareClasses() {
    RegisterClasses<PCAccountUI>();
}

Task<> PlatformPCClientPlugin::Create() {
    RegUI(UIConfig(PCAccountUI::UIName, "UI/Login/PCAccountUI"));
    return {};
}

} // namespace game
