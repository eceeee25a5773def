#include "modes/wheel_war/WheelWarClientLogic.h"
#include "modes/wheel_war/api/Windows.h"
#include "records/mail/Remote.h"
#include "records/wheel_war/Ranking.h"
#include "shell/player/Player.h"
#include "standin/mail/MailAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/wheel_war/WheelWarAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <gmock/gmock.h>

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

constexpr const char* WeekMail = "The wheel war's week";

/// From a Sunday's noon, with 2600 points of the earlier days and a best of 200 today: fifth in the Gold league.
class WheelWarWeekRewardsTest : public GameTest {
protected:
    WheelWarWeekRewardsTest() : GameTest(DateTime(2024, 3, 10, 12)) {}

    List<Ref<mail::SendClientMail>> WeekMails() const {
        List<Ref<mail::SendClientMail>> found;
        for (const auto& [guid, mail] : server.Get<standin::MailAnswers>()->mails)
            if (mail->data->title.str() == WeekMail)
                found.Add(mail);
        return found;
    }
    /// What the weekly reward window shows for the band whose scores it names so.
    static Ledger::Changes BandShown(const std::string& scores) {
        for (const Ref<Node>& item : NodeAt("WheelWarWeekRewardUI/rewards")->children())
            if (TextIn(item, "range") == scores)
                return Ledger::Shown(item);
        ADD_FAILURE() << "no band " << scores;
        return {};
    }

    const Ref<standin::WheelWarAnswers> answers = server.Get<standin::WheelWarAnswers>();
};

// The week that turns on Monday at five pays, once and by mail, the band of its final score that the weekly reward
// window listed and the reward that the ranking showed beside the player's place: 2800 points, the band of 2500 to
// 3999, and the fifth place, in the band of places 4 to 10. The mail's rewards wait in it until they are collected.
TEST_F(WheelWarWeekRewardsTest, TheWeeksTurnMailsTheRewardsOfItsBandAndPlaceOnce) {
    EnterGame();
    Tap("MainUI/ArenaEntry");
    StepUntil([] { return IsOpen("MainUI_Arena"); });
    Tap("MainUI_Arena/WheelWar/Enter");
    StepUntil([] { return IsOpen(WheelWarMainName); });
    Tap("WheelWarMainUI/WeekRewards");
    StepUntil([] { return IsOpen(WheelWarWeekRewardName); });
    Step(20);
    const Ledger::Changes band = BandShown("2500-3999");
    Tap("WheelWarWeekRewardUI/Close");
    Tap("WheelWarMainUI/Ranking");
    StepUntil([] { return IsShown("WheelWarScoreRankingUI/mine/placeText"); });
    Step(20);
    ASSERT_EQ(TextOf("WheelWarScoreRankingUI/mine/placeText"), "5");
    const Ledger::Changes place = Ledger::Shown("WheelWarScoreRankingUI/mine/rewards");
    ASSERT_FALSE(band.empty());
    ASSERT_FALSE(place.empty());

    Ledger ledger(*this);
    for (const char* count : {"CityWalkActionPoint", "ExplorePoint", "tower chests", "tower score"})
        ledger.Ignore(count);
    SetClock(DateTime(2024, 3, 11, 4, 59));
    Settle();
    EXPECT_TRUE(WeekMails().IsEmpty()) << "before five";
    ledger.ExpectChanged({{"wheel war today's best", -200}, {"wheel war week score", +200}});
    SetClock(DateTime(2024, 3, 11, 5));
    Settle();
    ledger.ExpectChanged({{"wheel war week score", -2800}});
    ASSERT_EQ(WeekMails().Count(), 1);
    const Ref<mail::SendClientMail> mail = WeekMails()[0];
    EXPECT_THAT(mail->data->content.str(), testing::HasSubstr("2800 points"));
    ledger.ExpectSameAfterRelogin();

    EXPECT_EQ(Await<int>(Player::Me()->SendR(mail::IMailServer::GetEmailReward, mail->guid)), 0);
    Settle();
    ledger.ExpectChanged(band + place);
    // Later in the week, and across its next midnight, nothing more.
    SetClock(DateTime(2024, 3, 12, 6));
    Settle();
    EXPECT_EQ(WeekMails().Count(), 1);
    ledger.ExpectSameAfterRelogin();
}

// A mail text that does not format, its braces astray, is sent as it stands, with one line naming its row: the week
// turns all the same, once, and its mail pays what the week earned.
TEST_F(WheelWarWeekRewardsTest, AMailTextThatDoesNotFormatIsSentAsItStandsAndTheWeekTurns) {
    const std::string stray = "Week over {1} {0 {} {{ }}";
    SetTable("en/mail_s", SampleWith("en/mail_s", {{110, {{"text", stray}}}}));
    EnterGame();
    Ledger ledger(*this);
    for (const char* count : {"CityWalkActionPoint", "ExplorePoint", "tower chests", "tower score"})
        ledger.Ignore(count);
    SetClock(DateTime(2024, 3, 11, 4, 59));
    Settle();
    ledger.ExpectChanged({{"wheel war today's best", -200}, {"wheel war week score", +200}});
    SetClock(DateTime(2024, 3, 11, 5));
    StepSeconds(1);
    ledger.ExpectChanged({{"wheel war week score", -2800}});
    log.ExpectError("en/mail_s 110: the week's mail text does not format");
    ASSERT_EQ(WeekMails().Count(), 1);
    const Ref<mail::SendClientMail> mail = WeekMails()[0];
    EXPECT_EQ(mail->data->content.str(), stray);
    ledger.ExpectSameAfterRelogin();
    EXPECT_EQ(Await<int>(Player::Me()->SendR(mail::IMailServer::GetEmailReward, mail->guid)), 0);
    Settle();
    ledger.ExpectChanged(Ledger::Of(*mail->data->mRewards));
    SetClock(DateTime(2024, 3, 11, 9));
    StepSeconds(1);
    EXPECT_EQ(WeekMails().Count(), 1) << "the week has turned once";
}

