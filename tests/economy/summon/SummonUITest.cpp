#include "battle/rules/definitions/FightSkillData.h"
#include "economy/money/api/MoneyIconUI.h"
#include "economy/money/api/TopMoneyItemUI.h"
#include "economy/reward/api/RewardListSort.h"
#include "economy/reward/api/Windows.h"
#include "economy/summon/Banner.h"
#include "economy/summon/GetCardLogic.h"
#include "economy/summon/api/ValueRows.h"
#include "economy/summon/api/Windows.h"
#include "economy/summon/ui/GetCardChooseItems.h"
#include "economy/summon/ui/GetCardMsg.h"
#include "economy/summon/ui/GetCardRuleUI.h"
#include "economy/summon/ui/GetCardUI.h"
#include "economy/summon/ui/GetCardUIItem.h"
#include "economy/summon/ui/PublicityUI.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/Input.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeMgr.h"
#include "records/battle/skill/SkillData.h"
#include "records/summon/GetCardTenActivity.h"
#include "records/summon/Remote.h"
#include "shell/player/Player.h"
#include "social/guide/api/GuideManager.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/summon/SummonAnswers.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/ui/support/Drawn.h"
#include "ui/effects/UIEffect.h"
#include "ui/text/ClientStringByID.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/widgets/lists/PageList.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>
#include <limits>
#include <map>
#include <set>

namespace game::summon {
namespace {

using standin::MoneyAnswers;
using standin::SummonAnswers;
using testing::ElementsAre;
using Currency = MoneyAnswers::Currency;

// These are ids of getCard rows and not page numbers: by their priorities the pages stand in the
// order 2, 3, 1.
constexpr int NormalRow = 1, TenRow = 2, ChooseTenRow = 3;

// Gives the window tests a purse full of diamonds, short ways to the parts of the open window, and
// the steps that take a draw from its request to its end.
class SummonUITest : public GameTest {
protected:
    SummonUITest() {
        purse()->Record(Currency::SystemYB)->count = 100000;
        // The player has the permanent draw activities of the single and the choosing banners.
        server.Get<standin::ActivityAnswers>()->activities = standin::ActivityAnswers::PermanentDraws();
    }

    static Ref<GetCardLogic> logic() { return GetCardLogic::singleton(); }
    // The window is looked up anew at each call, because it is closed and built again when a
    // banner goes; a reference kept across that would be to the old one.
    static Ref<GetCardUI> window() { return UIMgr::singleton()->FindView<GetCardUI>(); }
    static Ref<GetCardUIItem> Panel(int page) { return window()->panels()[page - 1]; }
    // Gives null when no page shows the row, as after its banner is removed.
    static Ref<GetCardUIItem> PanelOf(int row) {
        for (const Ref<GetCardUIItem>& panel : window()->panels())
            if (panel->getCardItem && panel->getCardItem->id == row)
                return panel;
        return nullptr;
    }
    static int RowOf(const Ref<GetCardUIItem>& panel) { return panel->getCardItem ? panel->getCardItem->id : 0; }
    // The parents count too: a node whose own flag is on is still hidden while a parent is off.
    static bool Active(const Ref<Node>& node) { return node && node->activeInTree(); }
    // A missing label gives a marker text, so that it cannot pass for a label that is empty.
    static std::string Text(const Ref<Label>& label) { return label ? label->text() : "<none>"; }
    // The reveal adds its cards to this parent one after another, so this is the number shown so
    // far.
    static int Cards(const Ref<GetCardUIItem>& panel) { return panel->m_rewardParent->children().Count(); }
    Ref<MoneyAnswers> purse() { return server.Get<MoneyAnswers>(); }

