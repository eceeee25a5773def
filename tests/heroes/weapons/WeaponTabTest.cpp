#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/backpack/api/Windows.h"
#include "economy/backpack/ui/cells/ItemGrid.h"
#include "engine/assets/Texture.h"
#include "engine/audio/SoundSource.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ScreenSpace.h"
#include "heroes/grow_up/api/IHeroGrowUp.h"
#include "heroes/weapons/api/ValueRows.h"
#include "heroes/weapons/api/Windows.h"
#include "heroes/weapons/ui/change/ChangeRuneViewUI.h"
#include "heroes/weapons/ui/combination/RuneCombinationUI.h"
#include "heroes/weapons/ui/runes/RuneBagItemUI.h"
#include "heroes/weapons/ui/runes/RuneItemUI.h"
#include "heroes/weapons/ui/tab/AttributeItemUI.h"
#include "heroes/weapons/ui/tab/WeaponDetail.h"
#include "heroes/weapons/ui/tips/RuneSkillTipsItemUI.h"
#include "heroes/weapons/ui/tips/RuneTipsItemUI.h"
#include "heroes/weapons/ui/tips/SkillSmallItemUI.h"
#include "heroes/weapons/ui/upgrade/WeaponUpgradeViewUI.h"
#include "records/weapon/Remote.h"
#include "shell/main/GameMain.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/heroes/weapons/WeaponTestSupport.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/ui/support/Drawn.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/effects/UINodeEffects.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/widgets/numbers/BattleChangeUI.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>
#include <set>

namespace game::weapon {
namespace {

using RedPointEnum::PointType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Shared by the tests of the hero's weapon tab, and the base of the change window's fixture, which
// opens its window from this tab.
class WeaponTabTest : public WeaponTest {
protected:
    /// The price of B's next level as the upgrade window shows it: the gold counter, and each item's cell with
    /// "held/needed", of which it shows that many; and the level it gives.
    Ledger::Changes ShownLevelPrice(size_t cells) {
        // Costs are negative, so the result can go straight to the ledger as the expected change:
        // a counter of "900" becomes Gold -900. The window must be open, as the text is read from
        // its node, and a text that starts with no number makes std::stoi throw.
        Ledger::Changes price{{"Gold", -std::stoi(TextOf("WeaponUpgradeUI/gold"))},
                              {Format("hero {0} weapon level", B), +1}};
        // The cells are counted against the caller's number first, so a price that lists an item
        // too few or too many fails here and not later as a puzzling ledger difference.
        const List<Ref<backpack::ItemGrid>> shown = NodeAt("WeaponUpgradeUI/items")->GetAllBelow<backpack::ItemGrid>();
        EXPECT_EQ(static_cast<size_t>(shown.Count()), cells);
        for (const Ref<backpack::ItemGrid>& cell : shown) {
            // The needed amount is what follows the last slash: "3/1" gives 1 and is entered as
            // -1. Without a slash, rfind gives npos, npos + 1 wraps to 0, and the whole text is
            // read as the amount.
            const std::string count = cell->node()->GetBelow<Label>()->text();
            price[Format("Item_Normal {0}", cell->GetData()->I_templateID())] =
                -std::stoi(count.substr(count.rfind('/') + 1));
        }
        return price;
    }
    Ref<WeaponDetail> OpenTab(int heroID) {
        EnterGame();
        FindPlayerLogicOfMe<hero::IHeroLogic>()->OpenHeroGrowUp(heroID, grow_up::HeroGrowUpInfoState::GrowUp,
                                                                hero::HeroGrowUpMenuType::WuQi);
        // A full second passes so that the window is up before its nodes are looked for.
        StepSeconds(1);
        return At<WeaponDetail>("HeroGrowUpUI");
    }
    // Runs the red point manager and reads the count straight after, so a test can check a dot
    // just before and just after a tap without stepping frames for it.
    static int HoleDot(int hole) {
        const Ref<RedPointManager> points = RedPointManager::singion();
        points->Excute();
        return points->GetRedChildCount(PointType::WeaponRune, hole);
    }
    // Takes the number of rows from the tab but the words from the scene, so the check covers what
    // is on display. The rows are named attr0, attr1 and so on, in the order of the tab's
    // attributes.
    static std::vector<std::string> Rows(const WeaponDetail& tab) {
        std::vector<std::string> values;
        for (int row = 0; row < tab.attributes.Count(); ++row)
            values.push_back(TextOf("HeroGrowUpUI/attr" + std::to_string(row) + "/value"));
        return values;
    }
};

TEST_F(WeaponTabTest, ShowsTheWeaponWithItsRuneAndLockedHoles) {
    // Has to come before OpenTab, which enters the game with the hero and weapon as they then
    // stand.
    LowerA();
    const Ref<WeaponDetail> tab = OpenTab(A);
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->levelText->text(), "Lv.1/10");
    EXPECT_EQ(tab->stepText->text(), "Bronze step");
    EXPECT_EQ(tab->nameText->text(), "Radada");
    // The tab shows the weapon's values with the rune's rates already counted in: attack 77 + 5 =
    // 82 and life 1210 + 70 = 1280, while the two assist values stay at 7 and 121.
    EXPECT_THAT(Rows(*tab), ElementsAre("82.0", "1280.0", "7.0", "121.0"));
    EXPECT_EQ(tab->runes[0]->refRune()->UUID, answers()->R->UUID);
    // At weapon level 1 just hole 0 is open, so the loop starts at 1.
    for (int hole = 1; hole < 5; ++hole)
        EXPECT_TRUE(tab->holeLocks[hole]->active()) << hole;
    Screenshot("weapon-tab");

