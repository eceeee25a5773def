#include "shell/services/PeriodMgr.h"
#include "base/Format.h"
#include "tests/framework/support/Trace.h"
#include "tests/shell/support/GameTest.h"

namespace game {
namespace {

// The sample's period 134 runs for a week from Monday at five. A login before five notes its run; the timers are first
// evaluated a second later or more, so that a login a second before five meets the new run at once.
constexpr int Week = 134;
const DateTime Five(2024, 3, 11, 5);

struct Login {
    const char* name;
    DateTime at;
    /// What the period manager tells of the week after the login, and then after five.
    const char* atLogin;
    const char* atFive;
};

const Login Logins[] = {
    {"TwoMinutesBefore", Five.AddMinutes(-2), "start:True:0", "end start:False:1"},
    // The run open at the login is restated and ended before the new one starts, one run on.
    {"ASecondBefore", Five.AddSeconds(-1), "start:True:0 end start:False:1", ""},
    {"ASecondAfter", Five.AddSeconds(1), "start:True:0", ""},
};

class PeriodMgrTest : public GameTest, public testing::WithParamInterface<Login> {
protected:
    PeriodMgrTest() : GameTest(GetParam().at) {}
};

TEST_P(PeriodMgrTest, ARunThatBeginsBeforeTheFirstEvaluationEndsTheOneOpenAtTheLogin) {
    StartClient();
    Trace told;
    const Ref<PeriodMgr> periods = PeriodMgr::singleton();
    periods->onTimerStartEnvent.Add(told.owner, [&](int id, bool restart, int times) {
        if (id == Week)
            told.Add(Format("start:{0}:{1}", restart, times));
    });
    periods->onTimerEndEnvent.Add(told.owner, [&](int id) {
        if (id == Week)
            told.Add("end");
    });
    EnterGame();
    StepSeconds(2);
    EXPECT_EQ(told.Take(), GetParam().atLogin);
    EXPECT_TRUE(periods->IsTimerRunning(Week));

    SetClock(Five.AddSeconds(3));
    StepSeconds(2);
    EXPECT_EQ(told.Take(), GetParam().atFive);
    // The next week's run is a plain one, whichever way this one began.
    SetClock(Five.AddDays(7).AddSeconds(1));
    StepSeconds(2);
    EXPECT_EQ(told.Take(), "end start:False:1");
}

INSTANTIATE_TEST_SUITE_P(Logins, PeriodMgrTest, testing::ValuesIn(Logins),
                         [](const testing::TestParamInfo<Login>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game
