#include "standin/summon/SummonAnswers.h"
#include "records/summon/Remote.h"
#include "shell/player/Player.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"

namespace game::summon {
namespace {

// A draw takes of the day's draws: one that needs more than are left changes no count, and one that is made takes
// its draws from the day's.

using standin::SummonAnswers;

struct Drawing {
    const char* name;
    Guid banner;
    int pos;  // 0 draws ten on the ten banner; a pool's index keeps that pool on the choose-ten banner
    int left; // of the day's draws
    bool granted = false;
};

class SummonAnswersTest : public GameTest, public testing::WithParamInterface<Drawing> {};

TEST_P(SummonAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Drawing& c = GetParam();
    server.Get<SummonAnswers>()->db->dayLeftNum = c.left;
    EnterGame();
    if (c.banner == SummonAnswers::ChooseTenBanner) {
        Player::Me()->SendR(IGetCardServer::GetClipData, c.banner, -1); // deals a pool
        Settle();
    }
    Ledger ledger(*this);
    Player::Me()->SendR(IGetCardServer::GetClipData, c.banner, c.pos);
    Settle();
    if (c.granted)
        EXPECT_EQ(Ledger::Counts().at("summon draws left"), c.left - 10);
    else
        ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(Requests, SummonAnswersTest,
                         testing::Values(Drawing{"TenWithFewerLeft", SummonAnswers::TenBanner, 0, 9},
                                         Drawing{"OneWithNoneLeft", SummonAnswers::TenBanner, 1, 0},
                                         Drawing{"APoolOfTenWithFewerLeft", SummonAnswers::ChooseTenBanner, 0, 9},
                                         Drawing{"TenGranted", SummonAnswers::TenBanner, 0, 10, true},
                                         Drawing{"APoolOfTenGranted", SummonAnswers::ChooseTenBanner, 0, 10, true}),
                         [](const testing::TestParamInfo<Drawing>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::summon