    void EnterSummon() {
        EnterGame();
        Tap("MainUI/Summon");
        Settle();
    }
    /// Opens the normal page and deals its positions.
    Ref<GetCardUIItem> DealNormalPositions() {
        EnterSummon();
        Tap("GetCardTab_Normal");
        StepSeconds(1);
        const Ref<GetCardUIItem> normal = PanelOf(NormalRow);
        // Entering a free Normal banner with nothing dealt sends the request for the deal, so no
        // button has to be tapped.
        normal->InStep2();
        Settle();
        return normal;
    }
    /// The message of the hero on show types its line, then a tap on its background closes it.
    void CloseHeroMessage(const Ref<GetCardUIItem>& panel) {
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(panel->heroCard);
        const Ref<GetCardMsg> message = panel->heroCard->Get<GetCardMsg>();
        // Until mayClose is set the message ignores taps, so a tap sent too early would leave it
        // open.
        StepUntil([&] { return message->mayClose; });
        TapBackground();
        StepSeconds(0.6);
    }
    /// Taps the orb once it has come, and lets the reveal end.
    void Reveal(const Ref<GetCardUIItem>& panel) {
        // The orb ignores taps during its first second.
        StepSeconds(1.1);
        panel->Step2OnClick(panel->m_step2);
        StepSeconds(1.5);
        FinishReveal(panel);
    }
    /// Lets the reveal end, skipping its waits and closing each hero's message.
    void FinishReveal(const Ref<GetCardUIItem>& panel) {
        // While the reveal runs, RewardBack skips its wait; once the reveal has ended, the same
        // call closes the result. The conditions are therefore looked at before each call. The
        // bound of 40 turns keeps a reveal that never ends from hanging the test.
        for (int i = 0; i < 40 && (panel->showTenEffect || panel->heroCard); ++i) {
            if (panel->heroCard) {
                CloseHeroMessage(panel);
            } else {
                panel->RewardBack();
                StepSeconds(0.5);
            }
        }
        StepSeconds(0.5);
    }
    /// Beside the hero, where only the message's background lies.
    void TapBackground() {
        // The point is meant for the screen of 1280 by 720, 40 from its right edge. Tests that
        // change the size work out their own.
        TapAt({1240, 360});
        Step();
    }
    // The draw requests sent so far, as banner and position. 0 asks for a ten draw or for dealing
    // the Normal positions, -1 for a single draw, and 1 and up for opening a Normal position. On
    // the choosing banner -1 deals a pool, and 0 and up is the index of the pool to keep.
    List<std::tuple<Guid, int>> Draws() const { return gate.CallsOf(IGetCardServer::GetClipData); }
};

TEST_F(SummonUITest, PagesFollowThePrioritiesWithATabEachAndTheDrawsLeft) {
    EnterSummon();
    ASSERT_TRUE(window());
    std::vector<int> rows;
    for (const Ref<GetCardUIItem>& panel : window()->panels())
        rows.push_back(RowOf(panel));
    EXPECT_THAT(rows, ElementsAre(TenRow, ChooseTenRow, NormalRow)) << "priorities 9, 7 and 5";
    EXPECT_EQ(window()->toggleGroup->node()->children().Count(), 3);
    EXPECT_TRUE(window()->toggleGroup->node()->children()[0]->Get<Toggle>()->isOn());
    EXPECT_EQ(TextOf("m_getCardCount"), "300/300") << "none of the day's 300 draws made";
    // The pity makes the chance 12 of 110, or 10.91 %, where the row alone gives 2 %; the text
    // shows the difference.
    EXPECT_EQ(Text(PanelOf(TenRow)->m_ssrUpText), "Top rarity chance +8.91%") << "pity 60 above 50";
    Screenshot("GetCardUI");

    // The server can also send the count by itself, and the open window has to follow it without a
    // draw.
    gate.Push(IGetCardClient::UpdateCount, 12);
    Settle();
    EXPECT_EQ(TextOf("m_getCardCount"), "12/300");

    Tap("GetCardTab_Normal");
    StepSeconds(1);
    EXPECT_EQ(window()->GetNowPage(), 3);
    Screenshot("GetCardUI.Normal");
}

TEST_F(SummonUITest, ARunningGuidePutsItsBannerFirst) {
    EnterGame();
    // The guide's banner comes first only while a guide is running, so the guide is started and
    // seen to be running before the window opens and orders its pages.
    logic()->guideGetCardID = NormalRow;
    const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
    ASSERT_TRUE(guides->StartGuide(1, 0));
    Step();
    ASSERT_EQ(guides->GetGuideNoUIStatus(), guide::GuideEnum::Status::Doing);
    Open(GetCardUIName);
    Settle();
    std::vector<int> rows;
    for (const Ref<GetCardUIItem>& panel : window()->panels())
        rows.push_back(RowOf(panel));
    EXPECT_THAT(rows, ElementsAre(NormalRow, TenRow, ChooseTenRow)) << "its priority 5 counts as 5000";
}

TEST_F(SummonUITest, WindowDataJumpsToItsBannerAndStartsTheDraw) {
    EnterGame();
    // Data left at its defaults opens the first page and draws nothing.
    const Ref<GetCardUIWindowData> shown = New<GetCardUIWindowData>();
    Open(GetCardUIName, shown);
    Settle();
    StepSeconds(1);
    EXPECT_EQ(window()->GetNowPage(), 1);
    EXPECT_EQ(gate.CountOf(IGetCardServer::GetClipData), 0);
    UIMgr::singleton()->Close(GetCardUIName);
    Settle();

    const Ref<GetCardUIWindowData> draw = New<GetCardUIWindowData>();
    // An index of 1 together with a row's id opens the page of that row and starts its draw. The
    // id is that of the row: row 1 stands on page 3 here.
    draw->index = 1;
    draw->id = NormalRow; // the third page
    Open(GetCardUIName, draw);
    Settle();
    StepSeconds(1);
    EXPECT_EQ(window()->GetNowPage(), 3);
    EXPECT_TRUE(window()->toggleGroup->node()->children()[2]->Get<Toggle>()->isOn());
    EXPECT_THAT(Draws(), ElementsAre(std::tuple(SummonAnswers::NormalBanner, 0)))
        << "a free Normal banner with nothing dealt draws at once, without a box";
}

TEST_F(SummonUITest, ATenDrawWaitsBehindTheOrbThenRevealsEachCardAndEndsWithOnePopUp) {
    // Without a ten-draw ticket the draw is paid in diamonds, which the box then names.
    purse()->Record(Currency::TenGetCard)->count = 0;
    server.Get<SummonAnswers>()->nextSeed = 20255; // deals a new hero, one owned already, then one of rarity 5
    EnterSummon();
    const Ref<GetCardUIItem> ten = PanelOf(TenRow);
    EXPECT_EQ(Text(ten->m_step2MoneyNum), "2800");
    EXPECT_FALSE(Active(ten->m_textYouhuiObj));
    Tap("DrawMain");
    Settle();
    EXPECT_EQ(TextOf("MessageBox/mMsg"), "Spend Diamonds ×2800 to summon?");
    Tap("MessageBox/OK");
    Settle();
    EXPECT_THAT(Draws(), ElementsAre(std::tuple(SummonAnswers::TenBanner, 0)));
    EXPECT_TRUE(Active(ten->m_step2));
    EXPECT_FALSE(Active(ten->m_rewardObj)) << "the result waits behind the orb";
    // This tap comes as soon as the orb is there; half a second later nothing may have started.
    ten->Step2OnClick(ten->m_step2);
    StepSeconds(0.5);
    EXPECT_FALSE(Active(ten->m_rewardObj)) << "a tap before a second has passed does nothing";

    // 0.5 and 0.6 seconds make 1.1, just past the second in which the orb ignores taps.
    StepSeconds(0.6);
    // A number as high as 99 is not below the rate of the false effect, so the animation that
    // plays is that of the true best rarity.
    ten->random = [](int) { return 99; };
    ten->Step2OnClick(ten->m_step2);
    Step();
    EXPECT_EQ(ten->m_effectNode->animatorPlayName, "ChouKa_Orange") << "the best card is of rarity 5";
    // Counted from the tap, there is no card after about 0.9 seconds, one after 1.1 and two after
    // 1.3.
    StepSeconds(0.9);
    EXPECT_EQ(Cards(ten), 0);
    StepSeconds(0.2);
    EXPECT_EQ(Cards(ten), 1) << "the cards come a second after the tap";
    StepSeconds(0.2);
    EXPECT_EQ(Cards(ten), 2);
    StepSeconds(0.5);
    ASSERT_TRUE(ten->heroCard) << "a new hero opens its message";
    TapBackground();
    StepSeconds(1);
    EXPECT_TRUE(ten->heroCard) << "a tap before the line is typed does nothing";
    EXPECT_EQ(Cards(ten), 2) << "and the reveal waits for it";
    Screenshot("GetCardUI.HeroMessage");
    // The helper waits until the line is typed, and only then does its tap close the message and
    // free the reveal.
    CloseHeroMessage(ten);
    EXPECT_GT(Cards(ten), 2) << "closing it lets the reveal go on";

    FinishReveal(ten);
    EXPECT_EQ(Cards(ten), 10);
    int fruits = 0;
    // A repeated hero's card is named CardFruit and has two children, the head and the points it
    // turns into.
    for (const Ref<Node>& card : ten->m_rewardParent->children())
        fruits += card->name() == "CardFruit" && card->children().Count() == 2 ? 1 : 0;
    EXPECT_GT(fruits, 0) << "heroes owned already come as a head that turns into its points";
    EXPECT_TRUE(Active(ten->m_tenAgainObj));
    Screenshot("GetCardUI.TenResult");
    ASSERT_TRUE(logic()->gatheredRewards());
    // The reveal has ended, so this call closes the result. It shows the gathered rewards in the
    // pop-up and clears them, so that the next pop-up does not repeat them.
    ten->RewardBack();
    Settle();
    EXPECT_TRUE(IsOpen(reward::RewardUIName)) << "both reward pushes in one pop-up";
    EXPECT_FALSE(logic()->gatheredRewards());
    EXPECT_TRUE(Active(ten->m_step1));
}

TEST_F(SummonUITest, ATenDrawCostsWhatItAsksAndGivesWhatItsPopUpShows) {
    purse()->Record(Currency::TenGetCard)->count = 0;
    EnterSummon();
    // The holdings are noted after the window is open, so that what entering the game changes is
    // not counted as the draw's.
    Ledger ledger(*this);
    const Ref<GetCardUIItem> ten = PanelOf(TenRow);
    // The price is read from the button, so that the button, the box and the diamonds spent are
    // all held to one number.
    const int price = std::stoi(Text(ten->m_step2MoneyNum));
    Tap("DrawMain");
    Settle();
    EXPECT_EQ(TextOf("MessageBox/mMsg"), Format("Spend Diamonds ×{0} to summon?", price));
    Tap("MessageBox/OK");
    Settle();
    Reveal(ten);
    ten->RewardBack();
    Settle();
    ASSERT_TRUE(IsOpen(reward::RewardUIName));
    // The sum is taken from the pop-up's cells, so a reward that came but is not shown there makes
    // the next comparison fail.
    const Ledger::Changes shown = Ledger::Shown("RewardUI/GridTarget");
    EXPECT_FALSE(shown.empty());
    // Ten of the day's draws are made.
    ledger.ExpectChanged(shown + Ledger::Changes{{"SystemYB", -price}, {"summon draws left", -10}});
    EXPECT_EQ(TextOf("m_getCardCount"), "290/300");
    // Entering again reads the holdings back from the server, which shows that the changes were
    // stored there and not merely made in the client.
    ledger.ExpectSameAfterRelogin();
}

TEST_F(SummonUITest, DrawingAgainSendsAtOnceAndRevealsWithoutTheOrb) {
    EnterSummon();
    const Ref<GetCardUIItem> ten = PanelOf(TenRow);
    EXPECT_EQ(Text(ten->m_step2MoneyNum), "1") << "the sample player holds a ten-draw ticket";
    // GetClip sends its request at once, while BuyClickGetClip, used in other tests, may first ask
    // for the price in a box.
    ten->GetClip(0);
    Settle();
    Reveal(ten);
    ASSERT_TRUE(Active(ten->m_tenAgainObj));
    // So long a wait for the top rarity that the next card is all but sure to be of it.
    server.Get<SummonAnswers>()->db->items.Get(SummonAnswers::TenBanner)->orangeNoGetNum = 100000;
    ten->random = [](int) { return 0; };
    ten->AgainBuyClickGetClip(0);
    Settle();
    Step();
    EXPECT_FALSE(IsOpen("MessageBox"));
    EXPECT_EQ(Draws().Count(), 2);
    // One step after the answer the animation is already playing, though nothing has called
    // Step2OnClick for this draw.
    EXPECT_EQ(ten->m_effectNode->animatorPlayName, "ChouKa_Purple_Orange")
        << "a draw below the false-effect rate shows the other animation, and no tap is needed";
}

// The orb's Skip comes once the wait passes its time while the draw-again buttons are not on screen: on the second
// ten draw of a visit too, when the first result's buttons, closed with their parent, still hold their own flag.
TEST_F(SummonUITest, TheOrbOffersItsSkipOnEveryTenDrawOfAVisit) {
    // With a ticket for each of the two draws, neither depends on the diamonds.
    purse()->Record(Currency::TenGetCard)->count = 2;
    EnterSummon();
    const Ref<GetCardUIItem> ten = PanelOf(TenRow);
    for (int draw = 1; draw <= 2; ++draw) {
        ten->GetClip(0);
        Settle();
        ASSERT_TRUE(Active(ten->m_step2)) << "draw " << draw;
        EXPECT_FALSE(Active(ten->m_oneSkipObj)) << "draw " << draw;
        // The wait is read from the panel, so the test still fits when that time is changed; the
        // 0.2 puts it just past the moment.
        StepSeconds(ten->m_oneSkipTime + 0.2f);
        EXPECT_TRUE(Active(ten->m_oneSkipObj)) << "draw " << draw;
        ten->Step2OnClick(ten->m_step2);
        StepSeconds(1.5);
        FinishReveal(ten);
        ASSERT_TRUE(Active(ten->m_tenAgainObj));
        // The first draw is closed to its end, pop-up included, so that the second one starts from
        // the front again.
        ten->RewardBack();
        Settle();
        UIMgr::singleton()->Close(reward::RewardUIName);
        StepSeconds(0.5);
    }
}

TEST_F(SummonUITest, ClosingASingleDrawShowsNoPopUp) {
    purse()->Record(Currency::TenGetCard)->count = 0;
    EnterSummon();
    const Ref<GetCardUIItem> ten = PanelOf(TenRow);
    EXPECT_EQ(Text(ten->m_oneMoneyNum), "1") << "two single tickets are held";
    // -1 asks for a single draw. It is confirmed in a box although a ticket pays for it.
    ten->BuyClickGetClip(-1);
    Settle();
    EXPECT_EQ(TextOf("MessageBox/mMsg"), "Spend Summon Cards ×1 to summon?");
    Tap("MessageBox/OK");
    Settle();
    Reveal(ten);
    ten->RewardBack();
    Settle();
    EXPECT_FALSE(IsOpen(reward::RewardUIName));
    EXPECT_TRUE(logic()->gatheredRewards()) << "they wait for a ten draw's close";
}

TEST_F(SummonUITest, EachDrawSpendsWhatItsButtonNames) {
    EnterSummon();
    const Ref<GetCardUIItem> ten = PanelOf(TenRow);
    // An ExpectChanged compares with the holdings at the check before it, so one ledger can follow
    // the whole test and each check names only what is new.
    Ledger ledger(*this);
    // The sample player's first single draw: a Summon Card, of which two are held beside two ten-draw tickets, since
    // the banner has no ticket of its own.
    const Ledger::Changes one = Ledger::Price(ten->m_oneMoneyIcon->node(), ten->m_oneMoneyNum);
    EXPECT_EQ(one, (Ledger::Changes{{"OneGetCard", -1}}));
    // The box must name the same currency and count as the button that was just read.
    ten->BuyClickGetClip(-1);
    Settle();
    EXPECT_EQ(TextOf("MessageBox/mMsg"), "Spend Summon Cards ×1 to summon?");
    Tap("MessageBox/OK");
    Settle();
    Reveal(ten);
    ten->RewardBack();
    Settle();
    ASSERT_TRUE(logic()->gatheredRewards());
    ledger.ExpectChanged(one + Ledger::Of(*logic()->gatheredRewards()) + Ledger::Changes{{"summon draws left", -1}});

    // Without a ten-draw ticket, ten single ones pay for ten draws.
    purse()->Add(Currency::TenGetCard, -2);
    // One of the two cards went on the single draw, so 1 + 9 makes the ten that ten draws ask for.
    purse()->Add(Currency::OneGetCard, 9);
    Settle();
    // The test's own edits of the purse are checked off here, so that they do not turn up in the
    // comparison after the draw.
    ledger.ExpectChanged({{"TenGetCard", -2}, {"OneGetCard", +9}});
    const Ledger::Changes tenDraws = Ledger::Price(ten->m_step2MoneyIcon->node(), ten->m_step2MoneyNum);
    EXPECT_EQ(tenDraws, (Ledger::Changes{{"OneGetCard", -10}}));
    // The pop-up that closes it shows the single draw's cards too, which came with that draw.
    const Ledger::Changes earlier = Ledger::Of(*logic()->gatheredRewards());
    Tap("DrawMain");
    Settle();
    Tap("MessageBox/OK");
    Settle();
    Reveal(ten);
    ten->RewardBack();
    Settle();
    ASSERT_TRUE(IsOpen(reward::RewardUIName));
    // The pop-up adds the single draw's rewards to those of the ten draw, though the ledger has
    // already counted them, so they are taken off again. If it shows eleven cards and one is from
    // before, the ledger must find the gains of ten.
    ledger.ExpectChanged(tenDraws + Ledger::Shown("RewardUI/GridTarget") + -earlier +
                         Ledger::Changes{{"summon draws left", -10}});
    ledger.ExpectSameAfterRelogin();
}

TEST_F(SummonUITest, CostsFollowTheTicketsHeld) {
    purse()->Record(Currency::TenGetCard)->count = 0;
    purse()->Record(Currency::OneGetCard)->count = 0;
    EnterSummon();
    const Ref<GetCardUIItem> ten = PanelOf(TenRow);
    // With no ticket held, both buttons ask for diamonds.
    EXPECT_EQ(Text(ten->m_step2MoneyNum), "2800");
    EXPECT_EQ(Text(ten->m_oneMoneyNum), "280") << "the first position price";
    // A change of the purse reaches the open window, and its buttons change their price without
    // the window being opened again.
    purse()->Add(Currency::TenGetCard, 1);
    Settle();
    EXPECT_EQ(Text(ten->m_step2MoneyNum), "1");
    EXPECT_FALSE(Active(ten->m_textYouhuiObj));
    EXPECT_EQ(Text(ten->m_oneMoneyNum), "280") << "a ten-draw ticket is for ten draws only";
    purse()->Add(Currency::OneGetCard, 1);
    Settle();
    EXPECT_EQ(Text(ten->m_oneMoneyNum), "1");
    // A number of 1 could be 1 of another currency, so the icon beside it is read as well.
    EXPECT_EQ(Ledger::Price(ten->m_oneMoneyIcon->node(), ten->m_oneMoneyNum), (Ledger::Changes{{"OneGetCard", -1}}));
}

// A banner whose diamond prices are below nothing is refused by the stand-in for ten draws and for one, without a
// ticket to pay them: no cards, no diamonds and none of the day's draws.
TEST_F(SummonUITest, DrawsPricedBelowNothingAreRefused) {
    // moneyValue is the price of ten draws and chipCost1 that of a single one. Taken as they are,
    // such prices would add diamonds to the purse.
    SetTable("getCard", SampleWith("getCard", {{TenRow, {{"moneyValue", "-300"}, {"chipCost1", "-30"}}}}));
    purse()->Record(Currency::TenGetCard)->count = 0;
    purse()->Record(Currency::OneGetCard)->count = 0;
    EnterGame();
    Ledger ledger(*this);
    // 0 asks for ten draws and -1 for one; both go straight to the server, without the window's
    // buttons.
    for (const int pos : {0, -1})
        Player::Me()->Send(IGetCardServer::GetClipData, standin::SummonAnswers::TenBanner, pos);
    Settle();
    // Without an argument the check expects that nothing has changed.
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

TEST_F(SummonUITest, AHeroDrawnAgainGivesTheCardPointsOfItsRaritysRow) {
    // Rows of their own for the three rarities, so that each card shows which row it read.
    const std::map<int, int> points{{3, 7}, {4, 11}, {5, 13}};
    // The rows are set before the game is entered, so that the draw already finds them.
    SetTable("value", SampleWith("value", {{rows::rCardChangeFruit, {{"value", "7"}}},
                                           {rows::srCardChangeFruit, {{"value", "11"}}},
                                           {rows::ssrCardChangeFruit, {{"value", "13"}}}}));
    EnterSummon();
    const Ref<GetCardUIItem> ten = PanelOf(TenRow);
    Ledger ledger(*this);
    ten->GetClip(0);
    Settle();
    // This starts with the price of the draw. The loop adds the new heroes one by one, and the
    // points follow as a single sum.
    Ledger::Changes expected{{"TenGetCard", -1}, {"summon draws left", -10}};
    std::set<int> repeated;
    int pointCards = 0;
    int64_t shownPoints = 0;
    for (const Ref<ChipData>& card : logic()->GetBanner(SummonAnswers::TenBanner)->record()->chipHeroIDs) {
        // A count of 0 marks a hero that is new to the player and is given as the hero itself.
        // Otherwise the count is the card points given instead, 11 for a repeated hero of rarity
        // 4.
        if (card->itemCount == 0) {
            expected = expected + Ledger::Of(Reward{.mainType = eRewardType::Hero, .id = card->heroID, .count = 1});
            continue;
        }
        EXPECT_EQ(card->itemCount, points.at(card->rarity)) << "hero " << card->heroID;
        repeated.insert(card->rarity);
        ++pointCards;
        shownPoints += card->itemCount;
    }
    // Without a repeat of each rarity, one of the three rows would go untested.
    EXPECT_EQ(repeated, (std::set<int>{3, 4, 5})) << "the sample's first ten draws repeat a hero of each rarity";
    ledger.ExpectChanged(expected + Ledger::Changes{{"CardPoint", shownPoints}});
    // The result turns each of those heroes into the points that came.
    Reveal(ten);
    int fruits = 0;
    for (const Ref<Node>& shown : ten->m_rewardParent->children())
        fruits += shown->name() == "CardFruit" ? 1 : 0;
    EXPECT_EQ(fruits, pointCards);
    ledger.ExpectSameAfterRelogin();
}

// A cell's count is 32 bits on the wire: a ten draw whose points add up past the bound shows them in cells that each
// stay within it and that add up to what the purse got.
class SummonPointsPastTheBoundTest : public SummonUITest {
protected:
    // Sets the same number of points for a repeat of each rarity, makes one ten draw and compares
    // the pop-up's cells, their number and their sum, with what the purse got.
    void ExpectCellsAddUp(int points) {
        const std::string value = std::to_string(points);
        SetTable("value", SampleWith("value", {{rows::rCardChangeFruit, {{"value", value}}},
                                               {rows::srCardChangeFruit, {{"value", value}}},
                                               {rows::ssrCardChangeFruit, {{"value", value}}}}));
        purse()->Record(Currency::TenGetCard)->count = 1;
        EnterSummon();
        const Ref<GetCardUIItem> ten = PanelOf(TenRow);
        Ledger ledger(*this);
        ten->GetClip(0);
        Settle();
        int pointCards = 0;
        for (const Ref<ChipData>& card : logic()->GetBanner(SummonAnswers::TenBanner)->record()->chipHeroIDs)
            pointCards += card->itemCount > 0 ? 1 : 0;
        // Eight repeats of 300,000,000 make 2,400,000,000, past the bound of 2,147,483,647; seven
        // would make 2,100,000,000 and stay below it, so the smaller case needs at least eight.
        ASSERT_GE(pointCards, 8) << "the sample's first ten draws repeat eight heroes";
        Reveal(ten);
        ten->RewardBack();
        Settle();
        ASSERT_TRUE(IsOpen(reward::RewardUIName));
        int64_t cells = 0;
        for (const Ref<Node>& grid : autopilot::FindAll("RewardUI/GridTarget"))
            for (const auto& cell : grid->GetAllBelow<reward::RewardDataBinder>())
                if (cell->node()->activeInTree() && cell->data.id == static_cast<int>(Currency::CardPoint)) {
                    // A count that had wrapped past 32 bits could turn up negative here.
                    EXPECT_GT(cell->data.count, 0);
                    ++cells;
                }
        // One factor is widened before the multiplication, because the product does not fit an
        // int.
        const int64_t total = int64_t{points} * pointCards;
        // The division is rounded up and gives the fewest cells that can hold the total:
        // 2,400,000,000 needs two.
        EXPECT_EQ(cells, (total + std::numeric_limits<int>::max() - 1) / std::numeric_limits<int>::max());
        const Ledger::Changes shown = Ledger::Shown("RewardUI/GridTarget");
        EXPECT_EQ(shown.at("CardPoint"), total);
        ledger.ExpectChanged(shown + Ledger::Changes{{"TenGetCard", -1}, {"summon draws left", -10}});
        ledger.ExpectSameAfterRelogin();
    }
};

TEST_F(SummonPointsPastTheBoundTest, ThreeHundredMillionEach) {
    ExpectCellsAddUp(300'000'000);
}

TEST_F(SummonPointsPastTheBoundTest, TheBoundEach) {
    // The total is an exact multiple of the bound here: eight repeats fill eight cells, and there
    // must be no ninth with nothing in it.
    ExpectCellsAddUp(std::numeric_limits<int>::max());
}

TEST_F(SummonUITest, TheTitleBarCountsTheSummonCurrenciesOfTheBanners) {
    EnterSummon();
    // The currencies are collected in the order of the slots, and the matcher below checks that
    // order too.
    std::vector<Currency> shown;
    for (const Ref<money::TopMoneyItemUI>& slot : window()->node()->GetAllBelow<money::TopMoneyItemUI>())
        shown.push_back(slot->MoneyType());
    // No banner has a ticket of its own, so the tenfold ticket is counted on the ten-draw banner's button only.
    EXPECT_THAT(shown, ElementsAre(Currency::YinShi, Currency::OneGetCard, Currency::SystemYB));
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        Screenshot(Format("GetCardUI.TitleBar.{0}", size.x));
    }
}

TEST_F(SummonUITest, NormalPositionsTurnOnTheEllipseAndAreOpenedAtTheirPrices) {
    server.Get<SummonAnswers>()->nextSeed = 20716; // deals a new hero at the first position and one owned at the third
    const Ref<GetCardUIItem> normal = DealNormalPositions();
    EXPECT_THAT(Draws(), ElementsAre(std::tuple(SummonAnswers::NormalBanner, 0)));
    EXPECT_TRUE(Active(normal->m_step2));
    StepSeconds(1.9);
    EXPECT_FALSE(Active(normal->m_step3)) << "the orb flies for two seconds";
    StepSeconds(0.2);
    EXPECT_TRUE(Active(normal->m_step3));

    std::vector<float> angles;
    // The angles are noted before the second passes, so that the turning is measured by its
    // difference, wherever the positions start.
    for (const auto& data : normal->m_moveDatas.moveDatas)
        angles.push_back(data.angle);
    StepSeconds(1);
    for (size_t i = 0; i < angles.size(); ++i)
        EXPECT_NEAR(normal->m_moveDatas.moveDatas[i].angle, angles[i] + 1, 0.05f) << "a degree a second";
    // The first two openings are free and the third costs 10, which the steps below go through in
    // turn.
    EXPECT_EQ(Text(normal->m_step3MoneyNum), "0");
    Screenshot("GetCardUI.Positions");

    normal->BuyClickGetClip(1);
    Settle();
    EXPECT_EQ(Draws().Count(), 2) << "a free position is sent at once";
    // The seed puts a new hero at position 1, so its message comes up and has to be closed before
    // the next position is opened.
    StepSeconds(0.6);
    CloseHeroMessage(normal);
    StepSeconds(0.2);
    normal->BuyClickGetClip(2);
    Settle();
    StepSeconds(0.6);
    // The second position may hold a hero already owned, who brings no message, and the helper
    // would fail without one.
    if (normal->heroCard)
        CloseHeroMessage(normal);
    EXPECT_EQ(Text(normal->m_step3MoneyNum), "10");
    EXPECT_TRUE(Active(normal->m_step3Money));
    StepSeconds(0.2);
    normal->BuyClickGetClip(3);
    Settle();
    // The three requests are the deal and the two free positions.
    EXPECT_EQ(Draws().Count(), 3) << "not before the price is confirmed";
    ASSERT_TRUE(IsOpen("MoneyBuyUI"));
    Screenshot("MoneyBuyUI.Position");
    EXPECT_EQ(TextOf("MoneyBuyUI/m_content"), "Open this position for 10 diamonds?");
    // The holdings are noted while the box is open and nothing is paid yet, so that the price and
    // the points both fall after it.
    Ledger ledger(*this);
    Tap("MoneyBuyUI/Buy");
    Settle();
    EXPECT_EQ(Draws().Last(), std::tuple(SummonAnswers::NormalBanner, 3));
    StepSeconds(0.6);
    if (normal->heroCard)
        CloseHeroMessage(normal);
    // What the confirmation named is what is spent, for the card points that the position gives.
    const Ref<ChipData> opened = normal->getCardDataItem->GetChipData(3);
    ASSERT_TRUE(opened && opened->isGet);
    ASSERT_GT(opened->itemCount, 0) << "the seeded deal gives fragments here";
    // Opening a position takes one of the day's draws besides its price.
    ledger.ExpectChanged({{"SystemYB", -10}, {"summon draws left", -1}, {"CardPoint", opened->itemCount}});
    Screenshot("GetCardUI.PositionsOpened");

    // Giving up asks in a box first, and the request then names the banner alone.
    Tap("GiveUp");
    Settle();
    Tap("MessageBox/OK");
    Settle();
    EXPECT_THAT(gate.CallsOf(IGetCardServer::GiveUpData), ElementsAre(std::tuple(SummonAnswers::NormalBanner)));
}

// The five positions never cover one another as they turn, opened ones (their largest face) included, and stay on the
// screen and clear of the price of the next and the give-up button, on a 16:9 and a 4:3 screen.
TEST_F(SummonUITest, NormalPositionsStayApartAllTheWayRound) {
    const Ref<GetCardUIItem> normal = DealNormalPositions();
    // The orb flies for two seconds before the positions are shown.
    StepSeconds(2.2);
    ASSERT_TRUE(Active(normal->m_step3));
    // The large faces are put in place of the small ones by hand, which spares opening the five
    // positions.
    for (int i = 0; i < normal->m_chipRoots.Count(); ++i) {
        normal->m_chipSmallParents[i]->SetActive(false);
        normal->m_chipBigParents[i]->SetActive(true);
    }
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        // The layout is given frames to follow the new size before anything is measured.
        Step(2);
        // Five positions repeat their places every fifth of a turn.
        for (int turn = 0; turn < 72; turn += 3) {
            SCOPED_TRACE(Format("{0} degrees on at {1}x{2}", turn, size.x, size.y));
            // Moves the positions 3 degrees on, so that 24 places are measured on each screen.
            normal->m_moveDatas.UpdatePos(3, false, 0);
            NamedBoxes boxes;
            for (int i = 0; i < normal->m_chipRoots.Count(); ++i)
                if (const std::optional<Rect> box = DrawnRectOf(*normal->m_chipRoots[i]))
                    boxes.emplace_back(normal->m_chipRoots[i]->name(), *box);
            // There is a part for a price and one for its absence, and the one that is on screen
            // is measured.
            for (const Ref<Node>& part :
                 {normal->m_step3Money, normal->m_step3MoneyNoNum->node(), normal->m_step3->FindBelow("GiveUp")})
                if (const std::optional<Rect> box = part->activeInTree() ? DrawnRectOf(*part) : std::nullopt)
                    boxes.emplace_back(part->name(), *box);
            // A part that is not drawn gives no box and so could not overlap anything. The count
            // makes sure that the two checks after it see all seven parts.
            ASSERT_EQ(boxes.size(), 7u) << "five positions, one price and the button";
            EXPECT_THAT(OverlapsAmong(boxes), testing::IsEmpty());
            EXPECT_THAT(OffTheScreen(boxes), testing::IsEmpty());
        }
    }
}

TEST_F(SummonUITest, AResetFarAwayShowsItsHours) {
    const int now = static_cast<int>(TimeInfo(Clock::Current().LocalNow()).totalSecondL);
    // 360,000 seconds are 100 hours; they are shown as hours and not turned into days. The time is
    // set on the server's record before the window opens.
    server.Get<SummonAnswers>()->db->items.Get(SummonAnswers::NormalBanner)->resetSecond = now + 360000;
    EnterSummon();
    Step(2);
    EXPECT_EQ(Text(PanelOf(NormalRow)->m_resetTimeText1), "New positions in 100:00:00");
}

// The day's draws end at the value table's daily count, on the server too, and come back whole at the times of the
// refresh row that the values name, at no other: here every day at four, so midnight brings none back.
TEST_F(SummonUITest, TheDaysDrawsEndAtTheDailyCountAndComeBackAtTheRefreshRow) {
    SetTable("value", SampleWith("value", {{rows::maxCount, {{"value", "2"}}}, {rows::refreshID, {{"value", "26"}}}}));
    server.Get<SummonAnswers>()->db->dayLeftNum = 2; // the new player's, which the stand-in took from the first table
    // A minute before midnight, so that the test can pass midnight first and the refresh at four
    // after it.
    clock.Set({2024, 3, 10, 23, 59, 0});
    EnterSummon();
    EXPECT_EQ(TextOf("m_getCardCount"), "2/2");
    // The request goes straight to the server without the window's buttons, so that a refusal is
    // the server's own.
    const auto drawOne = [&] {
        Player::Me()->SendR(IGetCardServer::GetClipData, SummonAnswers::TenBanner, -1);
        Settle();
    };
    Ledger ledger(*this);
    // The two Summon Cards that the player holds pay for these two draws.
    drawOne();
    drawOne();
    // The draw's result stands on the first page, over the count, which still follows.
    EXPECT_FALSE(Active(window()->m_pageParent));
    // The page is hidden, so the label is read through the window and not looked up on screen.
    EXPECT_EQ(Text(window()->m_getCardCount), "0/2");
    ASSERT_TRUE(logic()->gatheredRewards());
    // These are kept for the end of the test: no pop-up is closed in between, so the gathered
    // rewards go on growing.
    const Ledger::Changes given = Ledger::Of(*logic()->gatheredRewards());
    ledger.ExpectChanged(given + Ledger::Changes{{"OneGetCard", -2}, {"summon draws left", -2}});
    // Draws left are at 0, so this third one must be refused without taking or giving anything.
    drawOne();
    ledger.ExpectChanged();

    SetClock({2024, 3, 11, 0, 0, 1});
    Settle();
    EXPECT_EQ(Text(window()->m_getCardCount), "0/2");
    // A new ledger is started after the clock is moved, so that what the new day itself changes is
    // not put down to the draw.
    Ledger afterMidnight(*this);
    drawOne();
    afterMidnight.ExpectChanged();

    SetClock({2024, 3, 11, 4, 0, 1});
    Settle();
    EXPECT_EQ(Text(window()->m_getCardCount), "2/2");
    Ledger atFour(*this);
    drawOne();
    // The draws had come back before this ledger was started, so the draw takes 1 of 2. The cards
    // are spent, so it costs 280 diamonds, and what it gave is the gathered sum less that of the
    // first two draws.
    atFour.ExpectChanged(Ledger::Of(*logic()->gatheredRewards()) + -given +
                         Ledger::Changes{{"SystemYB", -280}, {"summon draws left", -1}});
}

// A free Normal banner deals once, and again only once its positions have reset, a day after the deal: the server
// refuses a deal before, a second before too, and takes the positions away at the reset second.
TEST_F(SummonUITest, AFreeBannerDealsAgainOnlyOnceItsPositionsReset) {
    DealNormalPositions();
    StepSeconds(2.2);
    // The ids are copied out, so that the first deal can still be compared after the banner's
    // record has changed.
    const auto heroes = [&] {
        List<int> ids;
        for (const Ref<ChipData>& card : logic()->GetBanner(SummonAnswers::NormalBanner)->record()->chipHeroIDs)
            ids.Add(card->heroID);
        return ids;
    };
    const List<int> first = heroes();
    ASSERT_EQ(first.Count(), 5);
    const auto dealAgain = [&] {
        Player::Me()->SendR(IGetCardServer::GetClipData, SummonAnswers::NormalBanner, 0);
        Settle();
    };
    // The reset is still a day away, so this request must leave the five heroes as they are.
    dealAgain();
    EXPECT_EQ(heroes(), first);
    EXPECT_TRUE(PanelOf(NormalRow)->m_resetTimeText1->node()->active());
    const int now = static_cast<int>(TimeInfo(Clock::Current().LocalNow()).totalSecondL);
    // Both numbers are seconds of local time, so their difference is what the window counts down.
    const int left = logic()->GetBanner(SummonAnswers::NormalBanner)->record()->resetSecond - now;
    // A day has 86,400 seconds; the margin allows for those that have gone by since the deal.
    EXPECT_GT(left, 86390) << "a day after the deal";
    // Leaves exactly one second on the countdown.
    Skip(left - 1);
    Settle();
    dealAgain();
    EXPECT_EQ(heroes(), first) << "a second before the reset";
    EXPECT_EQ(Text(PanelOf(NormalRow)->m_resetTimeText1), "New positions in 00:00:01");

    Skip(1);
    Settle();
    Step(2);
    EXPECT_EQ(heroes().Count(), 0);
    // A reset second below 1 stands for no countdown, and the window hides the text for it.
    EXPECT_LT(logic()->GetBanner(SummonAnswers::NormalBanner)->record()->resetSecond, 1);
    EXPECT_FALSE(PanelOf(NormalRow)->m_resetTimeText1->node()->active());
    PanelOf(NormalRow)->InStep2();
    Settle();
    EXPECT_EQ(heroes().Count(), 5) << "entering the banner deals new positions";
    EXPECT_NE(heroes(), first);
}

// A Normal banner with a price deals for its diamonds, which its front shows, and not for less.
TEST_F(SummonUITest, APaidNormalBannerDealsForItsDiamonds) {
    SetTable("getCard", SampleWith("getCard", {{NormalRow, {{"moneyValue", "300"}}}}));
    // 599 diamonds pay for one deal at 300 and leave 299, one short of a second deal.
    purse()->Record(Currency::SystemYB)->count = 599;
    purse()->Record(Currency::RechargeYB)->count = 0;
    EnterSummon();
    Tap("GetCardTab_Normal");
    StepSeconds(1);
    const Ref<GetCardUIItem> normal = PanelOf(NormalRow);
    EXPECT_EQ(Text(normal->m_step2MoneyNum), "300");
    Ledger ledger(*this);
    normal->BuyClickGetClip(0);
    Settle();
    ASSERT_EQ(normal->getCardDataItem->record()->chipHeroIDs.Count(), 5);
    // The price is the whole change: a deal takes none of the day's draws.
    ledger.ExpectChanged({{"SystemYB", -300}});

    // The record is held for comparison, since after a refused request the client must still have
    // this one.
    const Ref<GetCardDataItem> dealt = normal->getCardDataItem->record();
    Player::Me()->SendR(IGetCardServer::GetClipData, SummonAnswers::NormalBanner, 0);
    Settle();
    EXPECT_EQ(logic()->GetBanner(SummonAnswers::NormalBanner)->record(), dealt) << "299 diamonds deal nothing";
    ledger.ExpectChanged();
}

// The choosing banner deals five pools of ten heroes, of which the player may take one for nothing
// and a second for diamonds. The deals, the refusals, both takings and the end of the banner are
// played in one visit, because each stage builds on the state that the one before it left.
TEST_F(SummonUITest, ChooseTenDealsFivePoolsAndKeepsThem) {
    EnterSummon();
    Tap("GetCardTab_ChooseTen");
    StepSeconds(1);
    const Ref<GetCardUIItem> choose = PanelOf(ChooseTenRow);
    const Ref<GetCardChooseItems> pools = choose->m_getCardChooseItems;
    ASSERT_TRUE(pools);
    choose->InStep2();
    // Takes one pool from the orb to the list: it waits out the orb's first second, taps, lets the
    // cards come and leaves the view of the new pool. It starts at the orb, so an open list has to
    // be closed before it is called.
    const auto deal = [&] {
        StepSeconds(1.1);
        choose->Step2OnClick(choose->m_step2);
        Settle();
        StepSeconds(2.5);
        pools->Back();
        StepSeconds(1.5);
    };
    deal();
    // From the add view, dealing again closes it and deals the next pool.
    StepSeconds(1.1);
    choose->Step2OnClick(choose->m_step2);
    Settle();
    StepSeconds(2.5);
    ASSERT_TRUE(Active(pools->m_addRoot));
    // The new pool is on screen: one collected before it, and three still to deal.
    const auto counts = [&] {
        return pools->m_chooseTextGroup->text() + " " + pools->m_chooseLeftString->node()->Get<Label>()->text();
    };
    // Two pools are dealt, but the newest is counted as collected only when it has left the view,
    // so 1 is collected and 5 - 2 = 3 are still to deal.
    EXPECT_EQ(counts(), "Pools collected: 1/5 Pools to deal: 3/5");
    pools->AgainGetTen();
    // Long enough for the old view to close and for the third pool's cards to come.
    StepSeconds(5);
    EXPECT_EQ(choose->getCardDataItem->record()->chipHeroIDPools.Count(), 3);
    EXPECT_TRUE(Active(pools->m_addRoot)) << "the new pool's cards";
    pools->Back();
    StepSeconds(1.5);
    EXPECT_EQ(choose->getCardDataItem->record()->chipHeroIDPools.Count(), 3);
    EXPECT_EQ(counts(), "Pools collected: 3/5 Pools to deal: 2/5") << "once the third has flown into the list";
    // Only three of the five pools are dealt, so taking one is refused with a tip that names the
    // missing two.
    choose->ShowChooseItems();
    pools->ReceiveCards();
    Settle();
    EXPECT_THAT(Tips(), ElementsAre("Deal 2 more pools before you take one."));
    pools->Back();
    // The fourth and the fifth pool. The list was left just before, because the helper starts at
    // the orb.
    deal();
    deal();
    choose->ShowChooseItems();
    Step();
    Screenshot("GetCardUI.Pools");
    // Pages count from 1 and the index in the request from 0, so page 3 is sent as 2.
    pools->m_pageList->SetPage(3);
    StepSeconds(0.5);
    pools->ReceiveCards();
    Settle();
    EXPECT_EQ(TextOf("MessageBox/mMsg"), "Keep this pool of ten heroes?");
    Tap("MessageBox/OK");
    Settle();
    EXPECT_EQ(Draws().Last(), std::tuple(SummonAnswers::ChooseTenBanner, 2));
    StepSeconds(1.5);
    EXPECT_TRUE(Active(choose->m_rewardObj)) << "the kept pool is revealed as a ten draw";
    FinishReveal(choose);
    choose->RewardBack();
    Step();
    EXPECT_TRUE(Active(pools->m_allRoot)) << "back to the pools";
    // Has the buttons set again for page 3, the pool that was just taken.
    pools->CheckReceive(nullptr, 3);
    EXPECT_FALSE(pools->m_receiveBtn->node()->Get<Button>()->interactable());
    EXPECT_EQ(TextOf("take"), "Taken");
    // One pool is already taken, so this second one, page 1 and index 0, is offered for diamonds.
    pools->m_pageList->SetPage(1);
    StepSeconds(0.5);
    pools->ReceiveCards();
    Settle();
    EXPECT_EQ(TextOf("MessageBox/mMsg"), "Keep this pool too, for 2800 diamonds?");
    Tap("MessageBox/OK");
    Settle();
    // The first pool and one more are taken: no page offers a third.
    pools->m_pageList->SetPage(5);
    StepSeconds(0.5);
    EXPECT_FALSE(pools->m_receiveBtn->node()->Get<Button>()->interactable());
    EXPECT_FALSE(pools->m_buyObj->active());
    // Called directly, past the disabled button, it still must not open a box or send a request.
    pools->ReceiveCards();
    Settle();
    EXPECT_FALSE(IsOpen("MessageBox"));
    EXPECT_EQ(Draws().Last(), std::tuple(SummonAnswers::ChooseTenBanner, 0));
    StepSeconds(1.5);
    FinishReveal(choose);
    // With two pools taken the banner is finished, and closing the result builds the window again
    // without it. The frames and the second Settle give the closing and the opening their time.
    choose->RewardBack();
    Settle();
    Step(3);
    Settle();
    ASSERT_TRUE(window()) << "the window opens again";
    EXPECT_EQ(window()->panels().Count(), 2) << "without the finished banner";
    EXPECT_FALSE(PanelOf(ChooseTenRow));
}

TEST_F(SummonUITest, TwoDrawsInOneFrameSendOneRequest) {
    EnterSummon();
    const Ref<GetCardUIItem> ten = PanelOf(TenRow);
    // Two calls in one frame stand for a double tap: the second sends nothing, so the draw is not
    // paid twice. A few frames later a new draw goes out as usual.
    ten->GetClip(0);
    ten->GetClip(0);
    Settle();
    EXPECT_EQ(Draws().Count(), 1);
    Step(3);
    ten->GetClip(0);
    Settle();
    EXPECT_EQ(Draws().Count(), 2);
}

TEST_F(SummonUITest, RemovingTheOpenWindowsBannerBuildsItAgainWithoutIt) {
    EnterSummon();
    gate.Push(IGetCardClient::RemoveData, SummonAnswers::NormalBanner);
    Settle();
    // The window is built again over the next frames, so it is looked up only after them.
    Step(2);
    Settle();
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->panels().Count(), 2);
    EXPECT_FALSE(PanelOf(NormalRow));
}

