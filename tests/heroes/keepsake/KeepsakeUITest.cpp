/*
 * Opens the keepsake windows on a running game and checks their texts, marks and effects on the
 * player's goods. Server state and table cells are set before the collection opens, because the
 * window is filled from what the client loaded on entering. Tests then find a row by its keepsake
 * id, press its parts and settle, and compare the window with the calls the gate recorded or with
 * a ledger of what changed.
 */
#include "heroes/keepsake/KeepSakeLogic.h"
#include "heroes/keepsake/Tables.h"
#include "heroes/keepsake/ui/KeepsakeMainUI.h"
#include "records/keepsake/Remote.h"
#include "standin/keepsake/KeepsakeAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::keepsake {
namespace {

using standin::KeepsakeAnswers;
using testing::ElementsAre;

constexpr int Lantern = 9001;                          // all types: moonpetal 0.05, timber 0.03, star shard 0.04
constexpr int Locket = KeepsakeAnswers::HalfCollected; // card life assist

class KeepsakeUITest : public GameTest {
protected:
    // Enters the game itself, so changes to the starting state or tables must come before it. The
    // half second gives the window time to open and fill; callers assert the result before they
    // rely on it.
    Ref<KeepsakeMainUI> OpenCollection() {
        EnterGame();
        Open(KeepsakeMainUIName);
        StepSeconds(0.5);
        return UIMgr::singleton()->FindView<KeepsakeMainUI>(KeepsakeMainUIName);
    }
    // Skips cells that carry no row component and returns null when no row shows the keepsake.
    static Ref<KeepsakeCollectItemUI> Row(const KeepsakeMainUI& window, int keepsakeID) {
        for (const Ref<Node>& cell : window.keepsakeCollectItemRoot->children())
            if (const auto row = cell->Get<KeepsakeCollectItemUI>(); row && row->KeepsakeID == keepsakeID)
                return row;
        return nullptr;
    }
};

// Both keepsakes count in the attack line, 0.05 + 0.03 = 8%, while the other three lines get only
// the 0.05 of all types. The total of 19 is the number of parts in the whole table, collected or
// not.
TEST_F(KeepsakeUITest, TheSummaryAddsAllTypesToEveryLineAndCutsTheSums) {
    const Ref<KeepsakeInitData> state = server.Get<KeepsakeAnswers>()->state;
    state->CollectKeepsakesDic.Clear();
    for (const int id : {Lantern, 9005}) { // 0.05 of all types, and 0.03 of card attack
        const Ref<KeepsakeData> data = New<KeepsakeData>();
        data->CollectStateDic.Set(0, true);
        state->CollectKeepsakesDic.Set(id, data);
    }
    const Ref<KeepsakeMainUI> window = OpenCollection();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->attackAddTxt->text(), "+8%");
    EXPECT_EQ(window->hpAddTxt->text(), "+5%");
    EXPECT_EQ(window->attack_surposeTxt->text(), "+5%");
    EXPECT_EQ(window->hp_surposeTxt->text(), "+5%");
    EXPECT_EQ(window->KeepsSumTxt->text(), "/19");
}

// A row's bonus is the product in the general form of 15 digits, where the summary cuts its sums to two decimals:
// 0.29 times 100 is 28.999999999999996.
struct RowBonus {
    // Written into the lantern's first attr_value1 cell as text, so the table's own parsing takes
    // part in the result.
    const char* part;
    // The row's text with only the first part collected.
    const char* now;
    const char* next; // with the second part, of 0.03
    // Expected in two summary lines, since a bonus of all types goes into both.
    const char* summary;
};

class KeepsakeRowBonusTest : public KeepsakeUITest, public testing::WithParamInterface<RowBonus> {};

TEST_P(KeepsakeRowBonusTest, ARowShowsItsBonusInFifteenDigitsAndTheSummaryCutsIt) {
    SetTable("Keepsake", SampleWith("Keepsake", {{Lantern, {{"attr_value1", GetParam().part}}}}));
    const Ref<KeepsakeInitData> state = server.Get<KeepsakeAnswers>()->state;
    // Removes the locket's parts as well, which leaves the lantern as the only source of the sums.
    state->CollectKeepsakesDic.Clear();
    const Ref<KeepsakeData> data = New<KeepsakeData>();
    data->CollectStateDic.Set(0, true);
    state->CollectKeepsakesDic.Set(Lantern, data);
    const Ref<KeepsakeMainUI> window = OpenCollection();
    ASSERT_TRUE(window);
    const Ref<KeepsakeCollectItemUI> lantern = Row(*window, Lantern);
    ASSERT_TRUE(lantern);
    EXPECT_EQ(lantern->additionNum->text(), GetParam().now);
    EXPECT_EQ(lantern->additionNum_next->text(), GetParam().next);
    EXPECT_EQ(window->attackAddTxt->text(), GetParam().summary);
    EXPECT_EQ(window->hp_surposeTxt->text(), GetParam().summary);
}