    // A tap on a shut hole answers with the level that opens it and brings up no rune tip.
    Tap("HeroGrowUpUI/hole3");
    EXPECT_THAT(Tips(), ElementsAre("This hole opens at weapon level 15."));
    // The rune's tip, with its actions.
    Tap("HeroGrowUpUI/hole0");
    EXPECT_TRUE(IsShown("runeTips/takeOff"));
    // Its rows give each rate's name and value apart, the name without the room its line leaves for a value.
    const Ref<RuneTipsItemUI> tip = At<RuneTipsItemUI>("runeTips");
    ASSERT_TRUE(tip);
    std::vector<std::pair<std::string, std::string>> rows;
    // The special attribute has a row outside m_atttibuteItems. It is added at the end, which is
    // why Team Attack is expected last.
    List<Ref<AttributeItemUI>> shown = tip->m_atttibuteItems;
    shown.Add(tip->specialAtt);
    // A tip can hold more rows than its rune fills; those out of sight are left out, so the
    // expected list has just the three that the player sees.
    for (const Ref<AttributeItemUI>& row : shown)
        if (row->node()->activeInTree())
            rows.emplace_back(row->nameText->text(), row->valueText->text());
    EXPECT_THAT(rows, ElementsAre(Pair("Base Attack", "5.0%"), Pair("Base HP", "5.0%"), Pair("Team Attack", "2.0")));
    Screenshot("weapon-rune-tip");
    // Taking the rune off goes through the server: one request is sent, and the hole's content
    // disappears once it is answered.
    Tap("runeTips/takeOff");
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestUnEquipRune), 1);
    EXPECT_FALSE(tab->runes[0]->m_conent->active());
}

// Turned to a hero the player does not own, the tab names no weapon on screen for the red points, and keeps what it
// showed.
TEST_F(WeaponTabTest, AHeroNotOwnedClearsTheWeaponOnScreen) {
    // The test rests on this hero being absent from the sample, which is asserted below so that a
    // change of the sample cannot leave it checking nothing.
    constexpr int NotOwned = 1003;
    const Ref<WeaponDetail> tab = OpenTab(B);
    ASSERT_TRUE(tab);
    ASSERT_FALSE(HeroOf(NotOwned));
    // Shows that the opened tab had set the weapon, so the null checked after Refresh is the
    // result of the refresh and not a value that was never filled.
    EXPECT_EQ(logic()->nowUIWeapon, WeaponOf(B));
    const std::string name = tab->nameText->text();
    tab->Refresh(NotOwned, true);
    EXPECT_FALSE(logic()->nowUIWeapon);
    EXPECT_EQ(tab->nameText->text(), name);
}

// The tab's buttons keep to its own panel, clear of the hero's, and the arrows to the other heroes, which this tab
// stacks on the left, stay on the screen: on a 16:9 and a 4:3 screen.
TEST_F(WeaponTabTest, ItsButtonsAndTheHeroArrowsFitTheScreen) {
    EnterGame();
    // Goes through the hub and the hero list as a player does, not through OpenHeroGrowUp as
    // OpenTab does.
    Tap("MainUI/Heroes");
    Tap("HeroPersonalUI1/item0/own/HeroCard");
    Tap("HeroGrowUpUI/tabList/Tab6");
    // The size changes while the tab stays open, so the layout has to follow a new size and not
    // just start out right. The second that passes lets it do so before the boxes are measured.
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        StepSeconds(1);
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        NamedBoxes boxes;
        for (const std::string& part :
             {"arrows/left", "arrows/right", "relation", "takeOffAll", "plans", "combine", "factory", "upgrade"})
            boxes.emplace_back(part, *DrawnRectOf(*NodeAt("HeroGrowUpUI/" + part)));
        EXPECT_THAT(OverlapsAmong(boxes), IsEmpty());
        EXPECT_THAT(OffTheScreen(boxes), IsEmpty());
    }
}

