/*
 * Passes `id` to the player's battle logic to start the show raid, and does nothing when the
 * player has no such logic.
 */
#include "battle/replay/ui/ShowRaidEntry.h"

#include "base/Class.h"
#include "battle/replay/api/IBattleClientLogic.h"
#include "shell/player/Player.h"

namespace game::replay {

void ShowRaidEntry::Describe(Class<ShowRaidEntry>& c) {
    c.Base<Component>();
    c.Field<&ShowRaidEntry::id>();
    c.Method<&ShowRaidEntry::Open>();
}

void ShowRaidEntry::Open() {
    if (const Ref<IBattleClientLogic> battle = FindPlayerLogic<IBattleClientLogic>())
        battle->InShowRaid(id, false);
}

} // namespace game::replay
