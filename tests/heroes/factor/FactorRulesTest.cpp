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

// Two entries of one free factor, each for a count of builds cut to the most a synthesis counts: their sum stays
// cut, so the shards held are still taken and the rest built.
TEST(SynthesisTakesTest, TwoEntriesOfACutCountStayCut) {
    constexpr int Most = 2147483647;
    constexpr int Deep = 3, Deeper = 4;
    const RecipeOf recipes = [](int id) -> std::optional<List<RecipeEntry>> {
        if (id == Crown)
            return List<RecipeEntry>{{ItemType::Item_Factor, Deep, Most}};
        if (id == Deep)
            return List<RecipeEntry>{{ItemType::Item_Factor, Deeper, Most}};
        if (id == Deeper)
            return List<RecipeEntry>{{ItemType::Item_Factor, Shard, Most}, {ItemType::Item_Factor, Shard, Most}};
        if (id == Shard)
            return List<RecipeEntry>{{ItemType::Item_Normal, Ore, 0}};
        return std::nullopt;
    };
    const HeldOf held = [](ItemType kind, int item) -> int64_t {
        return kind == ItemType::Item_Factor && item == Shard ? 5 : 0;
    };
    EXPECT_EQ(SynthesisTakes(Crown, recipes, held), (Takes{{{ItemType::Item_Factor, Shard}, 5}}));
}

// An entry of none of a factor still lacking builds nothing, so it is no factor needed again on the way down.
TEST(SynthesisTakesTest, AnEntryOfNoneOfAFactorOnTheWayDownBuildsNothing) {
    constexpr int Deep = 3;
    const RecipeOf recipes = [](int id) -> std::optional<List<RecipeEntry>> {
        if (id == Crown)
            return List<RecipeEntry>{{ItemType::Item_Factor, Deep, 1}};
        if (id == Deep)
            return List<RecipeEntry>{{ItemType::Item_Normal, Ore, 1}, {ItemType::Item_Factor, Deep, 0}};
        return std::nullopt;
    };
    const HeldOf held = [](ItemType kind, int item) -> int64_t { return kind == ItemType::Item_Normal ? 1 : 0; };
    EXPECT_EQ(SynthesisTakes(Crown, recipes, held), (Takes{{{ItemType::Item_Normal, Ore}, 1}}));
}

// The plan by counts, as it stood when each missing factor was built one after another.
bool OneAtATime(int factorId, const RecipeOf& recipeOf, const HeldOf& held, Demand& itemList, List<int>& path) {
    const std::optional<List<RecipeEntry>> recipe = recipeOf(factorId);
    if (!recipe || recipe->IsEmpty() || path.Contains(factorId))
        return false;
    path.Add(factorId);
    bool result = true;
    for (const RecipeEntry& e : *recipe) {
        if (e.count < 0) {
            result = false;
            break;
        }
        int64_t& total = itemList[{e.kind, e.item}];
        const int64_t oldCount = total;
        total += e.count;
        const int64_t t = total;
        const int64_t have = held(e.kind, e.item);
        int64_t missing = t - have;
        if (missing <= 0)
            continue;
        if (e.kind != ItemType::Item_Factor) {
            result = false;
            break;
        }
        if (have < oldCount)
            missing = e.count;
        for (; result && missing > 0; --missing)
            result = OneAtATime(e.item, recipeOf, held, itemList, path);
        if (!result)
            break;
    }
    path.RemoveLast();
    return result;
}

std::optional<Takes> OneAtATimeTakes(int factorId, const RecipeOf& recipeOf, const HeldOf& held) {
    Demand itemList;
    List<int> path;
    if (!OneAtATime(factorId, recipeOf, held, itemList, path))
        return std::nullopt;
    Takes taking;
    for (const auto& [material, demand] : itemList)
        if (const int64_t fromStock = std::min(demand, held(material.first, material.second)); fromStock > 0)
            taking[material] = fromStock;
    return taking;
}

// Small recipes of every shape: two entries of one material, factors nested three deep, a material shared by two
// branches, an ore or a factor held in part, a recipe that costs nothing, now and then a factor on the way down or one
// without a row. The plan by counts must take and refuse exactly as building one at a time does.
TEST(SynthesisTakesTest, PlansAsBuildingOneAtATimeDoes) {
    constexpr int Factors = 5, Ores = 2;
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    int compared = 0, built = 0;
    for (int round = 0; round < 3000; ++round) {
        std::map<int, List<RecipeEntry>> rows;
        for (int id = 1; id <= Factors; ++id) {
            List<RecipeEntry> entries;
            const int many = 1 + static_cast<int>(next(3));
            for (int i = 0; i < many; ++i) {
                const int count = static_cast<int>(next(4));
                if (next(8) == 0) // a factor on the way down, or one without a row
                    entries.Add({ItemType::Item_Factor, 1 + static_cast<int>(next(Factors + 1)), count});
                else if (id < Factors && next(3) != 0)
                    entries.Add({ItemType::Item_Factor, id + 1 + static_cast<int>(next(Factors - id)), count});
                else
                    entries.Add({ItemType::Item_Normal, Ore + static_cast<int>(next(Ores)), count});
            }
            rows[id] = entries;
        }
        std::map<std::pair<ItemType, int>, int64_t> stock;
        for (int id = 1; id <= Factors; ++id)
            stock[{ItemType::Item_Factor, id}] = next(3);
        for (int o = 0; o < Ores; ++o)
            stock[{ItemType::Item_Normal, Ore + o}] = next(40);
        const RecipeOf recipes = [&rows](int id) -> std::optional<List<RecipeEntry>> {
            const auto row = rows.find(id);
            return row == rows.end() ? std::nullopt : std::optional(row->second);
        };
        const HeldOf held = [&stock](ItemType kind, int item) -> int64_t {
            const auto s = stock.find({kind, item});
            return s == stock.end() ? 0 : s->second;
        };
        const std::optional<Takes> expected = OneAtATimeTakes(1, recipes, held);
        ASSERT_EQ(SynthesisTakes(1, recipes, held), expected) << "round " << round;
        ++compared;
        built += expected.has_value();
    }
    // Both roads of the rule are met often.
    EXPECT_GT(built, compared / 10);
    EXPECT_LT(built, compared * 9 / 10);
}

} // namespace
} // namespace game::factor