// A level whose gold or item count the stand-in meets as no number is refused with the line that names its cell: it
// would read as 0, and take nothing of it. The weapon stays at its level, and nothing is taken.
TEST_F(WeaponTabTest, ALevelOfACostOfNoNumberIsRefused) {
    OpenTab(B);
    Tap("HeroGrowUpUI/upgrade");
    ASSERT_TRUE(IsOpen(WeaponUpgradeUIName));
    // Counts the requests expected so far. Each column adds one, because the client lets the level
    // through and the refusal is the server's.
    int sent = 0;
    for (const char* column : {"gold", "amount1", "itemtype1"}) {
        SCOPED_TRACE(column);
        server.SetTable("weapons_lv", TableFile(SampleWith("weapons_lv", {{9, {{column, "abc"}}}})));
        // A new ledger for each column, so that a cost taken in one pass is reported under that
        // column's trace.
        Ledger ledger(*this);
        Tap("WeaponUpgradeUI/funcUp");
        Settle();
        EXPECT_EQ(gate.CountOf(IWeaponServer::RequestUpgradeWeapon), ++sent);
        // Exactly one line is expected per column. Taking the errors also clears them, so the next
        // pass sees just its own.
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(Format(
                        "table weapons_lv, row 9, column {0}: abc is no number; what reads it is refused", column)));
        ledger.ExpectChanged();
        EXPECT_EQ(TextOf("WeaponUpgradeUI/levelNow"), "Lv.9");
    }
}

TEST_F(WeaponTabTest, TheUpgradeWindowLevelsThenEvolvesThroughTheMaterialBox) {
    const Ref<WeaponDetail> tab = OpenTab(B);
    ASSERT_TRUE(tab);
    Tap("HeroGrowUpUI/upgrade");
    ASSERT_TRUE(IsOpen(WeaponUpgradeUIName));
    // The window counts open holes, now and after the level: hole 2 opens at level 10, hence 2 and
    // then 3.
    EXPECT_EQ(TextOf("WeaponUpgradeUI/slotNow"), "2");
    EXPECT_EQ(TextOf("WeaponUpgradeUI/slotNext"), "3");
    EXPECT_EQ(TextOf("WeaponUpgradeUI/levelNow"), "Lv.9");
    EXPECT_EQ(TextOf("WeaponUpgradeUI/levelNext"), "Lv.10");
    Screenshot("weapon-upgrade");

    // Read before the tap so that the dot found afterwards is known to come from the level.
    EXPECT_EQ(HoleDot(2), 0) << "shut until level 10";
    Tap("WeaponUpgradeUI/funcUp");
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestUpgradeWeapon), 1);
    EXPECT_TRUE(IsShown("BattleChangeUI")) << "the tab shows B's power change";
    // Hole 2 opened empty while a free stack is held.
    EXPECT_FALSE(tab->holeLocks[2]->active());
    EXPECT_EQ(HoleDot(2), 1);
    // Hole 1 is open too, but wears a rune, so it gets no dot.
    EXPECT_EQ(HoleDot(1), 0);
    // Level 10 is the top of step 1, so the same window now offers the evolution instead of a
    // level, and the tab's button changes its caption with it.
    EXPECT_EQ(TextOf("WeaponUpgradeUI/stepNow"), "Bronze step");
    EXPECT_EQ(TextOf("WeaponUpgradeUI/stepNext"), "Silver step");
    EXPECT_EQ(TextOf("WeaponUpgradeUI/capNext"), "20");
    EXPECT_EQ(TextOf("HeroGrowUpUI/upgrade/caption"), "Evolve");
    Screenshot("weapon-evolve");

    Tap("WeaponUpgradeUI/funcUp");
    // The step asks five ores and takes them in the order of the materials: the three iron that
    // are held, then two star ore for the rest.
    EXPECT_EQ(TextOf("MessageBox/mMsg"), "Evolving uses Forge Iron x3, Star Ore x2. Go on?");
    Tap("MessageBox/Cancel");
    // The request waits for the box's OK; a cancel sends nothing and leaves the window ready for
    // the next tap.
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestEnvolveWeapon), 0);
    Tap("WeaponUpgradeUI/funcUp");
    Tap("MessageBox/OK");
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestEnvolveWeapon), 1);
    EXPECT_EQ(WeaponOf(B)->step, 2);
    // The window shows the total level. The evolution sets the weapon's own level back to 0 at
    // step 2, but the ten levels of step 1 still count, so it reads Lv.10 and not Lv.0.
    EXPECT_EQ(TextOf("WeaponUpgradeUI/levelNow"), "Lv.10");
    EXPECT_EQ(TextOf("WeaponUpgradeUI/levelNext"), "Lv.11");
}

TEST_F(WeaponTabTest, ALevelCostsTheGoldAndItemsShownAndAnEvolutionTheItemsItsBoxNames) {
    const Ref<WeaponDetail> tab = OpenTab(B);
    ASSERT_TRUE(tab);
    Tap("HeroGrowUpUI/upgrade");
    ASSERT_TRUE(IsOpen(WeaponUpgradeUIName));
    Ledger ledger(*this);
    const std::string level = Format("hero {0} weapon level", B), step = Format("hero {0} weapon step", B);
    // Has to be read before the tap: once the level is made, the window shows the evolution and
    // this price is gone.
    const Ledger::Changes price = ShownLevelPrice(1);
    Tap("WeaponUpgradeUI/funcUp");
    ledger.ExpectChanged(price);

    Tap("WeaponUpgradeUI/funcUp");
    EXPECT_EQ(TextOf("MessageBox/mMsg"), "Evolving uses Forge Iron x3, Star Ore x2. Go on?");
    Tap("MessageBox/OK");
    // The ledger measures from the last check, not from its start: the weapon goes from 9 to 10
    // and then to 0, which is -10 here and would be -9 from the beginning. The gold of the level
    // is not listed again for the same reason.
    ledger.ExpectChanged({{"Item_Normal 30101", -3}, {"Item_Normal 30102", -2}, {level, -10}, {step, +1}});
    // Catches a change that the client shows but the server did not keep, or the reverse.
    ledger.ExpectSameAfterRelogin();
}

