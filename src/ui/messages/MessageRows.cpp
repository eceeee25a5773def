/*
 * Looks up a message row, giving null while the table manager or its table is missing.
 */
#include "ui/messages/MessageRows.h"

#include "tables/TableMgrClient.h"

namespace game {

Ref<Msgbox_TableItem> MessageRow(int id) {
    const auto tables = TableMgrClient::singleton();
    return tables && tables->_Msgbox ? tables->_Msgbox->GetItemByID(id) : nullptr;
}

} // namespace game
