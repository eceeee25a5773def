#include "economy/goods_source/api/IGoodsSourceLogic.h"
#include "engine/canvas/controls/Slider.h"
#include "records/dungeon/Remote.h"
#include "tests/economy/backpack/BackPackTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

namespace game::backpack {
namespace {

class BackPackUITest : public BackPackTest {
protected:
    static constexpr int SellTab = 5;

    static std::vector<std::string> Listed() { return TextsOf("BackPackUI/nameText"); }
};

TEST_F(BackPackUITest, ListsByTabFilterAndSortAndKeepsThemWhenTheBagChanges) {
    Stock(Item_Normal, IronOre, 40);
    const Guid timber = Stock(Item_Normal, Timber, 3);
    Stock(Item_Normal, StarShard, 2);
    Stock(Item_Use, SupplyCrate, 1);
    OpenBag();
    EXPECT_THAT(Listed(), ElementsAre("Supply Crate", "Star Shard", "Timber", "Iron Ore"));

    Tap("m_filterRoot/2"); // materials
    EXPECT_THAT(Listed(), ElementsAre("Star Shard", "Timber", "Iron Ore"));
    Tap("m_sortDropdown");
    Tap("Option1"); // by quality, which takes the filter back
    EXPECT_THAT(Listed(), ElementsAre("Star Shard", "Supply Crate", "Timber", "Iron Ore"));
    Tap("m_filterRoot/1"); // green
    EXPECT_THAT(Listed(), ElementsAre("Supply Crate", "Timber"));

    answers->Give(Item_Normal, FadedSigil, 1);
    answers->Give(Item_Normal, Moonpetal, 1);
    gate.Push(IBackPackClient::RemoveItem, timber);
    Settle();
    EXPECT_THAT(Listed(), ElementsAre("Supply Crate", "Faded Sigil"));

    gate.Push(IBackPackClient::Init, New<DBItemDatas>());
    Settle();
    EXPECT_THAT(Listed(), ElementsAre("Supply Crate", "Faded Sigil")) << "a whole bag refreshes nothing";

    Tap("Tab3");
    EXPECT_TRUE(IsShown("m_noItemText"));
    EXPECT_FALSE(IsShown("m_sortDropdown"));
    EXPECT_FALSE(IsShown("m_filterRoot/0"));
    Tap("BackPackUI/Back");
    EXPECT_FALSE(IsOpen(BackPackUIName));
}

TEST_F(BackPackUITest, UsingABoxChangesListAndBarAndShowsTheRewards) {
    const Guid crate = Stock(Item_Use, SupplyCrate, 3);
    OpenBag();
    Tap("item0/ItemGrid");
    Tap("lookBtn");
    EXPECT_THAT(TextsOf("ItemGridUseTip/rewards"), ElementsAre("2000", "10", "5"));
    Screenshot("ItemGridTip");

    Tap("useBtn");
    StepSeconds(2);
    EXPECT_THAT(gate.CallsOf(IBackPackServer::UseItem), ElementsAre(std::tuple(crate, 1)));
    EXPECT_FALSE(IsOpen(ItemGridTipName));
    EXPECT_EQ(TextOf("BackPackUI/item0/count"), "2");
    EXPECT_THAT(Listed(), ElementsAre("Supply Crate", "Timber", "Iron Ore"));
    EXPECT_EQ(TextOf("Gold/moneyCount"), "88400");
    EXPECT_THAT(TextsOf("RewardUI/count"), ElementsAre("2000", "10", "5"));
    Screenshot("BoxOpened");
}

TEST_F(BackPackUITest, TheTipLeadsToWhereAnItemIsFound) {
    // The dungeon's first stage drops iron ore; its source opens the dungeon on that stage.
    Stock(Item_Normal, IronOre, 40);
    OpenBag();
    Tap("item0/ItemGrid");
    Tap("GetSourceBtn");
    StepSeconds(1);
    Screenshot("ItemSources");
    EXPECT_THAT(TextsOf("ItemGridTip"), testing::Contains("Dungeon: Old Mine"));
    Tap("ItemGridTip/gotoBtn");
    StepUntil([] { return IsOpen("DiXiaChengMain"); });
    StepSeconds(1);
    EXPECT_FALSE(IsOpen(ItemGridTipName));
    EXPECT_THAT(gate.CallsOf(dungeon::IDiXiaChengService::WatchRooms), ElementsAre(std::tuple{1}));
}

TEST_F(BackPackUITest, AChoiceBoxConfirmsExactlyTheTickedRewards) {
    const Guid casket = Stock(Item_Use, ChoosersCasket, 1);
    OpenBag();
    Tap("item0/ItemGrid");
    Tap("useBtn");
    const Ref<Node> offer = NodeAt("offer/content");
    for (int i = 0; i < offer->childCount(); ++i)
        offer->Child(i)->SetName(Format("choice{0}", i));

    for (const char* choice : {"choice3", "choice2", "choice3", "choice1", "choice0"}) // the last is one too many
        Tap(Format("{0}/UseChooseBox", choice));
    EXPECT_EQ(TextOf("m_choose_text"), "Chosen: 2/2");
    Screenshot("UseItemChooseUI");
    Tap("okBtn");
    EXPECT_THAT(TextsOf("UseItemChooseConfirmUI/count"), ElementsAre("5", "50"));
    Screenshot("UseItemChooseConfirmUI");

    Tap("UseItemChooseConfirmUI/OK");
    EXPECT_THAT(gate.CallsOf(IBackPackServer::UseChooseItem), ElementsAre(std::tuple(casket, List{2, 1})));
    EXPECT_THAT(Listed(), ElementsAre("Moonpetal"));
}

// A cell of none in the casket's row keeps its place in the offer, on both ends: what is ticked after it is what is
// given, and it gives nothing when ticked.
TEST_F(BackPackUITest, AChoiceBoxGivesWhatIsTickedPastACellOfNone) {
    SetTable("reward", SampleWith("reward", {{103, {{"r2_p2", "0"}}}})); // moonpetal x0, among gold 5000, diamonds 50
    Stock(Item_Use, ChoosersCasket, 1);
    OpenBag();
    Ledger ledger(*this);
    Tap("item0/ItemGrid");
    Tap("useBtn");
    const Ref<Node> offer = NodeAt("offer/content");
    ASSERT_EQ(offer->childCount(), 5);
    for (int i = 0; i < offer->childCount(); ++i)
        offer->Child(i)->SetName(Format("choice{0}", i));
    for (const char* choice : {"choice1", "choice2"})
        Tap(Format("{0}/UseChooseBox", choice));
    Tap("okBtn");
    Tap("UseItemChooseConfirmUI/OK");
    Settle();
    ledger.ExpectChanged({{"Item_Use 10004", -1}, {"SystemYB", +50}});
    ledger.ExpectSameAfterRelogin();
}

TEST_F(BackPackUITest, SellModeSellsWhatHasAPriceAndOnlyOnce) {
    Stock(Item_Normal, SwornSigil, 1);
    const Guid sigils = Stock(Item_Normal, FadedSigil, 10);
    OpenBag(SellTab);
    Tap("m_sell");
    Tap("item0/ItemGrid");
    EXPECT_FALSE(IsOpen(ItemGridTipName) || IsOpen(ItemGridSellTipName));
    TapAt(*autopilot::TapPoint("item0") - Vector2(0, 60));
    EXPECT_THAT(Tips(), ElementsAre("This item cannot be sold."));
    Screenshot("SellMode");

    Tap("item1/ItemGrid");
    Tap("Less");
    EXPECT_EQ(TextOf("itemCount"), "1/10");
    const Ref<Slider> slider = At<Slider>("itemCountSlider");
    slider->SetValue(0.95f);
    EXPECT_EQ(TextOf("itemCount"), "9/10") << "only the far end sells everything";
    EXPECT_EQ(TextOf("itemNowCount"), "9/10");
    Tap("More");
    Tap("More");
    EXPECT_EQ(TextOf("ItemGridSellTip/moneyCount"), "150");
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("ItemGridSellTip.{0}x{1}", size.x, size.y));
    }

