#include "tests/modes/wheel_war/WheelWarTest.h"
#include "tests/shell/support/Ledger.h"

namespace game::wheel_war {
namespace {

// The main screen starts a run only with a pool of nine to fifteen of the player's heroes, each chosen once; the logic
// sends what it is given, and the stand-in starts no run with any other pool, nor fixes the day's tier.

struct Pooling {
    const char* name;
    List<int> pool;
    bool opened = false;
};

class WheelWarAnswersTest : public WheelWarTest, public testing::WithParamInterface<Pooling> {};

TEST_P(WheelWarAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Pooling& c = GetParam();
    EnterGame();
    Ledger ledger(*this);
    EXPECT_EQ(Await(Logic()->OpenWheelWar(c.pool)), c.opened);
    EXPECT_EQ(answers->db->curWheelWar != nullptr, c.opened);
    EXPECT_EQ(answers->db->toDayBattle != 0, c.opened);
    if (!c.opened)
        log.TakeErrors();
    ledger.ExpectChanged();
}

// Every one of the sixteen sample heroes is owned; 9999 is no hero.
INSTANTIATE_TEST_SUITE_P(
    Requests, WheelWarAnswersTest,
    testing::Values(Pooling{"WithEightHeroes", {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008}},
                    Pooling{"WithSixteenHeroes",
                            {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015,
                             1016}},
                    Pooling{"WithAHeroTwice", {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1001}},
                    Pooling{"WithAHeroNotThePlayers", {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 9999}},
                    Pooling{"WithNineHeroes", {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009}, true},
                    Pooling{"WithFifteenHeroes",
                            {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015},
                            true}),
    [](const testing::TestParamInfo<Pooling>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::wheel_war
