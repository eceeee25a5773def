/*
 * Opens the stage window and the boss window as a player would and compares what they show with
 * the tables, the calls received at the gate and the ledger. Windows take several steps to open,
 * so a test opens one by name, steps until it is open, settles, and only then looks up its view.
 * Claims go through the row's own click handler and are checked on the client and often on the
 * server end too. The parameterized suites change reward row 1 before the game is entered, so
 * login and claim both run with the changed row.
 */
#include "economy/reward/api/IRewardLogic.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/text/Label.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/ui/info/StageInfoUI.h"
#include "tests/economy/reward/BadRewardCells.h"
#include "tests/modes/dungeon/DungeonTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/ui/support/Drawn.h"
#include "ui/widgets/buttons/AButton.h"

#include <map>
#include <string>

namespace game::dungeon {
namespace {

using testing::ElementsAre;

class StageInfoTest : public DungeonTest {
protected:
    void SetUp() override { EnterGame(); }
    // T must be the view class behind the window called name, because the two are not checked
    // against each other here. The lookup may come back null, so callers assert the result before
    // using it.
    template <class T>
    Ref<T> OpenWith(const std::string& name, int id) {
        UIMgr::singleton()->Open(name, Value(id));
        StepUntil([&] { return IsOpen(name); });
        Settle();
        return UIMgr::singleton()->FindView<T>();
    }
    // Keeps the order of the children and skips those without the row component, so an index
    // counts rows, not nodes.
    static List<Ref<AchievementItemUI>> Items(const DiXiaChengLevelMsgUI& window) {
        List<Ref<AchievementItemUI>> items;
        for (const Ref<Node>& child : window.achievementUI->achievementsRoot->children())
            if (const Ref<AchievementItemUI> item = child->Get<AchievementItemUI>())
                items.Add(item);
        return items;
    }
};

TEST_F(StageInfoTest, TheStageShowsItsValuesRewardsAndAchievementsOfWhichOnlyTheCompleteOneIsTaken) {
    const Ref<DiXiaChengLevelMsgUI> window = OpenWith<DiXiaChengLevelMsgUI>(DiXiaChengLevelMsgName, 1);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->LevelName->text(), "Old Mine");
    EXPECT_EQ(window->RequireBattleValueTxt->text(), "1000");
    EXPECT_EQ(window->AdviceBattleValueTxt->text(), "3000");
    EXPECT_GT(window->OffLineRewardRoot->children().Count(), 0);
    // The boss's rewards: the cells of rows 101 and 102, in that order.
    const auto texts = [](const Ref<Node>& root) {
        std::vector<std::string> shown;
        for (const Ref<Label>& label : root->GetAllBelow<Label>())
            shown.push_back(label->text());
        return shown;
    };
    // The expected cells are built by the reward logic itself from the same rows, so the
    // comparison follows the sample table instead of repeating its contents.
    const Ref<Node> expected = Node::Create("expected", window->node());
    for (int id : {101, 102})
        GetPlayerLogic<reward::IRewardLogic>()->CreateRootRewardGrid(id, expected);
    EXPECT_EQ(window->BossRewardRoot->children().Count(), expected->children().Count());
    EXPECT_EQ(texts(window->BossRewardRoot), texts(expected));
    // Two empty lists would also compare equal, so this makes sure that the comparison above had
    // something to compare.
    EXPECT_FALSE(texts(expected).empty());
    const List<Ref<AchievementItemUI>> items = Items(*window);
    ASSERT_EQ(items.Count(), 3);
    EXPECT_EQ(items[0]->bossIndex, 0);
    EXPECT_EQ(items[2]->bossIndex, 2);
    EXPECT_EQ(items[0]->descText->text(), "Beat the wave's boss within 3 rounds");
    EXPECT_EQ(items[1]->descText->text(), "Beat the wave's boss with 5 heroes standing");
    EXPECT_TRUE(items[0]->fatchBtnItem->Enable());
    EXPECT_FALSE(items[1]->fatchBtnItem->Enable());
    // An incomplete achievement keeps its button in view but disabled. A taken one has its button
    // node hidden, as is checked further down.
    EXPECT_TRUE(items[1]->fatchBtnItem->node()->active());
    // Every wave's battle stage holds the wave's boss, so every row shows its head.
    for (const Ref<AchievementItemUI>& item : items)
        EXPECT_EQ(item->headRoot->children().Count(), 1) << item->bossIndex;
    StepSeconds(1.2);
    Screenshot("DiXiaChengLevelMsg");

