/*
 * Queues the three drop tables for loading and registers DropLogic under its fixed id, the logic
 * that turns their rows into previews.
 */
#include "economy/drop/DropClientPlugin.h"

#include "economy/drop/DropLogic.h"
#include "economy/drop/Tables.h"

namespace game::drop {

constexpr Guid DropLogicId{"E7F83201-CEF5-4B50-A0A7-1695A9FDC67E"};

Task<> DropClientPlugin::ReadyResources() {
    WillLoadPublic<DropTable>("drop");
    WillLoadPublic<DropTemplateTable>("droptemple");
    WillLoadPublic<dropsepcial_Table>("dropsepcial");
    return {};
}

Task<> DropClientPlugin::Create() {
    RegTemplate<DropLogic>(DropLogicId);
    return {};
}

} // namespace game::drop
