#pragma once

// The factor's synthesis rule. A factor is built from its recipe, each entry a count of an item, counted over all the
// bag's stacks of it; a factor that the bag lacks is built on the way from its own recipe, once for each that lacks.
// The demand of the whole synthesis is counted together, so that a material that one branch of the recipe takes is
// not counted again by another. The factor tab offers a fill or a synthesis by it, and the server plans by it what it
// takes before it takes anything:
//
//     const auto takes = SynthesisTakes(factorId, recipeOf, held);
//     if (!takes)
//         ... refuse
//     for (const auto& [item, count] : *takes)
//         ... take count of item
//
// A recipe that needs a factor already on the way down, itself or one that needs it, would never end, and a count
// below 0, from a row, would give a material back: neither is built.

#include "base/List.h"
#include "records/backpack/Enums.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace game::factor {

/// One entry of a recipe: a count of an item, by its kind and template.
struct RecipeEntry {
    backpack::BackPackEnum::ItemType kind;
    int item;
    int count;
};

/// A factor's recipe, its entries that name an item; none for a factor without a row.
using RecipeOf = std::function<std::optional<List<RecipeEntry>>(int factorId)>;
/// How many of an item the bag holds, over all its stacks.
using HeldOf = std::function<int64_t(backpack::BackPackEnum::ItemType kind, int item)>;
/// What a synthesis takes from the bag, by kind and item.
using Takes = std::map<std::pair<backpack::BackPackEnum::ItemType, int>, int64_t>;

/// The demand of a whole synthesis so far, by kind and item: each recipe entry's count added, the factors built on
/// the way included.
using Demand = std::map<std::pair<backpack::BackPackEnum::ItemType, int>, int64_t>;

/// Counts of a synthesis stop growing here: far beyond what any bag holds, so that a demand cut to it still refuses a
/// material that the bag lacks, and low enough that products of counts cut to it stay within 64 bits.
inline constexpr int64_t MostDemand = int64_t{1} << 62;

/// `a` + `b` of two counts of 0 to `MostDemand`, cut to `MostDemand`.
inline int64_t DemandSum(int64_t a, int64_t b) {
    return a >= MostDemand - b ? MostDemand : a + b; // two counts at the cut would pass 64 bits
}

/// `count` of each of `times` builds, of two counts of 0 to `MostDemand`, cut to `MostDemand`.
inline int64_t DemandOf(int64_t count, int64_t times) {
    return count == 0 || times <= MostDemand / count ? std::min(count * times, MostDemand) : MostDemand;
}

/// The running total of the entry's material, with the entry's count for each of `times` builds added: `oldCount` is
/// what it stood at before.
inline int64_t& ComBinItemList(Demand& itemList, const RecipeEntry& item, int64_t& oldCount, int64_t times = 1) {
    int64_t& total = itemList[{item.kind, item.item}];
    oldCount = total;
    total = DemandSum(total, DemandOf(item.count, times));
    return total;
}

/// Adds the factor's recipe to `itemList` for each of `times` builds, and builds on the way as many of each factor as
/// the bag lacks beyond the demand before it, all of them at once; false when it cannot be built. `path` holds the
/// factors whose builds this one is part of. Each material's builds come to its whole demand less what the bag holds,
/// whatever the order, so building a count at once plans what building them one by one does.
inline bool CollectBuildFactorItem(int factorId, const RecipeOf& recipeOf, const HeldOf& held, Demand& itemList,
                                   List<int>& path, int64_t times = 1) {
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
        int64_t oldCount = 0;
        const int64_t t = ComBinItemList(itemList, e, oldCount, times);
        const int64_t have = held(e.kind, e.item);
        int64_t missing = t - have;
        if (missing <= 0)
            continue;
        if (e.kind != backpack::BackPackEnum::ItemType::Item_Factor) {
            result = false;
            break;
        }
        // When the entries before this one took the whole stock already, this entry's count is built whole.
        if (have < oldCount)
            missing = t - oldCount;
        // An entry that adds nothing, of a count of 0 or at the cut, builds nothing more, so its factor is not visited.
        if (missing == 0)
            continue;
        result = CollectBuildFactorItem(e.item, recipeOf, held, itemList, path, missing);
        if (!result)
            break;
    }
    path.RemoveLast();
    return result;
}

/// What a synthesis of the factor takes from the bag: of each material of the whole demand, as much as the bag holds
/// up to that demand (the rest of a factor is built on the way from its own recipe); none when it cannot be built: a
/// factor without a row or without a recipe, a count below 0, a material other than a factor that the bag lacks, or a
/// factor on the way down that is needed again.
inline std::optional<Takes> SynthesisTakes(int factorId, const RecipeOf& recipeOf, const HeldOf& held) {
    Demand itemList;
    List<int> path;
    if (!CollectBuildFactorItem(factorId, recipeOf, held, itemList, path))
        return std::nullopt;
    Takes taking;
    for (const auto& [material, demand] : itemList)
        if (const int64_t fromStock = std::min(demand, held(material.first, material.second)); fromStock > 0)
            taking[material] = fromStock;
    return taking;
}

} // namespace game::factor