    // The handler is called directly, past the disabled button. The count of zero shows that the
    // handler itself sends nothing for an incomplete achievement.
    Await(items[1]->OnClickFatchReward());
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::RequestFatchAcievementReward), 0);
    Await(items[0]->OnClickFatchReward());
    // The call carries the stage id and the boss index counted from 0, so the first row of stage 1
    // is sent as 1, 0.
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::RequestFatchAcievementReward), ElementsAre(std::tuple{1, 0}));
    EXPECT_TRUE(items[0]->alreadyFatchItem->active());
    EXPECT_FALSE(items[0]->fatchBtnItem->node()->active());
    Settle();

    // A take that the server refuses leaves the button as it was.
    Logic()->achievementData->Complete(1, 2);
    // Only the client's data was marked complete, so the row now allows a claim that the server's
    // own data does not. The row has to be refreshed to pick up the change.
    items[2]->RefreshRewardState();
    Await(items[2]->OnClickFatchReward());
    // One call from the first row and one from this row make two: the request did go out, and the
    // refusal came with the answer.
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::RequestFatchAcievementReward), 2);
    EXPECT_TRUE(items[2]->fatchBtnItem->Enable());
    EXPECT_FALSE(items[2]->alreadyFatchItem->active());

    // Once the granted reward is put away, the boss's head opens the formations of the wave's battle stage.
    StepUntil([] { return IsOpen("RewardUI"); });
    Tap("RewardUI/Close");
    StepUntil([] { return !IsOpen("RewardUI"); });
    WaitOutClickBlock();
    const std::optional<Vector2> head = autopilot::TapPoint(items[2]->headRoot->children().First());
    ASSERT_TRUE(head);
    TapAt(*head);
    StepUntil([] { return IsOpen(DiXiaChengBossInfoUIName); });
    Settle();
    const Ref<DiaXiaChengBossInfoUI> boss = UIMgr::singleton()->FindView<DiaXiaChengBossInfoUI>();
    ASSERT_TRUE(boss);
    // The third row has index 2, so its head must lead to the third wave's stage_id.
    EXPECT_EQ(boss->stageID, OffStageTable::Find(1)->Wellens[2].stage_id);
    EXPECT_EQ(boss->monsters.Count(), 3);
}

// An achievement whose reward row would not be booked whole (a currency that the purse keeps no amount of, a stack
// past the largest int) is refused with nothing paid: it stays complete and untaken on both ends, its button enabled,
// after a relogin too. Stage 1's first achievement, complete, gives row 1: gold 500 and iron ore x3.
struct UnbookedAchievement {
    // Becomes the suffix of the test's name, so it has to be unique within the suite and made of
    // letters and digits.
    const char* name;
    // Column name to new text. The cells named here are laid over sample row 1.
    std::map<std::string, std::string> cells;
};

class AchievementUnbookedTest : public DungeonTest, public testing::WithParamInterface<UnbookedAchievement> {};

TEST_P(AchievementUnbookedTest, IsRefusedAndStaysToBeTaken) {
    SetTable("reward", SampleWith("reward", {{1, GetParam().cells}}));
    EnterGame();
    UIMgr::singleton()->Open(DiXiaChengLevelMsgName, Value(1));
    StepUntil([] { return IsOpen(DiXiaChengLevelMsgName); });
    Settle();
    const Ref<DiXiaChengLevelMsgUI> window = UIMgr::singleton()->FindView<DiXiaChengLevelMsgUI>();
    ASSERT_TRUE(window);
    const Ref<AchievementItemUI> first =
        window->achievementUI->achievementsRoot->children().First()->Get<AchievementItemUI>();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->bossIndex, 0);
    // Taken after the window has opened, so anything that login changed stays out of the
    // comparison.
    Ledger ledger(*this);
    Await(first->OnClickFatchReward());
    Settle();
    // The call did reach the gate, so it is not a check before sending that holds the reward back.
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::RequestFatchAcievementReward), ElementsAre(std::tuple{1, 0}));
    EXPECT_TRUE(first->fatchBtnItem->Enable());
    EXPECT_FALSE(first->alreadyFatchItem->active());
    EXPECT_FALSE(IsOpen("RewardUI"));
    EXPECT_TRUE(Tips().empty());
    // Without an argument it expects no change at all.
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
    // Runs after the relogin and looks at both copies, the client's and the server's. Each must
    // still say complete and not taken for stage 1, boss index 0.
    for (const Ref<AchievementData>& achievements : {Logic()->achievementData, answers->achievements}) {
        EXPECT_TRUE(achievements->IsComplete(1, 0));
        EXPECT_FALSE(achievements->IsFatchReward(1, 0));
    }
}

