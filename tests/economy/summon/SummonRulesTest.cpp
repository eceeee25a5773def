/*
 * Calls the rules of a draw directly, with no request to a server: the rolls of rarity, source and
 * hero, the pity weight, the hero lists, the prices and the activity rounds. Many cases build a
 * small row or banner by hand and pass a scripted RandomSource, so that the result can be worked
 * out from the numbers. Others read the sample tables through the client that the fixture starts.
 * Some edit those shared rows in place, and such a test puts the old values back before it ends.
 */
#include "economy/summon/api/SummonRules.h"
#include "economy/summon/Banner.h"
#include "economy/summon/Tables.h"
#include "economy/summon/Values.h"
#include "framework/BaseRandom.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>
#include <limits>
#include <map>

namespace game::summon {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::UnorderedElementsAre;

/// Gives the listed numbers in turn, and then 0.
RandomSource Rolls(std::vector<int> values) {
    // The list and the place in it are held by shared pointers, so copies of the returned lambda
    // go on with the same sequence instead of starting again.
    auto left = std::make_shared<std::vector<int>>(std::move(values));
    auto at = std::make_shared<size_t>(0);
    // The bound is ignored, so a scripted number must itself fit the roll it answers: Rolls({119,
    // 0}) gives 119 to the first roll, 0 to the second and 0 from then on.
    return [left, at](int max) { return *at < left->size() ? (*left)[(*at)++] : 0; };
}

class SummonRulesTest : public GameTest {
protected:
    SummonRulesTest() { StartClient(); }

