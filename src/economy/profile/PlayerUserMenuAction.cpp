/*
 * Ties a menu action to its table row: SetActionID must come first, with an id that has a row,
 * because the text and style getters read that row unchecked.
 */
#include "economy/profile/api/PlayerUserMenuAction.h"

#include "economy/profile/Tables.h"
#include "ui/text/ClientString.h"

namespace game::profile {

void PlayerUserMenuAction::SetActionID(int id) {
    acitonID = id;
    actionTemplate = playerUserMenuItem_Table::Find(id);
}

std::string PlayerUserMenuAction::ActionText() const {
    return ClientText(actionTemplate->strID);
}

std::string PlayerUserMenuAction::btnUsed() const {
    return actionTemplate->btnStyle;
}

} // namespace game::profile