    Tap("ItemGridSellTip/Sell");
    Tap("ItemGridSellTip/Sell"); // while it fades out
    StepSeconds(1);
    EXPECT_THAT(gate.CallsOf(IBackPackServer::SellItem), ElementsAre(std::tuple(sigils, 10)));
    EXPECT_FALSE(IsOpen(ItemGridSellTipName));
    EXPECT_THAT(Listed(), ElementsAre("Sworn Sigil"));
    EXPECT_EQ(TextOf("MagicDust/moneyCount"), "510");
}

TEST_F(BackPackUITest, CrystalsAreExchangedForAnyCountAtItsShareRoundedDown) {
    const Guid crystals = Stock(Item_Normal, DuskCrystal, 7); // three give two
    OpenBag();
    Tap("item0/ItemGrid");
    EXPECT_EQ(TextOf("useBtn"), "Exchange");
    Tap("useBtn");
    const auto shown = [] { return TextOf("itemCount") + " for " + TextOf("itemChangeCount"); };
    EXPECT_EQ(shown(), "3 for 2");
    // Each tap steps by one exchange's material; the crystals are the count's share, rounded down.
    const std::pair<const char*, const char*> steps[] = {
        {"More", "6 for 4"}, {"More", "6 for 4"}, // two exchanges are all that seven pay
        {"Less", "3 for 2"}, {"Less", "1 for 1"}, {"Less", "1 for 1"}, {"More", "4 for 3"},
    };
    for (const auto& [button, after] : steps) {
        Tap(button);
        EXPECT_EQ(shown(), after) << "after " << button;
    }
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("ItemCrystallcChangeTip.{0}x{1}", size.x, size.y));
    }

    Tap("chooseBtn");
    EXPECT_THAT(gate.CallsOf(IBackPackServer::CrystallcChangeItem), ElementsAre(std::tuple(crystals, 3)));
    EXPECT_EQ(bag()->GetItemCount(DuskCrystal, Item_Normal), 3);
    EXPECT_EQ(bag()->GetItemCount(DuskEssence, Item_Normal), 3);
}

