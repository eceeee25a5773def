/*
 * Runs the sample battle scripts again and compares the results, byte for byte, with the record
 * files kept in the source tree.
 */
#include "base/File.h"
#include "tests/paths/Paths.h"
#include "tools/battles/BattleScript.h"

#include <gtest/gtest.h>

namespace game::replay {
namespace {

TEST(BattleRecordsTest, TheStandInsRecordsAreThoseOfTheirScripts) {
    const std::string folder = SourceDir() + "/standin/battle/records";
    const Dict<std::string, Bytes> computed =
        tool::ComputeBattles(SourceDir() + "/tools/battles/samples", ContentDir());
    EXPECT_EQ(computed.Count(), 9);
    for (const auto& [name, bytes] : computed)
        EXPECT_EQ(File::ReadBytes(folder + "/" + name), bytes)
            << name << ": run `doziv-tool battles tools/battles/samples`";
    // The loop finds records that are absent or differ; this finds leftover files that no script
    // produces.
    EXPECT_EQ(Directory::Files(folder).Count(), computed.Count());
}

} // namespace
} // namespace game::replay
