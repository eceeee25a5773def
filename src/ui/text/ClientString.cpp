/*
 * Reads the text from the string table and passes the arguments on; without a TableMgr the result
 * is empty.
 */
#include "ui/text/ClientString.h"

#include "tables/TableMgr.h"
#include "tables/rows/texts/StringTable.h"

namespace game {

std::string ClientString::Lookup(int id, std::initializer_list<FormatArg> args) {
    const auto tables = TableMgr::singleton();
    return tables ? tables->_String->GetText(id, true, args) : "";
}

} // namespace game
