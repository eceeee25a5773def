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

namespace detail {

/// Adds to `taking` what the factor's recipe takes from what the bag holds beyond it; false when it cannot be built.
/// `path` holds the factors whose builds this one is part of.
inline bool PlanSynthesis(int factorId, const RecipeOf& recipeOf, const HeldOf& held, Takes& taking, List<int>& path) {
    const std::optional<List<RecipeEntry>> recipe = recipeOf(factorId);
    if (!recipe || recipe->IsEmpty() || path.Contains(factorId))
        return false;
    path.Add(factorId);
    bool planned = true;
    for (const RecipeEntry& entry : *recipe) {
        if (entry.count < 0) {
            planned = false;
            break;
        }
        // What the bag holds beyond what the plan takes already, then a build of each factor that still lacks.
        int64_t& taken = taking[{entry.kind, entry.item}];
        const int64_t fromStock = std::clamp<int64_t>(held(entry.kind, entry.item) - taken, 0, entry.count);
        taken += fromStock;
        int64_t missing = entry.count - fromStock;
        if (missing > 0 && entry.kind != backpack::BackPackEnum::ItemType::Item_Factor)
            planned = false;
        for (; planned && missing > 0; --missing)
            planned = PlanSynthesis(entry.item, recipeOf, held, taking, path);
        if (!planned)
            break;
    }
    path.RemoveLast();
    return planned;
}

} // namespace detail

/// What a synthesis of the factor takes from the bag, the factors that it builds on the way included; none when it
/// cannot be built: a factor without a row or without a recipe, a count below 0, a material other than a factor that
/// the bag lacks, or a factor on the way down that is needed again.
inline std::optional<Takes> SynthesisTakes(int factorId, const RecipeOf& recipeOf, const HeldOf& held) {
    Takes taking;
    List<int> path;
    if (!detail::PlanSynthesis(factorId, recipeOf, held, taking, path))
        return std::nullopt;
    return taking;
}

} // namespace game::factor