// Where one crystal gives two, a count of one would cost nothing: the window offers it, and the server refuses it.
TEST_F(BackPackUITest, ACountThatCostsNoCrystalIsRefused) {
    SetTable("value", SampleWith("value", {{1606, {{"value", "1"}}}}));
    const Guid crystals = Stock(Item_Normal, DuskCrystal, 2);
    OpenBag();
    Tap("item0/ItemGrid");
    Tap("useBtn");
    Tap("Less");
    EXPECT_EQ(TextOf("itemCount") + " for " + TextOf("itemChangeCount"), "0 for 1");
    Tap("chooseBtn");
    Settle();
    EXPECT_THAT(gate.CallsOf(IBackPackServer::CrystallcChangeItem), ElementsAre(std::tuple(crystals, 1)));
    EXPECT_FALSE(IsOpen(ItemCrystallcChangeTipName));
    EXPECT_FALSE(IsOpen("RewardUI"));
    EXPECT_EQ(bag()->GetItemCount(DuskCrystal, Item_Normal), 2);
    EXPECT_EQ(bag()->GetItemCount(DuskEssence, Item_Normal), 0);
}

// Both factors of the most that can be chosen come from the value table; it stops at an int's bound.
TEST_F(BackPackUITest, TheMostMaterialStopsAtAnIntsBound) {
    SetTable("value", SampleWith("value", {{1607, {{"value", "1073741824"}}}})); // 2^30 for three, twice
    Stock(Item_Normal, DuskCrystal, 7);
    OpenBag();
    Tap("item0/ItemGrid");
    Tap("useBtn");
    EXPECT_EQ(TextOf("itemChangeCount"), "1073741824");
    Tap("More");
    EXPECT_EQ(TextOf("itemCount") + " for " + TextOf("itemChangeCount"), "5 for 2147483647");
    Tap("chooseBtn");
    Settle();
    EXPECT_EQ(bag()->GetItemCount(DuskCrystal, Item_Normal), 2);
    EXPECT_EQ(bag()->GetItemCount(DuskEssence, Item_Normal), 2147483647) << "as the window offered it";
}

