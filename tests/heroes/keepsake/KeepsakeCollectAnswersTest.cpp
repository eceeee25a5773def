#include "base/Format.h"
#include "records/keepsake/Remote.h"
#include "shell/player/Player.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/keepsake/KeepsakeAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

namespace game::keepsake {
namespace {

// The collection offers only what the rules allow, so the request goes to the stand-in directly. A refused one is
// answered no and changes no count; a granted one takes exactly the part's items (the client counts the part only
// when its own logic asked).

constexpr int Locket = standin::KeepsakeAnswers::HalfCollected; // its first two parts collected; the third asks 2011 x5
constexpr int HighKeepsake = 9003;                              // for players of level 40; its first part asks 2021 x5

struct Collecting {
    const char* name;
    int keepsake, index;
    Ledger::Changes changes = {}; // empty when refused
    // The bag's 2011, ten in one stack, as these give it: the first stack's count, and a second stack when not 0.
    int firstStack = 10, secondStack = 0;
    std::map<std::string, std::string> locketCells = {}; // cells of the locket's row, in place of its own
};

class KeepsakeCollectAnswersTest : public GameTest, public testing::WithParamInterface<Collecting> {};

TEST_P(KeepsakeCollectAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Collecting& c = GetParam();
    server.player->baseInfo->level = 30;
    if (!c.locketCells.empty())
        SetTable("Keepsake", SampleWith("Keepsake", {{Locket, c.locketCells}}));
    const Ref<standin::BackPackAnswers> bag = server.Get<standin::BackPackAnswers>();
    bag->Find(backpack::BackPackEnum::ItemType::Item_Normal, 2011)->count = c.firstStack;
    if (c.secondStack > 0)
        bag->Stock(backpack::BackPackEnum::ItemType::Item_Normal, 2011, c.secondStack);
    EnterGame();
    Ledger ledger(*this);
    EXPECT_EQ(Await<bool>(Player::Me()->SendR(IKeepSakeServer::Collect, c.keepsake, c.index)), !c.changes.empty());
    ledger.ExpectChanged(c.changes);
    // A relogin gives the part that the stand-in kept.
    Relogin();
    EnterGame();
    ledger.ExpectChanged(c.changes.empty() ? Ledger::Changes{} : Ledger::Changes{{"keepsake parts", +1}});
}

INSTANTIATE_TEST_SUITE_P(
    Requests, KeepsakeCollectAnswersTest,
    testing::Values(Collecting{"APartCollectedAlready", Locket, 0}, Collecting{"AboveThePlayersLevel", HighKeepsake, 0},
                    Collecting{"Granted", Locket, 2, {{"Item_Normal 2011", -5}}},
                    // The client counts the part's item over all its stacks: three and two here.
                    Collecting{"OverTwoStacks", Locket, 2, {{"Item_Normal 2011", -5}}, 3, 2},
                    Collecting{"ShortOverTwoStacks", Locket, 2, {}, 3, 1},
                    // A changed row whose second group names no item: the client lists the
                    // groups that do, so its third part is the fourth group, 2012 x2.
                    Collecting{
                        "APartPastAGroupOfNoItem", Locket, 2, {{"Item_Normal 2012", -2}}, 10, 0, {{"item2_id", "-1"}}},
                    Collecting{"PastTheLastPart", Locket, 5}),
    [](const testing::TestParamInfo<Collecting>& info) { return std::string(info.param.name); });

// A part whose count the stand-in meets as no number is refused with the line that names its cell: it would read as
// 0, a part for nothing. Nothing is taken, and so after a relogin.
class KeepsakeCountOfNoNumberTest : public GameTest {};

TEST_F(KeepsakeCountOfNoNumberTest, RefusesThePart) {
    server.player->baseInfo->level = 30;
    EnterGame();
    server.SetTable("Keepsake", TableFile(SampleWith("Keepsake", {{Locket, {{"item3_num", "12#"}}}})));
    Ledger ledger(*this);
    EXPECT_FALSE(Await<bool>(Player::Me()->SendR(IKeepSakeServer::Collect, Locket, 2)));
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(Format(
                    "table Keepsake, row {0}, column item3_num: 12# is no number; what reads it is refused", Locket)));
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// A collect point takes the next part in the client's order, the groups of the row that name an item: with the
// lantern's second group naming none, its two parts are the first and third groups, and there is no third.
class KeepsakePointAnswersTest : public GameTest {};

TEST_F(KeepsakePointAnswersTest, TakeTheNextPartOfTheGroupsThatNameAnItem) {
    constexpr int Lantern = 9001;
    SetTable("Keepsake", SampleWith("Keepsake", {{Lantern, {{"item2_id", "-1"}}}}));
    server.Get<standin::KeepsakeAnswers>()->state->CollectPoints = 3;
    EnterGame();
    const auto collect = [&] {
        return Await<bool>(Player::Me()->SendR(IKeepSakeServer::CollectUseCollectPoints, Lantern));
    };
    EXPECT_TRUE(collect());
    EXPECT_TRUE(collect());
    EXPECT_FALSE(collect());
    EXPECT_EQ(server.Get<standin::KeepsakeAnswers>()->state->CollectPoints, 1);
}

} // namespace
} // namespace game::keepsake
