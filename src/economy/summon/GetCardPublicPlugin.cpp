/*
 * Requests the seven tables that summoning reads, five public and two localized, and initialises
 * the tuning values. A derived plugin that overrides Create has to await this one, as the client
 * plugin does.
 */
#include "economy/summon/GetCardPublicPlugin.h"

#include "economy/summon/Tables.h"
#include "economy/summon/Values.h"

namespace game::summon {

Task<> GetCardPublicPlugin::ReadyResources() {
    WillLoadPublic<getCard_Table>("getCard");
    WillLoadPublic<getCardActivity_Table>("getCardActivity");
    WillLoadPublic<getCardHeroChance_Table>("getCardHeroChance");
    WillLoadLocalized<getCard_s_Table>("getCard_s");
    WillLoadPublic<GetCardFromChance_Table>("GetCardFromChance");
    WillLoadPublic<publicity_Table>("publicity");
    WillLoadLocalized<publicity_s_Table>("publicity_s");
    return {};
}

Task<> GetCardPublicPlugin::Create() {
    GetCardValues::Init();
    return {};
}

} // namespace game::summon