// Every item group of the level row that names an item is a price of the level, as the window lists it.
TEST_F(WeaponTabTest, ALevelOfTwoItemsCostsBothItsCellsShow) {
    SetTable("weapons_lv", SampleWith("weapons_lv", {{9, {{"itemtype2", "2"}, {"item2", "30102"}, {"amount2", "2"}}}}));
    const Ref<WeaponDetail> tab = OpenTab(B);
    ASSERT_TRUE(tab);
    Tap("HeroGrowUpUI/upgrade");
    ASSERT_TRUE(IsOpen(WeaponUpgradeUIName));
    Ledger ledger(*this);
    const Ledger::Changes price = ShownLevelPrice(2);
    // Makes sure that the window did read the changed row. Without this, a window and a server
    // that both passed over the second group would agree and the test would pass.
    EXPECT_EQ(price.at("Item_Normal 30102"), -2);
    Tap("WeaponUpgradeUI/funcUp");
    ledger.ExpectChanged(price);
    ledger.ExpectSameAfterRelogin();
}

// The evolve materials and their last steps are the value table's: with the first material's last step below the
// weapon's, the box names the others only and the evolution takes what it names.
TEST_F(WeaponTabTest, AnEvolutionTakesTheMaterialsOfTheValueTable) {
    // With a last step of 0, the iron no longer counts for a weapon at step 1. The five ores then
    // come from the next materials: the four star ore held and one moon ore.
    SetTable("value", SampleWith("value", {{rows::envolveMaxs[0], {{"value", "0"}}}}));
    const Ref<WeaponDetail> tab = OpenTab(B);
    ASSERT_TRUE(tab);
    Tap("HeroGrowUpUI/upgrade");
    Tap("WeaponUpgradeUI/funcUp");
    // Created after the level was made, so the gold and ore of that level stay out of the
    // evolution's changes.
    Ledger ledger(*this);
    const std::string level = Format("hero {0} weapon level", B), step = Format("hero {0} weapon step", B);
    Tap("WeaponUpgradeUI/funcUp");
    EXPECT_EQ(TextOf("MessageBox/mMsg"), "Evolving uses Star Ore x4, Moon Ore x1. Go on?");
    Tap("MessageBox/OK");
    ledger.ExpectChanged({{"Item_Normal 30102", -4}, {"Item_Normal 30103", -1}, {level, -10}, {step, +1}});
}

TEST_F(WeaponTabTest, ASkillTipCountsItsEnergyAndTheSkillGreysWhenItsRunesFallShort) {
    const Ref<WeaponDetail> tab = OpenTab(B);
    ASSERT_TRUE(tab);
    const Ref<SkillSmallItemUI> icon = tab->skills[0];
    ASSERT_TRUE(icon->node()->active());
    // B wears R3 with 4 energy and R4 with 3, both for this skill: 7 together, enough for level 1,
    // which needs 5.
    EXPECT_EQ(icon->refSkillData()->energyAmount, 7);
    EXPECT_NE(icon->skillIcon->material(), UIEffectMgr::singleton()->GrayMaterial());
    icon->OnClick();
    Step();
    const Ref<RuneSkillTipsViewUI> view = UIMgr::singleton()->FindView<RuneSkillTipsViewUI>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->runeSkill->lvText->text(), "Lv.1");
    // Three more energy would bring the 7 to the 10 of the next level.
    EXPECT_EQ(view->runeSkill->energyUpText->text(), "3");
    const List<Ref<EnergyItemUI>> pips = view->runeSkill->energyRoots->GetAllBelow<EnergyItemUI>();
    // One pip for each point up to the highest energy of a skill, which is 15 in the value table;
    // the first 7 are lit.
    ASSERT_EQ(pips.Count(), 15);
    for (int i = 0; i < pips.Count(); ++i)
        EXPECT_EQ(pips[i]->normalImage->node()->active(), i < 7) << i;
    // The skill's values by level fill its text.
    EXPECT_EQ(view->runeSkill->skillLevel1Text->text(), "Attack rises by 20%.");
    EXPECT_EQ(view->runeSkill->skillLevel3Text->text(), "Attack rises by 40%.");
    // The description carries the values of all three levels in one text, while the lines checked
    // above fill in the value of their own level.
    EXPECT_EQ(view->runeSkill->skillDesText->text(), "Attack rises by 20/30/40%.");
    Screenshot("weapon-skill-tip");
    view->Close();

    // R3 goes to A: B keeps R4's 3 energy, short of level 1.
    ASSERT_TRUE(Await(logic()->RequestEquipOrChangeRuneAsync(Hero(A), 0, answers()->R3->UUID)));
    Step();
    ASSERT_TRUE(tab->skills[0]->node()->active());
    EXPECT_EQ(tab->skills[0]->refSkillData()->energyAmount, 3);
    // The tab and the logic differ on purpose here: a skill with some energy keeps its icon,
    // greyed, but below level 1 the logic no longer gives it to the hero.
    EXPECT_EQ(tab->skills[0]->skillIcon->material(), UIEffectMgr::singleton()->GrayMaterial());
    EXPECT_TRUE(logic()->GetSkills(*HeroOf(B)).IsEmpty());
}

} // namespace
} // namespace game::weapon

