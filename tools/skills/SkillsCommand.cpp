/*
 * Compiles the skill, action and buff sources completely before it writes the first file, so a
 * fault in one leaves the output folder as it was. A source folder that yields no definitions is
 * an error.
 */
#include "base/File.h"
#include "tools/Command.h"
#include "tools/skills/SkillFiles.h"

namespace game::tool {

void DefineSkillsCommand(Command& command) {
    command.Name("skills", "Write the binary skill, action and buff files from JSON");
    auto& source = command.Argument("source", "The folder that holds skill/, action/ and buff/");
    auto& output = command.Option("--out", "The folder to write Table/ into", "content");
    command.Run([&] {
        const Dict<std::string, Bytes> files = CompileSkillFiles(source);
        if (files.IsEmpty())
            throw Error("no definitions in " + source);
        for (const auto& [path, bytes] : files)
            File::WriteBytes(Path::Combine(output, path), bytes);
        return 0;
    });
}

} // namespace game::tool
