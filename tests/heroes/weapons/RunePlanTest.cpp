/*
 * Checks the rune plans window: saving, comparing, using and deleting plans. OpenPlans enters the
 * game and opens the window on the client's record of a hero's weapon; the tests then work the
 * rows and dialogs, look at the requests that the gate kept and read the window again for the
 * result. Where a test lowers A, it does so before OpenPlans, so that the window opens on the
 * lowered weapon. Using a plan that takes another hero's rune and deleting a plan both go through
 * a dialog, and the request may leave only after OK.
 */
#include "engine/canvas/controls/InputField.h"
#include "heroes/weapons/api/Windows.h"
#include "heroes/weapons/ui/plans/RunePlanItemUI.h"
#include "heroes/weapons/ui/plans/RunePlanViewUI.h"
#include "heroes/weapons/ui/runes/RuneItemUI.h"
#include "heroes/weapons/ui/tab/AttributeItemUI.h"
#include "heroes/weapons/ui/tab/WeaponMessageUI.h"
#include "records/weapon/Remote.h"
#include "tests/heroes/weapons/WeaponTestSupport.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::weapon {
namespace {

using testing::ElementsAre;
using testing::Pair;

class RunePlanTest : public WeaponTest {
protected:
    // The weapon is looked up on the client's side, so the game has to be entered first.
    Ref<RunePlanViewUI> OpenPlans(int heroID) {
        EnterGame();
        UIMgr::singleton()->Open(RunesPlanUIName, Value(WeaponOf(heroID)));
        StepSeconds(0.5);
        return UIMgr::singleton()->FindView<RunePlanViewUI>();
    }
    // The stored plan "Vanguard" is row 0 and a plan saved later follows it. The tests call this
    // again after a change instead of keeping the list, so they see the rows as they now stand.
    static List<Ref<RunePlanItemUI>> Rows(const RunePlanViewUI& window) {
        return window.planItemsRoot->GetAllBelow<RunePlanItemUI>();
    }
};

TEST_F(RunePlanTest, SavesTheWeaponsRunesUnderTheOfferedNameAndListsThePlan) {
    LowerA();
    const Ref<RunePlanViewUI> window = OpenPlans(A);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->curNumText->text(), "1");
    EXPECT_EQ(window->maxNumText->text(), "30");
    EXPECT_EQ(window->levelText->text(), "Lv.1/80");
    EXPECT_EQ(window->stepText->text(), "Bronze step");
    ASSERT_EQ(Rows(*window).Count(), 1);
    EXPECT_EQ(Rows(*window)[0]->nameText->text(), "Vanguard");
    EXPECT_EQ(window->nowRunePlanItemUI->runeItems[0]->refRune()->UUID, answers()->R->UUID);
    // No row is chosen yet. The button appears once a plan is being compared, as the next test
    // shows.
    EXPECT_FALSE(window->useBtnObj->active());
    Screenshot("rune-plans");

    Tap("RunesPlanUI/save");
    ASSERT_TRUE(IsOpen(RunePlanSaveUIName));
    const Ref<RunePlanSaveUI> save = UIMgr::singleton()->FindView<RunePlanSaveUI>();
    // The space is a no-break one (U+00A0), so a name typed with a plain space would not match.
    // The number follows from the one plan already there.
    EXPECT_EQ(save->planNameInput->text(), "Plan\u00A02");
    Screenshot("rune-plan-save");
    // An empty name must give a tip and leave the dialog open. That it sends nothing is shown
    // further down, where the gate holds a single save request.
    save->planNameInput->SetText("");
    Tap("RunePlanSaveUI/save");
    EXPECT_THAT(Tips(), ElementsAre("Give the plan a name."));
    EXPECT_TRUE(IsOpen(RunePlanSaveUIName));
    save->planNameInput->SetText("Plan\u00A02");
    Tap("RunePlanSaveUI/save");
    EXPECT_THAT(gate.CallsOf(IWeaponServer::RequestSaveRunePlan),
                ElementsAre(std::tuple(std::string("Plan\u00A02"), HoleMap{{0, answers()->R->UUID}})));
    EXPECT_FALSE(IsOpen(RunePlanSaveUIName));
    EXPECT_THAT(Tips(), testing::Contains("The plan has been saved."));
    EXPECT_EQ(window->curNumText->text(), "2");
    EXPECT_EQ(Rows(*window).Count(), 2);
}

