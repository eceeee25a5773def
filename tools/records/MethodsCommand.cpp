/*
 * Builds the game's catalog of remote interfaces and prints one line for each method, with its
 * interface's name and identity repeated on every line.
 */
#include "net/registry/RemoteRegistry.h"
#include "records/remote/RemoteCatalog.h"
#include "tools/Command.h"

#include <iostream>

namespace game::tool {

void DefineMethodsCommand(Command& command) {
    command.Name("methods", "Print INTERFACE IDENTITY METHOD_ID METHOD PARAMETER_COUNT for each remote method");
    command.Run([] {
        const RemoteCatalog catalog = GameCatalog();
        for (const auto& [info, methods] : catalog.interfaces()) {
            // A fixed id takes precedence over the GUID. The test is for its presence, so a fixed
            // id of 0 counts too.
            const std::string identity = info->fixedId ? std::to_string(*info->fixedId) : std::string(info->guid);
            for (const RemoteMethodInfo& entry : methods)
                std::cout << info->name() << ' ' << identity << ' ' << entry.method->id << ' ' << entry.method->name
                          << ' ' << entry.parameters.size() << '\n';
        }
        return 0;
    });
}

} // namespace game::tool