TEST_F(SummonUITest, ARoundDiscountShowsOnTheTenDrawAndInTheRounds) {
    purse()->Record(Currency::TenGetCard)->count = 0;
    EnterGame();
    const Ref<Banner> banner = logic()->GetBanner(SummonAnswers::TenBanner);
    const Ref<GetCardTenActivity> rounds = New<GetCardTenActivity>();
    // The cuts are percentages of the price: the first round costs 80, the second has no discount,
    // and the third names the full price.
    for (const int cut : {80, -1, 100}) {
        const Ref<GetCardTenRoundUnit> unit = New<GetCardTenRoundUnit>();
        // The count is taken before the unit is added, so the rounds are numbered 1, 2 and 3.
        unit->roundIndex = rounds->roundUnitList.Count() + 1;
        unit->cutOff = cut;
        rounds->roundUnitList.Add(unit);
    }
    rounds->showAsForever = true;
    // The activity is put on the client's banner before the window opens, so that the page is
    // built with it.
    banner->activity(rounds);
    Tap("MainUI/Summon");
    Settle();
    const Ref<GetCardUIItem> ten = PanelOf(TenRow);
    // 80 percent of 2800 diamonds.
    EXPECT_EQ(Text(ten->m_step2MoneyNum), "2240");
    EXPECT_TRUE(Active(ten->m_textYouhuiObj));
    EXPECT_EQ(Text(ten->m_textYouhui), "80");
    EXPECT_EQ(Text(ten->m_activityLunName), "Round 1");
    EXPECT_TRUE(Active(ten->foreverOpenTxt->node()));

    ten->ShowActivityLun();
    Settle();
    StepSeconds(0.5);
    ASSERT_TRUE(IsOpen(GetCardActivityUIName));
    EXPECT_THAT(TextsOf("GetCardActivityItem/m_textNow"), ElementsAre("Now 2240", "Now 2800", "Now 2800"));
    EXPECT_THAT(TextsOf("GetCardActivityItem/m_textStart"), ElementsAre("Was 2800"))
        << "no first price without a discount, nor for a cut of 100";
    EXPECT_THAT(TextsOf("GetCardActivityItem/m_textYouhuiObj"), ElementsAre("80"));
    Screenshot("GetCardActivityUI");
}

