#include "heroes/factor/FactorLogic.h"
#include "records/factor/Remote.h"
#include "shell/player/Player.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/factor/FactorAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <gmock/gmock.h>

namespace game::factor {
namespace {

using backpack::ItemType;
using hero::ProType;
using standin::FactorAnswers;
using testing::ElementsAre;

constexpr int Isolt = FactorAnswers::WalkHero; // level 30, step 3: 5001, 5002 placed; the link wants 5004, 5007, 5005
constexpr int Mira = FactorAnswers::FullHero;  // level 30, the first step full
constexpr int Brann = 1001;                    // level 10

class FactorLogicTest : public GameTest {
protected:
    static Ref<FactorLogic> logic() { return FactorLogic::singleton(); }
    static Ref<hero::IHero> Hero(int id) { return logic()->heroClientLogic.Lock()->FindHeroByResID(id); }
    static Ref<FactorData> Board(int id) { return logic()->GetHeroFactorData(Hero(id)->guid()); }
    static int Count(ItemType kind, int id) { return logic()->backPackLogic->GetItemCount(id, kind); }
    /// Empties the stand-in's bag of factors and fragments, then stocks these.
    void Stock(std::initializer_list<std::tuple<ItemType, int, int>> stacks) {
        const Ref<standin::BackPackAnswers> bag = server.Get<standin::BackPackAnswers>();
        for (const auto& [guid, item] : Dict<Guid, Ref<backpack::ItemData>>(bag->bag->items))
            if (item->itemType == ItemType::Item_Factor || item->itemType == ItemType::Item_Factor_Fragment)
                bag->bag->items.Remove(guid);
        for (const auto& [kind, id, count] : stacks)
            if (count > 0)
                bag->Stock(kind, id, count);
    }
};

TEST_F(FactorLogicTest, ACombineAnnouncesTheRefreshThenTheNewStepThenTheStepChange) {
    EnterGame();
    List<std::string> seen;
    logic()->RefreshFactorEvent.Add(login, [&] { seen.Add("refresh"); });
    logic()->CombinFactorEvent.Add(login, [&](bool ok, int step) { seen.Add(Format("combine {0} {1}", ok, step)); });
    logic()->FactorModStepChange.Add(
        login, [&](const Ref<FactorData>& board) { seen.Add(Format("step {0}", board->FactorModStep())); });
    logic()->CombinFactor(Hero(Mira)->guid());
    Settle();
    EXPECT_THAT(seen, ElementsAre("refresh", "combine True 1", "step 1"));
    EXPECT_THAT(*Board(Mira)->factorSlots, ElementsAre(0, 0, 0, 0, 0));
}

TEST_F(FactorLogicTest, ARefusedCombineSaysSoAndAnEmptySlotSendsNothing) {
    EnterGame();
    logic()->CombinFactor(Hero(Isolt)->guid());
    Settle();
    EXPECT_EQ(gate.CountOf(IFactorServer::CombinFactor), 0);
    EXPECT_THAT(Tips(), ElementsAre("Fill every slot of the section first."));

    List<int> steps;
    logic()->CombinFactorEvent.Add(login, [&](bool ok, int step) { steps.Add(step); });
    gate.On(IFactorServer::CombinFactor, [](Guid) {
        const Ref<FactorDataResult> refused = New<FactorDataResult>();
        return refused;
    });
    logic()->CombinFactor(Hero(Mira)->guid());
    Settle();
    EXPECT_THAT(steps, ElementsAre(-1));
}

TEST_F(FactorLogicTest, ABoardAddsItsCompletedLinksAndPlacedFactorsAndCachesTheSums) {
    EnterGame();
    const Ref<hero::IHero> isolt = Hero(Isolt);
    hero::PropertySet pros = logic()->GetPros(*isolt);
    // Links 6001-6003 with their factors (ember 12 attack, tide 120 life, stone 90 life assist, gale 8 and 60), their
    // bonuses (5/40, 8/60, 11/80), and the placed ember and tide.
    EXPECT_EQ(pros[ProType::Attack], 12 * 6 + 8 + 5 + 8 + 11);
    EXPECT_EQ(pros[ProType::HP_Max], 120 * 5 + 60 + 40 + 60 + 80 + 120);
    EXPECT_EQ(pros[ProType::HP_Assist], 90 * 4);
    EXPECT_EQ(pros[ProType::Attack_Assist], 0);

    const Ref<FactorData> board = Board(Isolt);
    EXPECT_FALSE(board->prosChange);
    board->tempPros.Set(ProType::Attack, 1); // stands for a sum that nobody recomputes
    EXPECT_EQ(logic()->GetPros(*isolt)[ProType::Attack], 1);
    logic()->GetPros(*isolt)[ProType::Attack] = 5;
    EXPECT_EQ(board->tempPros[ProType::Attack], 1);

    board->InvokeChange();
    EXPECT_EQ(logic()->GetPros(*isolt)[ProType::Attack], 12 * 6 + 8 + 5 + 8 + 11);
}

TEST_F(FactorLogicTest, AFillNeedsTheFactorItselfWhileAFastFillMayBuildIt) {
    EnterGame();
    const Guid isolt = Hero(Isolt)->guid();
    logic()->FillFactor(isolt, 4); // the crown factor, which the two gale factors can build
    Settle();
    EXPECT_EQ(gate.CountOf(IFactorServer::FillFactor), 0);
    EXPECT_THAT(Tips(), ElementsAre("This slot cannot take a factor now."));

    int fills = 0;
    logic()->FillFactorEvent.Add(login, [&] { ++fills; });
    logic()->FillFactor(isolt, 2);
    Settle();
    EXPECT_EQ(gate.CountOf(IFactorServer::FillFactor), 1);
    EXPECT_THAT(*Board(Isolt)->factorSlots, ElementsAre(5001, 5002, 5004, 0, 0));
    EXPECT_EQ(fills, 1);

    logic()->FastFillFactor(isolt);
    Settle();
    EXPECT_EQ(gate.CountOf(IFactorServer::FastFillFactor), 1);
    EXPECT_THAT(*Board(Isolt)->factorSlots, ElementsAre(5001, 5002, 5004, 5007, 5005));
    EXPECT_EQ(Count(ItemType::Item_Factor, 5003), 0);
}

TEST_F(FactorLogicTest, AFastFillWithNothingPlaceableNamesTheLevelWhenThatIsWhatStopsIt) {
    Stock({{ItemType::Item_Factor, 5007, 1}});
    server.Get<FactorAnswers>()->Board(Brann)->factorModStep = 3; // wants 5001, 5002, 5004, 5007 (level 20), 5005
    EnterGame();
    logic()->FastFillFactor(Hero(Brann)->guid());
    Settle();
    EXPECT_THAT(Tips(), ElementsAre("Your hero's level is too low for this factor."));

    Stock({});
    Relogin();
    EnterGame();
    logic()->FastFillFactor(Hero(Brann)->guid());
    Settle();
    EXPECT_THAT(Tips(), ElementsAre("No factor in your bag fits an empty slot."));
    EXPECT_EQ(gate.CountOf(IFactorServer::FastFillFactor), 0);
}

TEST_F(FactorLogicTest, ASynthesisCountsEachMaterialOnceAcrossTheWholeRecipe) {
    // The crown factor takes two gale factors; a gale factor takes three gale shards.
    struct Case {
        int gales, shards;
        bool buildable;
    };
    bool entered = false;
    for (const Case c : {Case{1, 3, true}, Case{0, 5, false}, Case{0, 6, true}, Case{2, 0, true}}) {
        Stock({{ItemType::Item_Factor, 5003, c.gales}, {ItemType::Item_Factor_Fragment, 5101, c.shards}});
        if (entered)
            Relogin();
        EnterGame();
        entered = true;
        EXPECT_EQ(FactorPublic::CanBuildFactor(logic()->backPackLogic.get(), 5005), c.buildable)
            << c.gales << " gales, " << c.shards << " shards";
    }
    // A plain item that lacks cannot be built: the moon factor needs 200 iron ore as well, and the bag holds 148.
    Stock({{ItemType::Item_Factor_Fragment, 5102, 4}});
    Relogin();
    EnterGame();
    EXPECT_FALSE(FactorPublic::CanBuildFactor(logic()->backPackLogic.get(), 5007));
}

TEST_F(FactorLogicTest, ASynthesisShortOfAMaterialIsNotSentAndOneInStockIsTrueAtOnce) {
    Stock({{ItemType::Item_Factor_Fragment, 5101, 2}});
    EnterGame();
    EXPECT_FALSE(logic()->SynthetiseFactor(5003));
    Settle();
    EXPECT_THAT(Tips(), ElementsAre("Not enough materials for this synthesis."));
    EXPECT_EQ(gate.CountOf(IFactorServer::SynthetiseFactor), 0);

    Stock({{ItemType::Item_Factor_Fragment, 5101, 3}});
    Relogin();
    EnterGame();
    List<int> made;
    logic()->SynthetiseFactorEvent.Add(login, [&](int id) { made.Add(id); });
    EXPECT_TRUE(logic()->SynthetiseFactor(5003));
    Settle();
    EXPECT_THAT(made, ElementsAre(5003));
    EXPECT_THAT(Tips(), ElementsAre("Synthesis complete."));
    EXPECT_EQ(Count(ItemType::Item_Factor, 5003), 1);
}

// A synthesis whose recipe the stand-in meets as no number is refused with the line that names its cell: a count of
// none would take nothing. Nothing is taken or given, and so after a relogin.
TEST_F(FactorLogicTest, ASynthesisOfARecipeOfNoNumberIsRefused) {
    Stock({{ItemType::Item_Factor_Fragment, 5101, 3}});
    EnterGame();
    server.SetTable("factor", TableFile(SampleWith("factor", {{5003, {{"amount1", "3#"}}}})));
    Ledger ledger(*this);
    EXPECT_FALSE(Await(Player::Me()->SendR(IFactorServer::SynthetiseFactor, 5003).task()));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("table factor, row 5003, column amount1: 3# is no number; what reads it is refused"));
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

TEST_F(FactorLogicTest, ASynthesisTakesItsRecipeOnceAndGivesTheFactor) {
    // The crown factor takes two gale factors; a gale factor takes three gale shards.
    struct Case {
        int factor;
        Ledger::Changes changes;
    };
    const std::string crown = "Item_Factor 5005", gale = "Item_Factor 5003", shard = "Item_Factor_Fragment 5101";
    Stock({{ItemType::Item_Factor, 5003, 2}, {ItemType::Item_Factor_Fragment, 5101, 4}});
    EnterGame();
    Ledger ledger(*this);
    for (const Case& c : {Case{5005, {{gale, -2}, {crown, +1}}}, Case{5003, {{shard, -3}, {gale, +1}}}}) {
        EXPECT_TRUE(logic()->SynthetiseFactor(c.factor)) << c.factor;
        Settle();
        ledger.ExpectChanged(c.changes);
    }
    ledger.ExpectSameAfterRelogin();
}

// The client counts a material over all of its stacks; so does the stand-in, and takes it from them in turn: the two
// gale factors of a crown, one in each of two stacks, and then a gale factor's three shards, from stacks of two.
TEST_F(FactorLogicTest, ASynthesisTakesAMaterialFromEveryStack) {
    Stock({{ItemType::Item_Factor, 5003, 1},
           {ItemType::Item_Factor, 5003, 1},
           {ItemType::Item_Factor_Fragment, 5101, 2},
           {ItemType::Item_Factor_Fragment, 5101, 2}});
    EnterGame();
    Ledger ledger(*this);
    EXPECT_TRUE(logic()->SynthetiseFactor(5005));
    Settle();
    ledger.ExpectChanged({{"Item_Factor 5003", -2}, {"Item_Factor 5005", +1}});
    EXPECT_TRUE(logic()->SynthetiseFactor(5003));
    Settle();
    ledger.ExpectChanged({{"Item_Factor_Fragment 5101", -3}, {"Item_Factor 5003", +1}});
    ledger.ExpectSameAfterRelogin();
}

struct BuildShortfall {
    const char* name;
    /// A fast fill of Isolt's board, or else a synthesis of the factor.
    bool fastFill;
    int factor;
    std::vector<std::tuple<ItemType, int, int>> stacks;
    std::map<int, std::map<std::string, std::string>> factorRows = {}; // cells of the factor table, in place of its own
};

class FactorBuildShortfallTest : public FactorLogicTest, public testing::WithParamInterface<BuildShortfall> {};

// The factor tab asks only for what the bag covers, by the rule that the stand-in refuses by, so the client's own check
// holds each of these back; they go to the stand-in directly: each is refused, and costs nothing, though part of the
// recipe is there.
TEST_P(FactorBuildShortfallTest, IsRefusedBeforeAnythingIsTaken) {
    if (!GetParam().factorRows.empty())
        SetTable("factor", SampleWith("factor", GetParam().factorRows));
    Stock({});
    for (const auto& [kind, id, count] : GetParam().stacks)
        server.Get<standin::BackPackAnswers>()->Stock(kind, id, count);
    EnterGame();
    if (GetParam().fastFill)
        EXPECT_FALSE(FactorPublic::CheckCanFillOrBuildFactor(false, Hero(Isolt).get(), Guid{},
                                                             logic()->backPackLogic.get(), Board(Isolt)));
    else
        EXPECT_FALSE(FactorPublic::CanBuildFactor(logic()->backPackLogic.get(), GetParam().factor));
    Ledger ledger(*this);
    if (GetParam().fastFill) {
        const Task<Ref<FactorDataResult>> answer =
            Player::Me()->SendR(IFactorServer::FastFillFactor, Hero(Isolt)->guid());
        const Ref<FactorDataResult> result = Await(answer);
        EXPECT_FALSE(result && result->isSuccess);
    } else {
        const Task<bool> answer = Player::Me()->SendR(IFactorServer::SynthetiseFactor, GetParam().factor);
        EXPECT_FALSE(Await(answer));
    }
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// The crown factor 5005 takes two gale factors 5003, a gale factor three shards 5101, and the star factor 5007 four
// shards 5102 and 200 iron 2001, of which the sample bag holds 148. Isolt's board wants 5004, 5007 and 5005.
INSTANTIATE_TEST_SUITE_P(
    Refusals, FactorBuildShortfallTest,
    testing::Values(BuildShortfall{"AGaleShardShort", false, 5003, {{ItemType::Item_Factor_Fragment, 5101, 2}}},
                    BuildShortfall{"AGaleFactorThatCannotBeBuilt",
                                   false,
                                   5005,
                                   {{ItemType::Item_Factor, 5003, 1}, {ItemType::Item_Factor_Fragment, 5101, 2}}},
                    BuildShortfall{"TooLittleIron", false, 5007, {{ItemType::Item_Factor_Fragment, 5102, 4}}},
                    BuildShortfall{"AFastFillThatCanBuildNothing",
                                   true,
                                   0,
                                   {{ItemType::Item_Factor, 5003, 1},
                                    {ItemType::Item_Factor_Fragment, 5101, 2},
                                    {ItemType::Item_Factor_Fragment, 5102, 4}}},
                    // Rows of a changed table: a count below 0 asks for nothing, and a recipe that names its own
                    // factor would be built on the way to itself without end.
                    BuildShortfall{"AShardCountBelowNothing", false, 5003, {}, {{5003, {{"amount1", "-3"}}}}},
                    BuildShortfall{"AFastFillOfACrownBelowNothing", true, 0, {}, {{5005, {{"amount1", "-2"}}}}},
                    BuildShortfall{
                        "AGaleOfTwoShardsAndMinusOne",
                        false,
                        5003,
                        {{ItemType::Item_Factor_Fragment, 5101, 2}},
                        {{5003, {{"amount1", "3"}, {"itemtype2", "8"}, {"item2", "5101"}, {"amount2", "-1"}}}}},
                    BuildShortfall{"ARecipeThatNamesItsOwnFactor",
                                   false,
                                   5003,
                                   {},
                                   {{5003, {{"itemtype1", "5"}, {"item1", "5003"}, {"amount1", "1"}}}}}),
    [](const testing::TestParamInfo<BuildShortfall>& info) { return std::string(info.param.name); });

TEST_F(FactorLogicTest, TheBadgeTheEquipCheckAndTheItemLevelFollowTheBoard) {
    EnterGame();
    EXPECT_EQ(logic()->GetRedData(*Hero(Mira)), 1);  // full
    EXPECT_EQ(logic()->GetRedData(*Hero(Isolt)), 1); // a stone factor in the bag
    EXPECT_TRUE(Hero(Isolt)->CanEquip(factor_Table::Find(5004)));
    EXPECT_FALSE(Hero(Isolt)->CanEquip(factor_Table::Find(5001))); // already placed
    EXPECT_FALSE(Hero(Brann)->CanEquip(factor_Table::Find(5006)));

    int level = 0;
    const Ref<backpack::IItem> crown = logic()->backPackLogic->GeBackPackItem(5005, 1, ItemType::Item_Factor);
    logic()->backPackClientLogic->GetLevelEvent.Raise(crown, [&](int v) { level = v; });
    EXPECT_EQ(level, 3);
}

TEST_F(FactorLogicTest, ABoardCopiesAnotherAndTellsEachDifference) {
    const Ref<FactorData> a = New<FactorData>(), b = New<FactorData>();
    EXPECT_FALSE(a->Equals(b)); // no slots on either
    b->factorModStep = 2;
    b->factorSlots = List<int>{5001, 0, 5003};
    int changes = 0;
    a->FactorDataChange.Add(a, [&] { ++changes; });
    a->prosChange = false;
    a->Copy(b);
    EXPECT_TRUE(a->Equals(b));
    EXPECT_EQ(changes, 3); // the step and two slots
    EXPECT_TRUE(a->prosChange);
    a->Copy(nullptr);
    EXPECT_EQ(changes, 3);
}

} // namespace
} // namespace game::factor
