/*
 * Answers the client's calls that fill and advance the heroes' factor boards and that synthesise
 * factors. A call about a hero brings the hero's guid, which is resolved to a template id and then
 * to the board kept under that guid; its reply carries the board as it stands afterwards, even
 * when the call is refused. Both fill calls go through one routine, which reads the wanted factor
 * from the plan tables and takes it from the bag or pays for its recipe. Paying for a recipe makes
 * nothing by itself: the caller then places the factor or gives it to the bag.
 */
#include "standin/factor/FactorAnswers.h"

#include "heroes/factor/api/FactorRules.h"
#include "records/factor/Remote.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/reward/RewardAnswers.h"

#include <string>

namespace game::standin {
namespace {

using factor::FactorData;
using factor::FactorDataResult;
using factor::IFactorServer;
using ItemType = backpack::BackPackEnum::ItemType;

constexpr Guid FactorLogicId{"C0262D10-7E16-41F6-842D-4F6F3DF9F8BB"};
// The number of plan columns that WantedFactor can read, one for each step from 0 to 15. A board
// at step 16 is past its plan: it wants nothing and cannot be combined again.
constexpr int Steps = 16;
constexpr int Slots = 5;

// Enough for the walk: a stone factor and a moon factor for Isolt's third and fourth slots, the two gale factors that
// build the crown factor of her fifth, three gale shards that build one more, and some of every kind to look at.
constexpr BackPackAnswers::Stack StartingItems[] = {
    {ItemType::Item_Factor, 5001, 2},          {ItemType::Item_Factor, 5002, 1},
    {ItemType::Item_Factor, 5003, 2},          {ItemType::Item_Factor, 5004, 2},
    {ItemType::Item_Factor, 5007, 1},          {ItemType::Item_Factor_Fragment, 5101, 3},
    {ItemType::Item_Factor_Fragment, 5102, 2},
};

} // namespace

FactorAnswers::FactorAnswers(GameServer& server) : Answers(server), db(Save<factor::FactorDatas>(FactorLogicId)) {
    const Ref<BackPackAnswers> backpack = server.Get<BackPackAnswers>();
    backpack->AddKind(ItemType::Item_Factor, "factor");
    backpack->AddKind(ItemType::Item_Factor_Fragment, "factor_piece");
    backpack->Stock(StartingItems);

    // The step is set before the slots because WantedFactor reads it from the board: step 3 picks
    // the fourth plan column, factor_link_sid1. The last three slots stay at 0, which means empty.
    if (const Ref<FactorData> board = Board(WalkHero)) {
        board->factorModStep = 3;
        (*board->factorSlots)[0] = WantedFactor(WalkHero, *board, 0);
        (*board->factorSlots)[1] = WantedFactor(WalkHero, *board, 1);
    }
    if (const Ref<FactorData> board = Board(FullHero))
        for (int slot = 0; slot < Slots; ++slot)
            (*board->factorSlots)[slot] = WantedFactor(FullHero, *board, slot);

    gate.On(IFactorServer::CombinFactor, [this](Guid heroGuid) {
        const int heroID = HeroOf(heroGuid);
        const Ref<FactorData> board = heroID ? Board(heroID) : nullptr;
        // A single slot at 0 refuses the combine, so a board moves on only when all of its slots
        // are filled.
        if (!board || board->factorModStep >= Steps || board->factorSlots->Contains(0))
            return Result(heroGuid, false);
        ++board->factorModStep;
        // The placed factors are spent by the step and do not return to the bag; the emptied slots
        // then take the factors of the next link.
        for (int& slot : *board->factorSlots)
            slot = 0;
        return Result(heroGuid, true);
    });
    gate.On(IFactorServer::FillFactor,
            [this](Guid heroGuid, int slot) { return Result(heroGuid, Fill(heroGuid, slot, false)); });
    gate.On(IFactorServer::FastFillFactor, [this](Guid heroGuid) {
        bool any = false;
        // Fill stands before "any" so that it runs for every slot; the other way round, the first
        // success would skip the slots after it. One slot filled is enough for the call to
        // succeed.
        for (int slot = 0; slot < Slots; ++slot)
            any = Fill(heroGuid, slot, true) || any;
        return Result(heroGuid, any);
    });
    gate.On(IFactorServer::SynthetiseFactor, [this](int factorId) {
        // The factor made is weighed with the bag before its recipe is taken: one that its stack could not take is
        // refused with nothing taken.
        const Reward made{eRewardType::BackPack, ToNumber(ItemType::Item_Factor), factorId, 1};
        // The member is reached through "this" because a plain "server" would name the
        // constructor's parameter, which the lambda does not capture.
        if (!this->server.Get<RewardAnswers>()->FitsPaid({made}) || !Build(factorId))
            return false;
        this->server.Get<BackPackAnswers>()->Give(ItemType::Item_Factor, factorId, 1);
        return true;
    });
}

// Gives 0 for a guid that no hero has, which callers take as no hero.
int FactorAnswers::HeroOf(Guid heroGuid) const {
    const Ref<HeroAnswers> heroes = server.Get<HeroAnswers>();
    const Ref<hero::DBHeroData>* hero = heroes ? heroes->heroes->allHeroData.Find(heroGuid) : nullptr;
    return hero && *hero ? (*hero)->dbhero->cardId : 0;
}

Ref<FactorData> FactorAnswers::Board(int heroID) {
    const Ref<hero::DBHeroData> hero = server.Get<HeroAnswers>()->Find(heroID);
    if (!hero)
        return nullptr;
    if (const Ref<FactorData>* board = db->allHeroFactorData.Find(hero->dbhero->guid))
        return *board;
    // A new board gets its five zeros at once, since Fill judges a slot's range by the list's
    // count and a combine looks for zeros in it.
    const Ref<FactorData> board = New<FactorData>();
    board->factorSlots.emplace();
    for (int slot = 0; slot < Slots; ++slot)
        board->factorSlots->Add(0);
    db->allHeroFactorData.Set(hero->dbhero->guid, board);
    return board;
}

// Goes from the hero's plan row to a link, and from the link to the factor. For slot 2 at step 0
// it reads factor_link_nid1 and then that link's factor3_id. A missing plan or link row gives 0,
// as a finished plan does.
int FactorAnswers::WantedFactor(int heroID, const FactorData& board, int slot) {
    const SampleTable& plans = server.Table("factor_mod");
    const SampleTable& links = server.Table("factor_link");
    if (!plans.HasRow(heroID) || board.factorModStep >= Steps)
        return 0;
    static const char* const columns[Steps] = {
        "factor_link_nid1",  "factor_link_nid2",  "factor_link_nid3",  "factor_link_sid1",
        "factor_link_nid4",  "factor_link_nid5",  "factor_link_nid6",  "factor_link_sid2",
        "factor_link_nid7",  "factor_link_nid8",  "factor_link_nid9",  "factor_link_sid3",
        "factor_link_nid10", "factor_link_nid11", "factor_link_nid12", "factor_link_sid4"};
    const int link = plans.Int(heroID, columns[board.factorModStep]);
    return links.HasRow(link) ? links.Int(link, "factor" + std::to_string(slot + 1) + "_id") : 0;
}

bool FactorAnswers::Fill(Guid heroGuid, int slot, bool build) {
    const int heroID = HeroOf(heroGuid);
    const Ref<FactorData> board = heroID ? Board(heroID) : nullptr;
    // A filled slot is refused, so a repeated call neither pays twice nor replaces a factor.
    if (!board || slot < 0 || slot >= board->factorSlots->Count() || (*board->factorSlots)[slot] != 0)
        return false;
    const int factorId = WantedFactor(heroID, *board, slot);
    if (factorId <= 0)
        return false;
    const SampleTable& factors = server.Table("factor");
    const Ref<hero::DBHeroData> hero = server.Get<HeroAnswers>()->Find(heroID);
    // The hero is there, since Board has already found it by the same id. The level is checked
    // before anything is taken, so a refusal here costs nothing.
    if (hero->dbhero->level < factors.Int(factorId, "level_lim"))
        return false;
    const Ref<BackPackAnswers> backpack = server.Get<BackPackAnswers>();
    if (!backpack->Take(backpack->Find(ItemType::Item_Factor, factorId), 1)) {
        // A factor built here goes straight into the slot without passing through the bag, so no
        // room for it is needed.
        if (!build || !Build(factorId))
            return false;
    }
    (*board->factorSlots)[slot] = factorId;
    return true;
}

bool FactorAnswers::Build(int factorId) {
    // The whole recipe, with the factors that it builds on the way, is planned over all that the bag holds by the rule
    // that the factor tab offers it by; the purse weighs the plan once more and takes all of it, or nothing.
    const SampleTable& factors = server.Table("factor");
    const factor::RecipeOf recipeOf = [&factors](int id) -> std::optional<List<factor::RecipeEntry>> {
        if (!factors.HasRow(id))
            return std::nullopt;
        List<factor::RecipeEntry> recipe;
        // Each cell read checked: one of no number would read as 0, and take nothing of it.
        for (int n = 1; n <= 3; ++n) {
            const std::string suffix = std::to_string(n);
            const std::optional<int> item = factors.Number(id, "item" + suffix);
            if (!item)
                return std::nullopt;
            // An item of 0 or less is an unused cell, skipped without ending the recipe: the cells
            // after it still count.
            if (*item <= 0)
                continue;
            const std::optional<int> kind = factors.Number(id, "itemtype" + suffix);
            // The amount is read only when the kind is a number, so the one check below covers
            // both cells.
            const std::optional<int> amount = kind ? factors.Number(id, "amount" + suffix) : std::nullopt;
            if (!amount)
                return std::nullopt;
            recipe.Add({ItemType{*kind}, *item, *amount});
        }
        return recipe;
    };
    const Ref<BackPackAnswers> backpack = server.Get<BackPackAnswers>();
    const std::optional<factor::Takes> taking = factor::SynthesisTakes(
        factorId, recipeOf, [&](ItemType kind, int item) { return backpack->Count(kind, item); });
    if (!taking)
        return false;
    // The plan's entries go to the bag as one list, so that they are taken in a single call and
    // not one by one.
    List<MoneyAnswers::Item> items;
    for (const auto& [item, count] : *taking)
        items.Add({item.first, item.second, count});
    return server.Get<BackPackAnswers>()->Take(items);
}

Ref<FactorDataResult> FactorAnswers::Result(Guid heroGuid, bool ok) {
    const Ref<FactorDataResult> result = New<FactorDataResult>();
    result->isSuccess = ok;
    const int heroID = HeroOf(heroGuid);
    result->factorData = heroID ? Board(heroID) : nullptr;
    return result;
}

} // namespace game::standin
