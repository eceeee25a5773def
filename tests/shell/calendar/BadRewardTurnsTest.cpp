// A turn that pays rows goes on past one bad cell: a cell that no table can book (a type, currency, hero or item that
// the tables lack, a count below 0 or past an int), in a row that a day's, a week's or a ranking's end pays, is left
// out with one line naming it; the rest of the row is mailed, the mail is fetched whole through the client, and the
// turn does all else that it does (the week's score starts again, the boss records are cleared, the week's ranking is
// kept). A count below 0 is left out before the row's equal cells merge, so that it cuts nothing. The bad cell is the
// server's alone here: the client never sees it.

#include "base/Format.h"
#include "base/Text.h"
#include "framework/time/Clock.h"
#include "records/activity/BaseActivity.h"
#include "records/guild/UnionData.h"
#include "records/mail/Remote.h"
#include "shell/player/Player.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/guild/GuildAnswers.h"
#include "standin/mail/MailAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/tower/TowerAnswers.h"
#include "standin/wheel_war/WheelWarAnswers.h"
#include "tests/economy/reward/BadRewardCells.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <gmock/gmock.h>

#include <functional>
#include <tuple>
#include <vector>

namespace game {
namespace {

using testing::UnorderedElementsAreArray;

class BadRewardTurnsTest;

struct Mailed {
    const char* title;
    /// The reward rows that the mail pays.
    std::vector<int> rows;
};

struct Turn {
    const char* name;
    DateTime start;
    /// Just past the turn.
    DateTime past;
    std::vector<Mailed> mails;
    /// Readies the turn, before the player comes in and after.
    std::function<void(BadRewardTurnsTest&)> arrange;
    std::function<void(BadRewardTurnsTest&)> ready;
    /// What else the turn does, seen after it.
    std::function<void(BadRewardTurnsTest&)> turned;
};

class BadRewardTurnsTest : public GameTest, public testing::WithParamInterface<std::tuple<Turn, BadRewardCell>> {
public:
    BadRewardTurnsTest() : GameTest(TheTurn().start) {}

    static const Turn& TheTurn() { return std::get<0>(GetParam()); }
    static const BadRewardCell& Bad() { return std::get<1>(GetParam()); }

    /// The stand-in's reward rows with the bad cell in their third place, after what they give.
    void BreakRows() {
        const standin::SampleTable& rows = server.Table("reward");
        std::map<int, std::map<std::string, std::string>> cells;
        for (const Mailed& mail : TheTurn().mails)
            for (const int row : mail.rows)
                cells[row] = Bad().Cells(rows.Int(row, "r1"), rows.Int(row, "r1_p1"));
        const std::string text = Replace(SampleWith("reward", cells), "|", "\t");
        server.SetTable("reward", SplitLines(text).First() + "\n" + text);
    }

    List<Ref<mail::SendClientMail>> MailsTitled(const std::string& title) const {
        List<Ref<mail::SendClientMail>> found;
        for (const auto& [guid, mail] : server.Get<standin::MailAnswers>()->mails)
            if (mail->data->title.str() == title)
                found.Add(mail);
        return found;
    }

    const List<Ref<guild::UnionMemberData>>& OwnMembers() const {
        return server.Get<standin::GuildAnswers>()->OwnGuild()->members;
    }

