#include "engine/canvas/controls/Slider.h"
#include "heroes/weapons/api/Windows.h"
#include "heroes/weapons/ui/factory/RuneFactoryViewUI.h"
#include "heroes/weapons/ui/factory/RuneOperSuccessItemUI.h"
#include "heroes/weapons/ui/factory/RunePageItemUI.h"
#include "heroes/weapons/ui/factory/TransRunePageItemUI.h"
#include "heroes/weapons/ui/runes/RuneBagItemUI.h"
#include "heroes/weapons/ui/runes/RuneItemUI.h"
#include "heroes/weapons/ui/tab/AttributeItemUI.h"
#include "heroes/weapons/ui/tips/RuneShowItemUI.h"
#include "records/weapon/Remote.h"
#include "tests/heroes/weapons/WeaponTestSupport.h"
#include "tests/shell/support/Ledger.h"
#include "tests/ui/support/Drawn.h"
#include "ui/widgets/buttons/AToggle.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::weapon {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class RuneFactoryTest : public WeaponTest {
protected:
    /// Opens the factory, on a page with a rune when one is given.
    Ref<RuneFactoryViewUI> OpenFactory(EOpenType page = EOpenType::Rune_Upgrade, const Ref<RuneItem>& stocked = {}) {
        // Comes before the rune is looked up, because the lookup goes through the client's logic.
        // A rune that a test adds with StockRune therefore has to be stocked before OpenFactory is
        // called.
        EnterGame();
        Value data;
        // Without a rune, data stays an empty Value and the page argument has no effect; a test
        // that wants another page then has to switch to it, as the chips test does.
        if (stocked) {
            const Ref<RuneFactoryViewData> opening = New<RuneFactoryViewData>();
            opening->eType = page;
            opening->runeItem = logic()->GetRune(stocked->UUID);
            data = Value(opening);
        }
        UIMgr::singleton()->Open(RuneFactoryUIName, data);
        // Gives the window time to open. The tests assert the returned view before they use it, so
        // a window that failed to open ends them there.
        StepSeconds(0.5);
        return UIMgr::singleton()->FindView<RuneFactoryViewUI>();
    }
    // Reads the bag's list of data and not its cells, so the result does not depend on which cells
    // are drawn.
    static List<Guid> Offered(const RuneFactoryViewUI& window) {
        List<Guid> runes;
        for (const Ref<RuneItem>& rune : window.runeBagUI->mRuneList)
            runes.Add(rune->UUID);
        return runes;
    }
    /// Picks the bag's cell of that rune and confirms in its tip.
    void PickFromBag(const RuneFactoryViewUI& window, Guid rune, RunePageItemUI& page) {
        // Cells that are inactive or hold no rune are passed over, and the test for a rune has to
        // come before its UUID is read.
        for (const Ref<RuneItemUI>& cell : window.runeBagUI->node()->GetAllBelow<RuneItemUI>())
            if (cell->node()->active() && cell->refRune() && cell->refRune()->UUID == rune) {
                // The click goes to the page's handler, which brings up the tip; the step lets the
                // tip appear before its insert button is tapped.
                page.OnClickRuneToMaterial(cell);
                Step();
                Tap("runeTips/insert");
                return;
            }
        // Marks the test as failed but does not stop it, so the caller's next checks still run and
        // may fail too.
        ADD_FAILURE() << "the bag shows no cell of that rune";
    }
};

