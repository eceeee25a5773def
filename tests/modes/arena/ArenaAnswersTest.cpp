#include "records/arena/Remote.h"
#include "records/hero/DBHero.h"
#include "shell/player/Player.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/players/OtherPlayers.h"
#include "tests/modes/arena/ArenaTest.h"
#include "tests/shell/support/Ledger.h"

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

} // namespace
} // namespace game::arena
