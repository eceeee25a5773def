#include "heroes/personality/ui/GodGridUI.h"
#include "economy/money/api/IMoneyLogic.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "framework/time/TimeMgr.h"
#include "heroes/personality/GodGridLogic.h"
#include "heroes/personality/Tables.h"
#include "heroes/personality/api/ValueRows.h"
#include "heroes/personality/ui/PersonalityTip.h"
#include "records/personality/Remote.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/personality/PersonalityAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/ui/support/Drawn.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::personality {
namespace {

using standin::PersonalityAnswers;
using testing::ElementsAre;

constexpr int Steadfast = PersonalityAnswers::Free;
constexpr int Radiant = PersonalityAnswers::Unlocking;

class GodGridUITest : public GameTest {
protected:
    Ref<GodGridUI> OpenWindow() {
        EnterGame();
        Open(GodGridMainName);
        StepSeconds(1);
        return UIMgr::singleton()->FindView<GodGridUI>(GodGridMainName);
    }
    static Ref<PersonalityTip> Tip() { return UIMgr::singleton()->FindView<PersonalityTip>(PersonalityTipName); }
    static Ref<HeroGridItem> FirstHero(const GodGridUI& window) {
        return window.heroLoopList->node()->FindBelow("item0")->Get<HeroGridItem>();
    }
};

TEST_F(GodGridUITest, AFreePersonalityGoesOntoAnOfferedSlotOfTheFirstHero) {
    const Ref<GodGridUI> window = OpenWindow();
    ASSERT_TRUE(window);
    Screenshot("GodGridUI");
    Tap("GodGridUI/personalities/item1");
    StepSeconds(0.5);
    ASSERT_TRUE(Tip());
    EXPECT_EQ(Tip()->personalityID, Steadfast);
    Screenshot("PersonalityTip");
    EXPECT_EQ(NodeAt("PersonalityTip/Equip")->GetBelow<Label>(Search::All)->text(), "Equip");
    Tap("PersonalityTip/Equip");
    StepSeconds(0.5);
    EXPECT_TRUE(window->equipTipObj->active());
    const Ref<HeroGridItem> first = FirstHero(*window);
    EXPECT_TRUE(first->personalitySlotItems[1]->equipObj->active());
    EXPECT_FALSE(first->personalitySlotItems[2]->equipObj->active()); // slot 3 takes only high personalities
    Screenshot("GodGridUIEquip");
    Tap("GodGridUI/heroes/item0/slot2/equip");
    StepSeconds(0.5);
    EXPECT_THAT(gate.CallsOf(IGodGridServer::EquipPersonality),
                ElementsAre(std::tuple(first->heroGridData->heroID, 2, Steadfast)));
    EXPECT_FALSE(window->equipTipObj->active());
    EXPECT_EQ(first->personalitySlotItems[1]->equipedPersonalityID, Steadfast);

    // Worn now, it keeps its button's label, and asks first whether to move it from its hero.
    const auto label = [] { return NodeAt("PersonalityTip/Equip")->GetBelow<Label>(Search::All)->text(); };
    Tap("GodGridUI/personalities/item1");
    StepSeconds(0.5);
    EXPECT_EQ(label(), "Equip");
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        Screenshot(Format("PersonalityTipWorn{0}", size.x));
    }
    Tap("PersonalityTip/Equip");
    EXPECT_EQ(TextOf("MessageBox/mMsg"), first->heroGridData->hero->name() + " wears this personality. Move it?");
    Tap("MessageBox/Cancel");
}