TEST_F(RuneFactoryTest, UpgradesTheMainRuneWithAFreeRuneOfAnotherTypeAndTheSameLevel) {
    const Ref<RuneFactoryViewUI> window = OpenFactory(EOpenType::Rune_Upgrade, answers()->R);
    ASSERT_TRUE(window);
    const Ref<UpgradeRunePageItemUI> page = window->upgradeRunePage;
    EXPECT_EQ(page->mainRune->UUID, answers()->R->UUID);
    EXPECT_EQ(page->needGoldCostText->text(), "600");
    EXPECT_FALSE(window->runeBagUI->node()->active());

    Tap("upgrade/chooseMaterial");
    EXPECT_TRUE(window->runeBagUI->node()->active());
    EXPECT_EQ(window->titleText->text(), "Choose the material");
    // The stack is not offered, because it has R's own type. The order of the two type-2 runes is
    // left open.
    EXPECT_THAT(Offered(*window), UnorderedElementsAre(answers()->typeTwo1->UUID, answers()->typeTwo2->UUID));
    Screenshot("rune-factory-bag");
    PickFromBag(*window, answers()->typeTwo1->UUID, *page);
    EXPECT_FALSE(window->runeBagUI->node()->active());
    EXPECT_EQ(page->materialRune->UUID, answers()->typeTwo1->UUID);
    Screenshot("rune-factory-upgrade");

    Tap("upgrade/action");
    // The main rune comes first and the material second. A single element also proves that the tap
    // sent the request once.
    EXPECT_THAT(gate.CallsOf(IWeaponServer::RequestUpgradeRune),
                ElementsAre(std::tuple(answers()->R->UUID, answers()->typeTwo1->UUID)));
    const Ref<RuneOperSuccessItemUI> success = page->upgradeSuccessPanel;
    EXPECT_TRUE(success->levelUpSuccessPanel->active());
    EXPECT_EQ(success->levelUpOldLevelText->text(), "+3");
    EXPECT_EQ(success->levelUpNewLevelText->text(), "+4");
    EXPECT_EQ(page->materialRune, nullptr);
    EXPECT_TRUE(page->materialSet->active());
    // The slot takes up the bag's new record of the rune.
    EXPECT_EQ(RuneLevel(*page->mainRune), 4);
    // The rows show the rune's rates at +3 and at +4, as its tip shows them; the support rates of a rune of type 1
    // are 0 at both levels and have no row.
    std::vector<std::tuple<std::string, std::string, std::string>> rows;
    for (const Ref<AttributeItemUI>& row : success->levelUpAttributes)
        if (row->node()->active())
            rows.emplace_back(row->nameText->text(), row->valueText->text(), row->newValueText->text());
    // A row depends on the rate being other than 0, not on its having changed: both rates are 5.0%
    // before and after the upgrade, and both are listed.
    EXPECT_THAT(rows, ElementsAre(std::tuple("Base Attack", "5.0%", "5.0%"), std::tuple("Base HP", "5.0%", "5.0%")));
    Screenshot("rune-factory-upgrade-success");

    // The refine page got the same rune when the window opened.
    Tap("upgrade/success");
    window->OnClickRefineRuneBtn();
    // The UUID is the same as before the upgrade: the rune keeps its identity while its level goes
    // from 3 to 4.
    EXPECT_EQ(window->refineRunePage->mainRune->UUID, answers()->R->UUID);
    EXPECT_TRUE(window->refineRunePage->mainAlready->active());
}

TEST_F(RuneFactoryTest, AnUpgradeCostsTheGoldShownAndTheMaterialAndTurnsTheMainRuneIntoTheNextLevel) {
    const Ref<RuneFactoryViewUI> window = OpenFactory(EOpenType::Rune_Upgrade, answers()->R);
    ASSERT_TRUE(window);
    const Ref<UpgradeRunePageItemUI> page = window->upgradeRunePage;
    Ledger ledger(*this);
    // Builds the ledger's key for a rune, such as "Item_Rune 10303".
    const auto count = [](const backpack::ItemData& rune) {
        return Format("{0} {1}", EnumName(rune.itemType), rune.templateID);
    };
    // Both keys are taken while R is still 10303. After the upgrade the main rune gives the key of
    // the next level, which is what the +1 further down needs.
    const std::string main = count(*answers()->R), material = count(*answers()->typeTwo1);
    // The price is read from the window, so the test holds the gold taken to the gold shown.
    const int gold = std::stoi(page->needGoldCostText->text());
    Tap("upgrade/chooseMaterial");
    PickFromBag(*window, answers()->typeTwo1->UUID, *page);
    Tap("upgrade/action");
    // Stops here when the upgrade did not happen, since the ledger's expected key is built from
    // the upgraded rune.
    ASSERT_EQ(RuneLevel(*page->mainRune), 4);
    // With the numbers of this setup: Gold -600, Item_Rune 10303 -1, Item_Rune 20303 -1 and
    // Item_Rune 10403 +1.
    ledger.ExpectChanged(Ledger::Changes{{"Gold", -gold}, {main, -1}, {material, -1}} +
                         Ledger::Changes{{count(*page->mainRune), +1}});
    ledger.ExpectSameAfterRelogin();
}

