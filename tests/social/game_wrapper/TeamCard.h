#pragma once

// Another player's card of its team, as a tap on its head opens it from any list, for tests of the lists that show
// other players.

#include "economy/profile/PlayerUserLogic.h"
#include "economy/profile/api/PlayerUserMenuAction.h"
#include "social/game_wrapper/api/Windows.h"
#include "social/game_wrapper/ui/profile/PlayerPropertyPair.h"
#include "tests/ui/support/ScreenUser.h"

#include <string>
#include <vector>

namespace game::game_wrapper {

/// Opens the card of the player's team through the player menu's action.
inline void ShowTeamOf(const Ref<PlayerInfo>& info) {
    for (const Ref<profile::PlayerUserMenuAction>& action : profile::PlayerUserLogic::singleton()->GetMenuActions())
        if (action->ActionID() == 1)
            action->action(info);
}

/// The card's figures, each as "name=value".
inline std::vector<std::string> TeamCardFigures() {
    std::vector<std::string> rows;
    for (const Ref<PlayerPropertyPair>& pair :
         ScreenUser::NodeAt(std::string(PlayerUserTeamInfoUIName) + "/propertyTrans")
             ->GetAllBelow<PlayerPropertyPair>())
        rows.push_back(pair->textPropName->text() + "=" + pair->textPropValue->text());
    return rows;
}

} // namespace game::game_wrapper