// A time-limited banner counts its days while more than a whole day is left, and its hours from the last day on.
TEST_F(SummonUITest, ABannersTimeLeftTurnsFromDaysToHoursAtItsLastDay) {
    EnterGame();
    const Ref<GetCardTenActivity> rounds = New<GetCardTenActivity>();
    rounds->roundUnitList.Add(New<GetCardTenRoundUnit>());
    // One and a half seconds more than a day. The window opens with more than a day left; 1.2
    // seconds later some 86,400.3 seconds are left, shown as 24:00:00, and after as long again
    // some 86,399.1, shown as 23:59:59.
    rounds->endTime = TimeMgr::singleton()->Now().AddSeconds(86401.5);
    logic()->GetBanner(SummonAnswers::TenBanner)->activity(rounds);
    Tap("MainUI/Summon");
    Step();
    const Ref<GetCardUIItem> ten = PanelOf(TenRow);
    ASSERT_TRUE(ten && Active(ten->timeLimitTxt->node()));
    EXPECT_FALSE(Active(ten->foreverOpenTxt->node()));
    std::vector<std::string> shown{Text(ten->timeLimitTxt)};
    for (int second = 0; second < 2; ++second) {
        StepSeconds(1.2); // the text follows the clock once a second
        shown.push_back(Text(ten->timeLimitTxt));
    }
    EXPECT_THAT(shown, ElementsAre("1 days left", "Ends in 24:00:00", "Ends in 23:59:59"));
    Screenshot("GetCardTimeLeft");
}

