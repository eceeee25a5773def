#include "base/KeptBlocks.h"
#include "heroes/weapons/Values.h"
#include "records/weapon/Remote.h"
#include "shell/player/Player.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "tests/heroes/weapons/WeaponTestSupport.h"
#include "tests/shell/support/Ledger.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace game::weapon {
namespace {

using battle::ProType;
using testing::Contains;
using testing::ElementsAre;
using testing::Key;
using testing::Not;
using testing::Pair;

class WeaponLogicTest : public WeaponTest {};

TEST_F(WeaponLogicTest, AWeaponAndItsRuneAddToTheHeroInSinglePrecision) {
    LowerA();
    EnterGame();
    const Ref<hero::IHero> a = HeroOf(A);
    const PropertySet pros = logic()->GetPros(*a);
    const double rate = 0.05f;
    EXPECT_THAT(pros, ElementsAre(Pair(ProType::Attack, 77), Pair(ProType::HP_Max, 1210),
                                  Pair(ProType::Attack_Assist, 7), Pair(ProType::HP_Assist, 121),
                                  Pair(ProType::Card_Base_Attack, rate), Pair(ProType::Card_Base_Hp, rate),
                                  Pair(ProType::Card_Attack_Assist, 0), Pair(ProType::Card_HP_Assist, 0),
                                  Pair(ProType::All_Base_Attack, 0), Pair(ProType::All_Base_Hp, 0),
                                  Pair(ProType::All_Base_Attack_Assist, 0), Pair(ProType::All_Base_HP_Assist, 0)));
    // The cell counts round(90 x rate) = 5 attack and 70 life: 27.5, to even.
    EXPECT_EQ(logic()->fightScore(*answers()->R), 28);
    // A rune that nobody wears scores nothing.
    EXPECT_EQ(logic()->fightScore(*answers()->stack), 0);
    EXPECT_EQ(logic()->GetWeaponAllAttributeValue(WeaponOf(A), ProType::Attack), 82);
}

TEST_F(WeaponLogicTest, WhileTheSystemIsClosedEveryHeroGetsTheSameEmptyMap) {
    server.Get<standin::SystemOpenAnswers>()->Lock(Values::Get().systemOpenID);
    EnterGame();
    const PropertySet first = logic()->GetPros(*HeroOf(A));
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_TRUE(logic()->GetPros(*HeroOf(B)).IsEmpty());
    // The skills still answer.
    EXPECT_FALSE(logic()->GetSkills(*HeroOf(B)).IsEmpty());
}

TEST_F(WeaponLogicTest, UpgradingChecksTheHeroLevelAndAppliesTheServersYes) {
    LowerA();
    EnterGame();
    EXPECT_FALSE(Await(logic()->RequestUpgradeWeapon(Hero(A))));
    EXPECT_THAT(Tips(), ElementsAre("A weapon cannot pass its hero's level."));
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestUpgradeWeapon), 0);

    int changes = 0;
    logic()->weaponChangeEvent.Add(logic(), [&] { ++changes; });
    EXPECT_TRUE(Await(logic()->RequestUpgradeWeapon(Hero(WeaponTest::B))));
    EXPECT_EQ(WeaponOf(B)->level, 10);
    EXPECT_EQ(changes, 1);
    // At the top of step 1 the weapon levels no more, but evolves with 3 iron and 2 star ore.
    EXPECT_EQ(logic()->CheckUpgradeWeapon(Hero(WeaponTest::B)), ECheckUpgradeWeapon::Fail_Level_Max);
    EXPECT_THAT(*logic()->GetEnvolveWeaponCostItems(1), ElementsAre(Pair(30101, 3), Pair(30102, 2)));
    EXPECT_TRUE(Await(logic()->RequestEvolveWeapon(Hero(WeaponTest::B))));
    EXPECT_EQ(WeaponOf(B)->step, 2);
    EXPECT_EQ(WeaponOf(B)->level, 0);
    EXPECT_EQ(totalLevel(*WeaponOf(B)), 10);
    // The iron is spent; the next step asks 10, of the ores that still count there.
    EXPECT_THAT(*logic()->GetEnvolveWeaponCostItems(2), ElementsAre(Pair(30102, 2), Pair(30103, 8)));
}