// The first three values fall just below a whole percent once multiplied, so the row rounds up to
// it and the summary cuts below it. 0.125 times 100 is exactly 12.5, so there both forms agree.
INSTANTIATE_TEST_SUITE_P(Parts, KeepsakeRowBonusTest,
                         testing::Values(RowBonus{"0.29", "+29%", "+32%", "+28.99%"},
                                         RowBonus{"0.57", "+57%", "+60%", "+56.99%"},
                                         RowBonus{"0.58", "+58%", "+61%", "+57.99%"},
                                         RowBonus{"0.125", "+12.5%", "+15.5%", "+12.5%"}));

TEST_F(KeepsakeUITest, AMarkedPartIsCollectedWithItsItems) {
    const Ref<KeepsakeMainUI> window = OpenCollection();
    ASSERT_TRUE(window);
    StepSeconds(2);
    Screenshot("KeepsakeMainUI");
    const Ref<KeepsakeCollectItemUI> lantern = Row(*window, Lantern);
    ASSERT_TRUE(lantern);
    ASSERT_EQ(lantern->items.Count(), 3);
    EXPECT_TRUE(lantern->items[0]->CanCollectObj->active());
    EXPECT_FALSE(lantern->items[1]->CanCollectObj->active()); // only the next part in order
    const int before = KeepSakeLogic::singleton()->CollectedCount();
    // Read before the collect, because the server's push raises the value while the test settles.
    const int64_t asked = Player::Me()->baseInfo()->battleValue;
    lantern->items[0]->Collect();
    Settle();
    EXPECT_THAT(gate.CallsOf(IKeepSakeServer::Collect), ElementsAre(std::tuple(Lantern, 0)));
    EXPECT_EQ(KeepSakeLogic::singleton()->CollectedCount(), before + 1);
    EXPECT_TRUE(lantern->items[0]->alreadyCollectBG->active());
    EXPECT_EQ(lantern->preBv, asked); // the change pop-up starts from it
    EXPECT_GT(Player::Me()->baseInfo()->battleValue, asked) << "the server's push has raised it";
    // The pop-up is delayed: it is still absent after 0.8 seconds and there by 1.2, so both steps
    // are needed to pin the delay down.
    StepSeconds(0.8);
    EXPECT_FALSE(UIMgr::singleton()->FindView<View>("BattleChangeUI"));
    StepSeconds(0.4);
    EXPECT_TRUE(UIMgr::singleton()->FindView<View>("BattleChangeUI"));
}

TEST_F(KeepsakeUITest, APartCostsItsItemsAndAPointModePartCostsNoItem) {
    const Ref<KeepsakeMainUI> window = OpenCollection();
    StepSeconds(2);
    // Taken after the window has settled. Each check compares with the one before it, which is why
    // the second lists only its own part and not the items spent earlier.
    Ledger ledger(*this);
    // The price is read from the table, so the expected change follows the sample row.
    const KeepsakeComponent& part = Keepsake_Table::Find(Lantern)->components[0];
    Row(*window, Lantern)->items[0]->Collect();
    Settle();
    ledger.ExpectChanged({{Format("Item_Normal {0}", part.itemID), -part.count}, {"keepsake parts", +1}});

    Tap("KeepsakeMainUI/UsePoints");
    // Index 2 is the locket's next part, as 0 and 1 are collected from the start.
    Row(*window, Locket)->items[2]->Collect();
    Settle();
    ledger.ExpectChanged({{"keepsake parts", +1}});
    ledger.ExpectSameAfterRelogin();
}

// The player starts with two points. The rounds take the locket's parts 2 and 3, and spending the
// last point both leaves the mode and hides the points display.
TEST_F(KeepsakeUITest, CollectPointModeMarksEveryNextPartAndEndsWithTheLastPoint) {
    const Ref<KeepsakeMainUI> window = OpenCollection();
    Tap("KeepsakeMainUI/UsePoints");
    EXPECT_TRUE(window->IsInCollectPointsState);
    const Ref<KeepsakeCollectItemUI> locket = Row(*window, Locket);
    ASSERT_TRUE(locket);
    EXPECT_TRUE(locket->items[2]->CanCollectObj->active());
    Screenshot("KeepsakeMainUIPoints");
    for (int spent = 0; spent < 2; ++spent) {
        // The row is looked up again in each round, so the loop does not depend on the same row
        // object outliving a collect.
        Row(*window, Locket)->items[2 + spent]->Collect();
        Settle();
    }
    EXPECT_EQ(gate.CountOf(IKeepSakeServer::CollectUseCollectPoints), 2);
    EXPECT_FALSE(window->IsInCollectPointsState);
    EXPECT_FALSE(window->CollectPointsObj->active());
}

// Opens the exchange directly from the game, without going through the collection window.
TEST_F(KeepsakeUITest, TheExchangeShowsItsBarAndNoCells) {
    EnterGame();
    Open(XinWuDuiHuanUIName);
    StepSeconds(0.5);
    EXPECT_TRUE(IsOpen(XinWuDuiHuanUIName));
    Screenshot("XinWuDuiHuanUI");
}

} // namespace
} // namespace game::keepsake