TEST_F(GodGridUITest, ALevelStepCostsBothPricesOfItsTipOrNeitherAndAQuickUnlockItsDiamonds) {
    const Ref<GodGridUI> window = OpenWindow();
    Tap("GodGridUI/personalities/item1");
    StepSeconds(0.5);
    ASSERT_EQ(Tip()->personalityID, Steadfast);
    const List<Ref<Node>> costs = NodeAt("PersonalityTip/costs")->children();
    const Ledger::Changes price = Ledger::Price(costs[0], At<Label>("PersonalityTip/faith")) +
                                  Ledger::Price(costs[2], At<Label>("PersonalityTip/gold"));
    ASSERT_EQ(price.size(), 2u);
    Ledger ledger(*this);
    EXPECT_TRUE(NodeAt("PersonalityTip/upgraded")->children().IsEmpty());
    Tap("PersonalityTip/Upgrade");
    Tap("MessageBox/OK");
    StepSeconds(0.5);
    ledger.ExpectChanged(price);
    EXPECT_EQ(server.Get<PersonalityAnswers>()->db->unlockedPersonaltyDic[Steadfast]->level, 2);
    EXPECT_EQ(NodeAt("PersonalityTip/upgraded")->children().Count(), 1); // the granted step's sparkle

    // Without the gold of the next step the server takes none of the faith gold either.
    const Ref<standin::MoneyAnswers> purse = server.Get<standin::MoneyAnswers>();
    const int64_t gold = purse->Record(money::MoneyEnum::TypeEnum::Gold)->count;
    purse->Add(money::MoneyEnum::TypeEnum::Gold, -gold);
    ledger.ExpectChanged({{"Gold", -gold}});
    EXPECT_FALSE(Await(Player::Me()->SendR(IGodGridServer::UpgradePersonality, Steadfast).task()));
    ledger.ExpectChanged();
    // From the tip, the step is asked of the server, whose refusal alone says what lacks.
    Tap("PersonalityTip/Upgrade");
    Tap("MessageBox/OK");
    StepSeconds(0.5);
    EXPECT_THAT(Tips(), testing::ElementsAre("Not enough Gold."));
    EXPECT_EQ(server.Get<PersonalityAnswers>()->db->unlockedPersonaltyDic[Steadfast]->level, 2);
    ledger.ExpectChanged();

    // Radiant for the diamonds that its box asks.
    Tap("PersonalityTip/Close");
    Tap("GodGridUI/personalities/item2");
    StepSeconds(0.5);
    ASSERT_EQ(Tip()->personalityID, Radiant);
    Tap("PersonalityTip/QuickFetch");
    const std::string asked = TextOf("MessageBox/mMsg");
    Tap("MessageBox/OK");
    StepSeconds(0.5);
    ledger.ExpectChanged({{"SystemYB", -std::stoi(asked.substr(asked.find("for ") + 4))}});
    EXPECT_TRUE(GodGridLogic::singleton()->publicData->unlockedPersonaltyDic.ContainsKey(Radiant));
    ledger.ExpectSameAfterRelogin();
}

