/*
 * Takes the account button's default caption from the client's texts; channels may override it.
 */
#include "shell/platform/sdk/Capabilities.h"

#include "ui/text/ClientString.h"

namespace game {

std::string IAccountSeting::GetButtonText() const {
    constexpr int SwitchAccount = 4322;
    return ClientText(SwitchAccount);
}

} // namespace game
