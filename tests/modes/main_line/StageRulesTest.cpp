#include "modes/main_line/api/StageRules.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace game::main_line {
namespace {

// Stages 1, 2, 3 and 4, whose next loops back to 2; stage 7 is a row off the chain, 8 names a stage that is no row.
const std::map<int, int> Next{{1, 2}, {2, 3}, {3, 4}, {4, 2}, {7, 1}, {8, 9}};

std::optional<int> NextOf(int stage) {
    const auto found = Next.find(stage);
    return found == Next.end() ? std::nullopt : std::optional(found->second);
}

TEST(StageRulesTest, AStageIsPassedWhenItComesBeforeTheCurrentOneOnTheChain) {
    struct Case {
        int current;
        int stage;
        bool passed;
    };
    const Case cases[] = {
        {4, 1, true},  {4, 3, true}, {2, 1, true}, {2, 2, false}, // not from itself
        {2, 3, false},                                            // still to come
        {7, 1, false}, // a current stage off the chain: the walk ends where the loop comes back to 2
        {9, 1, false}, // one that is no row
        {4, 7, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsStagePassed(1, c.current, c.stage, NextOf), c.passed) << c.current << " " << c.stage;
    // A stage that unlocks something is reached when it is none, stood on or passed.
    EXPECT_TRUE(IsStageReached(1, 2, -1, NextOf));
    EXPECT_TRUE(IsStageReached(1, 9, 9, NextOf));
    EXPECT_TRUE(IsStageReached(1, 3, 2, NextOf));
    EXPECT_FALSE(IsStageReached(1, 3, 4, NextOf));
    EXPECT_FALSE(IsStageReached(1, 3, 0, NextOf));
}

} // namespace
} // namespace game::main_line
