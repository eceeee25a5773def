#include "base/Text.h"
#include "engine/canvas/controls/InputField.h"
#include "modes/arena/api/Windows.h"
#include "modes/arena/ui/ranking/RankingListUI.h"
#include "records/arena/Remote.h"
#include "records/hero/DBHero.h"
#include "records/team/Enums.h"
#include "shell/player/Player.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/players/OtherPlayers.h"
#include "standin/team/TeamAnswers.h"
#include "tests/modes/arena/ArenaTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "ui/windows/UIMgr.h"

namespace game::arena {
namespace {

// The main window asks to clear the wait only after buying the clearing, so the request goes to the stand-in
// directly: without a clearing bought it is refused and the wait stays; with one it spends it.

using Currency = money::MoneyEnum::TypeEnum;

struct Clearing {
    const char* name;
    int bought;                   // clearings held
    Ledger::Changes changes = {}; // empty when refused
};

class ArenaClearAnswersTest : public ArenaTest, public testing::WithParamInterface<Clearing> {};

TEST_P(ArenaClearAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Clearing& c = GetParam();
    server.Get<standin::MoneyAnswers>()->Record(Currency::ArenaClearChallengeWaitTime)->count = c.bought;
    answers->challengeLimitSecond = standin::ArenaAnswers::Now() + 600;
    EnterGame();
    Ledger ledger(*this);
    EXPECT_EQ(Await<bool>(Player::Me()->SendR(IArenaServer::ClearChallengeTimeLimit)), !c.changes.empty());
    EXPECT_EQ(answers->challengeLimitSecond == -1, !c.changes.empty());
    ledger.ExpectChanged(c.changes);
}

INSTANTIATE_TEST_SUITE_P(Requests, ArenaClearAnswersTest,
                         testing::Values(Clearing{"WithoutOneBought", 0},
                                         Clearing{"Granted", 1, {{"ArenaClearChallengeWaitTime", -1}}}),
                         [](const testing::TestParamInfo<Clearing>& info) { return std::string(info.param.name); });

// The opponents offer a challenge only with one left today and once the wait after a lost one is over, the ranking
// offers a like only of another player of the first ten places, with a like left today and fewer than three given
// to that player, and the motto's field holds and saves forty characters at most. The rows that go through
// the window send what its opponents, its like buttons and its field offer, and what they hold back is then sent
// directly: the stand-in takes the one and refuses the other, and spends nothing for it.

enum class Ask { Challenge, Like, Motto };

struct Asking {
    const char* name;
    Ask ask = Ask::Challenge;
    bool granted = false;
    /// Whether the ask is the window's: a tap on the opponent of place 3, on the like of `place`, or an edit of the
    /// motto.
    bool viaWindow = false;
    /// The challenges left, and the seconds of the wait still to run, on both ends.
    int challenges = 5;
    int waitFor = -1;
    /// The place liked, the likes left today, and those given to that place already, on both ends.
    int place = 4;
    int likesLeft = 20;
    int given = 0;
    /// The motto's length.
    int length = 0;
    /// Whether the value table lacks the rows of the last place that may be liked and of the likes for one player.
    bool withoutLikeRows = false;
    /// The place that the challenge names, and a win of one player over another since the opponents came: the one
    /// at the first place of the pair takes the second's.
    int pos = 3;
    std::pair<int, int> overtaken = {0, 0};
};

class ArenaAnswersTest : public ArenaTest, public testing::WithParamInterface<Asking> {
protected:
    void Arrange(const Asking& c) {
        if (c.withoutLikeRows) {
            std::string table;
            for (const std::string& line : SplitLines(SampleWith("value", {})))
                if (!line.starts_with("1430|") && !line.starts_with("1433|"))
                    table += line + "\n";
            SetTable("value", table);
        }
        SetChallenges(c.challenges);
        answers->challengeLimitSecond = c.waitFor < 0 ? -1 : standin::ArenaAnswers::Now() + c.waitFor;
        answers->db->leftDianZanCount = c.likesLeft;
        if (c.given > 0)
            answers->db->DianZanDic.Set(At(c.place), c.given);
        EnterGame();
        UIMgr::singleton()->OpenAsync(ArenaMainName);
        StepUntil([] { return IsOpen(ArenaMainName); });
        Step(10);
    }
    int ChallengesLeft() const {
        return server.Get<standin::MoneyAnswers>()->Record(money::MoneyEnum::TypeEnum::ArenaChallengeCount)->count;
    }
    bool Challenge(const Asking& c) {
        // The client's list still shows the one who stood at 3 there.
        const bool moved = c.overtaken.second == 3;
        if (c.viaWindow) {
            Tap("ArenaMainUI/opp0");
            if (c.granted || moved) {
                StepUntil([] { return IsOpen("BattlePreview"); });
                Step(10);
                Tap("PreviewWarUI/FightBtn");
            }
            Settle();
            EXPECT_EQ(gate.CountOf(IArenaServer::StartBattleLockPlayer), c.granted || moved ? 1 : 0);
            if (c.granted)
                return true;
            if (moved)
                EXPECT_EQ(BoxShown(), 503);
        }
        const StartBattleResult result =
            Await(Player::Me()->SendR(IArenaServer::StartBattleLockPlayer, c.pos, At(3)).task());
        EXPECT_EQ(result.isChange, moved);
        return !result.error && result.fightData;
    }
    bool Like(const Asking& c) {
        if (c.viaWindow) {
            Tap("ArenaMainUI/Ranking");
            Step(20);
            if (c.place > 5) {
                // Further down the list.
                Drag("ArenaMainUI/rankingList", {0, 560});
                Step(30);
            }
            Ref<ArenaRankingItemUI> row;
            for (const auto& each : NodeAt("ArenaMainUI/rankingList")->GetAllBelow<ArenaRankingItemUI>())
                if (each->PlayerMsg.ranking == c.place)
                    row = each;
            if (c.place == standin::ArenaAnswers::OwnPlace)
                row = NodeAt("ArenaMainUI/mine")->Get<ArenaRankingItemUI>();
            EXPECT_TRUE(row);
            const Ref<Node> button = row ? row->node()->FindBelow("Like") : nullptr;
            if (button && button->activeInTree())
                TapAt(*autopilot::TapPoint(button));
            Settle();
            EXPECT_EQ(gate.CountOf(IArenaServer::DianZanPlayer), c.granted ? 1 : 0);
            if (c.granted)
                return answers->At(c.place).likeCount_today > likedBefore;
        }
        return Await(Player::Me()->SendR(IArenaServer::DianZanPlayer, At(c.place)).task())->isSuccess;
    }
    bool SaveMotto(const Asking& c) {
        std::string motto(static_cast<size_t>(c.length), 'm');
        if (c.viaWindow) {
            Tap("ArenaMainUI/Ranking");
            Step(20);
            Tap("ArenaMainUI/mine/Look");
            Step(10);
            const Ref<InputField> field = NodeAt("ArenaMainUI/cardTalk")->GetBelow<InputField>(Search::All);
            field->BeginEditing();
            field->SetText(motto);
            field->EndEditing();
            Step(2);
            Settle();
            // The field holds forty characters at most, and what it sends is saved.
            EXPECT_EQ(gate.CountOf(IArenaServer::SetArenaRankingTalk), 1);
            EXPECT_EQ(answers->extra->talkContent.str(), motto.substr(0, 40));
            if (c.granted)
                return answers->extra->talkContent.str() == motto;
        }
        return Await<bool>(Player::Me()->SendR(IArenaServer::SetArenaRankingTalk, motto));
    }
    int likedBefore = 0;
};

TEST_P(ArenaAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Asking& c = GetParam();
    Arrange(c);
    if (c.overtaken.first)
        ASSERT_TRUE(answers->Overtake(c.overtaken.first, c.overtaken.second));
    likedBefore = answers->At(c.place).likeCount_today;
    const int challenges = ChallengesLeft();
    Ledger ledger(*this);
    if (c.ask == Ask::Challenge) {
        EXPECT_EQ(Challenge(c), c.granted);
        EXPECT_EQ(challenges - ChallengesLeft(), c.granted ? 1 : 0);
    } else if (c.ask == Ask::Like) {
        EXPECT_EQ(Like(c), c.granted);
        EXPECT_EQ(answers->db->leftDianZanCount, c.likesLeft - (c.granted ? 1 : 0));
        EXPECT_EQ(answers->At(c.place).likeCount_today, likedBefore + (c.granted ? 1 : 0));
        if (!c.granted)
            ledger.ExpectChanged();
    } else {
        EXPECT_EQ(SaveMotto(c), c.granted);
        EXPECT_EQ(answers->extra->talkContent.str() == std::string(static_cast<size_t>(c.length), 'm'), c.granted);
        ledger.ExpectChanged();
    }
    log.TakeErrors();
}

// A lost challenge waits 754 seconds; the player stands at 12 of 300, and 4 has had three likes today.
INSTANTIATE_TEST_SUITE_P(
    Requests, ArenaAnswersTest,
    testing::Values(
        Asking{.name = "AChallenge", .granted = true}, Asking{.name = "AChallengeWithoutOneLeft", .challenges = 0},
        Asking{.name = "AChallengeDuringTheWait", .waitFor = 60},
        Asking{.name = "AChallengeAsTheWaitEnds", .granted = true, .waitFor = 0},
        Asking{.name = "AChallengeFromTheWindow", .granted = true, .viaWindow = true},
        Asking{.name = "AChallengeWithoutOneLeftFromTheWindow", .viaWindow = true, .challenges = 0},
        Asking{.name = "AChallengeDuringTheWaitFromTheWindow", .viaWindow = true, .waitFor = 60},
        Asking{.name = "AChallengeOfAPlaceBeforeTheFirst", .pos = 0},
        Asking{.name = "AChallengeOfAPlacePastTheLast", .pos = 301},
        Asking{.name = "AChallengeOfOneWhoMoved", .overtaken = {4, 3}},
        Asking{.name = "AChallengeWhileOthersMoved", .granted = true, .overtaken = {20, 15}},
        Asking{.name = "AChallengeOfOneWhoMovedFromTheWindow", .viaWindow = true, .overtaken = {4, 3}},
        Asking{.name = "ALike", .ask = Ask::Like, .granted = true, .place = 10},
        Asking{.name = "ALikeBeyondTheTenthPlace", .ask = Ask::Like, .place = 11},
        Asking{.name = "ALikeOfTheOwnPlace", .ask = Ask::Like, .place = 12},
        Asking{.name = "ALikeWithoutOneLeft", .ask = Ask::Like, .likesLeft = 0},
        Asking{.name = "AThirdLikeOfOnePlayer", .ask = Ask::Like, .granted = true, .given = 2},
        Asking{.name = "AFourthLikeOfOnePlayer", .ask = Ask::Like, .given = 3},
        Asking{.name = "ALikeFromTheWindow", .ask = Ask::Like, .granted = true, .viaWindow = true, .place = 10},
        Asking{.name = "ALikeBeyondTheTenthPlaceFromTheWindow", .ask = Ask::Like, .viaWindow = true, .place = 11},
        Asking{.name = "ALikeOfTheOwnPlaceFromTheWindow", .ask = Ask::Like, .viaWindow = true, .place = 12},
        Asking{.name = "ALikeWithoutOneLeftFromTheWindow", .ask = Ask::Like, .viaWindow = true, .likesLeft = 0},
        Asking{.name = "AFourthLikeOfOnePlayerFromTheWindow", .ask = Ask::Like, .viaWindow = true, .given = 3},
        Asking{.name = "ALikeFromTheWindowWithoutItsRows",
               .ask = Ask::Like,
               .granted = true,
               .viaWindow = true,
               .place = 10,
               .withoutLikeRows = true},
        Asking{.name = "AMottoAtItsLongest", .ask = Ask::Motto, .granted = true, .length = 40},
        Asking{.name = "AMottoTooLong", .ask = Ask::Motto, .length = 41},
        Asking{.name = "AMottoAtItsLongestFromTheWindow",
               .ask = Ask::Motto,
               .granted = true,
               .viaWindow = true,
               .length = 40},
        Asking{.name = "AMottoTooLongFromTheWindow", .ask = Ask::Motto, .viaWindow = true, .length = 41}),
    [](const testing::TestParamInfo<Asking>& info) { return std::string(info.param.name); });

// Every place of the ladder defends with heroes of its player's level, worth the battle value listed: a robot as the
// robot row of its place gives, a player by its place: never half as strong as one who stands beneath, whose heroes
// may differ.
TEST_F(ArenaTest, EveryPlaceDefendsWithHeroesOfItsLevelWorthWhatItsPlaceIsWorth) {
    EnterGame();
    const standin::SampleTable& robots = server.Table("Arenarobot");
    std::vector<std::pair<int, int64_t>> players;
    for (int place = 1; place <= standin::ArenaAnswers::Places; ++place) {
        if (place == standin::ArenaAnswers::OwnPlace)
            continue;
        SCOPED_TRACE(place);
        const ArenaPlayerData& entry = answers->At(place);
        int64_t sum = 0;
        for (const Ref<hero::HeroBattleDataExt>& hero : server.Get<standin::OtherPlayers>()->TeamOf(entry.info->guid))
            if (hero) {
                EXPECT_EQ(hero->dbHero->level, entry.info->level);
                sum += hero->battleValue;
            }
        EXPECT_EQ(entry.battleValue, sum);
        EXPECT_EQ(entry.info->battleValue, sum);
        if (!entry.isAI) {
            players.emplace_back(place, sum);
            continue;
        }
        int row = 0; // the band of the place: the first row at or after it
        for (const int id : robots.ids())
            if (!row || robots.Int(row, "rank") < place)
                row = id;
        EXPECT_EQ(entry.info->level, robots.Int(row, "level"));
        EXPECT_GE(sum, robots.Int(row, "zhanli_Mini"));
        EXPECT_LE(sum, robots.Int(row, "zhanli_Maxi"));
    }
    for (const auto& [place, power] : players)
        for (const auto& [below, more] : players)
            if (below > place)
                ASSERT_LE(more, power * 2) << place << " is not half as strong as " << below;
}

// The player's own arena team, as another player's panel asks it, is the team that the player set for the defence:
// its heroes place by place, each valued, and another team once the defence is mapped to it.
TEST_F(ArenaTest, TheOwnArenaTeamIsTheDefenceThePlayerSet) {
    EnterGame();
    const auto cards = [&] {
        std::vector<int> shown;
        for (const Ref<hero::HeroBattleDataExt>& hero :
             Await(Player::Me()->SendR(IArenaServer::GetPlayerArenaTeam, Player::Me()->baseInfo()->guid).task())) {
            shown.push_back(hero ? hero->dbHero->cardId : 0);
            if (hero)
                EXPECT_GT(hero->battleValue, 0);
        }
        return shown;
    };
    EXPECT_EQ(cards(), (std::vector<int>{1005, 0, 0, 0, 1009, 0, 0, 0, 0}));
    server.Get<standin::TeamAnswers>()->teamMap.Set(static_cast<int>(team::TeamMapType::ArenaDefense), 0);
    EXPECT_EQ(cards(), (std::vector<int>{1001, 1002, 0, 1006, 0, 0, 0, 1007, 0}));
}

// The likes to give, those given to each player and each player's likes of today start again at the refresh row that
// the arena's values name for them, not before: here the one of every day at five, past a month's end.
TEST_F(ArenaTest, TheLikesStartAgainAtTheirRefreshRow) {
    SetTable("value", SampleWith("value", {{1435, {{"value", "27"}}}}));
    SetClock({2026, 3, 31, 23, 58, 0});
    EnterGame();
    ASSERT_TRUE(Await(Player::Me()->SendR(IArenaServer::DianZanPlayer, At(4)).task())->isSuccess);
    const int today = answers->At(4).likeCount_today;
    const int left = answers->db->leftDianZanCount;
    ASSERT_GT(today, 0);
    for (const DateTime& time : {DateTime{2026, 4, 1, 0, 1, 0}, DateTime{2026, 4, 1, 4, 59, 0}}) {
        SetClock(time);
        Step();
        EXPECT_EQ(answers->At(4).likeCount_today, today);
        EXPECT_EQ(answers->db->leftDianZanCount, left);
        EXPECT_EQ(answers->db->DianZanDic.Get(At(4), 0), 1);
    }
    SetClock({2026, 4, 1, 5, 0, 1});
    Step();
    EXPECT_EQ(answers->At(4).likeCount_today, 0);
    EXPECT_EQ(answers->db->leftDianZanCount, left + 1);
    EXPECT_EQ(answers->db->DianZanDic.Get(At(4), 0), 0);
}

} // namespace
} // namespace game::arena