namespace game::weapon {
namespace {

class ChangeRuneTest : public WeaponTabTest {
protected:
    // Opens the window by way of the rune's tip, so hole 0 of A must hold a rune, here R. The
    // result may be null if a tap did not lead there, which the callers assert.
    Ref<ChangeRuneViewUI> OpenChange() {
        LowerA();
        OpenTab(A);
        Tap("HeroGrowUpUI/hole0");
        Tap("runeTips/change");
        return UIMgr::singleton()->FindView<ChangeRuneViewUI>();
    }
    // Reads the list behind the bag, not the drawn cells, so a rune that is scrolled out of view
    // would still be counted as offered.
    static List<Guid> Offered(const ChangeRuneViewUI& window) {
        List<Guid> runes;
        for (const Ref<RuneItem>& rune : window.runeBagUI->mRuneList)
            runes.Add(rune->UUID);
        return runes;
    }
};

TEST_F(ChangeRuneTest, ARuneOfAnotherHeroMovesAfterTheBindingWindow) {
    const Ref<ChangeRuneViewUI> window = OpenChange();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title->text(), "Change the hole's rune");
    EXPECT_EQ(window->equipBtnText->text(), "Replace");
    const List<Guid> offered = Offered(*window);
    EXPECT_TRUE(offered.Contains(answers()->R3->UUID));
    EXPECT_TRUE(offered.Contains(answers()->R4->UUID));
    EXPECT_TRUE(offered.Contains(answers()->stack->UUID));
    // Runes worn by another hero are offered, but not the one in the hole being changed, which
    // would replace itself.
    EXPECT_FALSE(offered.Contains(answers()->R->UUID));

    // Picks the rune by a direct call, as a tap on its cell in the bag would depend on where the
    // list puts it.
    window->RefreshLeft(logic()->GetRune(answers()->R3->UUID));
    const auto rows = window->skillChangeItemsRoot->GetAllBelow<SkillChangeItemUI1>();
    // R and R3 feed the same skill, so the comparison merges them into one row, with R's 3 energy
    // on the old side and R3's 4 on the new one.
    ASSERT_EQ(rows.Count(), 1);
    EXPECT_EQ(rows[0]->energyText1->text(), "x3");
    EXPECT_EQ(rows[0]->energyText2->text(), "x4");
    Screenshot("weapon-change-rune");

    Tap("ChangeRuneUI/confirm");
    ASSERT_TRUE(IsOpen(RuneBindHeroViewUIName));
    EXPECT_EQ(TextOf("RuneBindHeroViewUI/question"), "Runes worn by other heroes will move to this weapon: 1. Go on?");
    const Ref<RuneBindHeroViewUI> bind = UIMgr::singleton()->FindView<RuneBindHeroViewUI>();
    EXPECT_TRUE(bind->heroGroup[0]->active());
    EXPECT_EQ(bind->heroGroup[0]->childCount(), 1) << "B's head card";
    EXPECT_FALSE(bind->heroGroup[1]->active());
    EXPECT_EQ(bind->usedRuneGroup[0]->refRune()->UUID, answers()->R3->UUID);
    Screenshot("weapon-bind-hero");
    Tap("RuneBindHeroViewUI/Cancel");
    // The binding window stands between the confirm and the request: until its OK nothing has been
    // sent, and the change window is still open for another try.
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestEquipOrChangeRune), 0);

    Tap("ChangeRuneUI/confirm");
    Tap("RuneBindHeroViewUI/remind");
    Tap("RuneBindHeroViewUI/OK");
    EXPECT_THAT(gate.CallsOf(IWeaponServer::RequestEquipOrChangeRune),
                ElementsAre(std::tuple(Hero(A), 0, answers()->R3->UUID)));
    EXPECT_FALSE(IsOpen(WeaponChangeRuneUIName));
    // A rune is worn in one place at a time. R3 leaves B's hole 0, and R, which it replaced, is
    // worn by nobody.
    EXPECT_FALSE(WeaponOf(B)->runeGuid.ContainsKey(0));
    EXPECT_EQ(logic()->GetRuneEquipWeapon(answers()->R->UUID), nullptr);
    EXPECT_EQ(logic()->playerUserLogic()->GetPlayerSetting(profile::SettingConnectEnum::String, 3927), 0);

    // Told not to ask again, the next rune that B wears moves without the binding window.
    Tap("HeroGrowUpUI/hole0");
    Tap("runeTips/change");
    const Ref<ChangeRuneViewUI> again = UIMgr::singleton()->FindView<ChangeRuneViewUI>();
    ASSERT_TRUE(again);
    // R4 is also worn by B, so it would raise the same question as R3 did; that no window opens is
    // due to the choice made before.
    again->RefreshLeft(logic()->GetRune(answers()->R4->UUID));
    Tap("ChangeRuneUI/confirm");
    EXPECT_FALSE(IsOpen(RuneBindHeroViewUIName));
    EXPECT_THAT(gate.CallsOf(IWeaponServer::RequestEquipOrChangeRune),
                ElementsAre(std::tuple(Hero(A), 0, answers()->R3->UUID), std::tuple(Hero(A), 0, answers()->R4->UUID)));
    EXPECT_EQ(GetRuneIDByIndex(*WeaponOf(A), 0), answers()->R4->UUID);

    // The push that empties the hole redraws the tab.
    const Ref<WeaponDetail> tab = At<WeaponDetail>("HeroGrowUpUI");
    // Asserted before the push, so that the empty hole below is known to be its effect.
    ASSERT_TRUE(tab->runes[0]->m_conent->active());
    gate.Push(IWeaponClient::EquipOrChangeRuneSC, Hero(A), 0, Guid::Empty);
    Settle();
    // Settle lets the push arrive, and one more frame lets the tab redraw from it.
    Step();
    EXPECT_FALSE(tab->runes[0]->m_conent->active());
}

} // namespace
} // namespace game::weapon