    // A row outside the table, with the given rarity weights. Its hero weights come from column 1,
    // which is chances[0] of getCardHeroChance, and its positions name no source until a test sets
    // chipFromChances.
    static Ref<getCard_ITEM> Row(int blue, int purple, int orange) {
        const Ref<getCard_ITEM> row = New<getCard_ITEM>();
        row->blueChance = blue;
        row->purpleChance = purple;
        row->orangeChance = orange;
        row->chanceType = 1;
        row->lowChanceType = -1;
        row->chipFromChances = {0, 0, 0, 0, 0};
        return row;
    }
    // tmpID names the getCard row that the banner follows, and pity is its count of cards since
    // the last one of the top rarity. The row need not exist: 99 below gives a banner that counts
    // as Normal.
    static Ref<Banner> BannerOf(int tmpID, List<Ref<ChipData>> cards = {}, int pity = 0) {
        const Ref<GetCardDataItem> item = New<GetCardDataItem>();
        item->tmpID = tmpID;
        item->chipHeroIDs = std::move(cards);
        item->orangeNoGetNum = pity;
        return New<Banner>(item);
    }
    // A from of 0 stands for a card without a source.
    static Ref<ChipData> Card(int position, int from = 0, bool isGet = false) {
        const Ref<ChipData> card = New<ChipData>();
        card->position = position;
        card->from = from;
        card->isGet = isGet;
        return card;
    }
};

// The roll runs over the summed weights in order of rarity. With 60, 30 and 10, rolls 0 to 59 give
// rarity 3, 60 to 89 rarity 4 and 90 to 99 rarity 5. A pity of 20 makes the total 120, and its
// last roll, 119, is still rarity 5.
TEST_F(SummonRulesTest, TheRarityBandsFollowTheWeightsAndThePityWidensTheTopOne) {
    const Ref<getCard_ITEM> row = Row(60, 30, 10);
    struct Case {
        int r, add, rarity;
    };
    for (const Case c : {Case{0, 0, 3}, {59, 0, 3}, {60, 0, 4}, {89, 0, 4}, {90, 0, 5}, {99, 0, 5}, {119, 20, 5}}) {
        ChipData card;
        // The first scripted number is the rarity roll, the second picks the hero.
        row->GetRandomHeroID(card, 0, c.add, 0, false, 0, Rolls({c.r, 0}));
        EXPECT_EQ(card.rarity, c.rarity) << "roll " << c.r;
    }
    // Weights that sum past an int keep their bands: the roll is drawn over their 64-bit total.
    constexpr int max = std::numeric_limits<int>::max();
    const Ref<getCard_ITEM> wide = Row(max, max, max);
    for (const auto& [r, rarity] : {std::pair<int64_t, int>{max - 1, 3}, {max, 4}, {2 * int64_t{max}, 5}}) {
        ChipData card;
        // The same r answers the hero pick too, so only the rarity is checked here.
        wide->GetRandomHeroID(card, 0, 0, 0, false, 0, [r](int64_t) { return r; });
        EXPECT_EQ(card.rarity, rarity) << "roll " << r;
    }
    ChipData forced;
    // By its weight a roll of 0 would give rarity 3. The 4 shows that the rarity asked for, 5,
    // replaced the roll and that the flag after it then held it one lower.
    const int hero = row->GetRandomHeroID(forced, 0, 0, 5, true, 0, Rolls({0, 0}));
    EXPECT_EQ(forced.rarity, 4) << "the forced top rarity is held back";
    EXPECT_EQ(HeroTable::Find(hero)->rarity, 4);
}

// These are plain functions of numbers, so no client is started. At the largest int the counter
// stays where it is instead of wrapping below 0. A row can deal if no weight is below 0 and their
// sum is above 0: -1, 50 and 50 make 99 and are still refused.
TEST(SummonRules, ThePityCounterStopsAtAnIntAndAnEmptyRowDealsNothing) {
    constexpr int max = std::numeric_limits<int>::max();
    EXPECT_EQ(PityAfterCard(7, 5), 0);
    EXPECT_EQ(PityAfterCard(7, 4), 8);
    EXPECT_EQ(PityAfterCard(max - 1, 3), max);
    EXPECT_EQ(PityAfterCard(max, 3), max);
    EXPECT_TRUE(Dealable(0, 0, 1));
    EXPECT_TRUE(Dealable(max, max, max));
    EXPECT_FALSE(Dealable(0, 0, 0));
    EXPECT_FALSE(Dealable(-1, 50, 50));
}

TEST_F(SummonRulesTest, TheSourceRollFallsBackToSourceOneAndIgnoredHeroesArePickedAHundredTimes) {
    const Ref<getCard_ITEM> row = Row(100, 0, 0);
    row->chipFromChances = {4, 0, 0, 0, 0}; // the sample row 4 weighs only source 4, emptied here
    // The moved heroes are remembered, because source 3 may have heroes of its own and the column
    // alone could not tell afterwards which ones to move back.
    List<Ref<hero_ITEM>> moved;
    for (const Ref<hero_ITEM>& each : HeroTable::singleton()->items())
        if (each->from == 4)
            moved.Add(each);
    for (const Ref<hero_ITEM>& each : moved)
        each->from = 3;
    ChipData card;
    // Position 1 reads the first entry of chipFromChances, row 4, and so asks for source 4, which
    // has no hero now.
    const int hero = row->GetRandomHeroID(card, 1, 0, 0, false, 0, Rolls({0, 0, 0}));
    EXPECT_EQ(card.from, 1);
    EXPECT_EQ(HeroTable::Find(hero)->from, 1);
    for (const Ref<hero_ITEM>& each : moved)
        each->from = 4;

    const Ref<getCard_ITEM> only = Row(0, 0, 100); // the sample heroes of rarity 5 are 1002, 1008 and 1016
    // With the other two at weight 0, hero 1002 is the one that a roll of rarity 5 can pick, and
    // it is also the hero to be ignored.
    getCardHeroChance_Table::Find(1008)->chances[0] = 0;
    getCardHeroChance_Table::Find(1016)->chances[0] = 0;
    int calls = 0;
    // max - 1 is the last number of a roll's range, 99 for the rarity, which is rarity 5. The pick
    // is repeated while it gives the ignored hero; after a hundred tries that hero is kept, so the
    // roll comes to an end.
    const int picked = only->GetRandomHeroID(card, 0, 0, 0, false, 1002, [&](int max) {
        ++calls;
        return max - 1;
    });
    EXPECT_EQ(picked, 1002);
    EXPECT_EQ(calls, 101) << "the rarity roll and a hundred picks";
    getCardHeroChance_Table::Find(1008)->chances[0] = 100;
    getCardHeroChance_Table::Find(1016)->chances[0] = 100;
}

TEST_F(SummonRulesTest, RateUpFactorsScaleTheHeroWeights) {
    // A hero that the row does not scale has the factor 1. The weight is the column's value times
    // the factor: 100 × 2 = 200 for hero 1002.
    const Ref<getCard_ITEM> row = getCard_Table::Find(2);
    EXPECT_EQ(row->getCardType, GetType::Ten);
    EXPECT_EQ(row->FactorOf(1002), 2);
    EXPECT_EQ(row->FactorOf(1008), 1);
    EXPECT_EQ(row->HeroWeight(1002, 1), 200);
    EXPECT_EQ(row->HeroWeight(1002, 11), 0) << "no such column";
    row->heroScaleDic.Set(1008, 1);
    EXPECT_EQ(row->HeroWeight(1008, 1), 100) << "a factor of 1 changes nothing";
    row->heroScaleDic.Remove(1008);
    // A result of 0 means no piece. At a chance of 100 the first roll, 99, passes, and the second,
    // 1, falls past the blue weight of 1 into the orange one, which gives rarity 5.
    const Ref<getCard_ITEM> pieces = Row(0, 0, 0);
    pieces->piece_chance = 0;
    EXPECT_EQ(pieces->GetHeroPieceRarity(Rolls({0})), 0);
    pieces->piece_chance = 100;
    pieces->blue_piece_Chance = 1;
    pieces->orange_piece_Chance = 1;
    EXPECT_EQ(pieces->GetHeroPieceRarity(Rolls({99, 1})), 5);
}

// Ten thousand rolls of the ten-draw banner's row, at a pity that puts about half of them in the top rarity: its
// rate-up hero of factor 2 comes about twice as often as each of the others of that rarity, within some four standard
// deviations.
TEST_F(SummonRulesTest, TheRateUpHeroComesTwiceAsOftenAsAnotherOfItsRarity) {
    const Ref<getCard_ITEM> row = getCard_Table::Find(2);
    // The rolls below get no scripted source, so the generator is seeded to deal the same heroes
    // on each run.
    const BaseRandom::Seeded seeded(5);
    std::map<int, int> dealt;
    for (int i = 0; i < 10000; ++i) {
        ChipData card;
        // PityWeight(150, 50) is 100, so rarity 5 weighs 102 of 200. That makes about 5100 rolls,
        // shared 2:1:1 by heroes 1002, 1008 and 1016: some 2550, 1275 and 1275.
        ++dealt[row->GetRandomHeroID(card, 0, row->PityWeight(150, 50), 0, false, 0)];
    }
    EXPECT_EQ(dealt.count(-1), 0u);
    // Stops the test before the divisions if hero 1008 hardly came.
    ASSERT_GT(dealt[1008], 1000);
    EXPECT_NEAR(static_cast<double>(dealt[1002]) / dealt[1008], 2, 0.25);
    EXPECT_NEAR(static_cast<double>(dealt[1016]) / dealt[1008], 1, 0.15);
}

TEST_F(SummonRulesTest, APositionListsTheHeroesOfItsSource) {
    const Ref<hero_ITEM> moved = HeroTable::Find(1006);
    moved->from = 7;
    // Position 5 stands before position 1 in the list, so a card has to be found by its position
    // and not by its index.
    const Ref<Banner> banner = BannerOf(1, {Card(5, 5), Card(1, 0)});
    EXPECT_THAT(banner->GetPosRandomHeroID(5), UnorderedElementsAre(1005, 1006, 1010, 1015))
        << "source 5 admits 5 to 8";
    EXPECT_THAT(banner->GetPosRandomHeroID(2), ElementsAre()) << "no card there";
    const List<int> all = banner->GetPosRandomHeroID(1);
    EXPECT_EQ(all.Count(), 16) << "a card without a source is not filtered";
    // Asking again gives the same ids in the same order.
    EXPECT_THAT(banner->GetPosRandomHeroID(1), ElementsAreArray(all));
    moved->from = 1;
}

TEST_F(SummonRulesTest, TheFullListPutsRateUpHeroesFirstThenTheRarest) {
    Dict<int, int> up;
    // The row is put back right after the call and before the first check, so a failing check
    // cannot leave it empty.
    getCard_Table::Find(2)->chipFromChances = {0, 0, 0, 0, 0};
    const List<int> heroes = BannerOf(2)->GetAllSortHeroIDs(up);
    getCard_Table::Find(2)->chipFromChances = {1, 2, 3, 4, 5};
    EXPECT_EQ(heroes.Count(), 0) << "a row that names no source";
    const List<int> normal = BannerOf(1)->GetAllSortHeroIDs(up);
    ASSERT_EQ(normal.Count(), 16);
    EXPECT_EQ(HeroTable::Find(normal[0])->rarity, 5);
    EXPECT_EQ(HeroTable::Find(normal[15])->rarity, 3);

    // Besides giving the list, the call fills the dictionary with the factor of the rate-up hero.
    const List<int> ten = BannerOf(2)->GetAllSortHeroIDs(up);
    ASSERT_EQ(ten.Count(), 16);
    EXPECT_EQ(ten[0], 1002) << "the rate-up hero";
    EXPECT_EQ(up.Get(1002), 2);
}

TEST_F(SummonRulesTest, ThePityRaisesTheTopChanceBeyondTheThreshold) {
    // The result is how far the chance of rarity 5 rises. The row gives it 2 of 100; a counter of
    // 60 is 10 past the threshold, so (2 + 10) / (100 + 10) - 0.02 = 0.0891.
    EXPECT_NEAR(BannerOf(2, {}, 60)->GetOrangeScaleUp(), 0.0891f, 0.0001f);
    EXPECT_EQ(BannerOf(2, {}, 50)->GetOrangeScaleUp(), 0.0f);
    EXPECT_NEAR(BannerOf(2, {}, 51)->GetOrangeScaleUp(), 3.0f / 101 - 0.02f, 0.0001f);
    EXPECT_EQ(BannerOf(3, {}, 60)->GetOrangeScaleUp(), 0.0f) << "choose-ten banners have no pity";
    // The counter is the server's: a weight past what the roll's total holds stops there.
    const Ref<getCard_ITEM> ten = getCard_Table::Find(2);
    constexpr int Most = std::numeric_limits<int>::max() - 100; // the row's three weights make 100
    // Most and the row's 100 make the largest int. One card more stops at Most, and so does a
    // threshold at the smallest int, where the plain difference would not fit an int.
    EXPECT_EQ(ten->PityWeight(50 + Most, 50), Most);
    EXPECT_EQ(ten->PityWeight(50 + Most + 1, 50), Most);
    EXPECT_EQ(ten->PityWeight(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()), Most);
    ChipData card;
    // The total is the largest int here, so this is its last roll, and it must still land in the
    // top band.
    ten->GetRandomHeroID(card, 0, Most, 0, false, 0, Rolls({std::numeric_limits<int>::max() - 1, 0}));
    EXPECT_EQ(card.rarity, 5);
    EXPECT_GT(BannerOf(2, {}, std::numeric_limits<int>::max())->GetOrangeScaleUp(), 0.97f);
    EXPECT_EQ(BannerOf(99)->getCardType(), GetType::Normal);
}

TEST_F(SummonRulesTest, TheActivityDiscountsOnlyItsRounds) {
    const Ref<Banner> banner = BannerOf(2, {Card(1, 0, true), Card(2), Card(3, 0, true)});
    // -1 stands for no activity, and further down for a round that does not exist.
    EXPECT_EQ(banner->GetActivityCostScale(), -1);
    EXPECT_EQ(banner->GetRewardNum(), 2);
    const Ref<GetCardTenActivity> activity = New<GetCardTenActivity>();
    for (int round = 1; round <= 8; ++round) {
        const Ref<GetCardTenRoundUnit> unit = New<GetCardTenRoundUnit>();
        unit->roundIndex = round;
        unit->cutOff = round == 1 ? 80 : -1;
        activity->roundUnitList.Add(unit);
    }
    banner->activity(activity);
    EXPECT_FLOAT_EQ(banner->GetActivityCostScale(), 0.8f);
    // With one draw made, round 2 is next. Its cutOff of -1 is divided by 100 like any other and
    // gives -0.01, which the prices take as no discount because it is negative.
    banner->record()->getCardNum = 1;
    EXPECT_FLOAT_EQ(banner->GetActivityCostScale(), -0.01f);
    banner->record()->getCardNum = 8;
    EXPECT_EQ(banner->GetActivityCostScale(), -1) << "there is no round 9";

    const Ref<GetCardTenActivity> copy = New<GetCardTenActivity>();
    // The copy gets units of its own, so a later change to one activity's rounds does not reach
    // the other.
    copy->Clone(*activity);
    ASSERT_EQ(copy->roundUnitList.Count(), 8);
    EXPECT_NE(copy->roundUnitList[0], activity->roundUnitList[0]);
    EXPECT_EQ(copy->roundUnitList[0]->cutOff, 80);
    const Ref<GetCardTenActivity> other = New<GetCardTenActivity>();
    other->templateID = 7;
    other->Clone(*New<activity::BaseActivity>());
    EXPECT_EQ(other->templateID, 7) << "another kind gives only the common fields";
}

TEST_F(SummonRulesTest, ARoundsShareOfTenDrawsIsCountedInTicketsToo) {
    // A banner whose own currency is another than its tickets, so that each step can be told.
    constexpr int Own = 42;
    constexpr int Diamonds = ToNumber(money::MoneyEnum::TypeEnum::SystemYB);
    struct Case {
        float scale;
        Holdings held;
        DrawCost ten, one;
    };
    const TenPrices row{.ownCurrency = Own, .tenDiamonds = 2810, .oneDiamonds = 280};
    // One ten-draw ticket pays before the own currency does. Single tickets or the own currency
    // pay if they cover the round's share of ten, and diamonds if neither does: at 0.9 ten draws
    // ask for 9, so 8 tickets are too few and 9 of the own currency pay. A single draw takes 1 of
    // the own currency before it takes a ticket.
    for (const Case& c : {
             Case{-1, {.tenTickets = 1, .own = 10}, {TenTicketCurrency, 1}, {Own, 1}},
             Case{-1, {.oneTickets = 10, .own = 9}, {OneTicketCurrency, 10}, {Own, 1}},
             Case{0.9f, {.oneTickets = 9}, {OneTicketCurrency, 9}, {OneTicketCurrency, 1}},
             Case{0.9f, {.oneTickets = 8, .own = 9}, {Own, 9}, {Own, 1}},
             // The factor held in single precision is a little above 0.85: 2810 of it are 2388.50007, so 2389.
             Case{0.85f, {.oneTickets = 8}, {Diamonds, 2389}, {OneTicketCurrency, 1}},
             Case{-0.01f, {}, {Diamonds, 2810}, {Diamonds, 280}},
         }) {
        TenPrices prices = row;
        prices.scale = c.scale;
        EXPECT_EQ(TenDrawCost(prices, c.held), c.ten) << "scale " << c.scale << ", " << c.held.oneTickets;
        EXPECT_EQ(OneDrawCost(prices, c.held), c.one) << "scale " << c.scale << ", " << c.held.oneTickets;
    }
}

TEST_F(SummonRulesTest, APositionCostsItsStepOfTheRowAndNoneIsOpenedPastTheLast) {
    const List<int> costs{0, 0, 10, 20, 50};
    // The number is an index from 0. A price of 0 is a free step, while nullopt means that there
    // is no such step, as past either end or in an empty row.
    EXPECT_EQ(PositionPrice(costs, 0), 0);
    EXPECT_EQ(PositionPrice(costs, 2), 10);
    EXPECT_EQ(PositionPrice(costs, 4), 50);
    EXPECT_EQ(PositionPrice(costs, 5), std::nullopt);
    EXPECT_EQ(PositionPrice(costs, -1), std::nullopt);
    EXPECT_EQ(PositionPrice({}, 0), std::nullopt);
}

TEST_F(SummonRulesTest, TheTuningValuesAddOneToTheMostFragments) {
    EXPECT_EQ(GetCardValues::Get().maxChipNum, 2);
    EXPECT_EQ(GetCardValues::Get().pieceMaxChipNum, 2);
    EXPECT_EQ(GetCardValues::Get().lowNum, 50);
    EXPECT_EQ(GetCardValues::Get().chooseTenMaxNum, 5);
    EXPECT_FLOAT_EQ(GetCardValues::Get().delayScaleTime, 1.0f);
}

TEST_F(SummonRulesTest, AShowcaseSplitsItsPartnersAndTextsWithoutBlanks) {
    const Ref<publicity_ITEM> partners = publicity_Table::Find(1002);
    ASSERT_TRUE(partners);
    // The matcher takes the whole list, so an empty piece left over from the splitting would fail
    // it too.
    EXPECT_THAT(partners->friendHeroIDs, ElementsAre(1001, 1008, 0)) << "a piece that is no number gives 0";
    const Ref<publicity_s_ITEM> texts = publicity_s_Table::Find(1002);
    ASSERT_TRUE(texts);
    // The sample's words are joined by no-break spaces, which stay.
    EXPECT_THAT(texts->dess, ElementsAre("A\u00a0fire-mage\u00a0from\u00a0the\u00a0high\u00a0cairns.",
                                         "Burns\u00a0whole\u00a0rows\u00a0from\u00a0the\u00a0back.",
                                         "Needs\u00a0a\u00a0guard\u00a0in\u00a0front."));
}

} // namespace
} // namespace game::summon