TEST_F(SummonUITest, TheStandInsTenDrawActivityPricesEachRoundAndGivesItsBonus) {
    // The ten-draw activity that the stand-in runs as a program: eight rounds on the ten-draw banner.
    for (const Ref<activity::BaseActivity>& sample : standin::ActivityAnswers::Samples(Clock::Current().LocalNow()))
        if (sample->type == activity::ActivityEnum::GetCardTen && !sample->isForver)
            server.Get<standin::ActivityAnswers>()->activities.Add(sample);
    purse()->Record(Currency::TenGetCard)->count = 0;
    EnterSummon();
    const Ref<GetCardUIItem> ten = PanelOf(TenRow);
    EXPECT_EQ(Text(ten->m_activityLunName), "Round 1");
    EXPECT_EQ(Text(ten->m_step2MoneyNum), "2800");
    ten->ShowActivityLun();
    Settle();
    StepSeconds(0.5);
    ASSERT_TRUE(IsOpen(GetCardActivityUIName));
    // The rounds cost 100, 90, 90, 80, 80, 70, 60 and 50 percent of 2800.
    EXPECT_THAT(TextsOf("GetCardActivityItem/m_textNow"), ElementsAre("Now 2800", "Now 2520", "Now 2520", "Now 2240",
                                                                      "Now 2240", "Now 1960", "Now 1680", "Now 1400"));
    // Each round shows its bonus whole, one icon and its count; the last has none.
    EXPECT_THAT(TextsOf("GetCardActivityItem/m_itemName"),
                ElementsAre("x500", "x20", "x5", "x50", "x3000", "x3", "x100"));
    Screenshot("GetCardActivityUI.Rounds");
    UIMgr::singleton()->Close(GetCardActivityUIName);
    StepSeconds(0.5);

    const int64_t diamonds = purse()->Record(Currency::SystemYB)->count;
    Ledger ledger(*this);
    Tap("DrawMain");
    Settle();
    Tap("MessageBox/OK");
    Settle();
    // The draw's price, its cards and the first round's crate of 500 gold, which is all that its round showed.
    const Ref<RewardSet> gathered = GetCardLogic::singleton()->gatheredRewards();
    ASSERT_TRUE(gathered);
    const Ledger::Changes given = Ledger::Of(*gathered);
    ledger.ExpectChanged(given + Ledger::Changes{{"SystemYB", -2800}, {"summon draws left", -10}});
    // The key is looked up only if it is there; a draw that gave no gold then fails the comparison
    // with 0 instead of ending in an exception.
    EXPECT_EQ(given.contains("Gold") ? given.at("Gold") : 0, 500) << "the first round's crate";
    EXPECT_EQ(purse()->Record(Currency::SystemYB)->count, diamonds - 2800);
    Reveal(ten);
    ten->RewardBack();
    Settle();
    StepSeconds(1);
    // The draw has moved the banner on to its next round, at 90 percent of 2800.
    EXPECT_EQ(Text(ten->m_activityLunName), "Round 2");
    EXPECT_EQ(Text(ten->m_step2MoneyNum), "2520");
    EXPECT_EQ(Text(ten->m_textYouhui), "90");
}