// 2147483647 is the largest 32-bit signed int. A stack that already holds 1 would need 2147483648,
// which no longer fits.
INSTANTIATE_TEST_SUITE_P(
    Rows, AchievementUnbookedTest,
    testing::Values(UnbookedAchievement{"MoonpetalsPastTheLargestInt", {{"r2_p1", "2003"}, {"r2_p2", "2147483647"}}}),
    [](const testing::TestParamInfo<UnbookedAchievement>& info) { return std::string(info.param.name); });

// An achievement's reward is a grant: a cell that no table can book is left out with a line naming it, and the rest
// is paid and shown.
class AchievementPastABadCellTest : public DungeonTest, public testing::WithParamInterface<const BadRewardCell*> {};

TEST_P(AchievementPastABadCellTest, PaysTheRest) {
    const BadRewardCell& cell = *GetParam();
    // Returns the changes that the row's remaining cells still pay. The same value is later
    // compared with the reward window and with the ledger.
    const Ledger::Changes good = BreakServerRow(server, 1, cell);
    EnterGame();
    // Row 1 is also the welcome mail's, which reads it at the entry.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(cell.Line(1)));
    UIMgr::singleton()->Open(DiXiaChengLevelMsgName, Value(1));
    StepUntil([] { return IsOpen(DiXiaChengLevelMsgName); });
    Settle();
    const Ref<DiXiaChengLevelMsgUI> window = UIMgr::singleton()->FindView<DiXiaChengLevelMsgUI>();
    ASSERT_TRUE(window);
    const Ref<AchievementItemUI> first =
        window->achievementUI->achievementsRoot->children().First()->Get<AchievementItemUI>();
    ASSERT_TRUE(first);
    Ledger ledger(*this);
    Await(first->OnClickFatchReward());
    Settle();
    EXPECT_EQ(Ledger::Shown("RewardUI/GridTarget"), good);
    ledger.ExpectChanged(good);
    // Exactly one line again: the entry's line was removed by the earlier TakeErrors, so this one
    // comes from the claim.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(cell.Line(1)));
    ledger.ExpectSameAfterRelogin();
    // Leaving out a cell does not keep the achievement open: the server counts it as taken.
    EXPECT_TRUE(answers->achievements->IsFatchReward(1, 0));
}

// The parameters are pointers, so the cells they point to must outlive the tests. The name of each
// cell serves as the test's suffix.
INSTANTIATE_TEST_SUITE_P(Cells, AchievementPastABadCellTest, testing::ValuesIn(ClaimBadCells),
                         [](const testing::TestParamInfo<const BadRewardCell*>& info) {
                             return std::string(info.param->name);
                         });

