// The player's periods are asked only when their next change falls due. What the client is told must be what asking
// every row at every poll tells: the same starts and ends, at the same polls, in table order. The rows add to the
// sample's what a day's times leave out: a run that crosses midnight, one kept to its cycle's end, a month's day 31, a
// New Year's day, a week's run into Monday, an hour's quarter, a row that depends on a week's, and a week row never
// open.

#include "base/Format.h"
#include "shell/player/Player.h"
#include "standin/server/Calendar.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/SampleTables.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>

namespace game {
namespace {

constexpr const char* AwkwardRows = "201|-1|Date|-1|-1|-1|5|0|0|-1|3600|\n"
                                    "202|-1|Date|-1|-1|-1|23|30|0|-1|7200|\n"
                                    "203|-1|Date|-1|-1|-1|6|0|0|-1|-1|\n"
                                    "204|-1|Date|-1|-1|31|0|0|0|-1|172800|\n"
                                    "205|-1|Date|-1|1|1|0|0|0|-1|86400|\n"
                                    "206|-1|Week|-1|-1|0|22|0|0|-1|10800|\n"
                                    "207|-1|Date|-1|-1|-1|-1|15|0|-1|600|\n"
                                    "208|206|Date|-1|-1|-1|23|0|0|-1|3600|\n"
                                    "209|-1|Week|-1|-1|1|10|0|0|-1|-1|\n";

using PeriodTurnsTest = GameTest;

TEST_F(PeriodTurnsTest, APollTellsWhatAskingEveryRowAtEveryPollWould) {
    SetTable("period", SampleWith("period", {}, AwkwardRows));
    // From a Sunday before the New Year, over month's and year's end, in steps that fall at every time of the hour.
    const DateTime start(2024, 12, 29, 0, 3);
    const DateTime end(2025, 1, 3, 0, 0);
    SetClock(start);
    EnterGame();

    std::map<int, std::optional<standin::PeriodSchedule>> rows;
    std::map<int, std::optional<DateTime>> began;
    const List<int> ids = server.Table("period").ids();
    for (const int id : ids) {
        rows[id] = standin::PeriodSchedule::Of(server, id);
        began[id] = rows[id] ? rows[id]->Began(clock.LocalNow()) : std::nullopt;
    }
    List<std::string> told;
    const Ref<Object> hook = New<Object>();
    Player::Me()->onPeriodStart.Add(hook, [&](int id, int) { told.Add(Format("start {0}", id)); });
    Player::Me()->onPeriodEnd.Add(hook, [&](int id) { told.Add(Format("end {0}", id)); });

    int turns = 0;
    for (DateTime at = start.AddSeconds(433); at < end; at = at.AddSeconds(433)) {
        told.Clear();
        SetClock(at);
        List<std::string> expected;
        for (const int id : ids) {
            const std::optional<DateTime> now = rows[id] ? rows[id]->Began(at) : std::nullopt;
            if (now == began[id])
                continue;
            if (began[id])
                expected.Add(Format("end {0}", id));
            if (now)
                expected.Add(Format("start {0}", id));
            began[id] = now;
        }
        turns += expected.Count();
        ASSERT_EQ(told, expected) << "at " << at.ToString();
    }
    EXPECT_GT(turns, 100);
}

} // namespace
} // namespace game
