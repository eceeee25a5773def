/*
 * Plugs mail into the client: the public plugin it requests loads the two tables, DeclareClasses
 * registers the UI classes, and Create registers the player logic under its id and ties the
 * window's name to its prefab path.
 */
#include "social/mail/MailClientPlugin.h"

#include "framework/plugin/PluginMgr.h"
#include "social/mail/MailLogic.h"
#include "social/mail/Tables.h"
#include "social/mail/ui/MailContentUI.h"
#include "social/mail/ui/MailItemUI.h"
#include "social/mail/ui/MailUI.h"

namespace game::mail {

void MailClientPlugin::DeclareClasses() {
    RegisterClasses<MailUI, MailItemUI, MailContentUI, MailRewardFatchUI>();
}

Task<> MailPublicPlugin::ReadyResources() {
    WillLoadPublic<MailTable>("mail");
    WillLoadLocalized<Mail_s_Table>("mail_s");
    return {};
}

void MailClientPlugin::RequestPlugin(PluginRequests& requests) {
    requests.Add<MailPublicPlugin>();
}

Task<> MailClientPlugin::Create() {
    RegTemplate<MailLogic>(MailLogicId);
    RegUI(UIConfig(MailUI::UIName, "UI/Mail/MailUI"));
    return {};
}

} // namespace game::mail
