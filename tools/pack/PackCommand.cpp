/*
 * Gathers the command line into one PackOptions, has Pack build the version, and prints how many
 * records the index holds and how many carry the new version.
 */
#include "base/Parse.h"
#include "tools/Command.h"
#include "tools/pack/Packer.h"

#include <cstdio>

namespace game::tool {

void DefinePackCommand(Command& command) {
    command.Name("pack", "Turn a content folder into the bundles and the index of a resource version");
    auto& content = command.Argument("content", "The content folder");
    auto& output = command.Argument("output", "What the download host serves as <big version name>/Android/");
    auto& version = command.Argument("version", "The new version, such as 1.0.0.1");
    auto& previous = command.Option("--previous", "An earlier version in the output; unchanged files stay there");
    auto& depth = command.Option("--depth", "Folders deeper than this join the bundle above them", "99");
    auto& shipped = command.Option("--shipped", "The clients' MinResourceVersion", PackOptions().shipped);
    command.Run([&] {
        // With a depth of 0, BundleNameOf would join no folders and give nested files an empty
        // bundle name, hence the minimum of 1.
        const auto index = Pack({content, output, version, previous, std::max(ParseInt(depth), 1), shipped});
        // Pack leaves the earlier version on an unchanged record.
        const auto changed = index->bundles.FindAll([&](const auto& record) { return record->ver == version; });
        std::printf("%d files, %d of them new\n", index->bundles.Count(), changed.Count());
        return 0;
    });
}

} // namespace game::tool