struct Shortfall {
    const char* name;
    bool evolve;
    void (*arrange)(standin::GameServer& server);
    std::map<std::string, std::string> level9 = {}; // cells of the level row of total level 9, in place of its table's
    std::map<std::string, std::string> step1 = {};  // cells of the evolve row of step 1
    std::map<int, std::map<std::string, std::string>> values = {}; // rows of the values
};

constexpr int B = 1002;

void Ores(standin::GameServer& server, int id, int count) {
    server.Get<standin::BackPackAnswers>()->Find(backpack::BackPackEnum::ItemType::Item_Normal, id)->count = count;
}

class WeaponShortfallTest : public WeaponTest, public testing::WithParamInterface<Shortfall> {};

// The windows ask only for what the rules allow, so these go to the stand-in directly: each is refused, and costs
// nothing.
TEST_P(WeaponShortfallTest, IsRefusedBeforeAnythingIsTaken) {
    GetParam().arrange(server);
    if (!GetParam().level9.empty())
        SetTable("weapons_lv", SampleWith("weapons_lv", {{9, GetParam().level9}}));
    if (!GetParam().step1.empty())
        SetTable("weapons_evolve", SampleWith("weapons_evolve", {{1, GetParam().step1}}));
    if (!GetParam().values.empty())
        SetTable("value", SampleWith("value", GetParam().values));
    EnterGame();
    Ledger ledger(*this);
    const Task<bool> answer = GetParam().evolve
                                  ? Player::Me()->SendR(IWeaponServer::RequestEnvolveWeapon, Hero(WeaponTest::B))
                                  : Player::Me()->SendR(IWeaponServer::RequestUpgradeWeapon, Hero(WeaponTest::B));
    EXPECT_FALSE(Await(answer));
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// B's weapon at level 9 asks 900 gold and one ore; at level 10 its step asks five ores of
// the three kinds, of which three are held.
INSTANTIATE_TEST_SUITE_P(
    Refusals, WeaponShortfallTest,
    testing::Values(
        Shortfall{"NoOre", false, [](standin::GameServer& server) { Ores(server, 30103, 0); }},
        Shortfall{"TooLittleGold", false,
                  [](standin::GameServer& server) {
                      server.Get<standin::MoneyAnswers>()->Record(standin::MoneyAnswers::Currency::Gold)->count = 899;
                  }},
        Shortfall{"AtTheHerosLevel", false,
                  [](standin::GameServer& server) { server.Get<standin::HeroAnswers>()->Find(B)->dbhero->level = 9; }},
        Shortfall{"AnOreBelowNothing", false, [](standin::GameServer&) {}, {{"amount1", "-1"}}},
        // The second group of the row names the same ore: two, where one is held.
        Shortfall{"AnOreTwiceWhereOneIsHeld",
                  false,
                  [](standin::GameServer& server) { Ores(server, 30103, 1); },
                  {{"itemtype2", "2"}, {"item2", "30103"}, {"amount2", "1"}}},
        // The second group takes the first one's ore back: together nothing, but each is weighed as it is given.
        Shortfall{"AnOreAndAnOreBelowNothingWhereNoneIsHeld",
                  false,
                  [](standin::GameServer& server) { Ores(server, 30103, 0); },
                  {{"itemtype2", "2"}, {"item2", "30103"}, {"amount2", "-1"}}},
        Shortfall{"TooFewOresForAStep", true,
                  [](standin::GameServer& server) {
                      server.Get<standin::WeaponAnswers>()->Weapon(B)->level = 10;
                      for (const int ore : {30101, 30102, 30103})
                          Ores(server, ore, 1);
                  }},
        Shortfall{"AStepOfOresBelowNothing",
                  true,
                  [](standin::GameServer& server) { server.Get<standin::WeaponAnswers>()->Weapon(B)->level = 10; },
                  {},
                  {{"amount1", "-1"}}},
        // The values name the iron three times: its three count once, where five are asked.
        Shortfall{"IronNamedThriceForFiveOres",
                  true,
                  [](standin::GameServer& server) { server.Get<standin::WeaponAnswers>()->Weapon(B)->level = 10; },
                  {},
                  {},
                  {{2637, {{"value", "30101"}}}, {2638, {{"value", "30101"}}}}}),
    [](const testing::TestParamInfo<Shortfall>& info) { return std::string(info.param.name); });

// A gold price below nothing, from the level row, refuses the level as a price that lacks does: it is not taken for
// free.
TEST_F(WeaponLogicTest, ALevelWhoseGoldIsBelowNothingIsRefusedAndCostsNothing) {
    SetTable("weapons_lv", SampleWith("weapons_lv", {{9, {{"gold", "-900"}}}}));
    EnterGame();
    Ledger ledger(*this);
    const Task<bool> answer = Player::Me()->SendR(IWeaponServer::RequestUpgradeWeapon, Hero(WeaponTest::B));
    EXPECT_FALSE(Await(answer));
    EXPECT_EQ(server.Get<standin::WeaponAnswers>()->Weapon(B)->level, 9);
    ledger.ExpectChanged();
}

// The values name the iron twice before the moon ore: the step's five ores are its three and two of the moon ore, each
// stock counted once.
TEST_F(WeaponLogicTest, AnEvolveMaterialNamedTwiceCountsItsStockOnce) {
    SetTable("value", SampleWith("value", {{2637, {{"value", "30101"}}}}));
    server.Get<standin::WeaponAnswers>()->Weapon(B)->level = 10;
    EnterGame();
    Ledger ledger(*this);
    EXPECT_TRUE(Await(logic()->RequestEvolveWeapon(Hero(WeaponTest::B))));
    ledger.ExpectChanged({{"Item_Normal 30101", -3},
                          {"Item_Normal 30103", -2},
                          {"hero 1002 weapon step", +1},
                          {"hero 1002 weapon level", -10}});
    ledger.ExpectSameAfterRelogin();
}

TEST_F(WeaponLogicTest, EvolveMaterialsCountUpToTheirLastStep) {
    StartClient();
    const Values& values = Values::Get();
    EXPECT_THAT(values.GetEnvolveItemIDs(1), ElementsAre(30101, 30102, 30103));
    EXPECT_THAT(values.GetEnvolveItemIDs(5), ElementsAre(30102, 30103));
    EXPECT_TRUE(values.GetEnvolveItemIDs(9).IsEmpty());
    EXPECT_EQ(values.skillEnergyMax(), 15);
}

TEST_F(WeaponLogicTest, MissingHoleLevelsOpenEveryHoleAtLevelOne) {
    std::map<int, std::map<std::string, std::string>> cells;
    for (const int key : {2609, 2610, 2611, 2612, 2613, 2636, 2637, 2638})
        cells[key]["value"] = "none";
    SetTable("value", SampleWith("value", cells));
    StartClient();
    log.TakeErrors();
    EXPECT_THAT(Values::Get().holeUnlockLevel, ElementsAre(1, 1, 1, 1, 1));
    EXPECT_THAT(Values::Get().envolveItemIDs, ElementsAre(1, 1, 1));
}

TEST_F(WeaponLogicTest, ARuneWornElsewhereMovesAndBothHeroesRecompute) {
    EnterGame();
    const Guid r3 = answers()->R3->UUID;
    const Ref<WeaponSkillData> before = logic()->GetSkillData(WeaponOf(B), 1);
    EXPECT_EQ(before->energyAmount, 7);
    EXPECT_EQ(before->skillLevel(), 1);
    EXPECT_EQ(before->GetNextLevelEnergy(), 3);
    EXPECT_THAT(logic()->GetSkills(*HeroOf(B)), ElementsAre(Pair(2801, 1)));

    EXPECT_TRUE(Await(logic()->RequestEquipOrChangeRuneAsync(Hero(A), 0, r3)));
    EXPECT_THAT(gate.CallsOf(IWeaponServer::RequestEquipOrChangeRune), ElementsAre(std::tuple(Hero(A), 0, r3)));
    EXPECT_EQ(GetRuneIDByIndex(*WeaponOf(A), 0), r3);
    EXPECT_FALSE(WeaponOf(B)->runeGuid.ContainsKey(0));
    EXPECT_EQ(logic()->GetRuneEquipWeapon(answers()->R->UUID), nullptr);
    EXPECT_EQ(logic()->GetSkillData(WeaponOf(B), 1)->energyAmount, 3);
    EXPECT_TRUE(logic()->GetSkills(*HeroOf(B)).IsEmpty());

    // The push that empties a hole.
    int changes = 0;
    logic()->weaponChangeEvent.Add(logic(), [&] { ++changes; });
    gate.Push(IWeaponClient::EquipOrChangeRuneSC, Hero(A), 0, Guid::Empty);
    Settle();
    EXPECT_TRUE(WeaponOf(A)->runeGuid.IsEmpty());
    EXPECT_EQ(changes, 1);
}

// R3 leaves B for A's hole 0: both heroes rebuild their skills, and B, without the energy for its rune skill, loses
// the skill and its share of the battle value in the next frame.
class RuneMoveTest : public WeaponTest {
protected:
    void MoveR3ToA(const std::function<Task<bool>()>& move) {
        EnterGame();
        const Ref<hero::IHero> a = HeroOf(A);
        const Ref<hero::IHero> b = HeroOf(B);
        EXPECT_THAT(b->GetSkills(), Contains(Pair(2801, 1))); // beside its card's and its personality's
        const int64_t before = b->BattleValue();
        const int64_t bare = b->OriginalBattleValue();
        List<Guid> rebuilt;
        FindPlayerLogicOfMe<hero::IHeroLogic>()->onHeroChanged.Add(
            logic(),
            [&](hero::eHeroChangeType flag, const Ref<hero::IHeroPublic>& hero, const Ref<hero::HeroSynBaseData>&) {
                if (flag == hero::eHeroChangeType::skill)
                    rebuilt.Add(hero->guid());
            });

        EXPECT_TRUE(Await(move()));
        EXPECT_THAT(rebuilt, testing::UnorderedElementsAre(a->guid(), b->guid()));
        EXPECT_THAT(b->GetSkills(), Not(Contains(Key(2801))));
        EXPECT_THAT(a->GetSkills(), Not(Contains(Key(2801)))); // R3 alone has 4 of the 5 energy that level 1 needs
        Settle();
        EXPECT_LT(b->OriginalBattleValue(), bare);
        EXPECT_LT(b->BattleValue(), before);
    }
};

TEST_F(RuneMoveTest, AnEquipRebuildsTheHeroThatGivesTheRuneAndTheOneThatTakesIt) {
    MoveR3ToA([this] { return logic()->RequestEquipOrChangeRuneAsync(Hero(A), 0, answers()->R3->UUID); });
}

TEST_F(RuneMoveTest, APlanRebuildsTheHeroThatGivesTheRuneAndTheOneThatTakesIt) {
    MoveR3ToA([this] { return logic()->RequestUseRunePlan(Hero(A), "Vanguard"); });
}

TEST_F(WeaponLogicTest, EquipChecksTheHoleBeforeTheRune) {
    EnterGame();
    EXPECT_EQ(logic()->CheckEquipOrChangeRune(Hero(A), -1, Guid::NewGuid()),
              ECheckEquipOrChangeRune::Fail_Hole_Index_Invalidate);
    EXPECT_EQ(logic()->CheckEquipOrChangeRune(Hero(A), 5, answers()->R->UUID),
              ECheckEquipOrChangeRune::Fail_Hole_Index_Invalidate);
    EXPECT_EQ(logic()->CheckEquipOrChangeRune(Hero(A), 3, answers()->R->UUID),
              ECheckEquipOrChangeRune::Fail_Hole_Not_Unlock);
    EXPECT_FALSE(Await(logic()->RequestTakeOffRune(Hero(A), 1)));
    EXPECT_THAT(Tips(), ElementsAre("That hole holds no rune."));
    // A GUID that is no hero sends nothing and says nothing.
    EXPECT_FALSE(Await(logic()->RequestUpgradeWeapon(Guid::NewGuid())));
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestUnEquipRune) + gate.CountOf(IWeaponServer::RequestUpgradeWeapon), 0);
}