TEST_F(SummonUITest, ThePositionsShowTheSourceOfEachDealtHero) {
    const Ref<GetCardUIItem> normal = DealNormalPositions();
    // The positions come on screen after the orb's flight of two seconds.
    StepSeconds(2.5);
    std::set<std::string> sources;
    for (const Ref<ChipData>& card : normal->getCardDataItem->record()->chipHeroIDs) {
        // Positions count from 1 and the images from 0.
        const std::string shown = normal->m_chipHeroFromImgs[card->position - 1]->sprite()->name;
        EXPECT_EQ(shown, "call_" + std::to_string(HeroTable::Find(card->heroID)->from)) << card->heroID;
        sources.insert(shown);
    }
    // If the heroes shared one source, an image that never changes would pass the loop as well.
    EXPECT_GE(sources.size(), 3u) << "the sample heroes come from several sources";
}

TEST_F(SummonUITest, TheRatesShowThePityAndTheRateUpHeroFirst) {
    EnterSummon();
    PanelOf(TenRow)->OpenRuleUI();
    Settle();
    ASSERT_TRUE(IsOpen(GetCardRuleUIName));
    // The row weighs the rarities 3, 4 and 5 with 80, 18 and 2, and the pity adds 10 to the last.
    // Of a total of 110 that leaves 12, 18 and 80.
    EXPECT_EQ(TextOf("quality5Rate"), "10.91%");
    EXPECT_EQ(TextOf("quality4Rate"), "16.36%");
    EXPECT_EQ(TextOf("quality3Rate"), "72.73%");
    // The rates can be read at once, but the list of heroes gets time to fill.
    StepSeconds(1.5);
    const Ref<GetCardRuleUI> rules = UIMgr::singleton()->FindView<GetCardRuleUI>();
    ASSERT_GT(rules->itemParent->children().Count(), 1);
    const Ref<GetCardRuleItem> first = rules->itemParent->children()[0]->Get<GetCardRuleItem>();
    EXPECT_EQ(first->item->id, 1002) << "the rate-up hero comes first";
    EXPECT_TRUE(first->isUp);
    EXPECT_FALSE(rules->itemParent->children()[1]->Get<GetCardRuleItem>()->isUp);
    Screenshot("GetCardRuleUI");
}

