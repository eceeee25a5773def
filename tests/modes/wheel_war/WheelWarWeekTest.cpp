#include "modes/wheel_war/WheelWarClientLogic.h"
#include "records/wheel_war/Ranking.h"
#include "standin/wheel_war/WheelWarAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"

namespace game::wheel_war {
namespace {

// The week's score starts again from nothing when the mode's system opens afresh, with a step of the weekly rotation
// on Monday at five, and at no other time: the midnight before it moves the day's best into the week that is ending.
// Each end holds the same score on either side of five, which a relogin and the ranking's own row show.

struct Turn {
    const char* name;
    /// Noon of the day before.
    DateTime start;
    /// Five in the morning.
    DateTime at;
    bool newWeek;
};

const Turn Turns[] = {
    {"AMonday", {2024, 3, 10, 12}, {2024, 3, 11, 5}, true},
    {"ASunday", {2024, 3, 9, 12}, {2024, 3, 10, 5}, false},
    {"AMondayThatBeginsAMonth", {2024, 3, 31, 12}, {2024, 4, 1, 5}, true},
    {"AFridayThatBeginsAMonth", {2024, 2, 29, 12}, {2024, 3, 1, 5}, false},
    {"AMondayThatEndsAYear", {2024, 12, 29, 12}, {2024, 12, 30, 5}, true},
};

class WheelWarWeekTest : public GameTest, public testing::WithParamInterface<Turn> {
protected:
    WheelWarWeekTest() : GameTest(GetParam().start) {}

    /// The player's own row of the score ranking.
    int RankedScore() {
        const Ref<ScoreRankingResult> ranking = Await(WheelWarClientLogic::singleton()->ReqScoreRanking());
        return ranking ? ranking->rankingPlayerInfo->score : -1;
    }
};

TEST_P(WheelWarWeekTest, TheWeekStartsAgainWithTheRotationsStepOnBothEnds) {
    const Turn& turn = GetParam();
    EnterGame();
    Ledger ledger(*this);
    // What passes of itself over the night, and the tower's own week.
    for (const char* count : {"CityWalkActionPoint", "ExplorePoint", "tower chests", "tower score"})
        ledger.Ignore(count);

    SetClock(turn.at.AddMinutes(-1));
    Settle();
    ledger.ExpectChanged({{"wheel war today's best", -200}, {"wheel war week score", +200}});
    ledger.ExpectSameAfterRelogin();
    SetClock(turn.at.AddSeconds(-1));
    Settle();
    ledger.ExpectChanged();
    EXPECT_EQ(RankedScore(), 2800) << "just before five";

    SetClock(turn.at);
    Settle();
    ledger.ExpectChanged(turn.newWeek ? Ledger::Changes{{"wheel war week score", -2800}} : Ledger::Changes{});
    EXPECT_EQ(RankedScore(), turn.newWeek ? 0 : 2800) << "at five";
    EXPECT_EQ(server.Get<standin::WheelWarAnswers>()->db->weekScore, turn.newWeek ? 0 : 2800);
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(Turns, WheelWarWeekTest, testing::ValuesIn(Turns),
                         [](const testing::TestParamInfo<Turn>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::wheel_war