    using GameTest::clock;
    using GameTest::EnterGame;
    using GameTest::log;
    using GameTest::server;
    using GameTest::SetClock;
    using GameTest::Settle;
};

TEST_P(BadRewardTurnsTest, LeavesOutTheBadCellAndPaysTheRest) {
    const Turn& turn = TheTurn();
    if (turn.arrange)
        turn.arrange(*this);
    // What each mail should pay: its rows as they stand, before the bad rewards are added.
    const Ref<standin::RewardAnswers> rewards = server.Get<standin::RewardAnswers>();
    std::vector<Ledger::Changes> owed;
    for (const Mailed& mail : turn.mails) {
        Ledger::Changes changes;
        for (const int row : mail.rows)
            for (const Reward& reward : rewards->RewardsOf(row))
                changes = changes + Ledger::Of(reward);
        ASSERT_FALSE(changes.empty()) << mail.title;
        owed.push_back(changes);
    }
    BreakRows();
    EnterGame();
    if (turn.ready)
        turn.ready(*this);
    for (const Mailed& mail : turn.mails)
        EXPECT_TRUE(MailsTitled(mail.title).IsEmpty()) << mail.title << " before the turn";

    SetClock(turn.past);
    Settle();
    SetClock(turn.past.AddSeconds(1));
    Settle();
    // One line for each row that the turn pays, and no other fault.
    std::vector<std::string> lines;
    for (const Mailed& mail : turn.mails)
        for (const int row : mail.rows)
            lines.push_back(Bad().Line(row));
    EXPECT_THAT(log.TakeErrors(), UnorderedElementsAreArray(lines));
    for (size_t i = 0; i < turn.mails.size(); ++i) {
        const Mailed& mail = turn.mails[i];
        const List<Ref<mail::SendClientMail>> mailed = MailsTitled(mail.title);
        ASSERT_EQ(mailed.Count(), 1) << mail.title;
        EXPECT_EQ(Ledger::Of(*mailed[0]->data->mRewards), owed[i]) << mail.title;
    }
    if (turn.turned)
        turn.turned(*this);
    // Each mail is fetched whole, and pays what its rows owe.
    Ledger ledger(*this);
    for (size_t i = 0; i < turn.mails.size(); ++i) {
        const Guid guid = MailsTitled(turn.mails[i].title)[0]->guid;
        EXPECT_EQ(Await(Player::Me()->SendR(mail::IMailServer::GetEmailReward, guid).task()), 0) << turn.mails[i].title;
        Settle();
        ledger.ExpectChanged(owed[i]);
    }
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    ledger.ExpectSameAfterRelogin();
}

const Turn Turns[] = {
    {
        .name = "TheWheelWarsWeek",
        .start = {2024, 3, 11, 4, 58},
        .past = {2024, 3, 11, 5, 0, 1},
        .mails = {{"The wheel war's week", {101104, 101104}}},
        .turned =
            [](BadRewardTurnsTest& test) {
                EXPECT_EQ(test.server.Get<standin::WheelWarAnswers>()->db->weekScore, 0) << "the week has turned";
            },
    },
    {
        .name = "TheArenasDay",
        .start = {2024, 3, 12, 23, 58},
        .past = {2024, 3, 13, 0, 0, 1},
        .mails = {{"The arena's day", {101105}}, {"The arena's popularity", {101205}}},
    },
    {
        .name = "TheTowersWeek",
        .start = {2024, 3, 11, 4, 58},
        .past = {2024, 3, 11, 5, 0, 1},
        .mails = {{"The tower's week", {3624}},
                  {"The tower's week in the zone", {3634}},
                  {"The tower's floors", {3605}}},
        .turned =
            [](BadRewardTurnsTest& test) {
                const Ref<standin::TowerAnswers> tower = test.server.Get<standin::TowerAnswers>();
                EXPECT_FALSE(tower->lastServerRanking.IsEmpty()) << "the week's ranking is kept";
                EXPECT_FALSE(tower->lastZoneRanking.IsEmpty());
            },
    },
    {
        .name = "TheGuildBossesDay",
        .start = {2024, 3, 10, 23, 58},
        .past = {2024, 3, 11, 0, 0, 1},
        .mails = {{"Star of the day", {4113}}},
        .arrange =
            [](BadRewardTurnsTest& test) {
                test.server.Get<standin::GuildAnswers>()->JoinAtStart("SilverOaks", guild::EMemberPosition::Elite);
            },
        // The player is the day's star, with the top level's damage.
        .ready =
            [](BadRewardTurnsTest& test) {
                for (const Ref<guild::UnionMemberData>& member : test.OwnMembers())
                    if (member->plyNetID.guid == test.server.player->baseInfo->guid)
                        for (const auto& [type, boss] : member->PersonBattleBossData->AllBossBattleData)
                            boss->MaxDamage = 1000;
            },
        .turned =
            [](BadRewardTurnsTest& test) {
                for (const Ref<guild::UnionMemberData>& member : test.OwnMembers())
                    if (member->PersonBattleBossData)
                        EXPECT_EQ(member->PersonBattleBossData->GetSumDamage(), 0) << "every boss record is cleared";
            },
    },
    {
        .name = "ThePowerRankingsEnd",
        .start = {2024, 3, 13, 11, 58},
        .past = {2024, 3, 13, 12, 0, 1},
        .mails = {{"The ranking by battle value", {101305}}},
        .arrange =
            [](BadRewardTurnsTest& test) {
                const Ref<activity::BaseActivity> ranking =
                    standin::ActivityAnswers::Samples(test.clock.LocalNow()).Find([](const auto& event) {
                        return event->type == activity::ActivityEnum::BattleValueRanking;
                    });
                ASSERT_TRUE(ranking);
                ranking->endTime = DateTime(2024, 3, 13, 12);
                test.server.Get<standin::ActivityAnswers>()->activities = {ranking};
            },
    },
};

INSTANTIATE_TEST_SUITE_P(Turns, BadRewardTurnsTest,
                         testing::Combine(testing::ValuesIn(Turns), testing::ValuesIn(BadRewardCells)),
                         [](const testing::TestParamInfo<std::tuple<Turn, BadRewardCell>>& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

} // namespace
} // namespace game
