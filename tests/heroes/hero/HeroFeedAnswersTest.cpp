#include "base/Format.h"
#include "records/player/Enums.h"
#include "shell/player/Player.h"
#include "standin/profile/ProfileAnswers.h"
#include "tests/heroes/hero/HeroTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

namespace game::hero {
namespace {

// The grow-up tabs ask only for what the rules allow, so these requests go to the stand-in directly. A refused one
// is answered false and changes no count; a granted one changes exactly what it paid for.

constexpr int NotOwned = Wren;
constexpr int PlayerExpCard = 1001; // an experience card for the player, not for heroes
constexpr int LowCrystalBecomes = 2023, HighCrystalBecomes = 2024;

enum class Feed { Cards, OneKey, GameMaster };

/// Brann at a level and star (star 1 caps him at 20), with the novice journals (100 each) in the bag.
struct Feeding {
    const char* name;
    Feed feed;
    int level = 1, star = 1, journals = 5;
    int card = NoviceJournal, count = 2; // the cards used, or the game master's experience
    int secondStack = 0;                 // more journals, in a stack of their own
    bool own = true, gm = true;
    Ledger::Changes changes = {}; // empty when refused
};

class HeroFeedAnswersTest : public HeroTest, public testing::WithParamInterface<Feeding> {};

TEST_P(HeroFeedAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Feeding& c = GetParam();
    const Guid brann = Own(Brann, c.level, c.star);
    Stock(ItemType::Item_Exp, NoviceJournal, c.journals);
    if (c.secondStack > 0)
        Stock(ItemType::Item_Exp, NoviceJournal, c.secondStack);
    Stock(ItemType::Item_Exp, PlayerExpCard, 5);
    server.Get<standin::ProfileAnswers>()->saved->permission =
        c.gm ? PlayerPermissonEnum::GM : PlayerPermissonEnum::Common;
    EnterGame();
    Ledger ledger(*this);
    const Guid hero = c.own ? brann : Guid::NewGuid();
    const int heroID = c.own ? Brann : NotOwned;
    const Task<bool> answer = c.feed == Feed::Cards
                                  ? Player::Me()->SendR(IHeroServer::UseExpCard, hero, c.card, c.count)
                              : c.feed == Feed::OneKey ? Player::Me()->SendR(IHeroServer::OneKeyUpLevel, hero)
                                                       : Player::Me()->SendR(IHeroServer::AddExp, heroID, c.count);
    EXPECT_EQ(Await(answer), !c.changes.empty());
    ledger.ExpectChanged(c.changes);
    ledger.ExpectSameAfterRelogin();
}

// Levels need 110, 140 and 190 to go from 1 to 4.
INSTANTIATE_TEST_SUITE_P(
    Requests, HeroFeedAnswersTest,
    testing::Values(
        Feeding{.name = "CardsForAHeroNotOwned", .feed = Feed::Cards, .own = false},
        Feeding{.name = "AnUnknownCard", .feed = Feed::Cards, .card = 9999},
        Feeding{.name = "ACardForThePlayer", .feed = Feed::Cards, .card = PlayerExpCard},
        Feeding{.name = "NoCards", .feed = Feed::Cards, .count = 0},
        Feeding{.name = "MoreCardsThanHeld", .feed = Feed::Cards, .count = 6},
        Feeding{.name = "CardsAtTheCap", .feed = Feed::Cards, .level = 20},
        Feeding{
            .name = "CardsGranted", .feed = Feed::Cards, .changes = {{"Item_Exp 3001", -2}, {"hero 1001 level", +1}}},
        // The client counts the cards over every stack, the stand-in too: two held in a second stack beside three.
        Feeding{.name = "CardsOverTwoStacks",
                .feed = Feed::Cards,
                .journals = 3,
                .count = 5,
                .secondStack = 2,
                .changes = {{"Item_Exp 3001", -5}, {"hero 1001 level", +3}}},
        Feeding{.name = "CardsPastTwoStacks", .feed = Feed::Cards, .journals = 3, .count = 6, .secondStack = 2},
        Feeding{.name = "OneKeyForAHeroNotOwned", .feed = Feed::OneKey, .own = false},
        Feeding{.name = "OneKeyAtTheCap", .feed = Feed::OneKey, .level = 20},
        Feeding{.name = "OneKeyWithoutCards", .feed = Feed::OneKey, .journals = 0},
        Feeding{
            .name = "OneKeyGranted", .feed = Feed::OneKey, .changes = {{"Item_Exp 3001", -5}, {"hero 1001 level", +3}}},
        Feeding{.name = "OneKeyOverTwoStacks",
                .feed = Feed::OneKey,
                .journals = 3,
                .secondStack = 2,
                .changes = {{"Item_Exp 3001", -5}, {"hero 1001 level", +3}}},
        Feeding{.name = "OneKeyStopsAtTheCap",
                .feed = Feed::OneKey,
                .level = 19,
                .journals = 50,
                .changes = {{"Item_Exp 3001", -38}, {"hero 1001 level", +1}}},
        Feeding{.name = "ExpForAHeroNotOwned", .feed = Feed::GameMaster, .count = 110, .own = false},
        Feeding{.name = "ExpWithoutTheGameMastersRight", .feed = Feed::GameMaster, .count = 110, .gm = false},
        Feeding{.name = "ExpAtTheCap", .feed = Feed::GameMaster, .level = 20, .count = 110},
        Feeding{.name = "ExpGranted", .feed = Feed::GameMaster, .count = 110, .changes = {{"hero 1001 level", +1}}}),
    [](const testing::TestParamInfo<Feeding>& info) { return std::string(info.param.name); });

TEST_F(HeroTest, SummoningEveryHeroIsTheGameMastersAndGivesEachMissingHeroOnce) {
    Own(Brann, 5);
    EnterGame();
    Ledger ledger(*this);
    EXPECT_FALSE(Await<bool>(Player::Me()->SendR(IHeroServer::SumonAllHeros)));
    ledger.ExpectChanged();

    server.Get<standin::ProfileAnswers>()->saved->permission = PlayerPermissonEnum::GM;
    EXPECT_TRUE(Await<bool>(Player::Me()->SendR(IHeroServer::SumonAllHeros)));
    const Ledger::Changes counts = Ledger::Counts();
    const List<int> heroes = server.Table("hero").ids();
    EXPECT_EQ(counts.at("heroes"), heroes.Count());
    for (const int id : heroes)
        EXPECT_EQ(counts.at(Format("hero {0}", id)), 1) << id;
    EXPECT_EQ(counts.at("hero 1001 level"), 5); // the one owned before is left as it was
    ledger.ExpectSameAfterRelogin();
}

/// Wren, not owned, whose row asks for 50 fragments, held in the stacks given.
struct Summoning {
    const char* name;
    std::vector<int> stacks;
    const char* synthesis = "50";
    int heroID = Wren;
    Ledger::Changes changes = {}; // empty when refused
};

class HeroSummonAnswersTest : public HeroTest, public testing::WithParamInterface<Summoning> {};

// The hero card asks only for a summon that the fragments cover, by its own reading of the row, so these go to the
// stand-in directly. A refusal names no hero and costs nothing.
TEST_P(HeroSummonAnswersTest, IsRefusedUnlessTheFragmentsAreHeld) {
    const Summoning& c = GetParam();
    SetTable("hero", SampleWith("hero", {{Wren, {{"Synthesis", c.synthesis}}}}));
    for (const int count : c.stacks)
        Stock(ItemType::Item_Fragment, Wren, count);
    EnterGame();
    Ledger ledger(*this);
    EXPECT_EQ(Await<int>(Player::Me()->SendR(IHeroServer::SummonHero, c.heroID)), c.changes.empty() ? 0 : c.heroID);
    ledger.ExpectChanged(c.changes);
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(
    Requests, HeroSummonAnswersTest,
    testing::Values(Summoning{.name = "OneFragmentShort", .stacks = {30, 19}},
                    // Rows of a changed table: a count below 0 asks for nothing, and a hero without a row is none.
                    Summoning{.name = "FragmentsBelowNothing", .stacks = {}, .synthesis = "-1"},
                    Summoning{.name = "AHeroWithoutARow", .stacks = {}, .synthesis = "0", .heroID = 9999},
                    Summoning{.name = "FragmentsInTwoStacks",
                              .stacks = {30, 20},
                              .changes = {{"Item_Fragment 1003", -50},
                                          {"heroes", +1},
                                          {"hero 1003", +1},
                                          {"hero 1003 level", +1},
                                          {"hero 1003 star", +1},
                                          {"hero 1003 quality", +3},
                                          {"hero 1003 weapon level", +1},
                                          {"hero 1003 weapon step", +1}}}),
    [](const testing::TestParamInfo<Summoning>& info) { return std::string(info.param.name); });

/// Corvin at a quality (3 is his first awakening step, 4 his second, 5 his last) with five of each special item.
struct Conversion {
    const char* name;
    int quality, index, count;
    bool own = true;
    Ledger::Changes changes = {}; // empty when refused
};

class AwakenItemConversionTest : public HeroTest, public testing::WithParamInterface<Conversion> {};

TEST_P(AwakenItemConversionTest, IsRefusedUnlessTheStepHasThatPosition) {
    const Conversion& c = GetParam();
    const Guid corvin = Own(Corvin, 30, 2, c.quality);
    Stock(ItemType::Item_Normal, LowCrystalBecomes, 5);
    Stock(ItemType::Item_Normal, HighCrystalBecomes, 5);
    EnterGame();
    Ledger ledger(*this);
    const Task<bool> answer =
        Player::Me()->SendR(IHeroServer::ConvertAwakenItem, c.own ? corvin : Guid::NewGuid(), c.index, c.count);
    EXPECT_EQ(Await(answer), !c.changes.empty());
    ledger.ExpectChanged(c.changes);
    ledger.ExpectSameAfterRelogin();
}

// His first step asks five dawn crystals (2021); his second five twilight crystals (2022) and three dawn crystals.
INSTANTIATE_TEST_SUITE_P(
    Requests, AwakenItemConversionTest,
    testing::Values(Conversion{"ForAHeroNotOwned", 3, 0, 2, false}, Conversion{"NoneAtAll", 3, 0, 0},
                    Conversion{"MoreThanHeld", 3, 0, 6}, Conversion{"BeforeTheFirstPosition", 3, -1, 2},
                    Conversion{"APositionTheStepLacks", 3, 1, 2}, Conversion{"AtTheLastQuality", 5, 0, 2},
                    Conversion{"AtTheFirstStep", 3, 0, 2, true, {{"Item_Normal 2023", -2}, {"Item_Normal 2021", +2}}},
                    Conversion{"AtTheSecondStep", 4, 0, 2, true, {{"Item_Normal 2023", -2}, {"Item_Normal 2022", +2}}},
                    Conversion{
                        "AtTheSecondPosition", 4, 1, 3, true, {{"Item_Normal 2024", -3}, {"Item_Normal 2021", +3}}}),
    [](const testing::TestParamInfo<Conversion>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::hero