// The window counts the crystals of every stack, and what it offers of them the server takes.
TEST_F(BackPackUITest, CrystalsOfTwoStacksAreExchangedTogether) {
    Stock(Item_Normal, DuskCrystal, 4);
    Stock(Item_Normal, DuskCrystal, 3);
    OpenBag();
    Tap("item0/ItemGrid");
    Tap("useBtn");
    Tap("More");
    EXPECT_EQ(TextOf("itemCount") + TextOf("itemMaxCount") + " for " + TextOf("itemChangeCount"), "6/7 for 4");
    Tap("chooseBtn");
    Settle();
    EXPECT_EQ(bag()->GetItemCount(DuskCrystal, Item_Normal), 1);
    EXPECT_EQ(bag()->GetItemCount(DuskEssence, Item_Normal), 4);
}

TEST_F(BackPackUITest, DialogsForOtherFeaturesCountOverAllStacks) {
    Stock(Item_Normal, Timber, 2);
    const Guid timber = Stock(Item_Normal, Timber, 1);
    OpenBag();
    bag()->OpenSellUI(bag()->GetIItem(timber), SellDialog::Decompose, false);
    Tap("More");
    EXPECT_FLOAT_EQ(At<Slider>("itemCountSlider")->value(), 2 / 3.f);
    EXPECT_EQ(TextOf("suipianfenjieUI/moneyCount"), "70");
    Screenshot("SuiPianFenJieTip");
    gate.On(IBackPackServer::SellItemByTmpID, [] {});
    Tap("Sell");
    StepSeconds(1);
    EXPECT_THAT(gate.CallsOf(IBackPackServer::SellItemByTmpID), ElementsAre(std::tuple(Timber, Item_Normal, 2)));

    int given = 0;
    bag()->CreatItemChangeUI(bag()->GetIItem(timber), bag()->GeBackPackItem(IronOre, 1, Item_Normal), 4,
                             [&](int count) { given = count; });
    for (int i = 0; i < 3; ++i)
        Tap("More");
    EXPECT_EQ(TextOf("ChangeItemToCount"), "12");
    Screenshot("ItemChangeUI");
    Tap("ItemChangeUI/OK");
    EXPECT_EQ(given, 3);
}

// The dialog that another feature asks for is the one of its kind, whatever the item's row: the sale dialog, the
// decompose dialog, and nothing for a kind of neither. The sale dialog opens for the sworn sigils, which have no price
// to sell at (sell mode tells so, SellModeSellsWhatHasAPriceAndOnlyOnce).
TEST_F(BackPackUITest, EachKindOfSaleOpensItsOwnDialog) {
    const Guid timber = Stock(Item_Normal, Timber, 3);
    const Guid sigil = Stock(Item_Normal, SwornSigil, 1);
    OpenBag();
    bag()->OpenSellUI(bag()->GetIItem(timber), SellDialog{3}, true);
    Settle();
    EXPECT_FALSE(IsOpen(ItemGridSellTipName) || IsOpen(SuiPianFenJieTipName));
    bag()->OpenSellUI(bag()->GetIItem(sigil), SellDialog::Sell, true);
    Settle();
    EXPECT_TRUE(IsOpen(ItemGridSellTipName));
    EXPECT_FALSE(IsOpen(SuiPianFenJieTipName));
    bag()->OpenSellUI(bag()->GetIItem(timber), SellDialog::Decompose, false);
    Settle();
    EXPECT_TRUE(IsOpen(SuiPianFenJieTipName));
    EXPECT_THAT(Tips(), testing::IsEmpty());
}