// Every rarity's chance has its badge beside it, the commonest too.
TEST_F(SummonUITest, EachRarityRateHasItsBadge) {
    EnterSummon();
    PanelOf(TenRow)->OpenRuleUI();
    Settle();
    for (const char* rate : {"quality5Rate", "quality4Rate", "quality3Rate"}) {
        const Ref<Node> label = NodeAt(rate);
        // A badge is a child beside the label that has both a sprite and its texture; an image
        // without them would show nothing.
        const auto badge = std::ranges::find_if(label->parent()->children(), [](const Ref<Node>& child) {
            const Ref<Image> image = child->Get<Image>();
            return image && image->sprite() && image->texture();
        });
        EXPECT_NE(badge, label->parent()->children().end()) << rate;
    }
}

// The message of a hero summoned from its fragments names the hero's job and the row it fights in.
TEST_F(SummonUITest, TheHeroMessageNamesTheJobAndTheBattleRow) {
    EnterGame();
    // This opens the message by itself, with neither a draw nor the summon window.
    logic()->CreateGetCardMsgUI(1003);
    Settle();
    ASSERT_TRUE(IsOpen(GetCardMsgUIName));
    const Ref<GetCardMsg> message = UIMgr::singleton()->FindView<GetCardMsgUI>()->cardMsg;
    EXPECT_EQ(Text(message->m_real_nameTxt), "Wren Quickfeather");
    EXPECT_EQ(Text(message->m_jobText), "Ranger");
    EXPECT_EQ(Text(message->m_posText), "Back row");
    Screenshot("GetCardMsgUI");
}