namespace game::weapon {
namespace {

class CombinationTest : public WeaponTest {
protected:
    Ref<RuneCombinationUI> OpenOnStack(int64_t gold) {
        server.Get<standin::MoneyAnswers>()->Record(standin::MoneyAnswers::Currency::Gold)->count = gold;
        EnterGame();
        UIMgr::singleton()->Open(RuneCombinationUIName, Value(logic()->GetRune(answers()->stack->UUID)));
        StepSeconds(0.5);
        return UIMgr::singleton()->FindView<RuneCombinationUI>();
    }
};

TEST_F(CombinationTest, AStackCombinesTwiceOneCallAfterTheOther) {
    const Ref<RuneCombinationUI> window = OpenOnStack(10000);
    ASSERT_TRUE(window);
    // The stack supplies the main rune and both materials, so the two material slots hold the same
    // item.
    EXPECT_EQ(window->_runeItem1, window->_runeItem2);
    EXPECT_EQ(window->_cCount, 3);
    EXPECT_EQ(window->goldCount->text(), "300");
    window->AddCount();
    // The cost grows with the count: 300 for one combination, 2 x 300 = 600 for two.
    EXPECT_EQ(window->goldCount->text(), "600");
    // The result stands faded until it is made.
    const float faded = window->newCanvasGroup->alpha();
    EXPECT_LT(faded, 1);
    Screenshot("weapon-combination");

    // The sound is checked while the effects run, so it has to be switched on before the click.
    GameMain::singleton()->soundOpen = true;
    window->OnClickCombintionBtn();
    Step(2);
    const Guid m = answers()->stack->UUID;
    // One call is sent for each combination, and each names the stack three times because all
    // three pieces come out of it.
    EXPECT_THAT(gate.CallsOf(IWeaponServer::RequestCombinationRune),
                ElementsAre(std::tuple(m, m, m), std::tuple(m, m, m)));
    EXPECT_TRUE(GameMain::singleton()->uiAudioSource()->isPlaying());
    // The runes that went in burst, the result brightens, and the success panel waits for the effects.
    EXPECT_EQ(window->effects[0]->m_showUIEffects.Count(), 3);
    EXPECT_EQ(window->mainRuneItem->refRune(), nullptr);
    // The server has answered by now, so it is the effects alone that hold the panel back.
    EXPECT_FALSE(window->sucObj->active());
    Screenshot("weapon-combination-effects"); // some 0.7 seconds in
    EXPECT_EQ(window->effects[1]->m_showUIEffects.Count(), 1);
    EXPECT_GT(window->newCanvasGroup->alpha(), faded);
    EXPECT_FALSE(window->sucObj->active());
    // A second click during the effects must not spend more runes, so the count stays at the two
    // calls already made.
    window->OnClickCombintionBtn();
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestCombinationRune), 2) << "nothing is sent while one runs";
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(window->newCanvasGroup->alpha(), 1);
    EXPECT_FALSE(window->sucObj->active());

    StepSeconds(0.3);
    EXPECT_TRUE(window->sucObj->active());
    EXPECT_EQ(window->sucItem->refRune()->templateID, 10403);
    // Two combinations of one piece each are shown as a single result with a count of 2.
    EXPECT_EQ(window->sucItem->refRune()->count, 2);
    EXPECT_FLOAT_EQ(window->newCanvasGroup->alpha(), faded);
    // With the main rune used up the window is back to having nothing chosen, and the flag that
    // held off clicks is down.
    EXPECT_EQ(window->_cType, CombinationRune::ItemIsNull);
    EXPECT_FALSE(window->_showEffect);
    Screenshot("weapon-combination-success");
}