// The exchange dialog's slider counts by how many were owned when it last chose, and each choice reads that again.
TEST_F(BackPackUITest, TheExchangeDialogsSliderCountsByTheTotalLastRead) {
    const Guid timber = Stock(Item_Normal, Timber, 4);
    OpenBag();
    bag()->CreatItemChangeUI(bag()->GetIItem(timber), bag()->GeBackPackItem(IronOre, 1, Item_Normal), 1, {});
    const auto chosen = [](int count, int owned) {
        return Format("<color=#20273e>{0}</color><color=#616d94>/{1}</color>", count, owned);
    };
    ASSERT_EQ(TextOf("ChangeItemByCount"), chosen(1, 4));
    answers->Give(Item_Normal, Timber, 6);
    Settle();
    At<Slider>("ItemChangeUI/itemCountSlider")->SetValue(0.5f);
    EXPECT_EQ(TextOf("ChangeItemByCount"), chosen(2, 10)) << "half of the four read before";
    At<Slider>("ItemChangeUI/itemCountSlider")->SetValue(0.5f + 1e-6f);
    EXPECT_EQ(TextOf("ChangeItemByCount"), chosen(6, 10));
}

// So does the decompose dialog's: a slide goes by the total that its last choice read, and reads the total again.
TEST_F(BackPackUITest, TheDecomposeDialogsSliderCountsByTheTotalLastRead) {
    const Guid timber = Stock(Item_Normal, Timber, 4);
    OpenBag();
    bag()->OpenSellUI(bag()->GetIItem(timber), SellDialog::Decompose, false);
    Settle();
    const auto chosen = [](int count, int owned) {
        return Format("<color=#20273e>{0}</color><color=#616d94>/{1}</color>", count, owned);
    };
    ASSERT_EQ(TextOf("suipianfenjieUI/itemCount"), chosen(1, 4));
    answers->Give(Item_Normal, Timber, 6);
    Settle();
    At<Slider>("suipianfenjieUI/itemCountSlider")->SetValue(0.5f);
    EXPECT_EQ(TextOf("suipianfenjieUI/itemCount"), chosen(2, 10)) << "half of the four read before";
    At<Slider>("suipianfenjieUI/itemCountSlider")->SetValue(0.5f + 1e-6f);
    EXPECT_EQ(TextOf("suipianfenjieUI/itemCount"), chosen(6, 10));
}

// A stack of the largest int is chosen whole by the far end and by a step up from below it, and stays there.
TEST_F(BackPackUITest, TheSellDialogChoosesAStackOfTheLargestIntWhole) {
    const Guid sigils = Stock(Item_Normal, FadedSigil, 2147483647);
    OpenBag();
    bag()->OpenSellUI(bag()->GetIItem(sigils), SellDialog::Sell, true);
    Settle();
    At<Slider>("ItemGridSellTip/itemCountSlider")->SetValue(1);
    EXPECT_EQ(TextOf("ItemGridSellTip/itemCount"), "2147483647/2147483647");
    Tap("Less");
    Tap("More");
    Tap("More");
    EXPECT_EQ(TextOf("ItemGridSellTip/itemNowCount"), "2147483647/2147483647");
}

using StartingBagTest = GameTest;

TEST_F(StartingBagTest, EveryTabOpens) {
    EnterGame();
    Open(BackPackUIName);
    StepSeconds(1); // the cells come in one column after another
    Screenshot("BackPackUI");
    for (int tab = 0; tab < 6; ++tab) {
        Tap(Format("Tab{0}", tab));
        EXPECT_NE(IsShown("item0"), IsShown("m_noItemText"));
    }
    Tap("Help");
    EXPECT_TRUE(IsShown("DescriptionBox"));
    Screenshot("BackPackHelp");
}

} // namespace
} // namespace game::backpack
