#include "heroes/keepsake/KeepSakeLogic.h"
#include "records/keepsake/Remote.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/keepsake/KeepsakeAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

namespace game::keepsake {
namespace {

using hero::ProType;
using standin::KeepsakeAnswers;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

constexpr int Lantern = 9001; // all types; moonpetal 5 (0.05), timber 5 (0.03), star shard 3 (0.04)
constexpr int Locket = KeepsakeAnswers::HalfCollected; // card life assist; parts 0 and 1 collected (0.03, 0.02)
constexpr int Feather = 9003;                          // needs player level 40
// The hero the locket belongs to: the table test finds Locket by this id.
constexpr int Isolt = 1002;
constexpr int Timber = 2002;

class KeepSakeLogicTest : public GameTest {
protected:
    static Ref<KeepSakeLogic> logic() { return KeepSakeLogic::singleton(); }
    Ref<KeepsakeInitData> state() { return server.Get<KeepsakeAnswers>()->state; }
    void Collected(int id, std::initializer_list<int> parts) {
        const Ref<KeepsakeData> data = New<KeepsakeData>();
        for (const int part : parts)
            data->CollectStateDic.Set(part, true);
        state()->CollectKeepsakesDic.Set(id, data);
    }
};

// The lantern's 0.05 of all types shows up as 0.05 under both base attack and base life, with no
// entry of its own, while the locket's first part adds 0.03 under its own type. The locket belongs
// to one hero, yet each hero gets the same three entries.
TEST_F(KeepSakeLogicTest, EveryHeroGetsTheSameSumsAndAllTypesSpreadOverTheListedOnes) {
    state()->CollectKeepsakesDic.Clear();
    Collected(Lantern, {0});
    Collected(Locket, {0});
    EnterGame();
    const auto heroes = FindPlayerLogic<hero::IHeroLogic>();
    for (const Ref<hero::IHeroPublic>& hero : heroes->heros())
        EXPECT_THAT(logic()->GetPros(*hero),
                    UnorderedElementsAre(Pair(ProType::All_Base_Attack, 0.05), Pair(ProType::All_Base_Hp, 0.05),
                                         Pair(ProType::Card_HP_Assist, 0.03)));
    // One computation per hero at the start, and none for asking again.
    const int computed = logic()->prosComputations;
    logic()->GetPros(*heroes->GetHeroPublic(Isolt));
    EXPECT_EQ(logic()->prosComputations, computed);
    EXPECT_EQ(logic()->CollectedCount(), 2);
    EXPECT_DOUBLE_EQ(logic()->GetKeepsakeAddition(Lantern), 0.05);
}

// Part 1 is asked for while part 0 is still open, so the life sum afterwards is 0.03 from timber
// alone and not 0.08.
TEST_F(KeepSakeLogicTest, ACollectWithItemsMarksThePartAndCountsOneMore) {
    EnterGame();
    EXPECT_THAT(logic()->CanCollectKeepsakeList, testing::Contains(Lantern));
    List<std::pair<int, int>> collected;
    logic()->OnCollectKeepsake.Add(login, [&](int id, int index) { collected.Add({id, index}); });
    const int before = logic()->CollectedCount();
    // The call returns before the answer is in, so the hold can be seen here; it ends during
    // Settle.
    logic()->CollectKeepsake(Lantern, 1);
    EXPECT_TRUE(logic()->PrepareHandlePoint);
    Settle();
    EXPECT_THAT(gate.CallsOf(IKeepSakeServer::Collect), ElementsAre(std::tuple(Lantern, 1)));
    EXPECT_THAT(collected, ElementsAre(std::pair(Lantern, 1)));
    EXPECT_EQ(logic()->CollectedCount(), before + 1);
    EXPECT_FALSE(logic()->PrepareHandlePoint);
    EXPECT_DOUBLE_EQ(logic()->GetPros(*FindPlayerLogic<hero::IHeroLogic>()->GetHeroPublic(Isolt))[ProType::All_Base_Hp],
                     0.03);
}

TEST_F(KeepSakeLogicTest, ARefusedCollectEndsTheHoldAndDecidesTheHeldItemAgain) {
    EnterGame();
    const TaskSource<bool> answer;
    // The lambda keeps its own copy of the source, and SetResult on the local one must still
    // complete the task handed out here. Until then the collect stays pending.
    gate.On(IKeepSakeServer::Collect, [answer](int, int) { return answer.task(); });
    const int lanternOnPage = 1;
    logic()->CollectKeepsake(Lantern, 1);
    // Every item of the lantern goes while the call is out; only the last change waits, and it is enough.
    const Ref<standin::BackPackAnswers> bag = server.Get<standin::BackPackAnswers>();
    for (const auto [item, count] : {std::pair(2003, 21), std::pair(Timber, 64), std::pair(2004, 4)}) {
        bag->Take(bag->Find(backpack::ItemType::Item_Normal, item), count);
        // Settling in each round lets every bag change reach the logic separately while the call
        // is still out.
        Settle();
    }
    EXPECT_TRUE(logic()->PrepareHandlePoint);
    // One slot holds the waiting item, so 2004 has taken the place of 2003 and 2002.
    EXPECT_EQ(logic()->handlePointItem->I_templateID(), 2004);
    answer.SetResult(false);
    Settle();
    EXPECT_FALSE(logic()->PrepareHandlePoint);
    // Still the locket's two parts: the refused one was not counted.
    EXPECT_EQ(logic()->CollectedCount(), 2);
    EXPECT_THAT(logic()->CanCollectKeepsakeList, testing::Not(testing::Contains(Lantern)));
    EXPECT_EQ(logic()->KeepsakeItemPageRedPointDic.Get(lanternOnPage), 1); // the locket's next part is in reach
}

// The feather asks for level 40, which this player lacks, and a point takes its part all the same.
// The two points pay for one feather part and one locket part, so the third request stops in the
// client and the gate still counts two.
TEST_F(KeepSakeLogicTest, ACollectPointTakesTheNextPartWithoutTheLevelTest) {
    EnterGame();
    EXPECT_EQ(logic()->data->CollectPoints, 2);
    Await(logic()->CollectKeepsake_UseCollecPoint(Feather));
    EXPECT_EQ(logic()->data->CollectPoints, 1);
    EXPECT_EQ(logic()->GetCollectCountByKeepsakeID(Feather), 1);
    Await(logic()->CollectKeepsake_UseCollecPoint(Locket));
    // This count is looked up by hero, not by keepsake: two parts from the start and the one just
    // taken.
    EXPECT_EQ(logic()->GetCollectCount(Isolt), 3);
    Await(logic()->CollectKeepsake_UseCollecPoint(Locket)); // no points left: nothing is sent
    EXPECT_EQ(gate.CountOf(IKeepSakeServer::CollectUseCollectPoints), 2);

    logic()->CollectKeepsake(Feather, 1); // below its player level: nothing
    Settle();
    EXPECT_EQ(gate.CountOf(IKeepSakeServer::Collect), 0);
}

TEST_F(KeepSakeLogicTest, TheTableIndexesPartsHeroesAndPages) {
    EnterGame();
    const Ref<Keepsake_Table> table = Keepsake_Table::singleton();
    EXPECT_EQ(table->SumComponetCount, 19);
    EXPECT_EQ(table->MaxPage, 2);
    EXPECT_EQ(table->GetItemByHeroID(Isolt)->id, Locket);
    EXPECT_THAT(table->GetRelationSkillsList(), ElementsAre(36, 37));
    const Ref<Keepsake_ITEM> lantern = table->GetItemByID(Lantern);
    // The sum runs up to and including the given index: 0.05 + 0.03. Index 3 lies past the
    // lantern's three parts and gives 0, not the full 0.12.
    EXPECT_DOUBLE_EQ(lantern->GetSumAttrValue(1), 0.08);
    EXPECT_EQ(lantern->GetAttrValue(-1), 0);
    EXPECT_EQ(lantern->GetSumAttrValue(3), 0);
    EXPECT_NEAR(logic()->GetCollectRate(), 2.0 / 19, 1e-6);
}

TEST_F(KeepSakeLogicTest, APushReplacesTheStateAndRebuildsTheListOnlyWhenMarked) {
    EnterGame();
    const Ref<KeepsakeInitData> pushed = New<KeepsakeInitData>();
    // The mark that asks for the rebuild. The logic has cleared it in its own data once the push
    // is handled.
    pushed->isGM = true;
    // Emptied first, so that finding the lantern afterwards proves the list was built again.
    logic()->CanCollectKeepsakeList.Clear();
    gate.Push(IKeepSakeClient::SetAllInitData, pushed);
    Settle();
    EXPECT_EQ(logic()->CollectedCount(), 0);
    EXPECT_FALSE(logic()->data->isGM);
    EXPECT_THAT(logic()->CanCollectKeepsakeList, testing::Contains(Lantern));
    // The new state comes before the id; false takes the lantern off the list.
    gate.Push(IKeepSakeClient::KeepsakeCanCollecStateChange, false, Lantern);
    Settle();
    EXPECT_THAT(logic()->CanCollectKeepsakeList, testing::Not(testing::Contains(Lantern)));
}

} // namespace
} // namespace game::keepsake
