#include "battle/team/api/Windows.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/wheel_war/Values.h"
#include "modes/wheel_war/api/Windows.h"
#include "shell/player/Player.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "tests/modes/wheel_war/WheelWarTest.h"
#include "tests/shell/support/Ledger.h"

namespace game::wheel_war {
namespace {

// The main screen starts a run only while the mode is open, with a pool of nine to fifteen of the player's heroes,
// each chosen once, and the run fights only the easiest difficulty once its challenges are used; the stand-in starts
// no run with any other pool, nor fixes the day's tier, and fights no such battle. The rows that go through the
// window send what its start button and its opponents offer, and what they hold back is then sent directly: the
// stand-in takes the one and refuses the other.

enum class Ask { Pool, Battle };

struct Asking {
    const char* name;
    Ask ask = Ask::Pool;
    /// The pool sent directly.
    List<int> pool;
    bool granted = false;
    /// Whether the ask is the window's: the strongest `chosen` cards and the start button, or the opponent's button.
    bool viaWindow = false;
    int chosen = 0;
    /// Whether the mode's system is closed, on both ends.
    bool closed = false;
    /// The difficulty fought, and the run's challenges so far on both ends. The easiest of the sample is 1.
    int difficulty = 1;
    int challenges = 0;
};

class WheelWarAnswersTest : public WheelWarTest, public testing::WithParamInterface<Asking> {
protected:
    void Close() {
        const Ref<standin::SystemOpenAnswers> systems = server.Get<standin::SystemOpenAnswers>();
        systems->Lock(Values::Get().MenuId);
        systems->PushOnSelection();
        Settle();
    }
    void AskPool(const Asking& c) {
        Ledger ledger(*this);
        bool opened = false;
        if (c.viaWindow) {
            Tap("MainUI/ArenaEntry");
            StepUntil([] { return IsOpen("MainUI_Arena"); });
            Tap("MainUI_Arena/WheelWar/Enter");
            StepUntil([] { return IsOpen(WheelWarMainName); });
            Step(10);
            if (c.closed)
                Close();
            for (int i = 0; i < c.chosen; ++i)
                Tap(Format("WheelWarMainUI/pool/item{0}", i));
            Tap("WheelWarMainUI/Start");
            Settle();
            EXPECT_EQ(gate.CountOf(IWheelWarServer::OpenWheelWar), c.granted ? 1 : 0);
            opened = answers->db->curWheelWar != nullptr;
        }
        if (!c.viaWindow || !c.granted) {
            if (c.closed && !c.viaWindow)
                Close();
            // What the window held back, or the pool asked for directly.
            List<int> pool = c.pool;
            if (c.viaWindow)
                for (const Ref<hero::IHero>& hero : GetPlayerLogic<hero::IHeroLogic>()->GetMyHeros())
                    if (pool.Count() < c.chosen)
                        pool.Add(hero->resID());
            opened = !Await<Dict<int, Ref<MatchPlayerInfo>>>(Player::Me()->SendR(IWheelWarServer::OpenWheelWar, pool))
                          .IsEmpty();
        }
        EXPECT_EQ(opened, c.granted);
        EXPECT_EQ(answers->db->curWheelWar != nullptr, c.granted);
        EXPECT_EQ(answers->db->toDayBattle != 0, c.granted);
        ledger.ExpectChanged();
    }
    void AskBattle(const Asking& c) {
        OpenRun();
        Logic()->publicData->curWheelWar->challengeCount = c.challenges;
        answers->db->curWheelWar->challengeCount = c.challenges;
        bool fought = false;
        if (c.viaWindow) {
            Await(Logic()->EnterWheelWarUI());
            StepUntil([] { return IsOpen(WheelWarChallengeName); });
            Step(30);
            Tap(Format("WheelWarChallengeUI/opponents/opponent{0}/Challenge", c.difficulty));
            StepUntil([] { return IsOpen(team::BattlePreviewName); });
            Step(10);
            Tap("PreviewWarUI/FightBtn");
            if (BoxShown())
                Tap("MessageBox/Cancel");
            Settle();
            EXPECT_EQ(gate.CountOf(IWheelWarServer::StartBattle), c.granted ? 1 : 0);
            fought = answers->db->curWheelWar->battleCount == 1;
        }
        if (!c.viaWindow || !c.granted)
            fought = static_cast<bool>(
                Await<Ref<BattleResult>>(Player::Me()->SendR(IWheelWarServer::StartBattle, c.difficulty)));
        EXPECT_EQ(fought, c.granted);
        EXPECT_EQ(answers->db->curWheelWar->battleCount, c.granted ? 1 : 0);
    }
};

TEST_P(WheelWarAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Asking& c = GetParam();
    EnterGame();
    if (c.ask == Ask::Pool)
        AskPool(c);
    else
        AskBattle(c);
    log.TakeErrors();
}

// Every one of the sixteen sample heroes is owned; 9999 is no hero. A run has fifteen challenges.
INSTANTIATE_TEST_SUITE_P(
    Requests, WheelWarAnswersTest,
    testing::Values(
        Asking{.name = "WithEightHeroes", .pool = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008}},
        Asking{
            .name = "WithSixteenHeroes",
            .pool = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016}},
        Asking{.name = "WithAHeroTwice", .pool = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1001}},
        Asking{.name = "WithAHeroNotThePlayers", .pool = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 9999}},
        Asking{
            .name = "WithNineHeroes", .pool = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009}, .granted = true},
        Asking{.name = "WithFifteenHeroes",
               .pool = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015},
               .granted = true},
        Asking{.name = "WhileTheModeIsClosed",
               .pool = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009},
               .closed = true},
        Asking{.name = "WithNineFromTheWindow", .granted = true, .viaWindow = true, .chosen = 9},
        Asking{.name = "WithEightFromTheWindow", .viaWindow = true, .chosen = 8},
        Asking{.name = "WhileTheModeIsClosedFromTheWindow", .viaWindow = true, .chosen = 9, .closed = true},
        Asking{.name = "AHarderBattle", .ask = Ask::Battle, .granted = true, .difficulty = 3, .challenges = 14},
        Asking{.name = "AHarderBattlePastTheChallenges", .ask = Ask::Battle, .difficulty = 3, .challenges = 15},
        Asking{.name = "TheEasiestBattlePastTheChallenges",
               .ask = Ask::Battle,
               .granted = true,
               .difficulty = 1,
               .challenges = 15},
        Asking{.name = "AnUnknownDifficulty", .ask = Ask::Battle, .difficulty = 7},
        Asking{.name = "AHarderBattleFromTheWindow",
               .ask = Ask::Battle,
               .granted = true,
               .viaWindow = true,
               .difficulty = 3,
               .challenges = 14},
        Asking{.name = "AHarderBattlePastTheChallengesFromTheWindow",
               .ask = Ask::Battle,
               .viaWindow = true,
               .difficulty = 3,
               .challenges = 15},
        Asking{.name = "TheEasiestBattlePastTheChallengesFromTheWindow",
               .ask = Ask::Battle,
               .granted = true,
               .viaWindow = true,
               .difficulty = 1,
               .challenges = 15}),
    [](const testing::TestParamInfo<Asking>& info) { return std::string(info.param.name); });

using WheelWarRunTest = WheelWarTest;

// A run that has fought its fifth battle fights no more, though its challenge screen may still be open.
TEST_F(WheelWarRunTest, ARunOverFightsNoMore) {
    EnterGame();
    OpenRun();
    answers->db->curWheelWar->battleCount = 5;
    Logic()->publicData->curWheelWar->battleCount = 5;
    Await(Logic()->StartBattle(1));
    EXPECT_EQ(gate.CountOf(IWheelWarServer::StartBattle), 0);
    EXPECT_FALSE(Await<Ref<BattleResult>>(Player::Me()->SendR(IWheelWarServer::StartBattle, 1)));
    EXPECT_EQ(answers->db->curWheelWar->battleCount, 5);
}

} // namespace
} // namespace game::wheel_war