// A best scored on the Monday before five is of the day that the week's turn falls in: the client holds it on into the
// new week (its week starts again beside today's best), so the ending week is paid without it and the new one counts
// it once, at the day's clear.
TEST_F(WheelWarWeekRewardsTest, ABestOfTheMondayBeforeFiveCountsInTheNewWeekOnly) {
    // The Sunday's best is in the week already, and the Monday's first run has scored 3000.
    answers->db->weekScore = 2800;
    answers->db->toDayMaxScore = 3000;
    SetClock(DateTime(2024, 3, 11, 4));
    EnterGame();
    Ledger ledger(*this);
    for (const char* count : {"CityWalkActionPoint", "ExplorePoint", "tower chests", "tower score"})
        ledger.Ignore(count);
    SetClock(DateTime(2024, 3, 11, 5));
    Settle();
    ledger.ExpectChanged({{"wheel war week score", -2800}});
    ASSERT_EQ(WeekMails().Count(), 1);
    EXPECT_THAT(WeekMails()[0]->data->content.str(), testing::HasSubstr("with 2800 points"));
    ledger.ExpectSameAfterRelogin();
    SetClock(DateTime(2024, 3, 12, 1));
    Settle();
    ledger.ExpectChanged({{"wheel war today's best", -3000}, {"wheel war week score", +3000}});
    ledger.ExpectSameAfterRelogin();
    EXPECT_EQ(answers->db->weekScore, 3000) << "the new week's, to be paid at its own turn";
}

// What a week earns by the shared rules, as the server pays it: nothing below the lowest band and past the last
// place, nothing but the band for a player who is not ranked, and no place for a week not played. A clock that leaps
// from Sunday over the turn of the day and the week ends the week with the Sunday's best in it, and starts the next
// from nothing.
struct Week {
    const char* name;
    int earlier;
    int today;
    bool ranked;
    DateTime to;
    /// The rewards of the band and of the place; 0 for none.
    int band;
    int place;
    /// The score that the mail names.
    int final;
};

const Week Weeks[] = {
    {"TheTopBandAndTheFirstPlace", 4000, 0, true, {2024, 3, 11, 5}, 101103, 101101, 4000},
    {"BelowTheBandsButRanked", 700, 200, true, {2024, 3, 11, 5}, 0, 101105, 900},
    {"ABandButNotRanked", 2600, 200, false, {2024, 3, 11, 5}, 101104, 0, 2800},
    {"NeitherBandNorPlace", 700, 200, false, {2024, 3, 11, 5}, 0, 0, 900},
    {"AWeekNotPlayedIsUnplaced", 0, 0, true, {2024, 3, 11, 5}, 0, 0, 0},
    {"ALeapOverTheDayAndTheWeek", 2400, 200, true, {2024, 3, 12, 12}, 101104, 101104, 2600},
};

class WheelWarWeekRuleTest : public WheelWarWeekRewardsTest, public testing::WithParamInterface<Week> {};

TEST_P(WheelWarWeekRuleTest, AWeekEarnsItsBandAndItsPlace) {
    const Week& week = GetParam();
    answers->db->weekScore = week.earlier;
    answers->db->toDayMaxScore = week.today;
    answers->ranked = week.ranked;
    EnterGame();
    SetClock(week.to);
    Settle();
    const Ref<standin::RewardAnswers> rewards = server.Get<standin::RewardAnswers>();
    List<Reward> expected;
    for (const int reward : {week.band, week.place})
        if (reward != 0)
            expected.AddRange(rewards->RewardsOf(reward));
    const List<Ref<mail::SendClientMail>> mails = WeekMails();
    if (expected.IsEmpty()) {
        EXPECT_TRUE(mails.IsEmpty());
        return;
    }
    ASSERT_EQ(mails.Count(), 1);
    EXPECT_THAT(mails[0]->data->content.str(), testing::HasSubstr(Format("{0} points", week.final)));
    RewardSet combined;
    rewards->Combine(combined, expected);
    EXPECT_EQ(Ledger::Of(*mails[0]->data->mRewards), Ledger::Of(combined));
    // What the client holds over a leap depends on whether its own clock turns the week before the clear arrives; a
    // relogin gives it the server's week.
    EXPECT_EQ(answers->db->weekScore, 0);
    Relogin();
    EXPECT_EQ(Ledger::Counts()["wheel war week score"], 0);
}

INSTANTIATE_TEST_SUITE_P(Weeks, WheelWarWeekRuleTest, testing::ValuesIn(Weeks),
                         [](const testing::TestParamInfo<Week>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::wheel_war