TEST_F(WeaponLogicTest, AStackIsSplitWhenItGoesIntoAHole) {
    EnterGame();
    const Ref<RuneItem> stack = answers()->stack;
    EXPECT_TRUE(Await(logic()->RequestEquipOrChangeRuneAsync(Hero(B), 1, stack->UUID)));
    const Guid worn = GetRuneIDByIndex(*WeaponOf(B), 1);
    EXPECT_NE(worn, stack->UUID);
    EXPECT_EQ(logic()->GetRune(worn)->templateID, 10303);
    EXPECT_EQ(logic()->GetRune(stack->UUID)->count, 6);
}

TEST_F(WeaponLogicTest, UpgradeAndRefineTestTheMaterialInOrder) {
    EnterGame();
    const Guid r = answers()->R->UUID;
    const Guid typeTwo = answers()->typeTwo1->UUID;
    EXPECT_EQ(logic()->CheckUpgradeRune(r, answers()->R4->UUID), ECheckUpgradeRune::Fail_Already_Equip);
    EXPECT_EQ(logic()->CheckUpgradeRune(r, answers()->stack->UUID), ECheckUpgradeRune::Fail_Type_Equal_Main);
    EXPECT_EQ(logic()->CheckRefineRune(r, typeTwo), ECheckRefineRune::Fail_Type_Not_Equal_Main);
    EXPECT_EQ(logic()->CheckRefineRune(answers()->R3->UUID, answers()->stack->UUID),
              ECheckRefineRune::Fail_Energy_Not_Equal_Main);

    EXPECT_TRUE(Await(logic()->RequestUpgradeRune(r, typeTwo)));
    EXPECT_EQ(RuneLevel(*logic()->GetRune(r)), 4);
    EXPECT_EQ(logic()->GetRune(typeTwo), nullptr);
}

