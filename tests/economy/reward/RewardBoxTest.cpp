/*
 * Puts boxes, cells, a group panel and a slot into one bare window and checks their texts, order,
 * effects and taps. The fixture rewrites two rows of the reward table and opens that window; each
 * test then creates its nodes under host() and finds them again by name. Effects and delayed
 * callbacks are checked after a StepSeconds, which moves the game's time on.
 */
#include "economy/reward/api/RewardListSort.h"
#include "economy/reward/api/UIRewardItem.h"
#include "economy/reward/ui/RewardGrid.h"
#include "economy/reward/ui/UIRewardGroup.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/ScreenSpace.h"
#include "tests/economy/reward/RewardTest.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UINodeEffects.h"

namespace game::reward {

class RewardBoxTest : public RewardTest {
protected:
    static constexpr int Wooden = 1, Silver = 2, Sealed = 4;

    // Both rows hold the same coin, 10 and 20, so a sum across them reads 30. The file and its
    // registration have to come before Open, which finds the window by that name.
    RewardBoxTest() {
        RewardTable::Find(Wooden)->rewards = SetOf({Of(Coins, 1, 10), Of(Unseen, 1)});
        RewardTable::Find(Silver)->rewards = SetOf({Of(Coins, 1, 20), Of(Cards, 1, 1)});
        Assets::Get().AddFile("UI/Host.xml", "<Node><Canvas/><SimpleView/></Node>");
        UIMgr::singleton()->RegUI(UIConfig("Host", "UI/Host"));
        Open("Host");
    }

    static Ref<Node> host() { return NodeAt("Host"); }

