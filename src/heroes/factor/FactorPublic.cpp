/*
 * Works out what a hero's factor board allows and adds, from the factor tables and the bag, and
 * keeps no state between calls. A board's step is an index into its plan's links, and its slots
 * follow the factor order of the link at that step, with 0 for an empty slot. The fill checks go
 * from card to plan to link to factor, then count the bag and, if asked, try a synthesis. The
 * attribute sum walks the same tables over the finished steps and then the filled slots. The bag
 * is only read here, never changed.
 */
#include "heroes/factor/FactorPublic.h"

#include "framework/log/MyLog.h"
#include "heroes/factor/api/FactorRules.h"
#include "heroes/factor/api/FactorShare.h"
#include "heroes/hero/api/BattleProperty.h"
#include "tables/rows/heroes/HeroTable.h"

namespace game::factor {
namespace {

using backpack::ItemType;
using hero::BattleProperty;
using hero::ProType;

// Factor rows and link rows share these four columns, so an attribute added here has to be passed
// by all three callers.
void AddValues(int ap, int ap_a, int hp, int hp_a, hero::PropertySet& map) {
    BattleProperty::ComputeTypePros(ProType::Attack, ap, map);
    BattleProperty::ComputeTypePros(ProType::Attack_Assist, ap_a, map);
    BattleProperty::ComputeTypePros(ProType::HP_Max, hp, map);
    BattleProperty::ComputeTypePros(ProType::HP_Assist, hp_a, map);
}

// An unknown id is logged and adds nothing, so one bad id leaves the rest of a hero's sum intact.
void AddFactor(int factorId, hero::PropertySet& map) {
    if (const Ref<factor_ITEM> row = factor_Table::Find(factorId))
        AddValues(row->ap, row->ap_a, row->hp, row->hp_a, map);
    else
        MyLog::LogError("GetFactorPros factor_item is null factorid:{0}", factorId);
}

} // namespace

// A missing plan gives null, but a missing first link still gives a board, with factorSlots unset,
// which the fill and combine checks refuse. Otherwise the board gets one 0 for each factor of the
// first link: five factors give {0, 0, 0, 0, 0}.
Ref<FactorData> FactorPublic::BuildFactorData(int _cardId) {
    const Ref<factor_mod_ITEM> plan = factor_mod_Table::Find(_cardId);
    if (!plan) {
        MyLog::LogError("BuildFactorData factor_mod_ITEM is null card id={0}", _cardId);
        return nullptr;
    }
    const Ref<FactorData> board = New<FactorData>();
    board->FactorModStep(0);
    // A plan without links falls back to id 0 instead of reading an element that does not exist.
    const int first = plan->factor_links.IsEmpty() ? 0 : plan->factor_links[0];
    const Ref<factor_link_ITEM> link = factor_link_Table::Find(first);
    if (!link) {
        MyLog::LogError("BuildFactorData factor_link_ITEM is null factor_id id={0}", first);
        return board;
    }
    board->factorSlots.emplace();
    for (int i = 0; i < link->factors.Count(); ++i)
        board->factorSlots->Add(0);
    return board;
}

bool FactorPublic::CanCombinFactor(const Ref<FactorData>& factorData) {
    if (!factorData || !factorData->factorSlots)
        return false;
    return !factorData->factorSlots->Contains(0);
}

// The slot index alone decides the factor, because slots and link->factors share one order. The id
// is returned so that the caller learns what the slot takes.
int FactorPublic::CheckCanFillFactor(bool isFilterLevel_Limit, Guid playerGuid, Guid guid,
                                     const Ref<hero::DBHero>& dbHero, const Ref<FactorData>& factorData,
                                     int fillFactorIndex, backpack::IBackPackPublicLogic* backPackLogic,
                                     bool isCanBuild) {
    if (!dbHero || !factorData)
        return -1;
    const Ref<factor_mod_ITEM> plan = factor_mod_Table::Find(dbHero->cardId);
    if (!plan) {
        MyLog::LogError("FactorPublic CheckCanFillFactor player:{0} hero:{1} factor_mod_ITEM is null card id={2}",
                        playerGuid, guid, dbHero->cardId);
        return -1;
    }
    const int step = factorData->FactorModStep();
    // Steps count from 0: a plan of 16 links has steps 0 to 15, so a board at step 16 has no link
    // left to fill and is refused before the list is indexed.
    if (step < 0 || step >= plan->factor_links.Count()) {
        MyLog::LogError("FactorPublic CheckCanFillFactor player:{0} hero:{1} has no factorModStep:{2}", playerGuid,
                        guid, step);
        return -1;
    }
    const Ref<factor_link_ITEM> link = factor_link_Table::Find(plan->factor_links[step]);
    if (!link) {
        MyLog::LogError("FactorPublic CheckCanFillFactor player:{0} hero:{1} curlinkItem is null factor_id id={2}",
                        playerGuid, guid, plan->factor_links[step]);
        return -1;
    }
    // The index must fit both lists: the link names the factor, the board tells whether the slot
    // is empty, and their lengths could differ.
    if (!link->factors.HasIndex(fillFactorIndex) || !factorData->factorSlots ||
        !factorData->factorSlots->HasIndex(fillFactorIndex))
        return -1;
    const int id = link->factors[fillFactorIndex];
    const Ref<factor_ITEM> factor = factor_Table::Find(id);
    if (!factor) {
        MyLog::LogError("Init factor_item is null fill_factor_id:{0}", id);
        return -1;
    }
    if (!isFilterLevel_Limit && dbHero->dbLevel() < factor->level_lim)
        return -1;
    if ((*factorData->factorSlots)[fillFactorIndex] >= 1 || !backPackLogic)
        return -1;
    // The bag is counted first, so the recipe is walked only for a factor that is not held.
    if (backPackLogic->GetItemCount(id, ItemType::Item_Factor) >= 1 ||
        (isCanBuild && CanBuildFactor(backPackLogic, id)))
        return id;
    return -1;
}

bool FactorPublic::CheckCanFillOrBuildFactor(bool isFilterLevel_Limit, hero::IHeroPublic* hero, Guid playerGuid,
                                             backpack::IBackPackPublicLogic* backPackLogic,
                                             const Ref<FactorData>& factorData) {
    if (!hero || !backPackLogic || !factorData || !factorData->factorSlots)
        return false;
    const List<int>& slots = *factorData->factorSlots;
    // Each empty slot is judged alone against the whole bag and the first success ends the search,
    // so true does not mean that two slots can be filled together.
    for (int i = 0; i < slots.Count(); ++i)
        if (slots[i] == 0 && CheckCanFillFactor(isFilterLevel_Limit, playerGuid, hero->guid(), hero->dbHero(),
                                                factorData, i, backPackLogic, true) > 0)
            return true;
    return false;
}

bool FactorPublic::CanBuildFactor(backpack::IBackPackPublicLogic* backPackLogic, int factor_id) {
    if (!backPackLogic)
        return false;
    // An unknown factor anywhere in the recipe tree yields nullopt, which refuses the whole
    // synthesis.
    const RecipeOf recipeOf = [](int id) -> std::optional<List<RecipeEntry>> {
        const Ref<factor_ITEM> factor = factor_Table::Find(id);
        if (!factor) {
            MyLog::LogError("CanBuildFactor is null factorid:{0}", id);
            return std::nullopt;
        }
        List<RecipeEntry> recipe;
        for (const CombinItem& e : factor->CombinItems)
            recipe.Add({ItemType{e.itemtype}, e.item, e.count});
        return recipe;
    };
    const HeldOf held = [backPackLogic](ItemType kind, int item) -> int64_t {
        return backPackLogic->GetItemCount(item, kind);
    };
    // If the recipe asks for 3 of another factor and the bag holds 1, 2 are left to build, so that
    // factor's own recipe is demanded twice. Only the existence of a plan matters here; its
    // amounts are dropped.
    return SynthesisTakes(factor_id, recipeOf, held).has_value();
}

// A given factorPros is overwritten, not added to. An unknown factor gives an empty set and,
// unlike in AddFactor, no log.
hero::PropertySet FactorPublic::GetFactorPros(int factor_id, hero::PropertySet* factorPros) {
    hero::PropertySet map;
    if (const Ref<factor_ITEM> row = factor_Table::Find(factor_id))
        AddValues(row->ap, row->ap_a, row->hp, row->hp_a, map);
    if (factorPros)
        *factorPros = map;
    return map;
}

// Returns the caller's own set, cleared first, so every early return leaves it empty rather than
// stale.
hero::PropertySet& FactorPublic::GetHeroFactorPros(int heroId, const Ref<FactorData>& factorData,
                                                   hero::PropertySet& factorPros) {
    factorPros.Clear();
    const Ref<hero_ITEM> heroRow = HeroTable::Find(heroId);
    if (!heroRow)
        return factorPros;
    if (!factorData) {
        MyLog::LogError("GetFactorPros factorData is null");
        return factorPros;
    }
    const Ref<factor_mod_ITEM> plan = factor_mod_Table::Find(heroRow->factor_mod_id);
    if (!plan) {
        MyLog::LogError("GetFactorPros  factor_mod_item is null;{0}", heroRow->factor_mod_id);
        return factorPros;
    }
    if (plan->factor_links.IsEmpty()) {
        MyLog::LogError("GetFactorPros  factor_mod_item.factor_links is null;{0}", heroRow->factor_mod_id);
        return factorPros;
    }
    // Steps below the current one are finished and count whole, factors and link bonus. At step 2
    // with slots {101, 0, 103, 0, 0}, links 0 and 1 count in full, then factors 101 and 103.
    for (int i = 0; i < factorData->FactorModStep(); ++i) {
        if (i >= plan->factor_links.Count())
            continue;
        const Ref<factor_link_ITEM> link = factor_link_Table::Find(plan->factor_links[i]);
        if (!link) {
            MyLog::LogError("GetFactorPros factor_link_item id:{0} is null", plan->factor_links[i]);
            continue;
        }
        if (link->factors.IsEmpty()) {
            MyLog::LogError("GetFactorPros factor_link_item.factors id:{0} is null", link->id);
            continue;
        }
        for (const int factorId : link->factors)
            AddFactor(factorId, factorPros);
        AddValues(link->ap, link->ap_a, link->hp, link->hp_a, factorPros);
    }
    // The current step adds its filled slots only; its link bonus waits until the step has
    // advanced.
    if (factorData->factorSlots)
        for (const int factorId : *factorData->factorSlots)
            if (factorId != 0)
                AddFactor(factorId, factorPros);
    return factorPros;
}

int FactorPublic::GetFactorLevel(int factor_id) {
    const Ref<factor_ITEM> row = factor_Table::Find(factor_id);
    return row ? row->rank : 0;
}

// Checks the board before the call, so a missing one gives an empty share without an error log. A
// board with unset slots also gives nothing here, even for its finished steps.
hero::PropertySet FactorShare(int heroId, const Ref<FactorData>& board) {
    hero::PropertySet pros;
    if (HeroTable::Find(heroId) && board && board->factorSlots)
        FactorPublic::GetHeroFactorPros(heroId, board, pros);
    return pros;
}

} // namespace game::factor