TEST_F(WeaponLogicTest, ChipsStopAtTheLastDrawAndTheThirdDrawEndsTheCycle) {
    EnterGame();
    EXPECT_EQ(logic()->GetTotalChips(), 150);
    EXPECT_FALSE(Await(logic()->RequestGetTrans1Rune()));
    EXPECT_THAT(Tips(), ElementsAre("Not enough chips for this draw."));
    EXPECT_EQ(logic()->CheckGainTransRune(0), ECheckGainTransRune::Fail_Index_Invalidate);
    EXPECT_EQ(logic()->CheckGainTransRune(4), ECheckGainTransRune::Fail_Index_Invalidate);

    EXPECT_EQ(logic()->TransRunesToChips(1750), 1750);
    EXPECT_EQ(logic()->TransRunesToChips(300), 100);
    EXPECT_EQ(logic()->TransRunesToChips(0), 0);
    EXPECT_EQ(logic()->GetTotalChips(), 2000);
    EXPECT_EQ(logic()->CheckTransRunesToChips({}), ECheckTransRunesToChips::Fail_Chips_Already_Max);

    logic()->SetTransRune1(New<RuneItemShownData>());
    logic()->SetTransRune3(New<RuneItemShownData>());
    EXPECT_EQ(logic()->GetTotalChips(), 2000);
    logic()->SetTransRune2(New<RuneItemShownData>());
    EXPECT_EQ(logic()->GetTotalChips(), 0);
    EXPECT_EQ(logic()->GetTransRune1(), nullptr);
}