TEST_F(StageInfoTest, ABossOfThreeFormationsPagesThemWithButtonsThatCountDown) {
    const Ref<DiaXiaChengBossInfoUI> window = OpenWith<DiaXiaChengBossInfoUI>(DiXiaChengBossInfoUIName, 703);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->monsters.Count(), 3);
    std::vector<std::string> numbers;
    // Reads the labels in child order, which is the order of creation and the reverse of the order
    // on screen.
    for (const Ref<Node>& child : window->pageButtonRoot->children())
        numbers.push_back(child->Get<BossPageButton>()->numberTxt->text());
    EXPECT_THAT(numbers, ElementsAre("3", "2", "1"));
    // Made from the last page down, the buttons read from the first page on, left to right.
    const auto left = [&](int page) { return DrawnRectOf(*window->Buttons().Get(page)->node()).value().x; };
    EXPECT_LT(left(1), left(2));
    EXPECT_LT(left(2), left(3));
    // Pages count from 1 and the monsters list from 0, so page 1 sums monsters[0]. Places without
    // a monster are null and add nothing.
    const auto total = [&](int page) {
        int sum = 0;
        for (const Ref<replay::BattleMsgData>& monster : window->monsters[page - 1])
            if (monster)
                sum += monster->m_combatPower;
        return std::to_string(sum);
    };
    EXPECT_EQ(window->totalBattleValueText->text(), total(1));
    EXPECT_TRUE(window->Buttons().Get(1)->select());
    Screenshot("DiXiaChengBossInfo");
    // The page's arrow and its dots stand beside the formation's lanes, not on them.
    NamedBoxes boxes{{"arrow", DrawnRectOf(*window->node()->FindBelow("downPageObj")).value()},
                     {"dots", DrawnRectOf(*window->node()->FindBelow("pagePointObjParent")).value()}};
    const Ref<Node> first = window->layout->node()->children().First();
    // The number is taken before the box is added. With the arrow and the dots already in, size is
    // 2 and the first lane is called "lane 1".
    for (const Ref<Node>& lane : first->Get<EnemiesInfoUI>()->monstersTeamItemRoot->children())
        boxes.emplace_back(Format("lane {0}", boxes.size() - 1), DrawnRectOf(*lane).value());
    EXPECT_THAT(OverlapsAmong(boxes), testing::IsEmpty());
    window->Buttons().Get(2)->OnClick();
    StepSeconds(0.6);
    EXPECT_EQ(window->totalBattleValueText->text(), total(2));
    // All three buttons are checked, so a page change that left the old button selected would
    // fail.
    EXPECT_TRUE(window->Buttons().Get(2)->select());
    EXPECT_FALSE(window->Buttons().Get(1)->select());
    EXPECT_FALSE(window->Buttons().Get(3)->select());
}

TEST_F(StageInfoTest, AOneFormationBossHasNoButtonsAndAnEmptyFrontHidesTheDefence) {
    const Ref<DiaXiaChengBossInfoUI> window = OpenWith<DiaXiaChengBossInfoUI>(DiXiaChengBossInfoUIName, 1);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->monsters.Count(), 1);
    EXPECT_TRUE(window->pageButtonRoot->children().IsEmpty());
    // Stage 1's formation has a monster in front of lanes 0 and 2 only.
    const Ref<Node> page = window->layout->node()->children().First();
    const List<Ref<Node>>& lanes = page->Get<EnemiesInfoUI>()->monstersTeamItemRoot->children();
    ASSERT_EQ(lanes.Count(), 3);
    const Ref<EnemyGroupUI> middle = lanes[1]->Get<EnemyGroupUI>();
    // The defence block is switched through the parent of DefenserType, so the parent's flag is
    // the one to read. Lane 0, which has a front monster, serves as the counter-check.
    EXPECT_FALSE(middle->DefenserType->node()->parent()->active());
    EXPECT_TRUE(middle->weiShangZhentxt[0]->active());
    EXPECT_TRUE(lanes[0]->Get<EnemyGroupUI>()->DefenserType->node()->parent()->active());
}

TEST_F(StageInfoTest, AnAchievementPaysWhatItsRowShowsOnce) {
    const Ref<DiXiaChengLevelMsgUI> window = OpenWith<DiXiaChengLevelMsgUI>(DiXiaChengLevelMsgName, 1);
    ASSERT_TRUE(window);
    Ledger ledger(*this);
    const Ref<AchievementItemUI> first = Items(*window)[0];
    // Read off the row before the claim, so the payment is measured against what the player was
    // shown.
    const Ledger::Changes shown = Ledger::Shown(first->node());
    ASSERT_FALSE(shown.empty());
    Await(first->OnClickFatchReward());
    Settle();
    ledger.ExpectChanged(shown);
    // The second call goes straight to the handler again, whatever state the button is in by now.
    Await(first->OnClickFatchReward());
    Settle();
    // The ledger counts from its previous check, so the first payment is not seen here again and
    // an empty change means that nothing was paid twice.
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

} // namespace
} // namespace game::dungeon
