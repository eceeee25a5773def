#include "base/Format.h"
#include "base/Text.h"
#include "framework/time/Clock.h"
#include "modes/wheel_war/api/IWheelWarClientLogic.h"
#include "records/oracle/Remote.h"
#include "records/oracle/Results.h"
#include "records/wheel_war/Remote.h"
#include "records/wheel_war/WheelWarData.h"
#include "shell/player/Player.h"
#include "social/home/ui/HubPanels.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "social/system_open/api/SystemOpenTimeMgr.h"
#include "standin/server/Answers.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "standin/wheel_war/WheelWarAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <map>

namespace game::system_open {
namespace {

// On this Monday at five the sample rotation goes from its first step (the board, the tower and the wheel war) to its
// second, which closes the board and opens the wheel war's week afresh. A client that is online over five, however
// close to it it logged in, ends where a login after five begins, and so does the server.
const DateTime Five(2024, 3, 11, 5);
constexpr int Board = 1, Tower = 2, WheelWar = 40;
// The server's week score, made before five.
constexpr int ScoreBeforeFive = 2600;

struct Login {
    const char* name;
    DateTime at;
};

const Login Logins[] = {
    {"TwoMinutesBefore", Five.AddMinutes(-2)},
    {"ASecondBefore", Five.AddSeconds(-1)},
    {"ASecondAfter", Five.AddSeconds(1)},
};

class StepChangeTest : public GameTest {
protected:
    // The server's state begins before five, whenever the player logs in.
    StepChangeTest() : GameTest(Five.AddMinutes(-2)) {}

    int ClientWeekScore() { return GetPlayerLogic<wheel_war::IWheelWarClientLogic>()->PublicData()->weekScore; }

    /// The step and the open systems on both ends: the client's own run of the rotation, the player's windows, and
    /// the server's state and windows.
    void ExpectStep(int step, const std::map<int, bool>& open) {
        ASSERT_TRUE(SystemOpenTimeMgr::singleton()->data());
        ASSERT_TRUE(answers->rotation);
        EXPECT_EQ(SystemOpenTimeMgr::singleton()->data()->dispark_id, step);
        EXPECT_EQ(answers->rotation->dispark_id, step);
        const auto systems = GetPlayerLogic<ISystemOpenPublicLogic>();
        for (const auto& [system, expected] : open) {
            SCOPED_TRACE(system);
            EXPECT_EQ(SystemOpenTimeMgr::singleton()->isTimeStart(system), expected);
            EXPECT_EQ(systems->GetOpenState(system), expected);
            EXPECT_EQ(answers->rotation->isTimeStart(system), expected);
            EXPECT_EQ(answers->InWindow(system, Clock::Current().LocalNow()), expected);
        }
    }

    const Ref<standin::SystemOpenAnswers> answers = server.Get<standin::SystemOpenAnswers>();
};

class LoginOverFiveTest : public StepChangeTest, public testing::WithParamInterface<Login> {};

TEST_P(LoginOverFiveTest, AClientOnlineOverFiveEndsWhereALoginAfterItBegins) {
    const Login& login = GetParam();
    clock.Set(login.at);
    EnterGame();
    Settle();
    if (login.at < Five) {
        ExpectStep(1, {{Board, true}, {Tower, true}, {WheelWar, true}});
        EXPECT_EQ(ClientWeekScore(), ScoreBeforeFive);
        SetClock(Five.AddSeconds(1));
        StepSeconds(2);
    }
    const auto expectAfterFive = [&] {
        ExpectStep(2, {{Board, false}, {Tower, true}, {WheelWar, true}});
        EXPECT_EQ(ClientWeekScore(), 0);
        EXPECT_EQ(server.Get<standin::WheelWarAnswers>()->db->weekScore, 0);
    };
    expectAfterFive();
    Relogin();
    EnterGame();
    StepSeconds(1);
    expectAfterFive();
}

// The hub's board entry is locked from five, once the hub is made again, and the trials panel says when the board
// ends and then when it opens again.
TEST_F(StepChangeTest, TheHubClosesTheBoardFromFiveAndSaysWhenItOpens) {
    EnterGame();
    const auto shots = [&](std::string_view when) {
        for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
            backend.size = size;
            StepSeconds(0.5);
            Screenshot(Format("Hub{0}{1}", when, size.x));
            Open(home::MainUI_LiLian::UIName);
            StepSeconds(0.5);
            Screenshot(Format("Trials{0}{1}", when, size.x));
            Tap("MainUI_LiLian/Back");
            Settle();
        }
    };
    EXPECT_FALSE(IsShown("MainUI/TheOracle/mengkuang"));
    shots("BeforeFive");
    Open(home::MainUI_LiLian::UIName);
    EXPECT_EQ(TextOf("MainUI_LiLian/RadaDaTimeObj"), "Ends");
    EXPECT_EQ(TextOf("MainUI_LiLian/RadaDaTimeTxt"), "03/11/2024 05:00:00");
    Tap("MainUI_LiLian/Back");
    Settle();

