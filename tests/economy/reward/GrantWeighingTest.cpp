#include "heroes/divination/DivineLogic.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "records/backpack/Remote.h"
#include "records/divination/Remote.h"
#include "records/factor/Remote.h"
#include "records/hero/DBHero.h"
#include "records/hero/Remote.h"
#include "records/holy_mark/Remote.h"
#include "records/weapon/Remote.h"
#include "shell/player/Player.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/divination/DivineAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/holy_mark/HolyMarkAnswers.h"
#include "standin/weapon/WeaponAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <gmock/gmock.h>

#include <limits>
#include <map>
#include <optional>
#include <string>

namespace game::reward {
namespace {

// Every road that gives weighs the whole giving, money and items, before it takes or marks anything: one that the
// books could not take whole (a stack past the largest int, a currency that the purse keeps no amount of, a thing that
// its table lacks, a count past what its record carries) is refused with the road's own answer, nothing taken and
// nothing marked done. Each book that can refuse says so, so that every road that grants a reward row refuses it
// first; the supply crate stands for those roads here.

using ItemType = standin::BackPackAnswers::ItemType;
using Cells = std::map<int, std::map<std::string, std::string>>;

constexpr int Largest = std::numeric_limits<int>::max();
// Of the sample: fragments of Brann (1001), eight held, are drawn for diamonds; three gale shards build a gale factor
// (5003), two held; a spare Blue mark (10203) fed to Brann's core gives back five whetstones (resolve row 1); a dawn
// essence (2023) becomes a dawn crystal (2021), of which 25 are held; the second stage of Zelda's (1006) relation,
// reached, gives reward row 5; three of the stack of seven runes 10303 combine into a 10403; the first rune that the
// chips draw is a 10202; the supply crate (10001) gives reward row 100.
constexpr int Brann = 1001, Zelda = 1006, GaleFactor = 5003, SpareBlue = 10203, DawnEssence = 2023, DawnCrystal = 2021;

enum class Road {
    DivineDraw,
    FactorSynthesis,
    HolyCoreFeed,
    AwakeningConversion,
    RelationReward,
    RuneCombination,
    RuneDraw,
    CrateUse
};

struct Unbookable {
    const char* name;
    Road road;
    std::map<std::string, Cells> tables = {};
    /// An item whose stack the bag holds at the largest int; a stack of runes is made.
    std::optional<std::pair<ItemType, int>> full = {};
    /// Of a paid road, the line that names a reward that the tables make it refuse: its main type, sub type, id and
    /// count; none for a refusal for room.
    const char* told = nullptr;
};

class GrantWeighingTest : public GameTest, public testing::WithParamInterface<Unbookable> {
protected:
    Ref<hero::IHeroLogic> heroes() const { return Player::Me()->GetPlayerLogic<hero::IHeroLogic>(); }
    Guid HeroGuid(int heroID) const { return server.Get<standin::HeroAnswers>()->Find(heroID)->dbhero->guid; }
    Ref<holy_mark::HolyMarkData> Core() { return server.Get<standin::HolyMarkAnswers>()->RecordOf(HeroGuid(Brann)); }
};

TEST_P(GrantWeighingTest, IsRefusedWithNothingTakenOrMarked) {
    const Unbookable& c = GetParam();
    for (const auto& [table, cells] : c.tables)
        SetTable(table, SampleWith(table, cells));
    const Ref<standin::BackPackAnswers> bag = server.Get<standin::BackPackAnswers>();
    bag->Stock(ItemType::Item_Normal, DawnEssence, 3);
    const Ref<standin::WeaponAnswers> runes = server.Get<standin::WeaponAnswers>();
    if (c.full && c.full->first == ItemType::Item_Rune) {
        runes->StockRune(c.full->second, Largest, false);
    } else if (c.full) {
        const Ref<backpack::ItemData> stack = bag->Find(c.full->first, c.full->second);
        ASSERT_TRUE(stack) << "the sample holds some";
        stack->count = Largest;
    }
    runes->db->weaponData->chipsAmount = 2000;
    const Guid crate = bag->Find(ItemType::Item_Use, 10001)->UUID;
    const Guid spare = bag->Find(ItemType::Item_HolyMark, SpareBlue)->UUID;
    EnterGame();
    const int drawsLeft = divination::DivineLogic::singleton()->GetLeftDivineCount(Brann);
    const int64_t coreExp = Core()->exp;
    Ledger ledger(*this);

    switch (c.road) {
    case Road::DivineDraw:
        EXPECT_FALSE(
            static_cast<bool>(Await(Player::Me()->SendR(divination::IDivineServer::DivineForHero, Brann).task())));
        Settle();
        EXPECT_EQ(divination::DivineLogic::singleton()->GetLeftDivineCount(Brann), drawsLeft);
        EXPECT_FALSE(server.Get<standin::DivineAnswers>()->drawn.ContainsKey(Brann));
        break;
    case Road::FactorSynthesis:
        EXPECT_FALSE(Await(Player::Me()->SendR(factor::IFactorServer::SynthetiseFactor, GaleFactor).task()));
        break;
    case Road::HolyCoreFeed: {
        const auto answer = Await(
            Player::Me()->SendR(holy_mark::IHolyMarkServer::HolyCoreStrength, HeroGuid(Brann), List{spare}).task());
        ASSERT_TRUE(answer) << "an answer, not a failed call";
        EXPECT_EQ(answer->result, holy_mark::HolyMarkEnum::eHolyMarkResult::Failed);
        EXPECT_EQ(Core()->exp, coreExp);
        break;
    }
    case Road::AwakeningConversion:
        EXPECT_FALSE(Await(Player::Me()->SendR(hero::IHeroServer::ConvertAwakenItem, HeroGuid(Brann), 0, 1).task()));
        break;
    case Road::RelationReward:
        EXPECT_FALSE(Await(Player::Me()->SendR(hero::IHeroServer::GetRelationReward, Zelda, 2).task()));
        Settle();
        EXPECT_FALSE(server.Get<standin::HeroAnswers>()->Find(Zelda)->dbhero->getRelationRewardList.Contains(2));
        EXPECT_TRUE(heroes()->HaveRelationReward(Zelda)) << "still to claim";
        break;
    case Road::RuneCombination: {
        const Guid stack = runes->stack->UUID;
        EXPECT_EQ(Await(Player::Me()->SendR(weapon::IWeaponServer::RequestCombinationRune, stack, stack, stack).task()),
                  weapon::CombinationRune::ItemAddFaile);
        break;
    }
    case Road::RuneDraw:
        EXPECT_FALSE(
            static_cast<bool>(Await(Player::Me()->SendR(weapon::IWeaponServer::RequestGainChangeRune1).task())));
        Settle();
        EXPECT_FALSE(runes->db->weaponData->transRune1) << "still to draw";
        break;
    case Road::CrateUse:
        EXPECT_FALSE(Await(Player::Me()->SendR(backpack::IBackPackServer::UseItem, crate, 1).task()));
        break;
    }
    Settle();
    if (c.told)
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(std::string(c.told) + "; what reads it is refused"));
    ledger.ExpectChanged();
    EXPECT_TRUE(Tips().empty());
    ledger.ExpectSameAfterRelogin();
}

const Cells BrannDrawsPastTheLargestInt{{Brann,
                                         {{"reward1_lower", "2147483647"},
                                          {"reward1_upper", "2147483647"},
                                          {"reward2_lower", "2147483647"},
                                          {"reward2_upper", "2147483647"},
                                          {"reward3_lower", "2147483647"},
                                          {"reward3_upper", "2147483647"}}}};
/// The crate's gold becomes what the cells say.
Cells CrateOf(const std::map<std::string, std::string>& cells) {
    return {{100, cells}};
}

INSTANTIATE_TEST_SUITE_P(
    Roads, GrantWeighingTest,
    testing::Values(
        // Each road weighs what it gives before it takes.
        Unbookable{.name = "ADrawPastTheLargestInt",
                   .road = Road::DivineDraw,
                   .tables = {{"piece", BrannDrawsPastTheLargestInt}}},
        Unbookable{.name = "AFactorOntoAFullStack",
                   .road = Road::FactorSynthesis,
                   .full = std::pair{ItemType::Item_Factor, GaleFactor}},
        Unbookable{.name = "AFeedGivingBackNoCurrencyOfThePurse",
                   .road = Road::HolyCoreFeed,
                   .tables = {{"resolve", {{1, {{"item1", "7"}}}}}},
                   .told = "paid reward Money -1, id 7, count 5: it names what the tables lack"},
        Unbookable{.name = "AFeedGivingBackPastTheLargestInt",
                   .road = Road::HolyCoreFeed,
                   .tables = {{"resolve", {{1, {{"itemtype1", "2"}, {"item1", "2003"}, {"amount1", "2147483647"}}}}}}},
        Unbookable{.name = "AConversionOntoAFullStack",
                   .road = Road::AwakeningConversion,
                   .full = std::pair{ItemType::Item_Normal, DawnCrystal}},
        Unbookable{.name = "ARuneCombinedOntoAFullStack",
                   .road = Road::RuneCombination,
                   .full = std::pair{ItemType::Item_Rune, 10403}},
        Unbookable{
            .name = "ARuneDrawnOntoAFullStack", .road = Road::RuneDraw, .full = std::pair{ItemType::Item_Rune, 10202}},
        // Each book that can refuse weighs a reward of its type, on every road that grants one.
        Unbookable{.name = "AHeroThatTheTableLacks",
                   .road = Road::CrateUse,
                   .tables = {{"reward", CrateOf({{"r1", "50"}, {"r1_p1", "9999"}, {"r1_p2", "1"}})}},
                   .told = "paid reward Hero 0, id 9999, count 1: it names what the tables lack"},
        Unbookable{.name = "AHeroPastItsTopQuality",
                   .road = Road::CrateUse,
                   .tables = {{"reward", CrateOf({{"r1", "50"}, {"r1_p1", "1003"}, {"r1_p2", "1"}, {"r1_p3", "9"}})}},
                   .told = "paid reward Hero 0, id 1003, count 1: it names what the tables lack"},
        // Of the sample, Wren (1003) comes at qualities 3 to 5.
        Unbookable{.name = "AHeroOnePastItsTopQuality",
                   .road = Road::CrateUse,
                   .tables = {{"reward", CrateOf({{"r1", "50"}, {"r1_p1", "1003"}, {"r1_p2", "1"}, {"r1_p3", "6"}})}},
                   .told = "paid reward Hero 0, id 1003, count 1: it names what the tables lack"},
        Unbookable{.name = "AHeroBelowItsStartingQuality",
                   .road = Road::CrateUse,
                   .tables = {{"reward", CrateOf({{"r1", "50"}, {"r1_p1", "1003"}, {"r1_p2", "1"}, {"r1_p3", "2"}})}},
                   .told = "paid reward Hero 0, id 1003, count 1: it names what the tables lack"},
        Unbookable{.name = "APrivilegeThatTheTableLacks",
                   .road = Road::CrateUse,
                   .tables = {{"reward", CrateOf({{"r1", "52"}, {"r1_p1", "99"}, {"r1_p2", "1"}})}},
                   .told = "paid reward Privilege 0, id 99, count 1: it names what the tables lack"},
        Unbookable{.name = "APrivilegeEndingPastTheIntOfTheRecord",
                   .road = Road::CrateUse,
                   .tables = {{"reward", CrateOf({{"r1", "52"}, {"r1_p1", "1"}, {"r1_p2", "1"}})},
                              {"privilege", {{1, {{"duration", "2147483647"}}}}}}},
        // A paid road refuses a reward of a type that nothing keeps, which would give nothing for the price.
        Unbookable{.name = "ADiamondRewardThatNothingKeeps",
                   .road = Road::CrateUse,
                   .tables = {{"reward", CrateOf({{"r1", "53"}, {"r1_p1", "3"}, {"r1_p2", "12"}})}},
                   .told = "paid reward Diamond 0, id 3, count 12: no book keeps its type"},
        Unbookable{.name = "ARuneThatTheTableLacks",
                   .road = Road::CrateUse,
                   .tables = {{"reward", CrateOf({{"r1", "9"}, {"r1_p1", "99999"}, {"r1_p2", "1"}})}},
                   .told = "paid reward BackPack 9, id 99999, count 1: it names what the tables lack"},
        Unbookable{.name = "AHolyMarkThatTheTableLacks",
                   .road = Road::CrateUse,
                   .tables = {{"reward", CrateOf({{"r1", "7"}, {"r1_p1", "99999"}, {"r1_p2", "1"}})}},
                   .told = "paid reward BackPack 7, id 99999, count 1: it names what the tables lack"}),
    [](const testing::TestParamInfo<Unbookable>& info) { return std::string(info.param.name); });

// A hero reward at either end of its template's qualities, or of none, is given, to a hero owned or not: Wren (1003)
// at its top quality, Ysolde (1010, qualities 4 to 5) at her first, and Brann, owned at quality 3, with none.
class GrantWeighingHeroTest : public GameTest {};

TEST_F(GrantWeighingHeroTest, AHeroAtTheEndsOfItsQualitiesOrOfNoneIsGiven) {
    SetTable("reward", SampleWith("reward", CrateOf({{"r1", "50"},
                                                     {"r1_p1", "1003"},
                                                     {"r1_p2", "1"},
                                                     {"r1_p3", "5"},
                                                     {"r2", "50"},
                                                     {"r2_p1", "1010"},
                                                     {"r2_p2", "1"},
                                                     {"r2_p3", "4"},
                                                     {"r3", "50"},
                                                     {"r3_p1", std::to_string(Brann)},
                                                     {"r3_p2", "1"},
                                                     {"r3_p3", "0"}})));
    const Ref<standin::HeroAnswers> heroes = server.Get<standin::HeroAnswers>();
    const Guid crate = server.Get<standin::BackPackAnswers>()->Find(ItemType::Item_Use, 10001)->UUID;
    EnterGame();

    EXPECT_TRUE(Await(Player::Me()->SendR(backpack::IBackPackServer::UseItem, crate, 1).task()));
    Settle();
    for (const auto [hero, quality] : {std::pair{1003, 5}, {1010, 4}, {Brann, 3}}) {
        ASSERT_TRUE(heroes->Find(hero)) << hero;
        EXPECT_EQ(heroes->Find(hero)->dbhero->quality, quality) << hero;
    }
    EXPECT_TRUE(Tips().empty());
}

// Experience at the top level opens nothing more: it stops at the largest int, and a grant that carries some past it is
// given, its other rewards with it, rather than refused with every later one. Of the sample, the top level is 80, level
// 79 takes 7,900.
struct TopLevel {
    const char* name;
    int level, exp;
    /// The experience of the crate's last two cells.
    int gain1, gain2;
    int expAfter;
};

class ExperienceAtTheTopLevelTest : public GameTest, public testing::WithParamInterface<TopLevel> {};

TEST_P(ExperienceAtTheTopLevelTest, StopsAtTheLargestIntAndTheGrantIsGiven) {
    const TopLevel& c = GetParam();
    SetTable("reward", SampleWith("reward", CrateOf({{"r4", "51"},
                                                     {"r4_p1", "1"},
                                                     {"r4_p2", std::to_string(c.gain1)},
                                                     {"r5", "51"},
                                                     {"r5_p1", "1"},
                                                     {"r5_p2", std::to_string(c.gain2)}})));
    server.player->baseInfo->level = c.level;
    server.player->baseInfo->exp = c.exp;
    const Guid crate = server.Get<standin::BackPackAnswers>()->Find(ItemType::Item_Use, 10001)->UUID;
    EnterGame();
    Ledger ledger(*this);
    ledger.Ignore("player level");
    ledger.Ignore("player exp");

    EXPECT_TRUE(Await(Player::Me()->SendR(backpack::IBackPackServer::UseItem, crate, 1).task()));
    Settle();
    ledger.ExpectChanged(
        {{"Gold", +2000}, {"Item_Normal 2001", +10}, {"Item_Normal 2002", +5}, {"Item_Use 10001", -1}});
    EXPECT_EQ(Player::Me()->baseInfo()->level, 80);
    EXPECT_EQ(Player::Me()->baseInfo()->exp, c.expAfter);
    EXPECT_TRUE(Tips().empty());
    ledger.ExpectSameAfterRelogin();
    EXPECT_EQ(Player::Me()->baseInfo()->exp, c.expAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Gains, ExperienceAtTheTopLevelTest,
    testing::Values(
        TopLevel{.name = "AtTheLargestInt", .level = 80, .exp = Largest, .gain1 = 1, .gain2 = 0, .expAfter = Largest},
        TopLevel{.name = "OnePastTheLargestInt",
                 .level = 80,
                 .exp = Largest - 4,
                 .gain1 = 5,
                 .gain2 = 0,
                 .expAfter = Largest},
        TopLevel{.name = "UnderItInTheFirstCellPastItInTheSecond",
                 .level = 80,
                 .exp = 0,
                 .gain1 = Largest - 1,
                 .gain2 = 2,
                 .expAfter = Largest},
        TopLevel{.name = "ReachingTheTopLevelPastIt",
                 .level = 79,
                 .exp = 0,
                 .gain1 = Largest,
                 .gain2 = Largest,
                 .expAfter = Largest},
        TopLevel{
            .name = "ReachingTheTopLevelUnderIt", .level = 79, .exp = 0, .gain1 = 7900, .gain2 = 100, .expAfter = 100}),
    [](const testing::TestParamInfo<TopLevel>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::reward