// A hero without its text row never loads: its message keeps the text hidden and ignores taps until the space key,
// released, starts the presentation; a press alone starts nothing. Once started, the message closes as any other.
TEST_F(SummonUITest, AHeroWithoutItsTextRowWaitsForTheSpaceKey) {
    constexpr int Wren = 1003; // not owned
    // Changing the id of the text row to 91003 leaves hero 1003 without a text, while the row of
    // the hero itself stays.
    SetTable("en/hero_s", SampleWith("en/hero_s", {{Wren, {{"id", "9" + std::to_string(Wren)}}}}));
    EnterGame();
    // The two lookups differ here: HeroTable still finds the hero's row, but the table manager has
    // no hero to give.
    ASSERT_TRUE(HeroTable::Find(Wren));
    ASSERT_FALSE(TableMgr::singleton()->_Heros->GetItemByID(Wren));
    Input& input = Input::Current();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        backend.size = size;
        logic()->CreateGetCardMsgUI(Wren);
        Settle();
        ASSERT_TRUE(IsOpen(GetCardMsgUIName));
        const Ref<GetCardMsg> message = UIMgr::singleton()->FindView<GetCardMsgUI>()->cardMsg;
        // Lies beside the hero on both screens, 40 from the right edge and at half the height.
        const Vector2 beside{size.x - 40, size.y / 2};
        // What has to hold for as long as the message waits: the presentation has not started, its
        // root is hidden and no name is set.
        const auto held = [&](const char* when) {
            EXPECT_FALSE(message->doEffect) << when;
            EXPECT_FALSE(Active(message->msgRoot)) << when;
            EXPECT_EQ(Text(message->m_real_nameTxt), "") << when;
        };

        StepSeconds(3);
        held("after its wait");
        TapAt(beside);
        StepSeconds(1);
        EXPECT_TRUE(IsOpen(GetCardMsgUIName)) << "a tap does not close a message that has not started";
        Screenshot(Format("GetCardMsgHeld-{0}", size.x));

        // Two seconds of holding the key show that neither the press nor the time that passes
        // starts the message.
        input.FeedKey(Key::Space, true);
        StepSeconds(2);
        held("while the space key is held");
        input.FeedKey(Key::Space, false);
        Step();
        EXPECT_TRUE(message->doEffect) << "the release starts it";
        StepUntil([&] { return message->mayClose; });
        EXPECT_TRUE(Active(message->msgRoot));
        EXPECT_FALSE(Active(message->m_qualityImg->node())) << "no rarity, and no empty image in its place";
        Screenshot(Format("GetCardMsgStarted-{0}", size.x));

        // This tap closes the message, which also clears the screen for the one that the next size
        // opens.
        TapAt(beside);
        StepSeconds(1);
        EXPECT_FALSE(IsOpen(GetCardMsgUIName));
    }
}

TEST_F(SummonUITest, TheFrontsHeroOpensItsShowcase) {
    EnterSummon();
    Tap("GetCardUIItem2/PublicityHeroSimple");
    Settle();
    ASSERT_TRUE(IsOpen(PublicityUIName));
    StepSeconds(1);
    EXPECT_EQ(TextOf("GetCard_heroshow_main/m_real_nameTxt"), "Isolt Emberwright");
    Screenshot("PublicityUI");

    // A pip for each whole 50 of the skill's cost; below 50 neither pips nor the cost label.
    const Ref<PublicitySkillItem> skill = At<PublicitySkillItem>("GetCard_heroshow_main/skillRoot");
    ASSERT_TRUE(skill);
    const Ref<battle::SkillData> special = battle::FightSkillData::singleton()->GetPoolSkill(2);
    // The skill's data are shared, so the sample's cost is kept here and put back after the loop.
    const int cost = special->m_SkillExpendValue;
    // 149 holds two whole fifties and 49 none.
    for (const auto& [value, pips] : {std::pair(149, 2), std::pair(49, 0)}) {
        special->m_SkillExpendValue = value;
        // The item is filled again from the changed cost. Going from two pips to none also shows
        // that the old pips are taken away.
        skill->SetData(2, "Special");
        EXPECT_EQ(skill->m_costRoot->children().Count(), pips) << value;
        EXPECT_EQ(skill->m_costMsgObj->active(), pips > 0) << value;
    }
    special->m_SkillExpendValue = cost;
}

// A banner's front keeps its art clear of what the page shows over it, each text that the page may show included, on a
// 16:9 and a 4:3 screen.
TEST_F(SummonUITest, EachFrontsArtLeavesRoomForThePagesTextsAndButtons) {
    EnterSummon();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        const std::pair<int, const char*> fronts[] = {
            {NormalRow, "GetCardTab_Normal"}, {TenRow, "GetCardTab_Ten"}, {ChooseTenRow, "GetCardTab_ChooseTen"}};
        for (const auto& [row, tab] : fronts) {
            SCOPED_TRACE(Format("banner {0} at {1}x{2}", row, size.x, size.y));
            Tap(tab);
            StepSeconds(1.5);
            const Ref<GetCardUIItem> panel = PanelOf(row);
            // The longest texts that each may show: a Ten banner counts down no reset.
            List<Ref<Label>> texts{panel->m_ssrUpText};
            if (row != TenRow)
                texts.AddRange({panel->m_resetTimeText1, panel->m_resetTimeText2});
            // These texts may be hidden in the sample's state, so each is filled and shown by hand
            // to claim its room.
            for (const Ref<Label>& label : texts) {
                label->SetText("New positions in 100:00:00");
                label->node()->SetActive(true);
            }
            NamedBoxes boxes;
            // The art's first child is the backdrop, which is left out of the boxes because the
            // page's parts are meant to lie over it.
            const Ref<Node> art = panel->step1TemplateRoot->children()[0];
            for (const Ref<Node>& part : art->children())
                if (part != art->children()[0]) // the backdrop
                    if (const std::optional<Rect> box = DrawnRectOf(*part))
                        boxes.emplace_back("art " + part->name(), *box);
            // The template's root holds the art that was just measured and would overlap its own
            // parts, so it is passed over, as are parts that are hidden.
            for (const Ref<Node>& part : panel->m_step1->children())
                if (part != panel->step1TemplateRoot && part->name() != "gmGlow" && part->activeInTree())
                    if (const std::optional<Rect> box = DrawnRectOf(*part))
                        boxes.emplace_back(part->name(), *box);
            EXPECT_THAT(OverlapsAmong(boxes), testing::IsEmpty());
            EXPECT_THAT(OffTheScreen(boxes), testing::IsEmpty());
        }
    }
}

// The shades of a draw's results and of the pools darken the whole screen, on a 4:3 screen too, where the page is
// shorter than the screen.
TEST_F(SummonUITest, TheShadesOfTheResultsAndThePoolsCoverTheScreen) {
    EnterSummon();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        const std::pair<const char*, int> views[] = {{"GetCardTab_Ten", TenRow},
                                                     {"GetCardTab_ChooseTen", ChooseTenRow}};
        for (const auto& [tab, row] : views) {
            SCOPED_TRACE(Format("banner {0} at {1}x{2}", row, size.x, size.y));
            Tap(tab);
            StepSeconds(1.5);
            const Ref<GetCardUIItem> panel = PanelOf(row);
            // Both views are switched on by hand, without a draw, because only the size of their
            // shades is measured.
            const Ref<Node> view = row == TenRow ? panel->m_rewardObj : panel->m_chooseParent;
            view->SetActive(true);
            Step(2);
            const Ref<Node> shade =
                row == TenRow ? view->children()[0] : view->FindBelow("FiveGroup_ChooseUI")->children()[0];
            const Rect box = ScreenRectOf(*shade);
            // The shade must reach each edge of the screen or go past it, so a shade larger than
            // the screen is right as well.
            EXPECT_LE(box.x, 0);
            EXPECT_LE(box.y, 0);
            EXPECT_GE(box.right(), size.x);
            EXPECT_GE(box.top(), size.y);
            // The view is hidden again before the next tab is tapped, so that its shade does not
            // lie over the page.
            view->SetActive(false);
        }
    }
}

} // namespace
} // namespace game::summon