// A gold price below nothing is refused, with the faith gold of the step kept: the server's answer is its refusal.
TEST_F(GodGridUITest, ALevelStepWithAGoldPriceBelowNothingCostsNeitherPrice) {
    SetTable("Personalitylv", SampleWith("Personalitylv", {{6, {{"MPrice1", "-1000"}}}}));
    EnterGame();
    Ledger ledger(*this);
    EXPECT_FALSE(Await(Player::Me()->SendR(IGodGridServer::UpgradePersonality, Steadfast).task()));
    EXPECT_EQ(server.Get<PersonalityAnswers>()->db->unlockedPersonaltyDic[Steadfast]->level, 1);
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// A price of a step that the stand-in meets as no number refuses the step with the line that names its cell: it would
// read as 0, a level for nothing.
TEST_F(GodGridUITest, ALevelStepWithAPriceOfNoNumberCostsNeitherPrice) {
    EnterGame();
    for (const char* column : {"XPrice1", "MPrice1"}) {
        SCOPED_TRACE(column);
        server.SetTable("Personalitylv", TableFile(SampleWith("Personalitylv", {{6, {{column, "12#"}}}})));
        Ledger ledger(*this);
        EXPECT_FALSE(Await(Player::Me()->SendR(IGodGridServer::UpgradePersonality, Steadfast).task()));
        EXPECT_THAT(log.TakeErrors(),
                    testing::ElementsAre(Format("table Personalitylv, row 6, column {0}: 12# is no number; what "
                                                "reads it is refused",
                                                column)));
        EXPECT_EQ(server.Get<PersonalityAnswers>()->db->unlockedPersonaltyDic[Steadfast]->level, 1);
        ledger.ExpectChanged();
        ledger.ExpectSameAfterRelogin();
    }
}

// A step pays its two currencies in their order, the faith gold and then the gold, each told to the client as its new
// amount; a price of nothing leaves its amount as it was, and untold.
struct StepPrices {
    const char* name;
    int faith, gold;
    std::vector<money::MoneyEnum::TypeEnum> told;
};

class GodGridStepPricesTest : public GodGridUITest, public testing::WithParamInterface<StepPrices> {};

TEST_P(GodGridStepPricesTest, AreToldTheFaithGoldFirst) {
    const StepPrices& c = GetParam();
    SetTable("Personalitylv",
             SampleWith("Personalitylv",
                        {{6, {{"XPrice1", std::to_string(c.faith)}, {"MPrice1", std::to_string(c.gold)}}}}));
    EnterGame();
    std::vector<money::MoneyEnum::TypeEnum> told;
    const Ref<Object> owner = New<Object>();
    GetPlayerLogic<money::IMoneyLogic>()->ChangeMoneyAction.Add(
        owner, [&](const Ref<money::SC_Money_Item>& item) { told.push_back(item->mType); });
    Ledger ledger(*this);
    EXPECT_TRUE(Await(Player::Me()->SendR(IGodGridServer::UpgradePersonality, Steadfast).task()));
    Settle();
    EXPECT_EQ(told, c.told);
    ledger.ExpectChanged(Ledger::Changes{} + Ledger::Changes{{"GodGridFaithGold", -c.faith}, {"Gold", -c.gold}});
    EXPECT_EQ(server.Get<PersonalityAnswers>()->db->unlockedPersonaltyDic[Steadfast]->level, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Prices, GodGridStepPricesTest,
    testing::Values(
        StepPrices{"Both", 20, 1000, {money::MoneyEnum::TypeEnum::GodGridFaithGold, money::MoneyEnum::TypeEnum::Gold}},
        StepPrices{"NoFaithGold", 0, 1000, {money::MoneyEnum::TypeEnum::Gold}},
        StepPrices{"NoGold", 20, 0, {money::MoneyEnum::TypeEnum::GodGridFaithGold}}),
    [](const testing::TestParamInfo<StepPrices>& info) { return std::string(info.param.name); });

// The minutes that a unit of the quick-unlock price buys are the value table's: the box asks, and the server takes, a
// unit for each started quarter of a minute of the countdown.
TEST_F(GodGridUITest, AQuickUnlockCostsTheUnitsOfTheValueTablesCharge) {
    SetTable("value", SampleWith("value", {{personality::rows::PersonalityUnlockCharge, {{"value", "0.25"}}}}));
    OpenWindow();
    Tap("GodGridUI/personalities/item2");
    StepSeconds(0.5);
    ASSERT_EQ(Tip()->personalityID, Radiant);
    Ledger ledger(*this);
    Tap("PersonalityTip/QuickFetch");
    const std::string asked = TextOf("MessageBox/mMsg");
    const int price = std::stoi(asked.substr(asked.find("for ") + 4));
    EXPECT_GT(price, 1) << asked;
    Tap("MessageBox/OK");
    StepSeconds(0.5);
    ledger.ExpectChanged({{"SystemYB", -price}});
    EXPECT_TRUE(GodGridLogic::singleton()->publicData->unlockedPersonaltyDic.ContainsKey(Radiant));
}

// A charge of no minutes or less has no count of units to give: the box asks the lowest int, as the finish-now of a
// mission does, and the server refuses the price below 0 that it is, taking nothing. Radiant's minute or so left is
// nearly two charges of -0.5, which the quotient alone priced at nothing.
class GodGridChargeOfNoMinutesTest : public GodGridUITest, public testing::WithParamInterface<const char*> {};

TEST_P(GodGridChargeOfNoMinutesTest, AQuickUnlockAsksALowestPriceThatTheServerRefuses) {
    SetTable("value", SampleWith("value", {{personality::rows::PersonalityUnlockCharge, {{"value", GetParam()}}}}));
    OpenWindow();
    Tap("GodGridUI/personalities/item2");
    StepSeconds(0.5);
    ASSERT_EQ(Tip()->personalityID, Radiant);
    Ledger ledger(*this);
    Tap("PersonalityTip/QuickFetch");
    EXPECT_EQ(TextOf("MessageBox/mMsg"), "Unlock it now for -2147483648 diamonds?");
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("QuickUnlockLowestPrice{0}x{1}", size.x, size.y));
    }
    Tap("MessageBox/OK");
    StepSeconds(0.5);
    EXPECT_THAT(gate.CallsOf(IGodGridServer::QuickUnLockPersonality), ElementsAre(std::tuple(Radiant)));
    ledger.ExpectChanged();
    EXPECT_FALSE(GodGridLogic::singleton()->publicData->unlockedPersonaltyDic.ContainsKey(Radiant));
    EXPECT_TRUE(server.Get<PersonalityAnswers>()->db->unlockingPersonaltyDic.ContainsKey(Radiant));
}

