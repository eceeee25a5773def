#include "economy/backpack/api/BackpackRewards.h"
#include "economy/backpack/ui/tips/ItemGridTip.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "economy/reward/api/IRewardLogic.h"
#include "tests/economy/backpack/BackPackTest.h"
#include "ui/windows/OpenView.h"

namespace game::backpack {
namespace {

class ItemGridTest : public BackPackTest {
protected:
    /// A cell named "Cell" in the open backpack, that far from the middle of the screen.
    Ref<IItemGrid> Cell(ItemType kind, int id, int count, Vector2 pos = {}) {
        // The cell hangs below the backpack's own node, so the bag must be open first. Its fixed
        // name lets paths such as "Cell/count" find it.
        const Ref<IItemGrid> grid = bag()->CreatGrid(bag()->GeBackPackItem(id, count, kind), NodeAt(BackPackUIName));
        grid->GetTransform()->SetName("Cell");
        grid->SetPos(pos);
        return grid;
    }
};

TEST_F(ItemGridTest, RefillingDecidesTheMarksAgain) {
    OpenBag();
    const Ref<IItemGrid> grid = Cell(Item_Normal, DawnCrystal, 1);
    EXPECT_TRUE(IsShown("Cell/JueXingLow"));
    EXPECT_FALSE(IsShown("Cell/icon") || IsShown("Cell/JueXingHigh") || IsShown("Cell/count"));

    const Ref<ItemData> mark = Cast<ItemData>(bag()->GeBackPackItem(IronOre, 2, Item_Normal));
    // Changing the kind on the data alone makes iron ore draw as a holy mark: the reported level 3
    // appears as "III", beside the count 2.
    mark->itemType = Item_HolyMark;
    bag()->GetLevelEvent.Add(bag(), [](const Ref<IItem>&, const Action<int>& report) { report(3); });
    bag()->GetEquipedEvent.Add(bag(), [&](Guid guid, const Action<bool>& report) { report(guid == mark->UUID); });
    grid->SetData(mark);
    EXPECT_THAT(TextsOf("Cell"), ElementsAre("III", "2"));
    EXPECT_TRUE(IsShown("Cell/ItemEquip") && IsShown("Cell/QualityIcon") && IsShown("Cell/icon"));

    // The lock belongs to the cell and outlives a refill, while the marks follow the item. The
    // level handler still reports 3 for whatever asks, so the empty texts show that plain ore gets
    // no level, and that a count of 1 is not written.
    grid->SetLockVisible(true);
    grid->SetData(bag()->GeBackPackItem(IronOre, 1, Item_Normal));
    EXPECT_THAT(TextsOf("Cell"), IsEmpty());
    EXPECT_FALSE(IsShown("Cell/ItemEquip") || IsShown("Cell/QualityIcon"));
    EXPECT_TRUE(IsShown("Cell/ItemLock"));
}

TEST_F(ItemGridTest, FollowsTheOwnedCountUntilToldToStop) {
    OpenBag();
    const Ref<IItemGrid> grid = Cell(Item_Normal, IronOre, 99);
    std::vector<int> reported;
    // The callback hears the owned count at once, 0 here despite the cell's 99, and then 4 after
    // the gift. The later gift makes five owned, but neither the callback nor the text may move.
    grid->SyncItemCount(true, [&](int owned) { reported.push_back(owned); });
    At<money::ITopMoneyTitle>(BackPackUIName)->ShowItem(IronOre, ToNumber(Item_Normal), true);
    answers->Give(Item_Normal, IronOre, 4);
    Settle();
    StepSeconds(2.5);
    EXPECT_EQ(TextOf("Cell/count"), "4");
    EXPECT_EQ(TextOf("TopItemUI/itemCount"), "4");
    Screenshot("TopItemUI");

    grid->SyncItemCount(false);
    answers->Give(Item_Normal, IronOre, 1);
    Settle();
    StepSeconds(1.5);
    EXPECT_THAT(reported, ElementsAre(0, 4));
    EXPECT_EQ(TextOf("Cell/count"), "4");
}

TEST_F(ItemGridTest, AnOwnerMayVetoOrTakeATap) {
    OpenBag();
    const Ref<IItemGrid> grid = Cell(Item_Normal, IronOre, 1);
    std::string heard;
    bool allowed = false;
    grid->checkClick.Add(bag(), [&] { return allowed; });
    grid->clickAction.Add(bag(), [&] { heard += "click "; });
    // Of three taps, the first is vetoed and heard by nobody, the second is taken by this handler
    // alone, and the third, once it is removed, reaches the click action and opens the tip.
    const EventToken only = grid->OnClickOnlyAction.Add(bag(), [&] { heard += "only "; });
    Tap("Cell");
    allowed = true;
    Tap("Cell");
    EXPECT_FALSE(IsOpen(ItemSimpleGridTipName));
    grid->OnClickOnlyAction.Remove(only);
    Tap("Cell");
    EXPECT_EQ(heard, "only click ");
    EXPECT_TRUE(IsOpen(ItemSimpleGridTipName));
}

TEST_F(ItemGridTest, TheSimpleTipStaysOnTheScreen) {
    Stock(Item_Normal, StarShard, 6);
    OpenBag();
    const Ref<IItemGrid> grid = Cell(Item_Normal, StarShard, 1, {-100, 100});
    Tap("Cell");
    const Ref<Node> tip = NodeAt("ItemSimpleGridTip/rect");
    // With room to spare, the tip sits 48 right of and 48 above the cell's position: -100 + 48 =
    // -52 and 100 + 48 = 148.
    EXPECT_LT((tip->anchoredPosition() - Vector2(-52, 148)).Length(), 0.01f);
    EXPECT_EQ(TextOf("haveNumText"), "Owned: 6");
    Screenshot("ItemSimpleGridTip");

    grid->SetPos({560, -300});
    grid->ShowTip();
    const Vector2 size = NodeAt("bg1")->size();
    // Near the lower right corner the tip flips to the left, its right edge at 560 - 48 = 512, and
    // is raised until its bottom edge is at 10 - 360 = -350.
    EXPECT_LT((tip->anchoredPosition() - Vector2(560 - 48 - size.x, size.y + 10 - 360)).Length(), 0.01f);
    TapAt({20, 20});
    EXPECT_FALSE(IsOpen(ItemSimpleGridTipName));
}

TEST_F(ItemGridTest, ARefilledDetailedTipKeepsNothingOfTheItemBefore) {
    OpenBag();
    const Ref<ItemGridTip> tip = OpenView<ItemGridTip>(ItemGridTipName);
    tip->SetData(bag()->GeBackPackItem(DawnCrystal, 1, Item_Normal));
    // The casket goes in between because its choices would add to the five grids counted below if
    // the next refill kept them.
    tip->SetData(bag()->GeBackPackItem(ChoosersCasket, 1, Item_Use));
    tip->SetData(bag()->GeBackPackItem(SupplyCrate, 1, Item_Use));
    Tap("lookBtn");
    EXPECT_EQ(TextOf("useBtn"), "Use");
    EXPECT_EQ(tip->node()->GetAllBelow<ICountableGrid>(Search::All).Count(), 5); // the box twice, and three rewards
}

TEST_F(ItemGridTest, ARewardThatNamesAHeldItemShowsThatItem) {
    Reward reward = BackpackRewardCreator::Make(Item_Normal, IronOre, 2);
    const Guid held = Stock(Item_Normal, IronOre, 30);
    OpenBag();
    // The reward is captured by reference, so the second call sees the guid set in between, and
    // the grid shows the held stack's 30 in place of the reward's own 2.
    const auto countShown = [&] {
        return GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrid(reward, NodeAt(BackPackUIName), true)->Count();
    };
    EXPECT_EQ(countShown(), 2);
    reward.rewardGuid = held;
    EXPECT_EQ(countShown(), 30);
}

} // namespace
} // namespace game::backpack