TEST_F(CombinationTest, ARefusedCombinationLeavesTheWindowAsItWasForAnotherTry) {
    const Ref<RuneCombinationUI> window = OpenOnStack(10000);
    ASSERT_TRUE(window);
    GameMain::singleton()->soundOpen = true;
    const float faded = window->newCanvasGroup->alpha();
    gate.On(IWeaponServer::RequestCombinationRune,
            [](Guid, Guid, Guid) { return CombinationRune::ItemCountNotEnough; });
    window->OnClickCombintionBtn();
    // Longer than a success takes to reach its panel, some 0.7 + 0.35 + 0.3 = 1.35 seconds, so an
    // effect or panel that started late would still be caught.
    StepSeconds(2);
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestCombinationRune), 1);
    EXPECT_FALSE(GameMain::singleton()->uiAudioSource()->isPlaying());
    EXPECT_TRUE(window->effects[0]->m_showUIEffects.IsEmpty());
    EXPECT_FLOAT_EQ(window->newCanvasGroup->alpha(), faded);
    EXPECT_FALSE(window->sucObj->active());
    EXPECT_EQ(window->mainRuneItem->refRune()->UUID, answers()->stack->UUID);
    // The runes are still there, so the window's own check finds the combination possible again.
    EXPECT_EQ(window->_cType, CombinationRune::Success);

    window->OnClickCombintionBtn();
    Step(2);
    // Shows that a refusal also releases the block on clicks; were it kept, the count would stay
    // at 1.
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestCombinationRune), 2);
}

// Each combination of a count is sent whatever the one before it answered, and the window shows what the last answered:
// a first refused and a second made bursts the runes as a success.
TEST_F(CombinationTest, ARefusalOnTheWayStopsNoneOfTheCountAndTheLastAnswerIsShown) {
    const Ref<RuneCombinationUI> window = OpenOnStack(10000);
    ASSERT_TRUE(window);
    window->AddCount();
    int calls = 0;
    gate.On(IWeaponServer::RequestCombinationRune, [&calls](Guid, Guid, Guid) {
        // The first call is refused and the second made. The counter is captured by reference and
        // outlives the calls, which all happen within this test.
        return ++calls == 1 ? CombinationRune::MoneyNotEnough : CombinationRune::Success;
    });
    window->OnClickCombintionBtn();
    Step(2);
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestCombinationRune), 2);
    EXPECT_EQ(window->effects[0]->m_showUIEffects.Count(), 3) << "the runes that went in burst";
    EXPECT_EQ(window->mainRuneItem->refRune(), nullptr);
}

TEST_F(CombinationTest, TooLittleGoldShowsTheCostRedAndSendsNothing) {
    const Ref<RuneCombinationUI> window = OpenOnStack(200);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->goldCount->text(), "300");
    // 200 gold against a cost of 300: the cost is still shown in full, and only its colour tells
    // that it cannot be paid.
    EXPECT_EQ(window->goldCount->color(), Color::Red);
    Tap("RuneCombinationUI/combine");
    EXPECT_THAT(Tips(), testing::Contains("Not enough gold."));
    // The window checks the gold itself, so the tip comes without a request.
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestCombinationRune), 0);
}

} // namespace
} // namespace game::weapon

