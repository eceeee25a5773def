#include "economy/summon/Banner.h"
#include "economy/summon/GetCardLogic.h"
#include "economy/summon/Tables.h"
#include "economy/summon/api/Windows.h"
#include "economy/summon/ui/GetCardRuleUI.h"
#include "economy/summon/ui/GetCardUI.h"
#include "economy/summon/ui/GetCardUIItem.h"
#include "records/summon/Remote.h"
#include "shell/player/Player.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/summon/SummonAnswers.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "ui/windows/UIMgr.h"

#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace game::summon {
namespace {

// What the banners deal, drawn through the client and counted from what it is told: every card is rolled by its
// banner's row, at the rates that the rates window shows for the banner's pity, and a Normal position by its source.

using standin::MoneyAnswers;
using standin::SummonAnswers;
using Currency = MoneyAnswers::Currency;

constexpr int TopRarity = 5;
constexpr int TenRow = 2;

class SummonRollTest : public GameTest {
protected:
    SummonRollTest() {
        // Only diamonds pay, so that what a draw costs is the banner's price.
        purse()->Record(Currency::TenGetCard)->count = 0;
        purse()->Record(Currency::OneGetCard)->count = 0;
    }

    Ref<MoneyAnswers> purse() { return server.Get<MoneyAnswers>(); }
    Ref<SummonAnswers> summons() { return server.Get<SummonAnswers>(); }
    /// The banner as the client holds it.
    static Ref<GetCardDataItem> Held(Guid banner) { return GetCardLogic::singleton()->GetBanner(banner)->record(); }
    /// What the draws have given so far, gathered for the pop-up.
    static Ledger::Changes Gathered() {
        const Ref<RewardSet> rewards = GetCardLogic::singleton()->gatheredRewards();
        return rewards ? Ledger::Of(*rewards) : Ledger::Changes{};
    }
    void Draw(Guid banner, int pos) {
        Player::Me()->SendR(IGetCardServer::GetClipData, banner, pos);
        Settle();
    }
    /// Fails unless the card names a hero of the rarity that it says.
    static void ExpectAHero(const ChipData& card) {
        const Ref<hero_ITEM> hero = HeroTable::Find(card.heroID);
        ASSERT_TRUE(hero) << "a card of no hero: " << card.heroID;
        EXPECT_EQ(hero->rarity, card.rarity) << card.heroID;
    }
};

// A thousand cards from the ten-draw banner, whose counter starts at 60: its top rarity weighs 2 of 100, and the pity
// adds 1 for each card beyond 50 since the last one of it. A card of the top rarity comes once in 36 on average, 2.8 %,
// some 28 cards; since the pity gives each wait an end, they spread less than chance alone would: a standard deviation
// of 3.3 cards over a thousand. The count holds within three of them.
TEST_F(SummonRollTest, ATenDrawBannersTopRarityComesAtItsRatesWithThePity) {
    constexpr int Draws = 100, Price = 2800;
    purse()->Record(Currency::SystemYB)->count = Draws * Price;
    summons()->db->dayLeftNum = Draws * 10;
    EnterGame();
    int counter = Held(SummonAnswers::TenBanner)->orangeNoGetNum;
    ASSERT_EQ(counter, 60);
    Ledger ledger(*this);
    int top = 0;
    for (int draw = 0; draw < Draws; ++draw) {
        Draw(SummonAnswers::TenBanner, 0);
        const Ref<GetCardDataItem> banner = Held(SummonAnswers::TenBanner);
        ASSERT_EQ(banner->chipHeroIDs.Count(), 10) << "draw " << draw;
        for (const Ref<ChipData>& card : banner->chipHeroIDs) {
            ExpectAHero(*card);
            EXPECT_EQ(card->from, 0) << "a ten draw's cards roll no source";
            top += card->rarity == TopRarity ? 1 : 0;
            counter = card->rarity == TopRarity ? 0 : counter + 1;
        }
        ASSERT_EQ(banner->orangeNoGetNum, counter) << "the pity counts each card since the last of the top rarity";
    }
    EXPECT_NEAR(top, 28, 10);
    ledger.ExpectChanged(Gathered() +
                         Ledger::Changes{{"SystemYB", -Draws * Price}, {"summon draws left", -Draws * 10}});
    const List<Ref<ChipData>> last = Held(SummonAnswers::TenBanner)->chipHeroIDs;
    ledger.ExpectSameAfterRelogin();
    const Ref<GetCardDataItem> again = Held(SummonAnswers::TenBanner);
    EXPECT_EQ(again->orangeNoGetNum, counter) << "the server keeps the counter";
    ASSERT_EQ(again->chipHeroIDs.Count(), last.Count());
    for (int i = 0; i < last.Count(); ++i)
        EXPECT_EQ(again->chipHeroIDs[i]->heroID, last[i]->heroID);
}

// The ten-draw banner's rates text promises one hero of the top rarity in ten draws at most, and its row's
// forceTenNumSSR keeps it: with weights that make nearly every card one of the top rarity, a ten draw deals one, and
// the others are held to the rarity below; without the cap most of the ten are of the top rarity.
class SummonTenCapTest : public SummonRollTest, public testing::WithParamInterface<int> {};

TEST_P(SummonTenCapTest, ATenDrawDealsNoMoreOfTheTopRarityThanItsRowAllows) {
    const int cap = GetParam();
    SetTable("getCard", SampleWith("getCard", {{TenRow,
                                                {{"forceTenNumSSR", std::to_string(cap)},
                                                 {"blueChance", "1"},
                                                 {"purpleChance", "1"},
                                                 {"orangeChance", "1000"}}}}));
    purse()->Record(Currency::TenGetCard)->count = 1;
    EnterGame();
    Ledger ledger(*this);
    Draw(SummonAnswers::TenBanner, 0);
    std::map<int, int> rarities;
    for (const Ref<ChipData>& card : Held(SummonAnswers::TenBanner)->chipHeroIDs) {
        ExpectAHero(*card);
        ++rarities[card->rarity];
    }
    if (cap == 1)
        EXPECT_EQ(rarities, (std::map<int, int>{{4, 9}, {5, 1}}));
    else
        EXPECT_GT(rarities[TopRarity], 5);
    ledger.ExpectChanged(Gathered() + Ledger::Changes{{"TenGetCard", -1}, {"summon draws left", -10}});
}

INSTANTIATE_TEST_SUITE_P(Caps, SummonTenCapTest, testing::Values(1, 0));

// The rates window of the ten-draw banner at a counter of 60, and a thousand single cards drawn at that counter:
// each rarity comes within four standard deviations of what the window shows, and the heroes dealt are those it lists.
TEST_F(SummonRollTest, TheRatesWindowShowsWhatIsDealt) {
    constexpr int Cards = 1000, Counter = 60;
    purse()->Record(Currency::SystemYB)->count = 280 * Cards;
    summons()->db->dayLeftNum = Cards;
    EnterGame();
    Open(GetCardUIName);
    Settle();
    const Ref<GetCardUI> window = UIMgr::singleton()->FindView<GetCardUI>();
    Ref<GetCardUIItem> panel;
    for (const Ref<GetCardUIItem>& each : window->panels())
        if (each->getCardItem && each->getCardItem->id == TenRow)
            panel = each;
    ASSERT_TRUE(panel);
    panel->OpenRuleUI();
    Settle();
    StepSeconds(1.5);
    std::map<int, double> shown;
    for (const auto& [rarity, label] : {std::pair{5, "quality5Rate"}, {4, "quality4Rate"}, {3, "quality3Rate"}})
        shown[rarity] = std::stod(TextOf(label)) / 100;
    EXPECT_NEAR(shown[TopRarity], 0.1091, 0.0001) << "the pity's ten draws beyond 50";
    std::set<int> listed;
    for (const Ref<Node>& item : UIMgr::singleton()->FindView<GetCardRuleUI>()->itemParent->children())
        listed.insert(item->Get<GetCardRuleItem>()->item->id);
    UIMgr::singleton()->CloseAllExpectMainUI();
    Settle();

    std::map<int, int> dealt;
    std::set<int> heroes;
    for (int i = 0; i < Cards; ++i) {
        summons()->db->items.Get(SummonAnswers::TenBanner)->orangeNoGetNum = Counter;
        Draw(SummonAnswers::TenBanner, -1);
        const Ref<GetCardDataItem> banner = Held(SummonAnswers::TenBanner);
        ASSERT_EQ(banner->chipHeroIDs.Count(), 1);
        ExpectAHero(*banner->chipHeroIDs[0]);
        ++dealt[banner->chipHeroIDs[0]->rarity];
        heroes.insert(banner->chipHeroIDs[0]->heroID);
    }
    for (const auto& [rarity, rate] : shown)
        EXPECT_NEAR(dealt[rarity], rate * Cards, 4 * std::sqrt(Cards * rate * (1 - rate))) << "rarity " << rarity;
    EXPECT_EQ(heroes, listed);
}

// Each card of a Normal position is of the source that its position's row weighs, or of source 1 where that source has
// no hero of the card's rarity, and the position's candidates, as the panel lists them, hold it. Dealing is free.
TEST_F(SummonRollTest, ANormalPositionDealsAHeroOfItsSource) {
    EnterGame();
    Ledger ledger(*this);
    const Ref<getCard_ITEM> row = getCard_Table::Find(1);
    const auto hasHeroes = [](int rarity, int source) {
        for (const Ref<hero_ITEM>& hero : HeroTable::singleton()->GetHerosByRarity(rarity))
            if (PassesSource(hero->from, source))
                return true;
        return false;
    };
    int ownSource = 0, fellBack = 0;
    for (int deal = 0; deal < 200; ++deal) {
        Player::Me()->SendR(IGetCardServer::GiveUpData, SummonAnswers::NormalBanner);
        Draw(SummonAnswers::NormalBanner, 0);
        const Ref<Banner> banner = GetCardLogic::singleton()->GetBanner(SummonAnswers::NormalBanner);
        ASSERT_EQ(banner->record()->chipHeroIDs.Count(), 5);
        for (const Ref<ChipData>& card : banner->record()->chipHeroIDs) {
            ExpectAHero(*card);
            // The sample's position rows weigh one source each: position k source k.
            const int source = hasHeroes(card->rarity, card->position) ? card->position : 1;
            EXPECT_EQ(card->from, source) << "position " << card->position << ", rarity " << card->rarity;
            EXPECT_TRUE(PassesSource(HeroTable::Find(card->heroID)->from, card->from)) << card->heroID;
            EXPECT_TRUE(banner->GetPosRandomHeroID(card->position).Contains(card->heroID)) << card->heroID;
            (source == card->position ? ownSource : fellBack) += 1;
        }
    }
    EXPECT_GT(ownSource, 0);
    EXPECT_GT(fellBack, 0) << "position 5 has no hero of rarity 3, among others";
    EXPECT_EQ(row->chipFromChances, (List<int>{1, 2, 3, 4, 5}));
    ledger.ExpectChanged();
    const List<Ref<ChipData>> last = Held(SummonAnswers::NormalBanner)->chipHeroIDs;
    ledger.ExpectSameAfterRelogin();
    for (const Ref<ChipData>& card : last)
        EXPECT_EQ(
            GetCardLogic::singleton()->GetBanner(SummonAnswers::NormalBanner)->GetChipData(card->position)->heroID,
            card->heroID)
            << "the server keeps the positions it dealt";
}

// A draw's cards follow from its seed alone.
TEST_F(SummonRollTest, TheSameSeedDealsTheSameCards) {
    purse()->Record(Currency::SystemYB)->count = 2 * 2800;
    EnterGame();
    const auto dealt = [this](int seed) {
        summons()->nextSeed = seed;
        summons()->db->items.Get(SummonAnswers::TenBanner)->orangeNoGetNum = 60;
        Draw(SummonAnswers::TenBanner, 0);
        List<int> heroes;
        for (const Ref<ChipData>& card : Held(SummonAnswers::TenBanner)->chipHeroIDs)
            heroes.Add(card->heroID);
        return heroes;
    };
    const List<int> first = dealt(7);
    EXPECT_EQ(first.Count(), 10);
    EXPECT_EQ(dealt(7), first);
}

// A rarity of which no hero weighs is rolled again; a banner of which none weighs at all deals nothing and takes
// nothing, on each kind of banner. The weights reach the stand-in through the client's rows.
struct Weighing {
    const char* name;
    /// Every hero's weight in the banners' column, by the hero's rarity.
    std::map<int, int> weights;
    /// The rarities that the draws may deal; none when they are refused.
    std::set<int> rarities;
};

class SummonRollWeighingTest : public SummonRollTest, public testing::WithParamInterface<Weighing> {
protected:
    SummonRollWeighingTest() {
        std::map<int, std::map<std::string, std::string>> cells;
        const standin::SampleTable& heroes = server.Table("hero");
        for (const int id : heroes.ids())
            cells[id] = {{"chance1", std::to_string(GetParam().weights.at(heroes.Int(id, "rarity")))}};
        SetTable("getCardHeroChance", SampleWith("getCardHeroChance", cells));
        purse()->Record(Currency::SystemYB)->count = 2800;
    }
};

TEST_P(SummonRollWeighingTest, ARollOfNoHeroIsRolledAgainOrRefused) {
    const Weighing& c = GetParam();
    const bool deals = !c.rarities.empty();
    EnterGame();
    Ledger ledger(*this);
    Draw(SummonAnswers::TenBanner, 0);
    Draw(SummonAnswers::NormalBanner, 0);
    Draw(SummonAnswers::ChooseTenBanner, -1);
    List<Ref<ChipData>> cards = Held(SummonAnswers::TenBanner)->chipHeroIDs;
    cards.AddRange(Held(SummonAnswers::NormalBanner)->chipHeroIDs);
    const Ref<GetCardDataItem> choose = Held(SummonAnswers::ChooseTenBanner);
    ASSERT_EQ(choose->chipHeroIDPools.Count(), deals ? 1 : 0);
    if (deals)
        cards.AddRange(choose->chipHeroIDPools[0]->list);
    ASSERT_EQ(cards.Count(), deals ? 25 : 0) << "every card is dealt, or none";
    for (const Ref<ChipData>& card : cards) {
        ExpectAHero(*card);
        EXPECT_TRUE(c.rarities.contains(card->rarity)) << card->heroID;
    }
    ledger.ExpectChanged(deals ? Gathered() + Ledger::Changes{{"SystemYB", -2800}, {"summon draws left", -10}}
                               : Ledger::Changes{});
}

INSTANTIATE_TEST_SUITE_P(Weights, SummonRollWeighingTest,
                         testing::Values(Weighing{.name = "NoHeroOfRarity4", //
                                                  .weights = {{3, 100}, {4, 0}, {5, 100}},
                                                  .rarities = {3, 5}},
                                         Weighing{.name = "NoHeroAtAll", //
                                                  .weights = {{3, 0}, {4, 0}, {5, 0}}}),
                         [](const testing::TestParamInfo<Weighing>& info) { return std::string(info.param.name); });

// A row whose rarity weights cannot deal a card (none at all, or one below 0) refuses every kind of draw before it
// takes anything; weights that sum past an int are summed in 64 bits and deal each rarity by its share.
struct RowWeights {
    const char* name;
    int blue, purple, orange;
    bool deals;
};

class SummonRowWeightsTest : public SummonRollTest, public testing::WithParamInterface<RowWeights> {
protected:
    SummonRowWeightsTest() {
        const RowWeights& c = GetParam();
        std::map<std::string, std::string> weights{{"blueChance", std::to_string(c.blue)},
                                                   {"purpleChance", std::to_string(c.purple)},
                                                   {"orangeChance", std::to_string(c.orange)}};
        SetTable("getCard", SampleWith("getCard", {{1, weights}, {2, weights}, {3, weights}}));
        purse()->Record(Currency::SystemYB)->count = 2800;
    }
};

TEST_P(SummonRowWeightsTest, ARowThatCannotDealIsRefusedBeforeItIsPaid) {
    const RowWeights& c = GetParam();
    EnterGame();
    Ledger ledger(*this);
    Draw(SummonAnswers::TenBanner, 0);
    Draw(SummonAnswers::NormalBanner, 0);
    Draw(SummonAnswers::ChooseTenBanner, -1);
    List<Ref<ChipData>> cards = Held(SummonAnswers::TenBanner)->chipHeroIDs;
    cards.AddRange(Held(SummonAnswers::NormalBanner)->chipHeroIDs);
    const Ref<GetCardDataItem> choose = Held(SummonAnswers::ChooseTenBanner);
    ASSERT_EQ(choose->chipHeroIDPools.Count(), c.deals ? 1 : 0);
    if (c.deals)
        cards.AddRange(choose->chipHeroIDPools[0]->list);
    ASSERT_EQ(cards.Count(), c.deals ? 25 : 0);
    std::set<int> rarities;
    for (const Ref<ChipData>& card : cards) {
        ExpectAHero(*card);
        rarities.insert(card->rarity);
    }
    if (c.deals)
        EXPECT_EQ(rarities, (std::set<int>{3, 4, 5})) << "equal weights past an int deal every rarity";
    ledger.ExpectChanged(c.deals ? Gathered() + Ledger::Changes{{"SystemYB", -2800}, {"summon draws left", -10}}
                                 : Ledger::Changes{});
    ledger.ExpectSameAfterRelogin();
}

constexpr int IntMax = std::numeric_limits<int>::max();

INSTANTIATE_TEST_SUITE_P(Rows, SummonRowWeightsTest,
                         testing::Values(RowWeights{"NoWeight", 0, 0, 0, false},
                                         RowWeights{"ANegativeWeight", 100, -1, 100, false},
                                         RowWeights{"ANegativeWeightThatLeavesAPositiveSum", -50, 0, 100, false},
                                         RowWeights{"WeightsPastAnInt", IntMax, IntMax, IntMax, true}),
                         [](const testing::TestParamInfo<RowWeights>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::summon
