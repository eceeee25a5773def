/*
 * Computes the records of a folder of JSON scripts in memory and then writes each one under the
 * output folder by its name. ComputeBattles throws for a faulty script, so no record is written
 * unless all the scripts compute.
 */
#include "base/File.h"
#include "tools/Command.h"
#include "tools/battles/BattleScript.h"

namespace game::tool {

void DefineBattlesCommand(Command& command) {
    command.Name("battles", "Compute the stand-in's battle records from JSON scripts");
    auto& source = command.Argument("source", "The folder of the scripts");
    auto& content = command.Option("--content", "The content folder whose tables and skills the rules use", "content");
    auto& output = command.Option("--out", "The folder to write the records into", "standin/battle/records");
    command.Run([&] {
        const Dict<std::string, Bytes> records = ComputeBattles(source, content);
        if (records.IsEmpty())
            throw Error("no scripts in " + source);
        for (const auto& [name, bytes] : records)
            File::WriteBytes(Path::Combine(output, name), bytes);
        return 0;
    });
}

} // namespace game::tool
