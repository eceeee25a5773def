#include "base/Format.h"
#include "base/Text.h"
#include "framework/time/TimeMgr.h"
#include "records/system_open/Remote.h"
#include "social/system_open/api/SystemOpenTimeMgr.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "tests/shell/support/GameTest.h"

namespace game::system_open {
namespace {

// The sample rotation turns on Mondays at five, through the systems 1, 2 and 40, then 2 and 40, then 1 and 2.
const DateTime LastTurn(2024, 3, 4, 5);

class RotationTest : public GameTest {
protected:
    void Listen() {
        StartClient();
        rotation()->onSystemTimeStart.Add(
            login, [this](int system, int, bool isReStart) { heard.Add(Format(isReStart ? "={0}" : "+{0}", system)); });
        rotation()->onSystemTimeEnd.Add(login, [this](int system) { heard.Add(Format("-{0}", system)); });
    }

    /// What has been announced since the last call: starts with "+", restarts with "=" and ends with "-".
    std::string Heard() {
        StepSeconds(2);
        return Join(" ", std::exchange(heard, {}));
    }

    static Ref<SystemOpenTimeMgr> rotation() { return SystemOpenTimeMgr::singleton(); }

    const Ref<standin::SystemOpenAnswers> answers = server.Get<standin::SystemOpenAnswers>();
    List<std::string> heard;
};

TEST_F(RotationTest, EachPeriodAdvancesOneStepAndAnnouncesItsSystemsOnce) {
    Listen();
    EnterGame();
    gate.Push(ISystemOpenClient::InitGlobalSystemOpenTime, answers->rotation);
    EXPECT_EQ(Heard(), "=1 =2 =40");

    const std::pair<int, std::string> weeks[] = {{2, "-1 -2 -40 +2 +40"}, {3, "-2 -40 +1 +2"}, {1, "-1 -2 +1 +2 +40"}};
    DateTime turn = LastTurn;
    for (const auto& [step, announced] : weeks) {
        SetClock(turn = turn.AddDays(7));
        EXPECT_EQ(Heard(), announced);
        EXPECT_EQ(rotation()->data()->dispark_id, step);
        EXPECT_EQ(rotation()->isTimeStart(1), step != 2);
    }
    EXPECT_EQ(rotation()->data()->GetSystemTimeInfo(40)->openCount, 3);
}

TEST_F(RotationTest, ASystemWithAPeriodOfItsOwnRunsOnlyInsideBoth) {
    // The tower rotates and the arena does not; both have the daily period from noon to two.
    SetTable("Menus", "id|period_id|unlock_level|unlock_stage|unlock_guide|unlock_node|special_desc|show_tpye|risker\n"
                      "2|1|1|-1|-1|-1|-1|1|-1\n"
                      "15|1|1|-1|-1|-1|-1|1|-1\n");
    clock.Set({2024, 3, 10, 9});
    answers->rotation->opendSystems[2]->startTimer = false;
    Listen();
    EnterGame();
    gate.Push(ISystemOpenClient::InitGlobalSystemOpenTime, answers->rotation);
    EXPECT_EQ(Heard(), "=1 =40");
    EXPECT_EQ(rotation()->GetWeekRoundTimeData(15).StartTime.Now, DateTime(2024, 3, 10, 12));

    SetClock({2024, 3, 10, 12});
    EXPECT_EQ(Heard(), "+2 +15");
    EXPECT_EQ(rotation()->GetWeekRoundTimeData(2).endTime.Now, DateTime(2024, 3, 10, 14));
    SetClock({2024, 3, 10, 14});
    EXPECT_EQ(Heard(), "-2 -15");
}

TEST_F(RotationTest, NothingRunsBeforeTheZoneOpensAndThenTheFirstStepDoes) {
    SetTable("platform_zone", "id|language|systemOpenTime\n1|en|2024-03-10 13:00:00\n");
    answers->rotation = New<SystemOpenTimeConfig>();
    Listen();
    EnterGame();
    EXPECT_EQ(Heard(), "");
    SetClock({2024, 3, 10, 13, 0, 1});
    EXPECT_EQ(Heard(), "+1 +2 +40");
}

TEST_F(RotationTest, TheFirstStepCountsTheRunsSinceTheZoneOpenedAndEveryEndEndsAll) {
    // Two runs have begun since the zone opened. The arena does not rotate, and has a period from four to six daily.
    SetTable("platform_zone", "id|language|systemOpenTime\n1|en|2024-02-19 13:00:00\n");
    SetTable("period", "id|depend_id|type|y|m|d|h|mn|s|Interval|keepTime\n"
                       "5|-1|Date|-1|-1|-1|4|0|0|-1|7200\n"
                       "134|-1|Week|-1|-1|1|5|0|0|-1|604800\n");
    SetTable("Menus", "id|period_id|unlock_level|unlock_stage|unlock_guide|unlock_node|special_desc|show_tpye|risker\n"
                      "15|5|1|-1|-1|-1|-1|1|-1\n");
    answers->rotation = New<SystemOpenTimeConfig>(); // it has never run
    Listen();
    EnterGame();
    EXPECT_EQ(Heard(), "+1 +2");
    EXPECT_EQ(rotation()->data()->dispark_id, 3);

    SetClock({2024, 3, 11, 4, 0, 1});
    EXPECT_EQ(Heard(), "+15");
    SetClock({2024, 3, 11, 5, 0, 1}); // round the end of the table
    EXPECT_EQ(Heard(), "-1 -2 -15 +1 +2 +40");
    EXPECT_FALSE(rotation()->isTimeStart(15));
}

TEST_F(RotationTest, AFailingListenerDoesNotStopTheOtherSystems) {
    StartClient();
    rotation()->onSystemTimeStart.Add(login, [](int system, int, bool) {
        if (system == 2)
            throw Error("listener");
    });
    Listen();
    EnterGame();
    EXPECT_EQ(Heard(), "=1 =40");
    log.ExpectError("SystemPeriodMgr.onSystemStart(2) error:");
}

TEST_F(RotationTest, WithoutTheRotationsTimerNothingRotatesAndTheWindowsHaveNoEnd) {
    SetTable("period", "id|depend_id|type|y|m|d|h|mn|s|Interval|keepTime\n"
                       "1|-1|Date|-1|-1|-1|12|0|0|-1|7200\n");
    // System 1 has not started, for the server or for this player: its next window would be counted in steps.
    answers->rotation->opendSystems[1]->startTimer = false;
    answers->db->opendSystems[1]->start = false;
    Listen();
    EnterGame();
    gate.Push(ISystemOpenClient::InitGlobalSystemOpenTime, answers->rotation);
    SetClock(LastTurn.AddDays(7));
    EXPECT_EQ(Heard(), "");

    const DateTime now = TimeMgr::singleton()->Now();
    for (const int system : {40, 1}) {
        const auto window = rotation()->GetWeekRoundTimeData(system);
        const auto own = GetPlayerLogic<ISystemOpenPublicLogic>()->GetWeekRoundTimeData(system);
        for (const WeekRoundTimeData& each : {window, own}) {
            EXPECT_LE(each.StartTime.Now, now) << system;
            EXPECT_GE((each.endTime.Now - now).totalDays(), 364) << system;
        }
    }
}

TEST_F(RotationTest, AWindowIsTheCurrentOneOrTheNext) {
    const Ref<SystemOpenTimeConfig> state = std::exchange(answers->rotation, nullptr);
    EnterGame();
    StepSeconds(1);
    const auto weeksOf = [](const WeekRoundTimeData& window) {
        return std::pair((window.StartTime.Now - LastTurn).totalDays() / 7,
                         (window.endTime.Now - LastTurn).totalDays() / 7);
    };
    EXPECT_EQ(rotation()->GetWeekRoundTimeData(40).StartTime, TimeInfo()); // as if it did not rotate

    const WeekRoundTimeData own = GetPlayerLogic<ISystemOpenPublicLogic>()->GetWeekRoundTimeData(40);
    EXPECT_EQ(weeksOf(own), std::pair(0.0, 1.0));
    EXPECT_TRUE(own.IsHaveWeekRound);

    state->dispark_id = 2;
    state->opendSystems.Clear();
    gate.Push(ISystemOpenClient::InitGlobalSystemOpenTime, state);
    Settle();
    EXPECT_EQ(weeksOf(rotation()->GetWeekRoundTimeData(1)), std::pair(1.0, 2.0));
    EXPECT_EQ(weeksOf(rotation()->GetWeekRoundTimeData(40)), std::pair(2.0, 3.0)); // round the end of the table
}

} // namespace
} // namespace game::system_open