    SetClock(Five.AddSeconds(1));
    StepSeconds(2);
    Relogin();
    EnterGame();
    Settle();
    EXPECT_TRUE(IsShown("MainUI/TheOracle/mengkuang"));
    shots("AfterFive");
    Open(home::MainUI_LiLian::UIName);
    // The board's next step is the third, a week on.
    EXPECT_EQ(TextOf("MainUI_LiLian/RadaDaTimeObj"), "Opens");
    EXPECT_EQ(TextOf("MainUI_LiLian/RadaDaTimeTxt"), "03/18/2024 05:00:00");
}

// A week on, at five, the rotation goes from its second step (the tower and the wheel war) to its third (the board and
// the tower). A clock set back across five, the server's and the device's alike, takes the step told to the client back
// by none, and the board and the wheel war take the player in or refuse as that step says, until five comes again and
// after it. The rows of the refresh table that fall at five (the moods' day and the tower's week) are passed once, with
// the step, and not again when five comes round a second time.
const DateTime NextFive = Five.AddDays(7);

class FiveWitness final : public standin::Answers {
public:
    explicit FiveWitness(standin::GameServer& server) : Answers(server) {}
    void OnRefresh(int refreshId) override {
        if (refreshId == 27 || refreshId == 7 || refreshId == 6)
            told.Add(Format("refresh {0}", refreshId));
    }

    List<std::string> told;
};

class SetBackTest : public GameTest {
protected:
    SetBackTest() : GameTest(NextFive.AddMinutes(-2)) { server.Get<standin::WheelWarAnswers>()->OwnFullRoster(); }

    bool BoardTakesMeIn() {
        return Await<Ref<oracle::OracleFightDataResult>>(Player::Me()->SendR(oracle::IOracleServer::EnterOracle, 1))
                   ->state != oracle::OracleEnum::eOracleResult::Error;
    }
    bool WheelWarOpensARun() {
        const List<int> pool{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009};
        return !Await<Dict<int, Ref<wheel_war::MatchPlayerInfo>>>(
                    Player::Me()->SendR(wheel_war::IWheelWarServer::OpenWheelWar, pool))
                    .IsEmpty();
    }

    const Ref<standin::SystemOpenAnswers> answers = server.Get<standin::SystemOpenAnswers>();
};

TEST_F(SetBackTest, TheStepToldAndTheRefusalsAgreeAcrossAClockSetBack) {
    struct Moment {
        const char* name;
        DateTime at;
        int step;
        const char* told; // of the rows at five
    };
    const char* const atFive = "refresh 27, refresh 7, refresh 6";
    const Moment moments[] = {
        {"Before", NextFive.AddMinutes(-1), 2, ""},
        {"Across", NextFive.AddSeconds(1), 3, atFive},
        {"SetBack", NextFive.AddSeconds(-30), 3, ""},
        {"ComesAgain", NextFive.AddSeconds(20), 3, ""},
        {"AWeekOn", NextFive.AddDays(7).AddSeconds(1), 1, atFive},
    };
    const Ref<FiveWitness> witness = server.Add<FiveWitness>();
    EnterGame();
    const auto systems = GetPlayerLogic<ISystemOpenPublicLogic>();
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        witness->told.Clear();
        SetClock(moment.at);
        StepSeconds(1);
        EXPECT_EQ(Join(", ", witness->told), moment.told);
        const bool boardOpen = moment.step != 2, wheelWarOpen = moment.step != 3;
        EXPECT_EQ(answers->rotation->dispark_id, moment.step);
        EXPECT_EQ(SystemOpenTimeMgr::singleton()->data()->dispark_id, moment.step);
        EXPECT_EQ(systems->GetOpenState(Board), boardOpen);
        EXPECT_EQ(systems->GetOpenState(WheelWar), wheelWarOpen);
        EXPECT_EQ(BoardTakesMeIn(), boardOpen);
        EXPECT_EQ(WheelWarOpensARun(), wheelWarOpen);
    }
}

INSTANTIATE_TEST_SUITE_P(Logins, LoginOverFiveTest, testing::ValuesIn(Logins),
                         [](const testing::TestParamInfo<Login>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::system_open
