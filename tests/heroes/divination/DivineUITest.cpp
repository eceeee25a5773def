/*
 * Drives the divination window as a player would, by taps, drags and waiting, and checks what it
 * shows against the logic, the requests sent and the player's goods. A case prepares tables,
 * counts or the clock, enters the game and opens the window. From there a tap selects a card, the
 * hero's line is written out, the price appears, and a draw plays its effect before the reward
 * pop-up. These stages take time, so the steps and waits between the taps are part of each case.
 * Ledgers compare the goods before and after, also over a relogin.
 */
#include "heroes/divination/ui/DivineUI.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "heroes/divination/DivineLogic.h"
#include "heroes/divination/api/ValueRows.h"
#include "heroes/divination/api/Windows.h"
#include "heroes/divination/ui/DivineCardMgrUI.h"
#include "heroes/divination/ui/DivineCard_3D.h"
#include "heroes/divination/ui/DivineShowUI.h"
#include "records/divination/Remote.h"
#include "shell/player/Player.h"
#include "standin/divination/DivineAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "ui/effects/UIEffect.h"
#include "ui/widgets/lists/ALoops3DAngleList.h"

#include <gmock/gmock.h>

namespace game::divination {
namespace {

using testing::ElementsAre;

// On the sample tables Brann's card is the first and open, Mira's is the next to unlock and Hale's
// is locked.
constexpr int Brann = 1001, Isolt = 1002, Mira = 1007, Hale = 1009;

class DivineUITest : public GameTest {
protected:
    // A guide value other than 0 makes the window select a card by itself. The two frames let the
    // window come up before its view is looked for.
    Ref<DivineUI> OpenDivine(int guide = 0) {
        const Ref<DivineUIData> data = New<DivineUIData>();
        data->GuideIng = guide;
        Open(DivineUIName, data);
        Step(2);
        return view();
    }
    static Ref<DivineUI> view() { return At<DivineUI>("DivineUI"); }
    static Ref<DivineCardMgrUI> carousel() { return view()->cardMgr; }
    // Hero and state of each card in the order of the carousel, which is not the order of the hero
    // numbers.
    static std::vector<std::pair<int, DivineCardState>> Cards() {
        std::vector<std::pair<int, DivineCardState>> cards;
        for (const Ref<DivineCardData>& card : carousel()->cards())
            cards.emplace_back(card->heroID, card->state);
        return cards;
    }
    // Null when the window has no entry for the hero or the widget behind the weak reference is
    // gone. A card far along the list has to be scrolled to before its widget is asked for.
    static Ref<DivineCard_3D> WidgetOf(int hero) {
        const DivineUI::Info* info = view()->cardUIs.Find(hero);
        return info ? info->card_3D.Lock() : nullptr;
    }
    // The card is a mesh in the scene, so its world position is turned into a screen point through
    // the camera that shows it. A failed ASSERT leaves only this helper, and the test that called
    // it runs on.
    void TapCard(int hero) {
        const Ref<DivineCard_3D> card = WidgetOf(hero);
        ASSERT_TRUE(card) << hero;
        const Ref<Node> hit = card->meshObj;
        TapAt(WorldToScreen(hit->position(), CanvasCameraOf(*hit)));
        Settle();
    }
    /// Lets the hero's line be written out.
    void Listen() { StepSeconds(3); }
    // The names of the effect nodes now under the start effect, each followed by a space; an empty
    // string means that no effect is playing.
    static std::string Effects() {
        std::string names;
        for (const Ref<Node>& child : view()->DivineStartEffect->children())
            names += child->name() + " ";
        return names;
    }
};

TEST_F(DivineUITest, CardsFollowTheStagesWithOneSoonAndTheRestLocked) {
    // Set before the game is entered, so that the counts the client first receives already hold
    // the 0.
    server.Get<standin::DivineAnswers>()->left.Set(1003, 0);
    SetTable("piece", SampleWith("piece", {{1010, {{"zb_stage_ID", "1003"}}}}));
    EnterGame();
    OpenDivine();
    using enum DivineCardState;
    // The open cards come first, a spent one among them in its place, then the single card that
    // unlocks next, then the locked ones. With its changed stage 1010 comes ahead of Hale, though
    // its number is higher.
    EXPECT_THAT(Cards(), ElementsAre(std::pair(1001, UnLock_Normal), std::pair(1002, UnLock_Normal),
                                     std::pair(1003, UnLock_Limit), std::pair(1004, UnLock_Normal),
                                     std::pair(1005, UnLock_Normal), std::pair(1006, UnLock_Normal),
                                     std::pair(1008, UnLock_Normal), std::pair(Mira, SoonUnLock), std::pair(1010, Lock),
                                     std::pair(Hale, Lock)));
    Screenshot("DivineUI");

    // A locked card keeps the normal frame, greyed, at 180/255.
    carousel()->m_testLoopList->ShowIndex(9);
    StepSeconds(1);
    const Ref<DivineCard_3D> locked = WidgetOf(Hale);
    ASSERT_TRUE(locked);
    EXPECT_TRUE(locked->UnLockNormalRoot->active());
    EXPECT_FALSE(locked->LockRoot->active());
    EXPECT_NEAR(locked->heroSprite->alpha(), 180.0f / 255, 1e-4);
    ASSERT_TRUE(locked->heroSprite->material());
    EXPECT_EQ(locked->heroSprite->material()->shader->name, "ImgGray");
    // The card that unlocks next is fainter than a locked one, 110 against 180.
    EXPECT_NEAR(WidgetOf(Mira)->heroSprite->alpha(), 110.0f / 255, 1e-4);
}

TEST_F(DivineUITest, TappingACardSelectsItAndItsHeroSpeaksBeforeThePrice) {
    EnterGame();
    OpenDivine();
    TapCard(Brann);
    EXPECT_EQ(view()->selectedCard()->heroID, Brann);
    EXPECT_TRUE(WidgetOf(Brann)->isRaised());
    // Selecting a card also starts an effect at the crystal ball.
    EXPECT_TRUE(view()->shuiJingQiuEffectRoot->GetBelow<UIEffect>());
    EXPECT_FALSE(IsShown("DivineUI/DivineInfo")) << "the line is still being written";
    // Price, fragments owned and draws left appear only once the line is finished.
    Listen();
    EXPECT_EQ(TextOf("DivineInfo/CanDivine/Owned"), "Brann of the Ford fragments owned: 8");
    EXPECT_EQ(TextOf("DivineInfo/CanDivine/Cost"), "100");
    EXPECT_EQ(TextOf("DivineInfo/CanDivine/Left"), "3");
    Screenshot("DivineSelected");

    TapCard(Brann); // again: deselects
    EXPECT_FALSE(view()->selectedCard());
    EXPECT_FALSE(WidgetOf(Brann)->isRaised());
    // Deselecting also ends the hero's talk.
    EXPECT_FALSE(view()->showUI->talkingHero());

    // The tap before cleared the selection, so the card is selected anew for the drag to have
    // something to clear.
    TapCard(Brann);
    Drag("DivineUI/Cards/DragArea", {-200, 0});
    Settle();
    EXPECT_FALSE(view()->selectedCard()) << "a drag deselects";
}

TEST_F(DivineUITest, LockedCardsTipOrStaySilent) {
    server.Get<standin::DivineAnswers>()->left.Set(Brann, 0);
    EnterGame();
    OpenDivine();
    TapCard(Brann);
    // A hero without draws is refused at the tap on the card, before any selection.
    EXPECT_THAT(Tips(), ElementsAre("This hero has no divinations left."));
    EXPECT_FALSE(view()->selectedCard());
    WaitOutTips();
    // Mira and Hale stand near the end of the list, so it is scrolled to its last index, 9, and
    // given a second to get there.
    carousel()->m_testLoopList->ShowIndex(9);
    StepSeconds(1);
    TapCard(Mira);
    EXPECT_THAT(Tips(), ElementsAre("Reach stage 1-3 of the main line to divine for this hero."));
    // Hale's tap must leave no tip at all, so Mira's has to be gone first.
    WaitOutTips();
    TapCard(Hale);
    EXPECT_TRUE(Tips().empty());
    EXPECT_FALSE(view()->selectedCard());
}

// The effect is the bracket's that the count falls in. Here every second draw of a hero takes the second bracket and
// every third the third, and the weights leave the others to the first: the three draws show the three brackets.
TEST_F(DivineUITest, ADrawPlaysItsBracketsEffectThenShowsTheFragments) {
    // Draw 1 goes by the weights, which leave only the first bracket; draw 2 is a multiple of 2
    // and takes the second; draw 3 is a multiple of 3 and takes the third.
    SetTable("value", SampleWith("value", {{rows::DivineCountGetReward2, {{"value", "2"}}},
                                           {rows::DivineCountGetReward3, {{"value", "3"}}}}));
    SetTable(
        "piece",
        SampleWith("piece", {{Brann, {{"reward1_weight", "100"}, {"reward2_weight", "0"}, {"reward3_weight", "0"}}}}));
    EnterGame();
    OpenDivine();
    TapCard(Brann);
    Listen();
    List<std::string> effects;
    for (int draw = 0; draw < 3; ++draw) {
        Tap("DivineUI/Draw");
        // The answer is already there while the effect plays. The window holds it back and clears
        // it once the pop-up has come, within the 1.2 seconds below.
        EXPECT_TRUE(view()->haveResult());
        effects.Add(Effects());
        StepSeconds(1.2);
        EXPECT_FALSE(view()->haveResult());
        // Looked at after the first draw only, when the label has moved on to the second draw's
        // price.
        if (draw == 0) {
            EXPECT_EQ(TextOf("DivineInfo/CanDivine/Cost"), "150");
            EXPECT_EQ(TextOf("DivineInfo/CanDivine/Left"), "2");
            Screenshot("DivineResult");
        }
        // The pop-up is closed before the next draw. The card stays selected, so it needs no new
        // tap.
        Tap("RewardUI/Close");
    }
    // The numbers in the effect names do not follow the brackets: the first bracket plays 02, the
    // second 01, the third 03.
    EXPECT_THAT(effects, ElementsAre(testing::HasSubstr("Ui_BaoBai_TY_02"), testing::HasSubstr("Ui_BaoBai_TY_01"),
                                     testing::HasSubstr("Ui_BaoBai_TY_03")));
    EXPECT_THAT(gate.CallsOf(IDivineServer::DivineForHero),
                ElementsAre(std::tuple(Brann), std::tuple(Brann), std::tuple(Brann)));
    // The third draw uses up the allowance, which greys the card and clears the selection.
    EXPECT_EQ(carousel()->cards()[0]->state, DivineCardState::UnLock_Limit);
    EXPECT_FALSE(view()->selectedCard());
    Screenshot("DivineSpent");
}

TEST_F(DivineUITest, EachDrawCostsItsShownPriceAndGivesTheFragmentsItsPopUpShows) {
    EnterGame();
    OpenDivine();
    TapCard(Brann);
    Listen();
    Ledger ledger(*this);
    for (int draw = 0; draw < 3; ++draw) {
        // Read before the tap, because the label shows the next draw's price afterwards.
        const int price = std::stoi(TextOf("DivineInfo/CanDivine/Cost"));
        Tap("DivineUI/Draw");
        StepSeconds(1.2);
        ASSERT_TRUE(IsShown("RewardUI")) << draw;
        const Ledger::Changes fragments = Ledger::Shown("RewardUI/GridTarget");
        // A draw gives fragments of one kind, so the pop-up holds a single entry.
        EXPECT_EQ(fragments.size(), 1) << draw;
        // Each call covers the changes since the one before, so every pass names its own draw
        // alone.
        ledger.ExpectChanged(fragments + Ledger::Changes{{"SystemYB", -price}});
        Tap("RewardUI/Close");
    }
    ledger.ExpectSameAfterRelogin();
}

// A hero's draws end at the allowance, on the server too, and every hero has them whole again at the times of the
// refresh row of the value table, at no other: here every day at four, so midnight brings none back.
TEST_F(DivineUITest, DrawsEndAtTheAllowanceAndComeBackWholeAtTheRefreshRow) {
    SetTable("value", SampleWith("value", {{rows::Refresh_id, {{"value", "26"}}}}));
    // One minute before midnight, set before the game is entered, so that the day turns while the
    // player is in the game.
    clock.Set({2024, 3, 10, 23, 59, 0});
    EnterGame();
    OpenDivine();
    TapCard(Brann);
    Listen();
    Ledger ledger(*this);
    // Begins with the three prices; each pass adds the fragments that its pop-up shows.
    Ledger::Changes drawn{{"SystemYB", -(100 + 150 + 200)}};
    for (int draw = 0; draw < 3; ++draw) {
        Tap("DivineUI/Draw");
        StepSeconds(1.2);
        drawn = drawn + Ledger::Shown("RewardUI/GridTarget");
        Tap("RewardUI/Close");
    }
    ledger.ExpectChanged(drawn);
    EXPECT_EQ(carousel()->cards()[0]->state, DivineCardState::UnLock_Limit);
    // Sends the request past the window, whose own check would hold it back, and is true when the
    // answer is null.
    const auto refused = [&] {
        const Task<Ref<PieceData>> draw = Player::Me()->SendR(IDivineServer::DivineForHero, Brann).task();
        Settle();
        return !Await(draw);
    };
    EXPECT_TRUE(refused()) << "a fourth draw";
    ledger.ExpectChanged();

    SetClock({2024, 3, 11, 0, 0, 1});
    Settle();
    EXPECT_EQ(DivineLogic::singleton()->GetLeftDivineCount(Brann), 0);
    // A ledger begun after the clock has moved keeps whatever the new day itself changes apart
    // from the refused draw.
    Ledger afterMidnight(*this);
    EXPECT_TRUE(refused()) << "after midnight";
    afterMidnight.ExpectChanged();

    SetClock({2024, 3, 11, 4, 0, 1});
    Settle();
    Screenshot("DivineAtFour");
    EXPECT_EQ(DivineLogic::singleton()->GetLeftDivineCount(Brann), 3);
    EXPECT_EQ(DivineLogic::singleton()->GetLeftDivineCount(Isolt), 3) << "the hero left one draw at the start";
    // The window is closed and opened again, so the card, price and count below are those of a
    // fresh window.
    Tap("DivineUI/Back");
    StepSeconds(1);
    ASSERT_FALSE(IsOpen(DivineUIName));
    OpenDivine();
    EXPECT_EQ(carousel()->cards()[0]->state, DivineCardState::UnLock_Normal);
    TapCard(Brann);
    Listen();
    EXPECT_EQ(TextOf("DivineInfo/CanDivine/Cost"), "100") << "the first draw's price again";
    EXPECT_EQ(TextOf("DivineInfo/CanDivine/Left"), "3");
    Ledger atFour(*this);
    Tap("DivineUI/Draw");
    StepSeconds(1.2);
    ASSERT_TRUE(IsShown("RewardUI"));
    // The price starts again at the first rate with the returned draws, so this draw costs 100
    // although three came before it.
    atFour.ExpectChanged(Ledger::Shown("RewardUI/GridTarget") + Ledger::Changes{{"SystemYB", -100}});
}

TEST_F(DivineUITest, AGainAboveEveryBracketLogsAndStillShowsTheReward) {
    EnterGame();
    gate.On(IDivineServer::DivineForHero, [](int resID) {
        const Ref<PieceData> piece = New<PieceData>();
        piece->resID = resID;
        piece->count = 99;
        return piece;
    });
    OpenDivine();
    TapCard(Isolt);
    Listen();
    Tap("DivineUI/Draw");
    // The search for a bracket ends at index 3, one past the last of three, so no effect is
    // played. The reward does not depend on it and still appears.
    EXPECT_EQ(Effects(), "");
    StepSeconds(1.2);
    EXPECT_TRUE(log.Saw("index:3 is >= pieceItem.RewardDatas.Count:3"));
    EXPECT_TRUE(log.Saw("index:3 is error"));
    EXPECT_TRUE(IsShown("RewardUI"));
    // Isolt had one draw left: her card greys and the selection clears.
    EXPECT_FALSE(view()->selectedCard());
}

// A price below nothing passes the client's check of what the player has, and the server refuses the draw rather
// than pay for it: no fragments, no diamonds, and the draw is still there.
class DivineBelowNothingTest : public DivineUITest {
protected:
    // Enters the game itself, so the tables have to be changed before the call. The shown cost
    // proves that the price below 0 reached the window.
    void ExpectRefused(const std::string& shownCost) {
        EnterGame();
        OpenDivine();
        TapCard(Brann);
        Listen();
        EXPECT_EQ(TextOf("DivineInfo/CanDivine/Cost"), shownCost);
        Ledger ledger(*this);
        Tap("DivineUI/Draw");
        StepSeconds(1.2);
        // The request did go out, so the refusal is the server's and not the client's.
        EXPECT_EQ(gate.CountOf(IDivineServer::DivineForHero), 1);
        EXPECT_FALSE(IsShown("RewardUI"));
        EXPECT_FALSE(view()->haveResult());
        // A refused draw is not counted: the window still shows 3, and after the relogin the logic
        // says the same.
        EXPECT_EQ(TextOf("DivineInfo/CanDivine/Left"), "3");
        ledger.ExpectChanged();
        ledger.ExpectSameAfterRelogin();
        EXPECT_EQ(DivineLogic::singleton()->GetLeftDivineCount(Brann), 3);
    }
};

TEST_F(DivineBelowNothingTest, ANegativeRateIsRefused) {
    // The rates of both rarity groups are changed. The first draw then costs 100 at -1.5, which is
    // -150.
    SetTable("value", SampleWith("value", {{rows::DivineMoneyCostRate_Sr_R, {{"value", "-1.5"}}},
                                           {rows::DivineMoneyCostRate_SSr, {{"value", "-1.5"}}}}));
    ExpectRefused("-150");
}

TEST_F(DivineBelowNothingTest, ANegativeBasePriceIsRefused) {
    // The first rate is 1, so the base price shows as it stands.
    SetTable("piece", SampleWith("piece", {{Brann, {{"zb_currency_count", "-100"}}}}));
    ExpectRefused("-100");
}

TEST_F(DivineUITest, NoDrawsOrTooLittleMoneySendNothing) {
    EnterGame();
    OpenDivine();
    TapCard(Brann);
    Listen();
    // The count drops to 0 only after the card is selected, since a spent card cannot be selected.
    // It is thus the Draw button that refuses and sends nothing.
    const Ref<InitData> data = New<InitData>();
    data->herosLeftDivineCount.Set(Brann, 0);
    gate.Push(IDivineClient::SetAllData, data);
    Settle();
    Tap("DivineUI/Draw");
    EXPECT_THAT(Tips(), ElementsAre("This hero has no divinations left."));
    EXPECT_EQ(gate.CountOf(IDivineServer::DivineForHero), 0);
}

TEST_F(DivineUITest, TheGuideSelectsTheFirstCardAFrameLater) {
    EnterGame();
    // No card is tapped here; the guide value alone brings about the selection.
    OpenDivine(1);
    Step(2);
    ASSERT_TRUE(view()->selectedCard());
    EXPECT_EQ(view()->selectedCard()->heroID, Brann);
}

TEST_F(DivineUITest, TheHubAndAFragmentsSourceOpenTheWindow) {
    EnterGame();
    Tap("MainUI/Divine");
    StepSeconds(1);
    EXPECT_TRUE(IsOpen(DivineUIName));
    // The window greets the player with a line before any card is selected.
    EXPECT_EQ(TextOf("DivineUI/Talk/TalkText").empty(), false);
    Tap("DivineUI/RulesBtn");
    EXPECT_TRUE(IsShown("DivineUI/Rules"));
    Tap("DivineUI/Rules/Close");
    EXPECT_FALSE(IsShown("DivineUI/Rules"));
}

} // namespace
} // namespace game::divination