TEST_F(WeaponLogicTest, PlansAreSavedUpdatedAndUsed) {
    EnterGame();
    const Guid r = answers()->R->UUID;
    const Guid r3 = answers()->R3->UUID;
    const Guid r4 = answers()->R4->UUID;
    EXPECT_FALSE(Await(logic()->RequestSavePlan("", {{0, r}})));
    EXPECT_THAT(Tips(), ElementsAre("Give the plan a name."));
    EXPECT_EQ(logic()->CheckAddRunePlan("Q", nullptr), ECheckAddRunePlan::Fail_Runes_Are_Empty);
    const HoleMap pastTheHoles{{5, r}};
    EXPECT_EQ(logic()->CheckAddRunePlan("Q", &pastTheHoles), ECheckAddRunePlan::Fail_Hole_Index_InValidate);

    EXPECT_TRUE(Await(logic()->RequestSavePlan("Q", {{0, r}, {1, r4}})));
    EXPECT_EQ(logic()->GetRunePlanCount(), 2);
    const Ref<RunePlan> q = logic()->GetRunePlan("Q");
    const Guid d = answers()->typeTwo1->UUID;
    gate.Push(IWeaponClient::UpdateRunePlanSC, std::string("Q"), HoleMap{{0, r}, {1, r3}, {2, d}});
    Settle();
    EXPECT_THAT(q->runeChangeDic, ElementsAre(Pair(1, true), Pair(2, true)));
    EXPECT_EQ(logic()->GetRunePlainPosMsg(r4), nullptr);
    EXPECT_THAT(*logic()->GetRunePlainPosMsg(r3), ElementsAre(Pair("Vanguard", 0), Pair("Q", 1)));
    logic()->LookRunePlan("Q");
    Settle();
    EXPECT_TRUE(q->runeChangeDic.IsEmpty());
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestLookRunePlan), 1);

    // Using P = {0: R3} on A while B wears R3.
    EXPECT_THAT(logic()->GetPlanEquipRuneList("Vanguard"), ElementsAre(r3));
    EXPECT_TRUE(Await(logic()->RequestUseRunePlan(Hero(A), "Vanguard")));
    EXPECT_THAT(WeaponOf(A)->runeGuid, ElementsAre(Pair(0, r3)));
    EXPECT_FALSE(WeaponOf(B)->runeGuid.ContainsKey(0));
    EXPECT_EQ(logic()->GetRuneEquipWeapon(r), nullptr);
    EXPECT_THAT(Tips(), ElementsAre("Give the plan a name.", "The plan has been saved.", "The plan is in use."));
}