TEST_F(RuneFactoryTest, RefinesWithAFreeRuneOfTheSameTypeAndEnergyAndShowsTheNewEnergy) {
    const Ref<RuneFactoryViewUI> window = OpenFactory(EOpenType::Rune_Refine, answers()->R);
    ASSERT_TRUE(window);
    const Ref<RefineRunePageItemUI> page = window->refineRunePage;
    ASSERT_EQ(page->mainRune->UUID, answers()->R->UUID);
    // The type-2 runes are left out for their type. The stack's rune has R's type and energy, and
    // it is compared as the client's own record.
    EXPECT_THAT(page->MaterialChoices(), ElementsAre(logic()->GetRune(answers()->stack->UUID)));

    page->InsertMaterialRune(logic()->GetRune(answers()->stack->UUID));
    // A new main rune empties the refine page's material slot.
    page->InsertMainRune(logic()->GetRune(answers()->R->UUID));
    EXPECT_EQ(page->materialRune, nullptr);
    page->InsertMaterialRune(logic()->GetRune(answers()->stack->UUID));
    Tap("refine/action");
    EXPECT_THAT(gate.CallsOf(IWeaponServer::RequestRefineRune),
                ElementsAre(std::tuple(answers()->R->UUID, answers()->stack->UUID)));
    const Ref<RuneOperSuccessItemUI> success = page->upgradeSuccessPanel;
    EXPECT_TRUE(success->refineSuccessPanel->active());
    // The roots hold one child for each point of energy: three for the old rune, four for the
    // refined one.
    EXPECT_EQ(success->refineOldEnergyRoot->childCount(), 3);
    EXPECT_EQ(success->refineNewEnergyRoot->childCount(), 4);
    EXPECT_EQ(RuneEnergy(*page->mainRune), 4);
    EXPECT_EQ(page->materialRune, nullptr);
    Screenshot("rune-factory-refine-success");
}

TEST_F(RuneFactoryTest, RefusesRunesAtTheTopAndEmptySlotsWithTheirTips) {
    const Ref<RuneItem> top = answers()->StockRune(11005, 1, true); // level 10, energy 5
    const Ref<RuneFactoryViewUI> window = OpenFactory(EOpenType::Rune_Upgrade, top);
    ASSERT_TRUE(window);
    EXPECT_THAT(Tips(), ElementsAre("That rune is at its highest level."));
    EXPECT_EQ(window->upgradeRunePage->mainRune, nullptr);
    // The refine page still took it, unchecked, and refuses it when pages change.
    EXPECT_EQ(window->refineRunePage->mainRune->UUID, top->UUID);

    struct Case {
        const char* what;
        std::function<void(RunePageItemUI&)> act;
        const char* tip;
    };
    // The order matters, because the cases share one page. The first two need the main slot empty,
    // as the refused opening left it; the third puts R there and leaves it, so the fourth tests a
    // material against a valid main rune. The casts hold because the loop passes the upgrade page
    // to each act.
    const Case cases[] = {
        {"material first", [](RunePageItemUI& page) { page.OnClickSelectMaterialBtn(); }, "Choose the rune first."},
        {"no main", [](RunePageItemUI& page) { static_cast<UpgradeRunePageItemUI&>(page).OnClickUpgradeBtnAsync(); },
         "The rune to upgrade is missing."},
        {"no material",
         [&](RunePageItemUI& page) {
             page.InsertMainRune(logic()->GetRune(answers()->R->UUID));
             static_cast<UpgradeRunePageItemUI&>(page).OnClickUpgradeBtnAsync();
         },
         "The material is missing."},
        {"material at the top", [&](RunePageItemUI& page) { page.InsertMaterialRune(logic()->GetRune(top->UUID)); },
         "A rune at its highest level cannot be the material."},
    };
    for (const Case& c : cases) {
        // Lets time pass between the cases, so that the tip of one does not run into the next.
        StepSeconds(5);
        c.act(*window->upgradeRunePage);
        Step();
        EXPECT_THAT(Tips(), testing::Contains(c.tip)) << c.what;
    }
    StepSeconds(5);
    window->OnClickRefineRuneBtn();
    EXPECT_THAT(Tips(), testing::Contains("That rune is at its highest energy."));
    // Covers the whole test, including the two cases that call the upgrade button's handler: each
    // gap was caught before a request was sent.
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestUpgradeRune), 0);
}

