/*
 * Declares the tables command's arguments and binds them to a call of ConvertTables.
 */
#include "tables/BaseTableMgr.h"
#include "tools/Command.h"
#include "tools/tables/TableConverter.h"

namespace game::tool {

void DefineTablesCommand(Command& command) {
    command.Name("tables", "Write the binary table files from the text tables");
    auto& content = command.Argument("content", "The content folder");
    auto& output = command.Option("--out", "The folder to write Table/ into", BaseTableMgr::PROTO_DATA_PATH);
    auto& language = command.Option("--language", "The language folder, if not the configured one");
    // The captures refer to the strings the command handed out, not to locals, so they are read
    // only when this runs.
    command.Run([&] { return ConvertTables({content, output, language}) ? 0 : 1; });
}

} // namespace game::tool
