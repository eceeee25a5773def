#include "records/arena/Remote.h"
#include "shell/player/Player.h"
#include "standin/money/MoneyAnswers.h"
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

} // namespace
} // namespace game::arena
