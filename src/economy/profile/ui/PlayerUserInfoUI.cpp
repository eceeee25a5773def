/*
 * Shows one player's card in a window: the card is built below userinfoRoot from the record passed
 * as the window's value, then given this window's labels for name, level and UID, and an icon of
 * the root's size.
 */
#include "economy/profile/ui/PlayerUserInfoUI.h"

#include "economy/profile/api/PlayerUserClientPlugin.h"

namespace game::profile {

void PlayerUserInfoUI::Describe(Class<PlayerUserInfoUI>& c) {
    c.Base<View>();
    c.Field<&PlayerUserInfoUI::userinfoRoot>();
    c.Field<&PlayerUserInfoUI::usrName>();
    c.Field<&PlayerUserInfoUI::usrLevel>();
    c.Field<&PlayerUserInfoUI::userUID>();
}

void PlayerUserInfoUI::CreateImp(const Value& val) {
    const Ref<IPlayerUserUI> userinfo =
        PlayerUserClientPlugin::CreatePlayerUserUI(userinfoRoot, val.Get<Ref<PlayerInfo>>(), PlayerUserUIFlag_All);
    userinfo->SetNameText(usrName);
    userinfo->SetLevelText(usrLevel);
    userinfo->SetUIDText(userUID);
    userinfo->SetIconWH(userinfoRoot->size());
}

} // namespace game::profile