INSTANTIATE_TEST_SUITE_P(Charges, GodGridChargeOfNoMinutesTest, testing::Values("0", "-0.5"));

// A countdown that ran out long ago costs nothing to finish at once, and gives nothing either.
TEST_F(GodGridUITest, AQuickUnlockOfACountdownLongOverCostsNothing) {
    OpenWindow();
    SetClock(clock.LocalNow().AddSeconds(3600));
    Ledger ledger(*this);
    EXPECT_TRUE(Await(Player::Me()->SendR(IGodGridServer::QuickUnLockPersonality, Radiant).task()));
    ledger.ExpectChanged();
}

TEST_F(GodGridUITest, TheCountdownRunsOutAndTheTipFetchesThePersonality) {
    OpenWindow();
    Tap("GodGridUI/personalities/item2");
    StepSeconds(0.5);
    ASSERT_TRUE(Tip());
    EXPECT_THAT(Tip()->unlockingTimeText->text(), testing::StartsWith("0d 0h 0m 5"));
    EXPECT_TRUE(IsShown("PersonalityTip/QuickFetch"));
    StepSeconds(60);
    // The quick fetch is of the countdown: it goes with the time, and only the fetch is left.
    EXPECT_FALSE(IsShown("PersonalityTip/QuickFetch"));
    EXPECT_FALSE(Tip()->unlockingTimeText->node()->activeInTree());
    Tap("PersonalityTip/Fetch");
    StepSeconds(0.5);
    EXPECT_THAT(gate.CallsOf(IGodGridServer::UnLockPersonality), ElementsAre(std::tuple(Radiant)));
    EXPECT_TRUE(Tip()->unlockedGroupObj->active());
}

// A tip opened after the countdown has run out offers the fetch alone, never a quick fetch priced by the time past
// the end.
TEST_F(GodGridUITest, ATipOpenedAfterTheCountdownOffersOnlyTheFetch) {
    OpenWindow();
    SetClock(clock.LocalNow().AddSeconds(3600));
    Tap("GodGridUI/personalities/item2");
    StepSeconds(0.5);
    ASSERT_EQ(Tip()->personalityID, Radiant);
    EXPECT_TRUE(Tip()->unlockingGroupObj->active());
    EXPECT_FALSE(IsShown("PersonalityTip/QuickFetch"));
    EXPECT_TRUE(IsShown("PersonalityTip/Fetch"));
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("PersonalityTipAfterCountdown{0}x{1}", size.x, size.y));
    }
    Tap("PersonalityTip/Fetch");
    StepSeconds(0.5);
    EXPECT_THAT(gate.CallsOf(IGodGridServer::UnLockPersonality), ElementsAre(std::tuple(Radiant)));
    EXPECT_TRUE(Tip()->unlockedGroupObj->active());
}

