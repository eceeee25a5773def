#include "heroes/factor/api/FactorRules.h"

#include <gtest/gtest.h>

namespace game::factor {
namespace {

using ItemType = backpack::BackPackEnum::ItemType;

constexpr int Crown = 1;
constexpr int Shard = 2;
constexpr int Ore = 30103;

// A crown of two shards and two more; a shard of one ore.
std::optional<List<RecipeEntry>> Recipes(int id) {
    if (id == Crown)
        return List<RecipeEntry>{{ItemType::Item_Factor, Shard, 2}, {ItemType::Item_Factor, Shard, 2}};
    if (id == Shard)
        return List<RecipeEntry>{{ItemType::Item_Normal, Ore, 1}};
    return std::nullopt;
}

struct Case {
    const char* name;
    int64_t shards;
    int64_t ores;
    std::optional<Takes> takes;
};

class SynthesisTakesTest : public testing::TestWithParam<Case> {};

// The demand of both entries is counted together: the shards held serve the first entry, and once the stock is
// taken the second is built whole from ore.
TEST_P(SynthesisTakesTest, CountsTheWholeDemandOfAMaterial) {
    const Case& c = GetParam();
    const HeldOf held = [&c](ItemType kind, int item) -> int64_t {
        if (kind == ItemType::Item_Factor && item == Shard)
            return c.shards;
        return kind == ItemType::Item_Normal && item == Ore ? c.ores : 0;
    };
    EXPECT_EQ(SynthesisTakes(Crown, Recipes, held), c.takes);
}

Takes ShardsAndOres(int64_t shards, int64_t ores) {
    Takes takes;
    if (shards > 0)
        takes[{ItemType::Item_Factor, Shard}] = shards;
    if (ores > 0)
        takes[{ItemType::Item_Normal, Ore}] = ores;
    return takes;
}

INSTANTIATE_TEST_SUITE_P(Stocks, SynthesisTakesTest,
                         testing::Values(Case{"AllShardsHeld", 5, 0, ShardsAndOres(4, 0)},
                                         Case{"OneShardAndOreForThree", 1, 3, ShardsAndOres(1, 3)},
                                         Case{"OneShardAndOreForTwo", 1, 2, std::nullopt},
                                         Case{"ThreeShardsAndOreForOne", 3, 1, ShardsAndOres(3, 1)},
                                         Case{"NoShardAndOreForFour", 0, 4, ShardsAndOres(0, 4)}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Counts of builds are planned at once, not one build at a time: the largest count of a free factor costs nothing, and
// counts whose product passes 64 bits still refuse the ore that the bag lacks.
TEST(SynthesisTakesTest, PlansAnyCountOfBuildsAtOnce) {
    constexpr int Most = 2147483647;
    constexpr int Deep = 3, Deeper = 4, Deepest = 5;
    const auto recipes = [](int oreEach) -> RecipeOf {
        return [oreEach](int id) -> std::optional<List<RecipeEntry>> {
            if (id == Crown)
                return List<RecipeEntry>{{ItemType::Item_Factor, Deep, Most}};
            if (id == Deep)
                return List<RecipeEntry>{{ItemType::Item_Factor, Deeper, Most}};
            if (id == Deeper)
                return List<RecipeEntry>{{ItemType::Item_Factor, Deepest, Most}};
            if (id == Deepest)
                return List<RecipeEntry>{{ItemType::Item_Normal, Ore, oreEach}};
            return std::nullopt;
        };
    };
    const HeldOf held = [](ItemType kind, int item) -> int64_t {
        return kind == ItemType::Item_Normal && item == Ore ? int64_t{Most} * 4 : 0;
    };
    EXPECT_EQ(SynthesisTakes(Crown, recipes(0), held), Takes{});
    EXPECT_EQ(SynthesisTakes(Crown, recipes(1), held), std::nullopt);
    EXPECT_EQ(SynthesisTakes(Deeper, recipes(4), held), (Takes{{{ItemType::Item_Normal, Ore}, int64_t{Most} * 4}}));
    EXPECT_EQ(SynthesisTakes(Deeper, recipes(5), held), std::nullopt);
}

} // namespace
} // namespace game::factor