/// Answers once the test lets it.
Task<CombinationRune> Later(Task<> release, CombinationRune answer) {
    co_await release;
    co_return answer;
}

TEST_F(WeaponLogicTest, CombiningSendsOneCallAfterAnotherAndAFailedCallMakesNothing) {
    EnterGame();
    const Guid m = answers()->stack->UUID;
    EXPECT_EQ(Await(logic()->RequestCombinationRune(m, m, m, 2)), CombinationRune::Success);
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestCombinationRune), 2);
    EXPECT_EQ(logic()->GetRune(m)->count, 1);
    // The second call goes only once the first is answered.
    const TaskSource<> release;
    gate.On(IWeaponServer::RequestCombinationRune, [&] { return Later(release.task(), CombinationRune::Success); });
    const Task<CombinationRune> both = logic()->RequestCombinationRune(m, m, m, 2);
    Settle();
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestCombinationRune), 3);
    release.SetResult();
    EXPECT_EQ(Await(both), CombinationRune::Success);
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestCombinationRune), 4);
    // The stack is gone once the third piece is eaten; the server's handler then gives nothing.
    gate.On(IWeaponServer::RequestCombinationRune,
            [](Guid, Guid, Guid) -> CombinationRune { throw Error("no combination"); });
    EXPECT_EQ(Await(logic()->RequestCombinationRune(m, m, m, 1)), CombinationRune::ItemAddFaile);
    log.TakeErrors();
}