// The cell counts down from its own start, which lies in the future when more is left than the row's unlock time.
TEST_F(GodGridUITest, AnUnlockingCellShowsTheTwoLargestPartsOfWhatIsLeft) {
    const Ref<GodGridUI> window = OpenWindow();
    ASSERT_TRUE(window);
    const Ref<Node> node = window->personalityLoopList->node()->FindBelow("item2");
    const Ref<PersonalityItem> cell = node ? node->Get<PersonalityItem>() : nullptr;
    ASSERT_TRUE(cell);
    const Ref<PersonalityItemData> data = cell->personalityItemData;
    ASSERT_EQ(data->personalityID, Radiant);
    const int unlockTime = data->personalityItem->unlock_time;
    const struct {
        int64_t left;
        std::string text;
    } cases[] = {{0, ""}, {3 * 3600 + 20 * 60, "3h 20m"}, {59, "0m 59s"}, {26 * 3600, "1d 2h"}, {0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        data->unlockingStartDateTime = TimeMgr::singleton()->Now().AddSeconds(static_cast<double>(c.left - unlockTime));
        cell->RefreshLockState();
        StepSeconds(0.1);
        EXPECT_EQ(cell->unlockingTime->node()->active(), c.left > 0);
        EXPECT_EQ(cell->canUnlockObj->active(), c.left == 0);
        if (c.left > 0)
            EXPECT_EQ(cell->unlockingTime->text(), c.text);
    }
}

TEST_F(GodGridUITest, AListBuiltFromACountdownStartedAheadOfTheClockShowsItsTime) {
    EnterGame();
    const int unlockTime = personality_Table::Find(Radiant)->unlock_time;
    GodGridLogic::singleton()->publicData->unlockingPersonaltyDic.Set(
        Radiant, TimeMgr::singleton()->Now().AddSeconds(static_cast<double>(3 * 3600 + 20 * 60 - unlockTime)));
    Open(GodGridMainName);
    StepSeconds(1);
    const Ref<GodGridUI> window = UIMgr::singleton()->FindView<GodGridUI>(GodGridMainName);
    ASSERT_TRUE(window);
    const Ref<PersonalityItem> cell = window->personalityLoopList->node()->FindBelow("item2")->Get<PersonalityItem>();
    EXPECT_TRUE(cell->unlockingTime->node()->active());
    EXPECT_EQ(cell->unlockingTime->text(), "3h 19m");
    // The tip gives all four parts, counted from its own opening.
    GodGridLogic::singleton()->publicData->unlockingPersonaltyDic.Set(
        Radiant, TimeMgr::singleton()->Now().AddSeconds(static_cast<double>(93784 - unlockTime) + 0.9));
    Tap("GodGridUI/personalities/item2");
    StepSeconds(0.5);
    ASSERT_TRUE(Tip());
    EXPECT_EQ(Tip()->unlockingTimeText->text(), "1d 2h 3m 4s");
}

TEST_F(GodGridUITest, ALockedSlotSaysWhichQualityOpensIt) {
    const Ref<GodGridUI> window = OpenWindow();
    for (int i = 0; i < 5; ++i) {
        const Ref<Node> cell = window->heroLoopList->node()->FindBelow("item" + std::to_string(i));
        const Ref<HeroGridItem> row = cell ? cell->Get<HeroGridItem>() : nullptr;
        if (!row || !row->heroGridData || !row->heroGridData->isOwn || row->heroGridData->hero->dbHero()->quality != 4)
            continue;
        EXPECT_TRUE(row->personalitySlotItems[2]->lockObj->active());
        row->personalitySlotItems[2]->OnClickLockBtn();
        EXPECT_THAT(Tips(), ElementsAre("The third slot opens at the highest quality."));
        return;
    }
    ADD_FAILURE() << "no hero of quality 4 is listed";
}

// A refused slot tips, and the heroes begin under the rows of filters, with no empty strip between, on a 16:9 and a
// 4:3 screen.
TEST_F(GodGridUITest, TheHeroesBeginUnderTheFilters) {
    const Ref<GodGridUI> window = OpenWindow();
    EXPECT_FALSE(GodGridLogic::singleton()->CanEquipPersonality(1001, 2, Steadfast, true));
    Step(2);
    ASSERT_THAT(Tips(), testing::SizeIs(1));
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        SCOPED_TRACE(size.x);
        const Node& list = *window->heroLoopList->node()->GetAbove<ScrollView>()->node();
        const Rect heroes = ScreenRectOf(list);
        EXPECT_LE(ScreenRectOf(*list.parent()).top() - heroes.top(), 120);
        EXPECT_GT(window->heroLoopList->node()->GetAllBelow<HeroGridItem>().Count(), 3);
    }
}

} // namespace
} // namespace game::personality
