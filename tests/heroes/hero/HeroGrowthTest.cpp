/*
 * Checks how a hero grows by stars, experience cards, awakenings and relation rewards. Some cases
 * go through HeroPublic and the hero logic, which stop what the rules forbid, and read the outcome
 * after Settle. Others send the request straight to the server, where a Ledger opened after
 * EnterGame shows that a refusal costs nothing, also after a relogin. Stock and gold are set
 * before EnterGame; when a table is changed decides whether the client sees the change too.
 */
#include "base/Format.h"
#include "battle/rules/tables/SkillMsg_Table.h"
#include "heroes/hero/api/HeroPublic.h"
#include "shell/player/Player.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/heroes/hero/HeroTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

namespace game::hero {
namespace {

class HeroGrowthTest : public HeroTest {
protected:
    static Ref<backpack::IBackPackPublicLogic> backpack() { return heroes()->BackPack(); }

    /// Counts the raises of an event of the hero logic.
    template <class... Args>
    std::shared_ptr<int> Count(Event<Args...>& event) {
        // Shared between the handler and the test, because the number must outlive this call and
        // still be readable after later raises.
        auto count = std::make_shared<int>(0);
        event.Add(owner, [count] { ++*count; });
        return count;
    }

    // Handlers are added under this listener, which as a member lives through the whole test body.
    const Ref<Listener> owner = New<Listener>();
};

TEST_F(HeroGrowthTest, AStarNeedsFragmentsWithUniversalItemsForTheRestAndALevel) {
    Own(Brann, 25, 2);
    Own(Isolt, 30, 5);
    Own(Odo, 5, 1);
    Stock(ItemType::Item_Fragment, Brann, 30);
    Stock(ItemType::Item_Normal, StarStone, 20);
    Stock(ItemType::Item_Fragment, Odo, 60);
    EnterGame();

    // The star costs 50: Brann's 30 fragments go first and universal stones fill the other 20, one
    // for one. Odo holds 60 of his own, so just 50 are listed and no stone.
    EXPECT_TRUE(HeroPublic::IsCanTuPo(HeroOf(Brann).get(), backpack().get()));
    EXPECT_THAT(HeroPublic::GetTuPoItem(HeroOf(Brann).get(), backpack().get()),
                ElementsAre(Pair(Brann, 30), Pair(StarStone, 20)));
    EXPECT_THAT(HeroPublic::GetTuPoItem(HeroOf(Odo).get(), backpack().get()), ElementsAre(Pair(Odo, 50)));

    // With true as the last argument a refusal also shows its tip. The calls without it add none,
    // which is why the list below has exactly two.
    EXPECT_FALSE(HeroPublic::IsCanTuPo(HeroOf(Isolt).get(), backpack().get(), true));
    EXPECT_FALSE(HeroPublic::IsCanTuPo(HeroOf(Odo).get(), backpack().get(), true)) << "the second star needs level 10";
    EXPECT_THAT(Tips(), ElementsAre("This hero has all its stars.", "The hero must reach level 10 first."));
    EXPECT_FALSE(HeroPublic::IsCanTuPo(nullptr, backpack().get()));
    log.ExpectError("IsCanTuPo Hero ==null");
}

TEST_F(HeroGrowthTest, AGrantedStarIsAnnouncedAndItsSkillCountsByTheNextFrame) {
    const Guid corvin = Own(Corvin, 25, 2);
    Stock(ItemType::Item_Fragment, Corvin, 50);
    EnterGame();
    // Entry 0 belongs to skill level 1, the level that the third star brings. A power of 0.5 makes
    // the battle value 1.5 times the original one, so the skill's share can be told from the
    // star's.
    battle::SkillMsg_Table::Find(KeenEdge)->skillLevelDatas[0].power = 0.5f;
    const int64_t before = HeroOf(Corvin)->BattleValue();
    const Ref<Announcements> seen = New<Announcements>(*heroes());
    const std::shared_ptr<int> refreshed = Count(heroes()->RefreshHeroGrowUpEvent);

    heroes()->HeroBreaktThrough(corvin);
    Settle();
    EXPECT_EQ(HeroOf(Corvin)->dbHero()->dbStarLevel(), 3);
    EXPECT_EQ(seen->CountOf(eHeroChangeType::star), 1);
    EXPECT_EQ(seen->CountOf(eHeroChangeType::skill), 1);
    EXPECT_EQ(*refreshed, 1);
    EXPECT_THAT(HeroOf(Corvin)->GetSkills(), ElementsAre(Pair(KeenEdge, 1)));

    // The star and the skill are there after Settle, but the battle value is checked only after
    // one more frame.
    Step();
    const Ref<Hero> hero = HeroOf(Corvin);
    EXPECT_GT(hero->OriginalBattleValue(), before) << "the star raised the card";
    // The product is taken in float and then cut to an integer, so the logic must calculate in the
    // same way to match exactly.
    EXPECT_EQ(hero->BattleValue(), static_cast<int64_t>(1.5f * hero->OriginalBattleValue())) << "with the skill";
    // The battle value comes last, after the star and skill that it depends on.
    EXPECT_EQ(seen->seen.back().first, eHeroChangeType::battleValue);
    // A stack that is used up disappears; it does not stay with a count of 0.
    EXPECT_EQ(server.Get<standin::BackPackAnswers>()->Find(ItemType::Item_Fragment, Corvin), nullptr) << "all used";

    // Replaces the server's answer with a refusal, to show that the client raises the star only
    // when it is granted.
    gate.Answer(IHeroServer::HeroBreaktThrough, false);
    heroes()->HeroBreaktThrough(corvin);
    Settle();
    EXPECT_THAT(Tips(), ElementsAre("The star would not rise."));
    EXPECT_EQ(HeroOf(Corvin)->dbHero()->dbStarLevel(), 3);
}

// His fragments lie in two stacks, 30 and 20, with star stones beside them: the client counts 50 and asks for the
// fragments alone, and the star takes them from both stacks, and no stone.
TEST_F(HeroGrowthTest, AStarTakesItsFragmentsFromEveryStack) {
    const Guid corvin = Own(Corvin, 25, 2);
    Stock(ItemType::Item_Fragment, Corvin, 30);
    Stock(ItemType::Item_Fragment, Corvin, 20);
    Stock(ItemType::Item_Normal, StarStone, 20);
    EnterGame();
    EXPECT_THAT(HeroPublic::GetTuPoItem(HeroOf(Corvin).get(), backpack().get()), ElementsAre(Pair(Corvin, 50)));
    Ledger ledger(*this);
    heroes()->HeroBreaktThrough(corvin);
    Settle();
    // The ledger expects exactly these changes, so a star stone taken as well would fail here.
    ledger.ExpectChanged({{"Item_Fragment 1006", -50}, {"Gold", -15000}, {"hero 1006 star", +1}});
    ledger.ExpectSameAfterRelogin();
}

TEST_F(HeroGrowthTest, ExpCardsPreviewLocallyAndAreSentOnlyWhenOwned) {
    const Guid brann = Own(Brann, 1);
    Stock(ItemType::Item_Exp, NoviceJournal, 4);
    EnterGame();
    const std::shared_ptr<int> refreshed = Count(heroes()->RefreshHeroGrowUpEvent);
    const std::shared_ptr<int> used = Count(heroes()->UseCardEvent);
    const std::shared_ptr<int> ended = Count(heroes()->LevelUpEndEvent);

    // Five are asked for and four are held. The request is held back, but both events are still
    // raised, so a listener waiting for an outcome gets one.
    heroes()->UseExpCard(brann, NoviceJournal, 5, true);
    Settle();
    EXPECT_THAT(Tips(), ElementsAre("Not enough experience cards."));
    EXPECT_EQ(*refreshed, 1);
    EXPECT_EQ(*used, 1);
    EXPECT_EQ(gate.CountOf(IHeroServer::UseExpCard), 0);

    // Set by hand so that the end of levelling can be observed: the real use below must clear it
    // and raise LevelUpEndEvent once.
    heroes()->SetDoingLevelUp(true);
    // The last argument tells a preview (false) from a real use (true). A preview changes the
    // client's hero at once and sends nothing.
    heroes()->UseExpCard(brann, NoviceJournal, 2, false);
    EXPECT_EQ(HeroOf(Brann)->dbHero()->level, 2) << "200 of the 110 + 140 to level 3";
    // The third journal makes 300 in all: less 110 and 140, that is level 3 with 50 over.
    heroes()->UseExpCard(brann, NoviceJournal, 1, false);
    EXPECT_EQ(HeroOf(Brann)->dbHero()->level, 3) << "previewed";
    EXPECT_EQ(gate.CountOf(IHeroServer::UseExpCard), 0);

    // The real use names all three cards, since the server knows nothing of the previews. It
    // starts from level 1 and also arrives at level 3 with 50; 300 counted on top of the preview
    // would take him past level 3.
    heroes()->UseExpCard(brann, NoviceJournal, 3, true);
    Settle();
    EXPECT_THAT(gate.CallsOf(IHeroServer::UseExpCard), ElementsAre(std::tuple(brann, NoviceJournal, 3)));
    EXPECT_EQ(HeroOf(Brann)->dbHero()->level, 3);
    EXPECT_EQ(HeroOf(Brann)->exp(), 50) << "as the server pushed it";
    EXPECT_EQ(*ended, 1);
    EXPECT_FALSE(heroes()->IsDoingLevelUp());

    heroes()->UseExpCard(brann, 9999, 1, true);
    log.ExpectError("HeroLogic UseExpCard expCardID:9999 is null");
}

TEST_F(HeroGrowthTest, AnAwakeningIsCheckedSentAndApplied) {
    const Guid corvin = Own(Corvin, 24, 1, 3);
    const Guid odo = Own(Odo, 24, 1, 3);
    // Exactly the price of the first step, so the second attempt below finds the bag short.
    Stock(ItemType::Item_Normal, DawnCrystal, 5);
    EnterGame();
    EXPECT_TRUE(heroes()->JueXingGoldIsEnough(*HeroOf(Corvin)));
    const Ref<Announcements> seen = New<Announcements>(*heroes());

    heroes()->HeroAwaken(corvin);
    Settle();
    EXPECT_EQ(HeroOf(Corvin)->quality(), 4);
    EXPECT_EQ(seen->CountOf(eHeroChangeType::quality), 1);

    heroes()->HeroAwaken(corvin);
    EXPECT_THAT(Tips(), ElementsAre("Not enough awakening materials.")) << "the second step's";
    EXPECT_EQ(gate.CountOf(IHeroServer::HeroAwaken), 1) << "the rule stops it";

    gate.Answer(IHeroServer::HeroAwaken, false);
    heroes()->HeroAwaken(odo);
    Settle();
    // Tips still holds the line read earlier, so the list grows with each refusal.
    EXPECT_THAT(Tips(), ElementsAre("Not enough awakening materials.", "The awakening did not take."));
    EXPECT_EQ(HeroOf(Odo)->quality(), 3);
}

TEST_F(HeroGrowthTest, ARelationRewardIsListedOnceAndARefusalIsNoClaim) {
    Own(Corvin, 10);
    answers->SetRelation(Corvin, 300);
    EnterGame();
    bool claimed = false;
    heroes()->GetRelationRewardAct.Add(owner, [&](bool success) { claimed = success; });
    heroes()->GetRelationReward(Corvin, 2);
    Settle();
    EXPECT_TRUE(claimed);
    heroes()->GetRelationReward(Corvin, 2);
    Settle();
    // Claiming 2 again adds no second entry. What that claim was answered is not checked, only the
    // list.
    EXPECT_THAT(HeroOf(Corvin)->dbHero()->getRelationRewardList, ElementsAre(2)) << "listed once";

    gate.Answer(IHeroServer::GetRelationReward, false);
    heroes()->GetRelationReward(Corvin, 3);
    Settle();
    // A refusal raises the event as well, with false, and reward 3 stays out of the list.
    EXPECT_FALSE(claimed);
    EXPECT_THAT(HeroOf(Corvin)->dbHero()->getRelationRewardList, ElementsAre(2));
}

TEST_F(HeroGrowthTest, LevelCapsAndExperience) {
    Own(Brann);
    EnterGame();
    // The cap is the lower of the player's level and the star's own limit: star 3 allows 40, but a
    // player at 30 holds it to 30. Star 11 has no row, so the player's 60 stands and an error is
    // logged.
    const struct {
        int player, quality, star, cap;
    } caps[] = {{60, 4, 3, 40}, {30, 4, 3, 30}, {60, 4, 11, 60}};
    for (const auto& c : caps)
        EXPECT_EQ(HeroPublic::GetCardMaxLv(c.player, c.quality, c.star), c.cap) << c.star;
    log.ExpectError("HeroPublic GetCardMaxLv rising_ITEM==null, id:11");

    // Levels need 110, 140 and 190 to go from 1 to 4.
    const struct {
        int level;
        // A negative change can take levels back. At level 3 with 10, losing 155 leaves -145;
        // adding the 140 of level 2 and the 110 of level 1 gives level 1 with 105. A greater loss
        // stops at level 1 with 0.
        int64_t exp, change;
        // Reaching the cap ends the climb but keeps the rest: 1000 less 110 and 140 leaves 750 at
        // level 3. A hero already at the cap gains nothing, and the call returns false.
        int cap;
        bool changed;
        int levelAfter;
        int64_t expAfter;
    } feeds[] = {
        {1, 0, 110, 10, true, 2, 0},     {1, 0, 1000, 3, true, 3, 750},
        {3, 5, 10, 3, false, 3, 5},      {3, 10, -(10 + 140 + 5), 10, true, 1, 105},
        {3, 10, -10000, 10, true, 1, 0}, {1, 0, -5, 10, false, 1, 0},
        {1, 0, 0, 10, false, 1, 0},
    };
    for (const auto& f : feeds) {
        DBHeroData data;
        data.dbhero = New<DBHero>();
        data.dbhero->cardId = Brann;
        data.dbhero->level = f.level;
        data.exp = f.exp;
        EXPECT_EQ(HeroPublic::UpdateExp({}, {}, f.change, data, f.cap), f.changed) << f.change;
        EXPECT_EQ(data.dbhero->level, f.levelAfter) << f.change;
        EXPECT_EQ(data.exp, f.expAfter) << f.change;
    }
}

TEST_F(HeroGrowthTest, LevellingInOneGoTakesTheCheapestCardsFirst) {
    Own(Brann);
    // In the result each card has the number used and the number left: both journals go and leave
    // 0, one manual of ten goes and leaves 9.
    Stock(ItemType::Item_Exp, NoviceJournal, 2);
    Stock(ItemType::Item_Exp, FieldManual, 10);
    EnterGame();
    // From 1 to 4 needs 110 + 140 + 190 = 440, less 40 gathered: two journals give 200, a manual the rest.
    EXPECT_THAT(HeroPublic::GetHeroOneKeyLevelUpItem(1, 4, 40, *backpack()),
                ElementsAre(Pair(NoviceJournal, std::array{2, 0}), Pair(FieldManual, std::array{1, 9})));
}

/// Corvin as a case has him, with his fragments, the universal star stones, the awakening crystals of his first step
/// and their stand-ins, and the gold.
struct Shortfall {
    const char* name;
    // Chooses the request to send, and with it the table whose cell is replaced: HeroAwaken and
    // "hero", or HeroBreaktThrough and "rising".
    bool awaken;
    int level, star, quality;
    // The defaults cover the price of a third star or a first awakening, so a case need only spoil
    // one thing. Replacements count but still fall short: 30 fragments and 10 stones make 40 of
    // 50, and 3 crystals with 1 low one make 4 of 5.
    int fragments = 50, stones = 0, crystals = 5, lowCrystals = 0;
    // The gold cases hold 14999 of 15000 and 9999 of 10000, one below the price.
    int64_t gold = 100000;
    /// A cell of the step's row ("rising" for a star, "hero" for an awakening), in place of its table's.
    const char* column = nullptr;
    const char* value = nullptr;
};

class HeroShortfallTest : public HeroTest, public testing::WithParamInterface<Shortfall> {};

// The grow-up tabs ask only for what the rules allow, so these go to the stand-in directly: each is refused, and
// costs nothing.
TEST_P(HeroShortfallTest, IsRefusedBeforeAnythingIsTaken) {
    const Shortfall& c = GetParam();
    const Guid corvin = Own(Corvin, c.level, c.star, c.quality);
    Stock(ItemType::Item_Fragment, Corvin, c.fragments);
    Stock(ItemType::Item_Normal, StarStone, c.stones);
    Stock(ItemType::Item_Normal, DawnCrystal, c.crystals);
    // The second awakening asks for 2022 as well, so it is stocked like the first crystal. With
    // both of its costs named 2022, five and three make eight; checked one by one, each would pass
    // with five held.
    Stock(ItemType::Item_Normal, 2022, c.crystals);
    Stock(ItemType::Item_Normal, 2023, c.lowCrystals);
    server.Get<standin::MoneyAnswers>()->Record(standin::MoneyAnswers::Currency::Gold)->count = c.gold;
    // Done before EnterGame, unlike in the cases for costs that are no number. Row 3 of "rising"
    // is the star that a hero with two stars asks for.
    if (c.column && c.awaken)
        SetTable("hero", SampleWith("hero", {{Corvin, {{c.column, c.value}}}}));
    else if (c.column)
        SetTable("rising", SampleWith("rising", {{3, {{c.column, c.value}}}}));
    EnterGame();
    // The ledger must be opened after the stock is set and before the request is sent, because it
    // compares against the counts at this point.
    Ledger ledger(*this);
    const Task<bool> answer = c.awaken ? Player::Me()->SendR(IHeroServer::HeroAwaken, corvin)
                                       : Player::Me()->SendR(IHeroServer::HeroBreaktThrough, corvin);
    EXPECT_FALSE(Await(answer));
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// His third star asks level 10, 50 fragments and 15000 gold; his sixth is his last. His first awakening asks level 21,
// five crystals (or their low stand-ins) and 10000 gold; quality 5 is his last.
INSTANTIATE_TEST_SUITE_P(
    Refusals, HeroShortfallTest,
    testing::Values(
        Shortfall{"AtTheLastStar", false, 80, 6, 3}, Shortfall{"BelowTheStarsLevel", false, 9, 2, 3},
        Shortfall{"TooFewFragments", false, 25, 2, 3, 30, 10},
        Shortfall{"TooLittleGoldForAStar", false, 25, 2, 3, 50, 0, 5, 0, 14999},
        Shortfall{"AtTheLastQuality", true, 80, 6, 5}, Shortfall{"BelowTheQualitysLevel", true, 20, 2, 3},
        Shortfall{"TooFewCrystals", true, 24, 2, 3, 50, 0, 3, 1},
        Shortfall{"TooLittleGoldToAwaken", true, 24, 2, 3, 50, 0, 5, 0, 9999},
        Shortfall{"AStarPricedBelowNothing", false, 25, 2, 3, 50, 0, 5, 0, 100000, "consume_gold", "-1"},
        Shortfall{"AStarOfFragmentsBelowNothing", false, 25, 2, 3, 50, 0, 5, 0, 100000, "consume_1", "-1"},
        Shortfall{"AnAwakeningPricedBelowNothing", true, 24, 2, 3, 50, 0, 5, 0, 100000, "R_SR_gold_num", "-1"},
        Shortfall{"AnAwakeningOfCrystalsBelowNothing", true, 24, 2, 3, 50, 0, 5, 0, 100000, "Number1", "-1"},
        // His second awakening, at level 41, asks five of one crystal and three of another: named the same, eight,
        // where five are held.
        Shortfall{"AnAwakeningOfOneCrystalTwicePastTheBag", true, 45, 2, 4, 50, 0, 5, 0, 100000, "SR_SSR_item2",
                  "2022"}),
    [](const testing::TestParamInfo<Shortfall>& info) { return std::string(info.param.name); });

// Shares the cases' type with the tests above, but here column and value must be set: the body
// uses both without looking for null.
class HeroPriceOfNoNumberTest : public HeroTest, public testing::WithParamInterface<Shortfall> {};

// A cost that the stand-in meets as no number, once the client has read the sample, would read as 0: a star or an
// awakening for nothing. It is refused with the line that names its cell, and costs nothing, also after a relogin.
TEST_P(HeroPriceOfNoNumberTest, IsRefusedWithTheLineThatNamesItsCell) {
    const Shortfall& c = GetParam();
    const Guid corvin = Own(Corvin, c.level, c.star, c.quality);
    Stock(ItemType::Item_Fragment, Corvin, c.fragments);
    Stock(ItemType::Item_Normal, DawnCrystal, c.crystals);
    Stock(ItemType::Item_Normal, 2022, c.crystals);
    server.Get<standin::MoneyAnswers>()->Record(standin::MoneyAnswers::Currency::Gold)->count = c.gold;
    EnterGame();
    const std::string table = c.awaken ? "hero" : "rising";
    const int row = c.awaken ? Corvin : 3;
    // Only the server gets the changed cell. Set before EnterGame, it could reach the client's own
    // reading of the tables.
    server.SetTable(table, TableFile(SampleWith(table, {{row, {{c.column, c.value}}}})));
    Ledger ledger(*this);
    const Task<bool> answer = c.awaken ? Player::Me()->SendR(IHeroServer::HeroAwaken, corvin)
                                       : Player::Me()->SendR(IHeroServer::HeroBreaktThrough, corvin);
    EXPECT_FALSE(Await(answer));
    // The list must hold this one line and no other, so a cell reported twice fails too.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(Format("table {0}, row {1}, column {2}: {3} is no number; what reads it is refused", table,
                                   row, c.column, c.value)));
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// Each would be granted with the sample's cells: his third star at level 25, his first awakening at 24.
INSTANTIATE_TEST_SUITE_P(
    Cells, HeroPriceOfNoNumberTest,
    testing::Values(Shortfall{"TheStarsGold", false, 25, 2, 3, 50, 0, 5, 0, 100000, "consume_gold", "abc"},
                    Shortfall{"TheStarsFragments", false, 25, 2, 3, 50, 0, 5, 0, 100000, "consume_1", "1e3"},
                    Shortfall{"TheAwakeningsGold", true, 24, 2, 3, 50, 0, 5, 0, 100000, "R_SR_gold_num", "12#"},
                    Shortfall{"TheAwakeningsItem", true, 24, 2, 3, 50, 0, 5, 0, 100000, "R_SR_item", "0x10"},
                    Shortfall{"TheAwakeningsCrystals", true, 24, 2, 3, 50, 0, 5, 0, 100000, "Number1", "x"}),
    [](const testing::TestParamInfo<Shortfall>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::hero