TEST_F(WeaponLogicTest, CombinationMaterialsCountAStackedMainLessOne) {
    EnterGame();
    const Ref<RuneItem> stack = answers()->stack;
    const WeaponLogic::CombinationCount counts = logic()->GetRuneCombintionMaterials(*stack, nullptr, nullptr);
    EXPECT_EQ(counts.count, 6);
    EXPECT_EQ(counts.sCount, 3); // R, R3 and R4, which are single
    EXPECT_TRUE(logic()->GetRuneCombintion(stack));
    EXPECT_EQ(logic()->CheckAndTipCombination(nullptr), CombinationRune::ItemIsNull);
    EXPECT_THAT(Tips(), ElementsAre("Choose a rune first."));
}

TEST_F(WeaponLogicTest, TheBagFilterCountsCombinationsAsTheWalkPerRuneDoes) {
    // Beside the sample: a lone stack of three, a single with two equal singles, a stack of one beside two singles.
    const Ref<RuneItem> loneStack = answers()->StockRune(30303, 3, false);
    const Ref<RuneItem> pairedSingle = answers()->StockRune(40202, 1, true);
    answers()->StockRune(40202, 1, true);
    answers()->StockRune(40202, 1, true);
    answers()->StockRune(30101, 1, false);
    answers()->StockRune(30101, 1, true);
    answers()->StockRune(30101, 1, true);
    answers()->StockRune(31005, 4, false); // at the highest level
    EnterGame();
    const WeaponLogic::CombinationTotals totals = logic()->GetRuneCombinationTotals();
    List<Ref<RuneItem>> runes = logic()->GetAllRuneItems();
    const Ref<RuneItem> outside = New<RuneItem>(); // a stack like the sample's that the bag does not hold
    outside->UUID = Guid::NewGuid();
    outside->itemType = backpack::BackPackEnum::ItemType::Item_Rune;
    outside->templateID = 10303;
    outside->count = 7;
    runes.Add(outside);
    for (const Ref<RuneItem>& rune : runes)
        EXPECT_EQ(logic()->GetRuneCombintion(rune, totals), logic()->GetRuneCombintion(rune))
            << rune->templateID << " x" << rune->count;
    EXPECT_FALSE(logic()->GetRuneCombintion(logic()->GetRune(loneStack->UUID), totals));
    EXPECT_TRUE(logic()->GetRuneCombintion(logic()->GetRune(pairedSingle->UUID), totals));
    EXPECT_FALSE(logic()->GetRuneCombintion(nullptr, totals));
}

TEST_F(WeaponLogicTest, SkillComparisonsListTheOldKeysFirst) {
    EnterGame();
    SkillDic before{{1, GetWeaponSkillData(answers()->R)}, {2, GetWeaponSkillData(answers()->typeTwo1)}};
    SkillDic after{{2, GetWeaponSkillData(answers()->typeTwo2)}, {3, GetWeaponSkillData(answers()->R3)}};
    const auto compares = WeaponLogic::CreateCompareData(&before, &after);
    ASSERT_EQ(compares->Count(), 3);
    EXPECT_EQ((*compares)[0]->newWeaponSkillData, nullptr);
    EXPECT_EQ((*compares)[0]->type, 1);
    EXPECT_EQ((*compares)[1]->oldWeaponSkillData, before[2]);
    EXPECT_EQ((*compares)[1]->newWeaponSkillData, after[2]);
    EXPECT_EQ((*compares)[1]->type, 0);
    EXPECT_EQ((*compares)[2]->oldWeaponSkillData, nullptr);
    EXPECT_EQ((*compares)[2]->type, 3);
    EXPECT_EQ((*compares)[2]->newEnergy, 4);
    EXPECT_FALSE(WeaponLogic::CreateCompareData(nullptr, &after).has_value());
}