    // The name is what Tap and NodeAt look for, so boxes that share a host need different ones.
    static Ref<RewardGrid> AddBox(int id, const std::string& name, Vector2 pos = {}) {
        const auto box = As<RewardGrid>(logic()->CreateRootRewardGrid(id, host()).First());
        box->node()->SetName(name);
        box->SetPos(pos);
        return box;
    }
};

TEST_F(RewardBoxTest, ARowIsShownAsItsTypeSays) {
    for (const auto& [showtype, counts] : {std::pair(0, Texts{}), {1, {"20", "1"}}, {2, {"20"}}}) {
        // Silver holds 20 coins and one card: type 0 gives one cell without a count, type 1 a cell
        // for each reward, type 2 one cell that reads 20.
        RewardTable::Find(Silver)->showtype = showtype;
        EXPECT_EQ(logic()->CreateRootRewardGrid(Silver, host()).Count(), showtype == 1 ? 2 : 1);
        EXPECT_EQ(TextsOf("Host"), counts);
        // Otherwise the next pass would read this pass's cells as well.
        ClearChildren(host());
    }
    EXPECT_TRUE(logic()->CreateRootRewardGrid(-1, host()).IsEmpty());
}

TEST_F(RewardBoxTest, SimpleCellsSumTheirRowsAndReportATypeWithoutAnIcon) {
    // The coins of both rows share the one cell, 10 + 20 = 30; the card and the Unseen reward add
    // none.
    EXPECT_EQ(logic()->CreateSimpleRewardGrid({Wooden, Silver}, host()).Count(), 1);
    EXPECT_EQ(TextsOf("Host"), Texts{"30"});
    log.ExpectError("CreateSimpleRewardGrid-无法获取物品信息");
}

TEST_F(RewardBoxTest, CellsCarryTheirEffectAndSortWhenAsked) {
    Reward gleaming = Of(Coins, 1, 5);
    gleaming.effect = "RewardGleam";
    const auto sorter = host()->Add<RewardListSort>();
    // With automatic sorting off, the cells keep the order of the set until Sort() is called, so
    // both orders can be checked.
    sorter->isAuto = false;
    const Grids cells = logic()->CreateRewardGrids(SetOf({gleaming, Of(Cards, 2, 6), Of(Cards, 1, 7)}), host(), true);
    StepSeconds(0.2);
    EXPECT_TRUE(cells[0]->GetTransform()->GetBelow<UIEffect>());
    EXPECT_FALSE(cells[1]->GetTransform()->GetBelow<UIEffect>());
    EXPECT_EQ(TextsOf("Host"), (Texts{"5", "6", "7"}));
    sorter->Sort();
    // Cards go before coins, and among cards the lower id goes first: card 1 has count 7, card 2
    // has 6, the coins 5.
    EXPECT_EQ(TextsOf("Host"), (Texts{"7", "6", "5"}));
}

TEST_F(RewardBoxTest, AGroupPanelSortsItsCellsAndPutsOnEachShowOnce) {
    // Both the tween and the sorter have their automatic start off, so the order checked below
    // comes from the group's needSort.
    Assets::Get().AddFile("UI/Panel.xml", R"(<Node size="400 100">
        <UIRewardGroup GridTarget="." rewardTween="." sorter="."/>
        <GridLayout cellSize="96 96"/><UINodeChildsTween m_auto="false"/><RewardListSort auto="false"/></Node>)");
    RewardGroup group;
    group.rewards = SetOf({Of(Coins, 1, 5), Of(Cards, 1, 6)});
    group.needSort = true;
    CreateWidget<UIRewardGroup>("UI/Panel", host())->SetData(group);
    Tap("card");
    StepSeconds(1);
    EXPECT_EQ(TextsOf("Host"), (Texts{"6", "5"}));
    EXPECT_EQ(handlers->shows, 1);
}

TEST_F(RewardBoxTest, TheTipListsTheLastBoxOnlyAndStaysOnTheScreen) {
    // The position is near a corner of the screen, where the tip has little room on two sides.
    AddBox(Wooden, "corner", {560, -290})->ShowCount(3);
    const auto sealed = AddBox(Sealed, "sealed");
    Tap("corner");
    // ShowCount(3) multiplies what the tip lists: 10 coins three times are 30.
    EXPECT_EQ(TextsOf("RewardGridTip"), (Texts{"Wooden chest", "30"}));
    Screenshot();
    const Rect tip = ScreenRectOf(*NodeAt("bg1")), box = ScreenRectOf(*NodeAt("corner"));
    // The tip touches the box corner to corner, to within one unit: it ends in x where the box
    // begins, and begins in y where the box ends.
    EXPECT_NEAR(tip.max().x, box.min().x, 1);
    EXPECT_NEAR(tip.min().y, box.max().y, 1);

    // The first tip is still open here; its texts must give way to those of the second box, not
    // stand beside them.
    As<IPointerClickHandler>(sealed)->OnPointerClick({});
    EXPECT_EQ(TextsOf("RewardGridTip"), (Texts{"Sealed chest", "Nobody knows what it holds."}));
    Tap("RewardGridTip/bg1");
    EXPECT_FALSE(IsOpen("RewardGridTip"));
}

TEST_F(RewardBoxTest, ATapCanBeVetoedOrLeftWithoutItsTip) {
    const auto box = AddBox(Wooden, "box");
    int taps = 0;
    // The second callback replaces this one; had both run, taps would be 101.
    box->SetClickCallBack([&](auto) { taps += 100; });
    box->SetClickCallBack([&](auto) { ++taps; });
    // A false answer stops the tap before the callback. Once the check is cleared the second tap
    // counts, so taps ends at 1.
    box->checkClick.Add(box, [] { return false; });
    Tap("box");
    box->checkClick.Clear();
    box->SetPreviewEnable(false);
    Tap("box");
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(IsOpen("RewardGridTip"));
}

TEST_F(RewardBoxTest, ASlotKeepsOneBoxThroughItsStates) {
    const auto slot = CreateWidget<UIRewardItem>("UI/Reward/UIRewardItem", host());
    slot->SetReward(Wooden);
    // A second reward reuses the box in the slot, so gridRoot still has one child.
    slot->SetReward(Silver);
    const auto box = As<RewardGrid>(slot->Grid());
    EXPECT_EQ(NodeAt("gridRoot")->childCount(), 1);

    box->SetRewardState(RewardState::Available);
    box->PlayAnimation();
    box->ShowCanGetRewardEff(true, 5);
    // Asking again while the effect is on must not add another: a single UIEffect is expected
    // below the host.
    box->ShowCanGetRewardEff(true, 5);
    StepSeconds(0.1);
    EXPECT_TRUE(IsShown("objAvailable"));
    EXPECT_NE(box->RewardIcon()->node()->localRotation(), Quaternion());
    EXPECT_EQ(host()->GetAllBelow<UIEffect>().Count(), 1);
    Screenshot();

    int flashes = 0;
    box->SetRewardState(RewardState::Recieved);
    box->ShowCanGetRewardEff(false, 0);
    box->ShowGetRewardEff([&] { ++flashes; });
    // The callback comes between 0.9 and 1.1 seconds after the call, and once.
    StepSeconds(0.9);
    EXPECT_EQ(flashes, 0);
    StepSeconds(0.2);
    EXPECT_EQ(flashes, 1);
    EXPECT_FALSE(IsShown("objAvailable"));
    EXPECT_TRUE(IsShown("objRecieved"));
    EXPECT_THAT(box->RewardIcon()->sprite()->texture->name, testing::HasSubstr("silver_open"));
}

} // namespace game::reward