TEST_F(RuneFactoryTest, ConvertsFreeRunesToChipsAndDrawsTheFirstTier) {
    const Ref<RuneFactoryViewUI> window = OpenFactory();
    ASSERT_TRUE(window);
    window->OnClickTransRuneBtn();
    const Ref<TransRunePageItemUI> page = window->transRunePage;
    EXPECT_EQ(page->curChipsText->text(), "150");
    EXPECT_EQ(page->curMaxChipsText->text(), "200");
    // Each bar keeps the chips within its own range. At 150 chips the first stands at 150 and the
    // second at its lower end, 200. At 250, further down, the first is full at 200 and the second
    // stands at 250, while the shown maximum moves from 200 to 600.
    EXPECT_EQ(page->trans1Progress->value(), 150);
    EXPECT_EQ(page->trans2Progress->value(), 200);
    EXPECT_EQ(page->labels[0]->text(), "x3");
    EXPECT_TRUE(page->trans1UnGetIcon->active());
    Screenshot("rune-factory-transform");

    // Nothing is selected yet, so this must end in a tip. The check on RequestChangeToChips below,
    // which finds one call, shows that this tap sent none.
    Tap("trans/convert");
    EXPECT_THAT(Tips(), ElementsAre("Choose runes to turn into chips first."));
    for (const Ref<RuneItemUI>& cell : page->loopList->node()->GetAllBelow<RuneItemUI>())
        if (cell->refRune() && cell->refRune()->UUID == answers()->typeTwo1->UUID)
            page->OnClickRuneItemUI(cell);
    ASSERT_EQ(page->selectRunes().Count(), 1);
    Tap("trans/convert");
    EXPECT_THAT(gate.CallsOf(IWeaponServer::RequestChangeToChips),
                ElementsAre(std::tuple(List<Guid>{answers()->typeTwo1->UUID})));
    // The one rune converted is worth 100 chips: 150 + 100 = 250.
    EXPECT_EQ(page->curChipsText->text(), "250");
    EXPECT_EQ(page->curMaxChipsText->text(), "600");
    EXPECT_EQ(page->trans1Progress->value(), 200);
    EXPECT_EQ(page->trans2Progress->value(), 250);
    EXPECT_TRUE(page->selectRunes().IsEmpty());

    Tap("trans/tier1/draw");
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestGainChangeRune1), 1);
    EXPECT_FALSE(page->trans1UnGetIcon->active());
    EXPECT_EQ(page->trans1RuneItemUI->refRune()->templateID, 10202);
    EXPECT_FALSE(page->trans1RuneItemUI->nameText->text().empty());
    // 250 chips were enough for the first tier but are not for the third. The client itself turns
    // the tap down, as the count of 0 for that request shows.
    Tap("trans/tier3/draw");
    EXPECT_THAT(Tips(), testing::Contains("Not enough chips for this draw."));
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestGainChangeRune3), 0);
    Screenshot("rune-factory-drawn");
}