TEST_F(WeaponLogicTest, AHeroTabCountsWhileTheWeaponIsReadyToLevel) {
    LowerA();
    EnterGame();
    // As the grow-up window asks it: through the counter registered with the hero logic.
    const Ref<hero::IHeroLogic> heroes = FindPlayerLogicOfMe<hero::IHeroLogic>();
    EXPECT_EQ(heroes->GetHeroRedDataByType(hero::HeroGrowUpMenuType::WuQi, HeroOf(B).get()), 1);
    // A's weapon may not pass its hero's level 1, and its only open hole is worn.
    EXPECT_EQ(heroes->GetHeroRedDataByType(hero::HeroGrowUpMenuType::WuQi, HeroOf(A).get()), 0);
    EXPECT_EQ(heroes->GetHeroRedDataByType(hero::HeroGrowUpMenuType::WuQi, nullptr), 0);
    EXPECT_EQ(logic()->GetHeroNoEquipRune(*HeroOf(B)), 1);
    EXPECT_TRUE(logic()->lvOrEnvolveDics[Hero(B)]);
    EXPECT_TRUE(logic()->haveNoEquipRune);
    logic()->nowUIWeapon = WeaponOf(B);
    EXPECT_EQ(logic()->GetNowHeroUpRune(), 1);
    EXPECT_EQ(logic()->GetNowHeroNoEquipRune(1), 0); // worn
    EXPECT_EQ(logic()->GetNowHeroNoEquipRune(2), 0); // shut until level 10
    logic()->nowUIWeapon = nullptr;

    // B levels to 10: the weapon is ready to evolve, and hole 2 opens empty while a stack lies in the bag.
    EXPECT_TRUE(Await(logic()->RequestUpgradeWeapon(Hero(WeaponTest::B))));
    EXPECT_EQ(heroes->GetHeroRedDataByType(hero::HeroGrowUpMenuType::WuQi, HeroOf(B).get()), 1);
    logic()->nowUIWeapon = WeaponOf(B);
    EXPECT_EQ(logic()->GetNowHeroNoEquipRune(2), 1);
    logic()->nowUIWeapon = nullptr;
}

// The red point pass asks of one hero after another: the first answer makes room for every hero's.
TEST_F(WeaponLogicTest, AfterTheFirstHeroTheTabOfAnotherTakesNoRoomOfItsOwn) {
    EnterGame();
    const List<Ref<hero::IHero>> all = FindPlayerLogicOfMe<hero::IHeroLogic>()->GetMyHeros();
    ASSERT_GT(all.Count(), 4);
    logic()->GetHeroNoEquipRune(*all[0]);
    const std::int64_t taken = kept::TakenCount();
    for (int i = 1; i < all.Count(); ++i)
        logic()->GetHeroNoEquipRune(*all[i]);
    EXPECT_EQ(kept::TakenCount() - taken, 0) << all.Count() << " heroes";
    EXPECT_EQ(logic()->lvOrEnvolveDics.Count(), all.Count());
}

TEST_F(WeaponLogicTest, WhileTheSystemIsClosedTheHeroTabCountsNothing) {
    server.Get<standin::SystemOpenAnswers>()->Lock(Values::Get().systemOpenID);
    EnterGame();
    const Ref<hero::IHeroLogic> heroes = FindPlayerLogicOfMe<hero::IHeroLogic>();
    EXPECT_EQ(heroes->GetHeroRedDataByType(hero::HeroGrowUpMenuType::WuQi, HeroOf(B).get()), 0);
}

} // namespace
} // namespace game::weapon
