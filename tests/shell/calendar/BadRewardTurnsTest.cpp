// A turn that pays rows goes on past one bad row: a reward of a type that RewardEnumTranslate lacks, in a row that a
// day's, a week's or a ranking's end pays, is left out with one line naming it; the rest of the row is paid, and the
// turn does all else that it does (the week's score starts again, the boss records are cleared, the week's ranking is
// kept). The bad reward is the server's alone here: the client never sees it.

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
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

namespace game {
namespace {

using testing::Contains;
using testing::Each;
using testing::StartsWith;

/// A "TargetType" that RewardEnumTranslate lacks.
constexpr int NoType = 99;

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

class BadRewardTurnsTest : public GameTest, public testing::WithParamInterface<Turn> {
public:
    BadRewardTurnsTest() : GameTest(GetParam().start) {}

    /// The stand-in's reward rows with a reward of no type in their third place, after what they give.
    void BreakRows() {
        std::map<int, std::map<std::string, std::string>> cells;
        for (const Mailed& mail : GetParam().mails)
            for (const int row : mail.rows)
                cells[row] = {{"r3", std::to_string(NoType)}, {"r3_p1", "1"}, {"r3_p2", "5"}};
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

TEST_P(BadRewardTurnsTest, LeavesOutTheRewardOfNoTypeAndPaysTheRest) {
    const Turn& turn = GetParam();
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
    const std::vector<std::string> errors = log.TakeErrors();
    EXPECT_THAT(errors, Each(StartsWith("reward "))) << "no other fault";
    for (size_t i = 0; i < turn.mails.size(); ++i) {
        const Mailed& mail = turn.mails[i];
        const List<Ref<mail::SendClientMail>> mailed = MailsTitled(mail.title);
        ASSERT_EQ(mailed.Count(), 1) << mail.title;
        EXPECT_EQ(Ledger::Of(*mailed[0]->data->mRewards), owed[i]) << mail.title;
        for (const int row : mail.rows)
            EXPECT_THAT(errors,
                        Contains(Format("reward {0} r3: no reward type {1}; the reward is left out", row, NoType)));
    }
    if (turn.turned)
        turn.turned(*this);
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

INSTANTIATE_TEST_SUITE_P(Turns, BadRewardTurnsTest, testing::ValuesIn(Turns),
                         [](const testing::TestParamInfo<Turn>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game