TEST_F(RuneFactoryTest, GroupTogglesAndLevelRangesKeepTheSelectionInStep) {
    const Ref<RuneFactoryViewUI> window = OpenFactory(EOpenType::Trans_Rune, answers()->R);
    ASSERT_TRUE(window);
    const Ref<TransRunePageItemUI> page = window->transRunePage;
    // Levels 1-3 are group 0: the stack and the two type-2 runes, which nobody wears.
    page->toggles[0]->SetOn(true);
    // The handler is given just the group's number, so the toggle has to be switched on before the
    // call.
    page->OnToggleChange(0);
    EXPECT_EQ(page->selectRunes().Count(), 3);
    // all_of is also true for an empty list; the count of three above is what shows that there are
    // runes to look at.
    EXPECT_TRUE(std::ranges::all_of(page->mRuneItemUIDataList, [](const auto& data) { return data->isSelected; }));
    page->SelectRuneType(ETransSelectRuneType::Level0_3);
    EXPECT_EQ(page->selectRunes().Count(), 3);
    // No free rune here is of levels 4 to 7, so the list empties, and the selection must go with
    // it: a rune that is no longer listed must not stay selected for conversion.
    page->SelectRuneType(ETransSelectRuneType::Level4_7);
    EXPECT_TRUE(page->selectRunes().IsEmpty());
    EXPECT_TRUE(page->mRuneItemUIDataList.IsEmpty());
}

// The tip of a rune picked from the bag stands below the slots' headings and is as tall as what it shows: the rune and
// its description, then the button at once, on a 16:9 and a 4:3 screen.
TEST_F(RuneFactoryTest, ARunesTipInTheBagLeavesTheHeadingsInSightAndHasNoEmptyBand) {
    const Ref<RuneFactoryViewUI> window = OpenFactory(EOpenType::Rune_Upgrade, answers()->R);
    ASSERT_TRUE(window);
    Tap("upgrade/chooseMaterial");
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        // The screen is resized while the window is open, so the layout gets half a second to
        // follow before anything is measured.
        backend.size = size;
        StepSeconds(0.5);
        SCOPED_TRACE(size.x);
        // Any cell with a rune will do, since the test is about where the tip stands and not about
        // which rune it shows.
        for (const Ref<RuneItemUI>& cell : window->runeBagUI->node()->GetAllBelow<RuneItemUI>())
            if (cell->node()->active() && cell->refRune()) {
                window->upgradeRunePage->OnClickRuneToMaterial(cell);
                break;
            }
        Step(2);
        ASSERT_TRUE(IsShown("runeTips/insert"));
        const Rect tip = *DrawnRectOf(*NodeAt("runeTips")->children()[0]);
        NamedBoxes boxes{{"tip", tip}};
        for (const Ref<Label>& label : NodeAt("RuneFactoryUI/upgrade")->GetAllBelow<Label>())
            if (label->text() == "Rune" || label->text() == "Material")
                boxes.emplace_back(label->text(), *DrawnRectOf(*label->node()));
        // The tip and the two headings. Without this count, a heading that was not found would
        // leave fewer boxes, and the overlap check would pass without having looked at it.
        ASSERT_EQ(boxes.size(), 3u);
        EXPECT_THAT(OverlapsAmong(boxes), testing::IsEmpty());
        const Rect rune = *DrawnRectOf(*NodeAt("runeTips/rune")), desc = *DrawnRectOf(*NodeAt("runeTips/desc"));
        const Rect button = *DrawnRectOf(*NodeAt("runeTips/insert"));
        const float above = std::min(rune.y, desc.y); // the lowest of what stands above the button
        // A rect's y is its lower edge, so y + height is its top. With the rune at 200, the
        // description at 180 and a button at 130 that is 40 high, the gap is 180 - 170 = 10,
        // within the 24 allowed. The next two lines limit the bands below the button and above the
        // rune in the same way.
        EXPECT_LE(above - (button.y + button.height), 24) << "the button right under the rune";
        EXPECT_LE(button.y - tip.y, 24);
        EXPECT_LE(tip.y + tip.height - (rune.y + rune.height), 24);
    }
}

} // namespace
} // namespace game::weapon
