#include "records/city_walk/Remote.h"
#include "shell/player/Player.h"
#include "standin/backpack/BackPackAnswers.h"
#include "tests/shell/support/Ledger.h"
#include "tests/social/city_walk/CityWalkTest.h"

namespace game::city_walk {
namespace {

// Gifts given at once are given all or none: one that the bag lacks refuses them all and takes nothing. The gift
// window offers only what the bag holds, so the request goes to the stand-in directly. Every mood is without bonus
// here.

struct Giving {
    const char* name;
    int secondCount;              // of gift 104, of which the bag holds one, beside two of gift 101
    Ledger::Changes changes = {}; // empty when refused
    int secondStack = 0;          // more of gift 104, in a stack of its own
};

class GiftAnswersTest : public CityWalkTest, public testing::WithParamInterface<Giving> {};

TEST_P(GiftAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Giving& c = GetParam();
    SetCells("mood_bonus",
             {{1, {{"bonus", "1"}}}, {2, {{"bonus", "1"}}}, {4, {{"bonus", "1"}}}, {5, {{"bonus", "1"}}}});
    if (c.secondStack > 0)
        server.Get<standin::BackPackAnswers>()->Stock(standin::BackPackAnswers::ItemType::Item_Gift, 104,
                                                      c.secondStack);
    EnterGame();
    Ledger ledger(*this);
    const auto answer = Await<std::optional<List<Ref<SendGiftResult>>>>(
        Player::Me()->SendR(ICityWalkServer::SendGiftsToHero, Brann, Dict<int, int>{{101, 2}, {104, c.secondCount}}));
    EXPECT_EQ(answer.has_value(), !c.changes.empty());
    ledger.ExpectChanged(c.changes);
    ledger.ExpectSameAfterRelogin();
}

INSTANTIATE_TEST_SUITE_P(Requests, GiftAnswersTest,
                         testing::Values(Giving{"OneMoreThanHeld", 5},
                                         Giving{"Granted",
                                                1,
                                                {{"Item_Gift 101", -2},
                                                 {"Item_Gift 104", -1},
                                                 {"hero 1001 favour", +120},
                                                 {"Item_Normal 2041", +1}}}, // a keepsake of a liked gift
                                         Giving{"ACountBelowNothing", -1},
                                         // The client counts a gift over all its stacks: one and two here.
                                         Giving{"OverTwoStacks",
                                                3,
                                                {{"Item_Gift 101", -2},
                                                 {"Item_Gift 104", -3},
                                                 {"hero 1001 favour", +200},
                                                 {"Item_Normal 2041", +1}},
                                                2},
                                         Giving{"PastTwoStacks", 4, {}, 2}),
                         [](const testing::TestParamInfo<Giving>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::city_walk
