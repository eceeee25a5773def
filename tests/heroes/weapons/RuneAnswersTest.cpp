#include "base/Format.h"
#include "records/weapon/Remote.h"
#include "shell/player/Player.h"
#include "tests/heroes/weapons/WeaponTestSupport.h"
#include "tests/shell/support/Ledger.h"

namespace game::weapon {
namespace {

// The factory asks only for what the rules allow, so these requests go to the stand-in directly. A refused one is
// answered no and changes no count; a granted one changes exactly what it paid for.

constexpr int FreeEnergyFour = 10304, FreeLevelTwo = 20202;

// The four requests refuse in different ways: Upgrade and Refine with false, Chips with a number
// that is not above zero, Draw with null. The second switch of the test turns them all into one
// bool.
enum class Ask { Upgrade, Refine, Chips, Draw };
enum class Material { TypeTwo, WornTypeTwo, Stack, EnergyFour, LevelTwo };

/// R (10303: type 1, level 3, energy 3, worn by A) is the main rune; the chips start at 250.
struct RuneRequest {
    // Becomes the end of the gtest name, so it must be unique in its table and made of letters,
    // digits and underscores.
    const char* name;
    Ask ask;
    Material material = Material::TypeTwo; // eaten, or turned into chips; R itself for WornR
    bool wornR = false;                    // chips of R, which A wears
    int chips = 250;
    bool drawnBefore = false;     // the first draw of the cycle is taken
    Ledger::Changes changes = {}; // empty when refused
};

class RuneAnswersTest : public WeaponTest, public testing::WithParamInterface<RuneRequest> {};

TEST_P(RuneAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const RuneRequest& c = GetParam();
    const Ref<standin::WeaponAnswers> runes = answers();
    runes->db->weaponData->chipsAmount = c.chips;
    // A blank record in the first slot is enough to count as a draw taken. The chips stay at 250,
    // which DrawGranted draws with, so the filled slot is what the refusal rests on.
    if (c.drawnBefore)
        runes->db->weaponData->transRune1 = New<RuneItemShownData>();
    Guid material;
    switch (c.material) {
    case Material::TypeTwo:
        material = runes->typeTwo1->UUID;
        break;
    case Material::WornTypeTwo:
        // The same rune that UpgradeGranted eats, now in hole 2 of B's weapon, so being worn is
        // the one difference between the two cases.
        material = runes->typeTwo1->UUID;
        runes->Weapon(B)->runeGuid.Set(2, material);
        break;
    case Material::Stack:
        material = runes->stack->UUID;
        break;
    case Material::EnergyFour:
        // Type 1 and level 3 like R, but energy 4 against R's 3, so a refine has the energy alone
        // to refuse.
        material = runes->StockRune(FreeEnergyFour, 1, true)->UUID;
        break;
    // Type 2 is what an upgrade of R takes, but this rune is of level 2 where R is of level 3.
    case Material::LevelTwo:
        material = runes->StockRune(FreeLevelTwo, 1, true)->UUID;
        break;
    }
    // Replaces whatever the switch picked, so a row that sets wornR can leave its material at the
    // default.
    if (c.wornR)
        material = runes->R->UUID;
    const Guid main = runes->R->UUID;
    EnterGame();
    Ledger ledger(*this);
    bool granted = false;
    switch (c.ask) {
    case Ask::Upgrade:
        granted = Await<bool>(Player::Me()->SendR(IWeaponServer::RequestUpgradeRune, main, material));
        break;
    case Ask::Refine:
        granted = Await<bool>(Player::Me()->SendR(IWeaponServer::RequestRefineRune, main, material));
        break;
    case Ask::Chips:
        granted = Await<int>(Player::Me()->SendR(IWeaponServer::RequestChangeToChips, List<Guid>{material})) > 0;
        break;
    case Ask::Draw:
        // The answer is the shown rune itself; its content is compared in RuneDrawTest, here it
        // matters only that there is one.
        granted = Await<Ref<RuneItemShownData>>(Player::Me()->SendR(IWeaponServer::RequestGainChangeRune1)) != nullptr;
        break;
    }
    // A row has no flag of its own for a grant: listing changes is what says that one is expected.
    // A granted request that moves no count could not be written in this table.
    EXPECT_EQ(granted, !c.changes.empty());
    ledger.ExpectChanged(c.changes);
    ledger.ExpectSameAfterRelogin();
}

// In UpgradeGranted, R (10303) and the material (20303) go and one 10403 comes, a level higher
// with the energy kept. In RefineGranted, R and the rune from the stack are both 10303, hence -2,
// and 10304 has one more energy. The chips won or spent appear in no row's changes.
INSTANTIATE_TEST_SUITE_P(
    Requests, RuneAnswersTest,
    testing::Values(
        RuneRequest{.name = "UpgradeEatingAWornRune", .ask = Ask::Upgrade, .material = Material::WornTypeTwo},
        RuneRequest{.name = "UpgradeEatingTheSameType", .ask = Ask::Upgrade, .material = Material::Stack},
        RuneRequest{.name = "UpgradeEatingAnotherLevel", .ask = Ask::Upgrade, .material = Material::LevelTwo},
        RuneRequest{
            .name = "UpgradeGranted",
            .ask = Ask::Upgrade,
            .changes = {{"Gold", -600}, {"Item_Rune 10303", -1}, {"Item_Rune 20303", -1}, {"Item_Rune 10403", +1}}},
        RuneRequest{.name = "RefineEatingAWornRune", .ask = Ask::Refine, .material = Material::WornTypeTwo},
        RuneRequest{.name = "RefineEatingAnotherType", .ask = Ask::Refine},
        RuneRequest{.name = "RefineEatingAnotherEnergy", .ask = Ask::Refine, .material = Material::EnergyFour},
        RuneRequest{.name = "RefineGranted",
                    .ask = Ask::Refine,
                    .material = Material::Stack,
                    .changes = {{"Gold", -900}, {"Item_Rune 10303", -2}, {"Item_Rune 10304", +1}}},
        RuneRequest{.name = "ChipsOfAWornRune", .ask = Ask::Chips, .wornR = true},
        RuneRequest{.name = "ChipsAtTheirMost", .ask = Ask::Chips, .chips = 2000},
        RuneRequest{.name = "ChipsGranted", .ask = Ask::Chips, .changes = {{"Item_Rune 20303", -1}}},
        RuneRequest{.name = "DrawBelowItsChips", .ask = Ask::Draw, .chips = 150},
        RuneRequest{.name = "DrawTakenTwiceInACycle", .ask = Ask::Draw, .drawnBefore = true},
        RuneRequest{.name = "DrawGranted", .ask = Ask::Draw, .changes = {{"Item_Rune 10202", +1}}}),
    [](const testing::TestParamInfo<RuneRequest>& info) { return std::string(info.param.name); });

// Equip and UsePlan put runes on A's weapon; SavePlan and UpdatePlan write a plan and must leave
// the weapon as it is, even when granted.
enum class Fit { Equip, UsePlan, SavePlan, UpdatePlan };

/// A's weapon, at level 1, has its first hole open only; the plan "Vanguard" puts R3 in hole 0.
struct HoleRequest {
    const char* name;
    Fit fit;
    // On A's weapon, 0 is open and 1 and 2 are shut; 5 lies beyond the last hole.
    int hole = 0;
    bool ownRune = true; // R, or a rune that is not in the bag
    // Has to be stated here, unlike in RuneRequest, because no count moves even when the request
    // is granted.
    bool granted = false;
};

class RuneHoleAnswersTest : public WeaponTest, public testing::WithParamInterface<HoleRequest> {};

TEST_P(RuneHoleAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const HoleRequest& c = GetParam();
    const Ref<standin::WeaponAnswers> runes = answers();
    const Guid rune = c.ownRune ? runes->typeTwo1->UUID : Guid::NewGuid();
    const Dict<int, Guid> entries{{c.hole, rune}};
    // RequestUsePlan carries just the plan's name, so the hole and rune under test must already be
    // in the stored plan. The other three requests carry them as arguments.
    if (c.fit == Fit::UsePlan)
        runes->db->weaponData->runePlans["Vanguard"]->runeDic = entries;
    EnterGame();
    Ledger ledger(*this);
    const Ref<Player> me = Player::Me();
    bool granted = false;
    switch (c.fit) {
    case Fit::Equip:
        // This request answers with a Guid, and an empty one means no.
        granted = !Await<Guid>(me->SendR(IWeaponServer::RequestEquipOrChangeRune, Hero(A), c.hole, rune)).IsEmpty();
        break;
    case Fit::UsePlan:
        granted = Await<bool>(me->SendR(IWeaponServer::RequestUsePlan, Hero(A), std::string("Vanguard")));
        break;
    case Fit::SavePlan:
        granted = Await<Ref<RunePlan>>(me->SendR(IWeaponServer::RequestSaveRunePlan, std::string("Raid"), entries)) !=
                  nullptr;
        break;
    case Fit::UpdatePlan:
        granted = Await<Ref<RunePlan>>(
                      me->SendR(IWeaponServer::RequestUpdateRunePlan, std::string("Vanguard"), entries)) != nullptr;
        break;
    }
    EXPECT_EQ(granted, c.granted);
    const Ref<HeroWeapon> worn = runes->Weapon(A);
    // Checks both directions: after a refusal the hole must not hold the rune, and after a granted
    // save or update it must not hold it either.
    EXPECT_EQ(worn->runeGuid.Get(c.hole) == rune, c.granted && (c.fit == Fit::Equip || c.fit == Fit::UsePlan));
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(
    Requests, RuneHoleAnswersTest,
    testing::Values(HoleRequest{.name = "EquipInAHoleNotOpen", .fit = Fit::Equip, .hole = 1},
                    HoleRequest{.name = "EquipARuneNotOwned", .fit = Fit::Equip, .ownRune = false},
                    HoleRequest{.name = "EquipGranted", .fit = Fit::Equip, .granted = true},
                    HoleRequest{.name = "UsingAPlanForAHoleNotOpen", .fit = Fit::UsePlan, .hole = 2},
                    HoleRequest{.name = "UsingAPlanGranted", .fit = Fit::UsePlan, .granted = true},
                    HoleRequest{.name = "SavingAHoleBeyondTheLast", .fit = Fit::SavePlan, .hole = 5},
                    HoleRequest{.name = "SavingARuneNotOwned", .fit = Fit::SavePlan, .ownRune = false},
                    HoleRequest{.name = "SavingGranted", .fit = Fit::SavePlan, .granted = true},
                    HoleRequest{.name = "UpdatingWithARuneNotOwned", .fit = Fit::UpdatePlan, .ownRune = false},
                    HoleRequest{.name = "UpdatingGranted", .fit = Fit::UpdatePlan, .granted = true}),
    [](const testing::TestParamInfo<HoleRequest>& info) { return std::string(info.param.name); });

using RuneDrawTest = WeaponTest;

TEST_F(RuneDrawTest, EachDrawShowsTheRuneThatTheBagGetsIntoTheNextCycle) {
    // The draws give their runes in turn, the fourth as the first of a second cycle. A shown rune's level and energy
    // start at 1, so a rune that the stand-in shows at 0 of either, one that the bag never gets, arrives as another.
    const Ref<standin::WeaponAnswers> runes = answers();
    // Enough for the three draws of the first cycle, so a lack of chips cannot stop the loop
    // before draw 4.
    runes->db->weaponData->chipsAmount = 2000;
    EnterGame();
    for (int draw = 1; draw <= 4; ++draw) {
        // Draws 1, 2, 3 and 4 give the indexes 1, 2, 3 and 1.
        const int index = (draw - 1) % 3 + 1;
        if (draw == 4) {
            runes->db->weaponData->chipsAmount = 2000;
            Relogin();
            EnterGame();
        }
        // A new ledger for each draw, so that the +1 below is that draw's own and not a running
        // total.
        Ledger ledger(*this);
        ASSERT_TRUE(Await(index == 1   ? logic()->RequestGetTrans1Rune()
                          : index == 2 ? logic()->RequestGetTrans2Rune()
                                       : logic()->RequestGetTrans3Rune()))
            << "draw " << draw;
        if (index == 3)
            continue; // the cycle is over, and both ends have emptied its slots
        const Ref<RuneItemShownData> shown = index == 1 ? logic()->GetTransRune1() : logic()->GetTransRune2();
        const Ref<RuneItemShownData> given =
            index == 1 ? runes->db->weaponData->transRune1 : runes->db->weaponData->transRune2;
        // Must end the test when either is null, since the lines below read through both.
        ASSERT_TRUE(shown && given) << "draw " << draw;
        EXPECT_EQ(shown->templateID, given->templateID) << "draw " << draw;
        EXPECT_EQ(shown->level, given->level) << "draw " << draw;
        EXPECT_EQ(shown->energy, given->energy) << "draw " << draw;
        ledger.ExpectChanged({{Format("Item_Rune {0}", given->templateID), +1}});
    }
}

} // namespace
} // namespace game::weapon