namespace game::weapon {
namespace {

class RunesInTheBackpackTest : public WeaponTest {};

TEST_F(RunesInTheBackpackTest, RunesShowTheirTableNameIconLevelAndBackground) {
    EnterGame();
    const Ref<backpack::BackPackWindowData> data = New<backpack::BackPackWindowData>();
    data->index = 4; // equipment, where runes are
    Open(backpack::BackPackUIName, data);
    Step();
    int runes = 0;
    for (const Ref<backpack::ItemGrid>& grid :
         UIMgr::singleton()->FindView<View>(backpack::BackPackUIName)->node()->GetAllBelow<backpack::ItemGrid>()) {
        // The grid also holds cells that are switched off or carry no data, and the tab mixes
        // runes with other equipment, so just the filled cells with a rune are checked.
        if (!grid->node()->active() || !grid->GetData() ||
            grid->GetData()->I_itemType() != backpack::ItemType::Item_Rune)
            continue;
        ++runes;
        const int id = grid->GetData()->I_templateID();
        const Ref<rune_attribute_ITEM> row = rune_attribute_Table::Find(id);
        ASSERT_TRUE(row) << id;
        const Ref<Sprite> icon = grid->node()->Find("parts/icon")->Get<Image>()->sprite();
        ASSERT_TRUE(icon) << id;
        // Ties the drawn sprite to the rune's own table row, so a placeholder or another rune's
        // icon fails.
        EXPECT_EQ(icon->name, row->iconimg);
        const Ref<RuneItemGridInfoUI> overlay = grid->node()->GetBelow<RuneItemGridInfoUI>(Search::All);
        ASSERT_TRUE(overlay) << id;
        EXPECT_EQ(overlay->levelText->text(), "3");
        EXPECT_TRUE(grid->node()->Find("parts/runeBgRoot")->childCount() > 0) << "the rune background";
    }
    EXPECT_EQ(runes, 6); // R, R3, R4, the stack and the two type-2 runes
    EXPECT_THAT(TextsOf("BackPackUI/nameText"), testing::Contains("Fury Rune"));
    StepSeconds(1); // the cells come in one after another
    Screenshot("weapon-runes-in-backpack");

    // Every tab fills the cells that the last one showed: one that held a rune shows no rune's level for what it
    // holds now.
    Tap("Tab0");
    StepSeconds(1);
    int others = 0;
    for (const Ref<backpack::ItemGrid>& grid :
         UIMgr::singleton()->FindView<View>(backpack::BackPackUIName)->node()->GetAllBelow<backpack::ItemGrid>()) {
        if (!grid->node()->activeInTree() || !grid->GetData())
            continue;
        ++others;
        const Ref<RuneItemGridInfoUI> overlay = grid->node()->GetBelow<RuneItemGridInfoUI>(Search::All);
        // A reused cell may keep the overlay it got for a rune. That is allowed as long as the
        // overlay is out of sight.
        EXPECT_FALSE(overlay && overlay->node()->activeInTree()) << grid->GetData()->I_templateID();
    }
    // Without a filled cell the loop above would check nothing and pass.
    EXPECT_GT(others, 0);
    Screenshot("weapon-runes-then-items");

    std::set<int> drawn;
    // The set has to contain both runes and no other. If the two are equally likely, 50 draws miss
    // one of them with a chance of 2 x 0.5^50, about 2 in 10^15, so the test does not fail by
    // luck.
    for (int i = 0; i < 50; ++i) {
        const Ref<backpack::IITemTemplate> rune =
            backpack::BackPackPublicPlugin::singleton()->GetRandomItem(backpack::ItemType::Item_Rune, 1, 3);
        ASSERT_TRUE(rune);
        drawn.insert(rune->I_id());
    }
    EXPECT_THAT(drawn, testing::ElementsAre(10303, 10304));
}

// A power change over the rune plans stands clear of the currencies of the page below, which the plans leave in sight
// above them on a 4:3 screen, and not where the hub's buttons lie under the page.
TEST_F(WeaponTabTest, OverTheRunePlansThePowerChangeLeavesThePagesCurrenciesInSight) {
    OpenTab(B);
    // The plans open over the tab, which stays below them; its currencies are the part that must
    // remain visible.
    UIMgr::singleton()->Open(RunesPlanUIName, Value(WeaponOf(B)));
    StepSeconds(1);
    for (const Vector2 size : {Vector2{1024, 768}, Vector2{1280, 720}}) {
        backend.size = size;
        Step(2);
        SCOPED_TRACE(size.x);
        // Raises the power display directly with an old and a new value, so no hero has to change
        // for it.
        BattleChangeMgr::singleton()->CreateBattleChangeUI(1000, 1200);
        Step();
        const NamedBoxes boxes{
            {"power", ScreenRectOf(*Node::FindInScene("BattleChangeUI")->FindBelow("plate"))},
            {"currencies", *DrawnRectOf(*NodeAt("HeroGrowUpUI/page/m_topMoneyRoot/TopTitle/MoneyItemRoot"))}};
        EXPECT_THAT(OverlapsAmong(boxes), testing::IsEmpty());
        StepSeconds(2); // until it has closed
    }
}

// A power change that came while the change window covered the title bar showed at the bottom; once that window has
// closed it leaves the tab's buttons, which lie there on a 16:9 screen, for the title bar.
TEST_F(WeaponTabTest, APowerChangeLeavesTheTabsButtonsInSightOnceTheChangeWindowCloses) {
    LowerA();
    OpenTab(A);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        StepSeconds(1);
        SCOPED_TRACE(size.x);
        Tap("HeroGrowUpUI/hole0");
        Tap("runeTips/change");
        ASSERT_TRUE(IsOpen(WeaponChangeRuneUIName));
        // Raised while the change window is open, so the display first takes its place at the
        // bottom; closing the window afterwards is what should move it.
        BattleChangeMgr::singleton()->CreateBattleChangeUI(1000, 1200);
        Step();
        Tap("ChangeRuneUI/Close");
        // Brings the rune's tip back up, so that its change button can be measured along with the
        // tab's buttons.
        Tap("HeroGrowUpUI/hole0");
        Step(2);
        NamedBoxes boxes{{"power", ScreenRectOf(*Node::FindInScene("BattleChangeUI")->FindBelow("plate"))}};
        for (const std::string part : {"takeOffAll", "plans", "combine", "factory", "upgrade"})
            boxes.emplace_back(part, *DrawnRectOf(*NodeAt("HeroGrowUpUI/" + part)));
        boxes.emplace_back("tip", *DrawnRectOf(*NodeAt("runeTips/change")));
        EXPECT_THAT(OverlapsAmong(boxes), IsEmpty());
        StepSeconds(2); // until it has closed
    }
}

} // namespace
} // namespace game::weapon