TEST_F(RunePlanTest, ARowMarksTheHolesThatChangedUntilThePlayerComparesIt) {
    const Ref<RunePlanViewUI> window = OpenPlans(A);
    ASSERT_TRUE(window);
    const Guid r = answers()->R->UUID;
    // Q starts with two holes filled. The push below plays the server's part: it keeps hole 0,
    // swaps the rune in hole 1 and fills hole 2.
    ASSERT_TRUE(Await(logic()->RequestSavePlan("Q", {{0, r}, {1, answers()->R4->UUID}})));
    gate.Push(IWeaponClient::UpdateRunePlanSC, std::string("Q"),
              HoleMap{{0, r}, {1, answers()->R3->UUID}, {2, answers()->typeTwo1->UUID}});
    Settle();
    // The push has arrived by now; the refresh makes the rows show it, and the row of Q is fetched
    // after that.
    window->RefreshPageView();
    const Ref<RunePlanItemUI> q = Rows(*window)[1];
    const auto marks = [&] {
        std::vector<bool> shown;
        for (const Ref<RuneItemUI>& cell : q->runeItems)
            shown.push_back(cell->changeFlagObj->active());
        return shown;
    };
    // Hole 0 has the same rune as before and no mark, holes 1 and 2 differ, and holes 3 and 4 are
    // empty both before and after.
    EXPECT_THAT(marks(), ElementsAre(false, true, true, false, false));

    q->OnClickPreviewBtn();
    Settle();
    // Looking at the plan is also told to the server, by the plan's name, and the marks are gone
    // afterwards.
    EXPECT_THAT(gate.CallsOf(IWeaponServer::RequestLookRunePlan), ElementsAre(std::tuple(std::string("Q"))));
    EXPECT_THAT(marks(), ElementsAre(false, false, false, false, false));
    // The comparison shows the weapon with Q beside the weapon as it is.
    EXPECT_TRUE(q->isSelect());
    EXPECT_TRUE(window->weaponMessageChoose->node()->active());
    EXPECT_TRUE(window->useBtnObj->active());
    Screenshot("rune-plans-compare");

    // The preview shows the plan's runes, and every attribute with the value it would take.
    window->PreviewRunePlan(q->refRunePlan());
    const Ref<PlanPreviewItemUI> preview = window->planPreviewUI;
    EXPECT_TRUE(preview->node()->active());
    EXPECT_TRUE(preview->runes[2]->node()->active());
    // Q fills holes 0 to 2, so the cell of hole 3 stays hidden.
    EXPECT_FALSE(preview->runes[3]->node()->active());
    for (const Ref<AttributeItemUI>& row : preview->attributes)
        EXPECT_TRUE(row->newValueText->node()->active());
    Screenshot("rune-plan-preview");
}

TEST_F(RunePlanTest, UsingAPlanWhoseRuneAnotherHeroWearsAsksFirst) {
    LowerA();
    const Ref<RunePlanViewUI> window = OpenPlans(A);
    ASSERT_TRUE(window);
    int changes = 0;
    bool tippedFirst = false;
    // Runs at the moment of the change and notes whether a tip is already up. The order cannot be
    // told at the end, when both have happened.
    logic()->weaponChangeEvent.Add(window.get(), [&] {
        ++changes;
        tippedFirst = !Tips().empty();
    });
    Rows(*window)[0]->OnClickUseBtn();
    ASSERT_TRUE(IsOpen(RuneBindHeroViewUIName));
    Tap("RuneBindHeroViewUI/Cancel");
    // Cancel must send nothing, and the plan can then be used again from the same row.
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestUsePlan), 0);

    Rows(*window)[0]->OnClickUseBtn();
    Tap("RuneBindHeroViewUI/OK");
    EXPECT_THAT(gate.CallsOf(IWeaponServer::RequestUsePlan), ElementsAre(std::tuple(Hero(A), std::string("Vanguard"))));
    // The plan replaces what A wore: hole 0 now holds R3 and no other hole has an entry.
    EXPECT_THAT(WeaponOf(A)->runeGuid, ElementsAre(Pair(0, answers()->R3->UUID)));
    // The rune leaves B's weapon as A gets it, and B's entry is removed, not left behind with an
    // empty Guid.
    EXPECT_FALSE(WeaponOf(B)->runeGuid.ContainsKey(0));
    // Two weapons have changed, but listeners must be told once.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(tippedFirst) << "the weapon changes before the tip";
    EXPECT_THAT(Tips(), testing::Contains("The plan is in use."));
    EXPECT_EQ(window->nowRunePlanItemUI->runeItems[0]->refRune()->UUID, answers()->R3->UUID);
}

TEST_F(RunePlanTest, DeletingAsksWithThePlansNameAndOnlyOkDeletes) {
    const Ref<RunePlanViewUI> window = OpenPlans(A);
    ASSERT_TRUE(window);
    Rows(*window)[0]->OnClickDeleteBtn();
    Step();
    EXPECT_EQ(TextOf("MessageBox/mMsg"), "Delete the plan \"Vanguard\"?");
    Tap("MessageBox/Cancel");
    // Counted before the second attempt, so the single request found at the end can come only from
    // OK.
    EXPECT_EQ(gate.CountOf(IWeaponServer::RequestRemoveRunePlan), 0);
    Rows(*window)[0]->OnClickDeleteBtn();
    // The message box needs a step to appear before its button can be tapped.
    Step();
    Tap("MessageBox/OK");
    EXPECT_THAT(gate.CallsOf(IWeaponServer::RequestRemoveRunePlan), ElementsAre(std::tuple(std::string("Vanguard"))));
    EXPECT_EQ(window->curNumText->text(), "0");
    EXPECT_TRUE(Rows(*window).IsEmpty());
}

} // namespace
} // namespace game::weapon
