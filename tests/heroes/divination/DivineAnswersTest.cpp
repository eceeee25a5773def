#include "heroes/divination/DivineLogic.h"
#include "modes/main_line/MainLineLogic.h"
#include "records/divination/Remote.h"
#include "standin/main_line/MainLineAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

namespace game::divination {
namespace {

// The stand-in draws a hero only once the main line has reached the stage of the hero's fragment row, as the window
// offers it: a draw of a locked hero sent straight to it is refused, and charges and gives nothing. The player stands
// on 1002, after 1001 and before 1003 and 1004; each row writes out what both ends decide, so that a shared rule that
// is wrong fails here.

struct Unlock {
    const char* name;
    int hero;
    /// The stage of its fragment row.
    int stage;
    bool drawn;
};

const Unlock Unlocks[] = {
    {"APassedStage", 1001, 1001, true},
    {"TheStageStoodOn", 1004, 1002, true},
    {"NoStage", 1005, -1, true},
    {"TheNextStage", 1007, 1003, false},
    {"ALaterStage", 1009, 1004, false},
    {"AStageOffTheChain", 1011, 0, false},
    {"AStageThatIsNoRow", 1006, 4242, false},
};
constexpr int Mira = 1007;

class DivineAnswersTest : public GameTest {
protected:
    DivineAnswersTest() {
        std::map<int, std::map<std::string, std::string>> stages;
        for (const Unlock& row : Unlocks)
            stages[row.hero]["zb_stage_ID"] = std::to_string(row.stage);
        SetTable("piece", SampleWith("piece", stages));
        server.Get<standin::MainLineAnswers>()->bossDelay = 0;
    }

    /// Sends a draw straight to the stand-in, and checks that the counts changed by what it gave and charged.
    bool Draw(int hero, Ledger& ledger) {
        const int price = DivineLogic::singleton()->NextCost(hero)->count;
        const Ref<PieceData> piece = Await(Player::Me()->SendR(IDivineServer::DivineForHero, hero).task());
        Settle();
        ledger.ExpectChanged(
            piece ? Ledger::Changes{{"SystemYB", -price}, {Format("Item_Fragment {0}", hero), piece->count}}
                  : Ledger::Changes{});
        return static_cast<bool>(piece);
    }
};

TEST_F(DivineAnswersTest, AHeroIsDrawnOnlyOnceTheMainLineHasReachedTheStageOfItsRow) {
    EnterGame();
    Ledger ledger(*this);
    for (const Unlock& row : Unlocks) {
        EXPECT_EQ(DivineLogic::singleton()->IsCanDivine(row.hero), row.drawn) << row.name;
        EXPECT_EQ(Draw(row.hero, ledger), row.drawn) << row.name;
    }

    // The boss of 1002 won, the player stands on 1003.
    Await(main_line::MainLineLogic::singleton()->EnterFight());
    Settle();
    ASSERT_EQ(main_line::MainLineLogic::singleton()->OnHookStageID(), 1003);
    Ledger afterTheBoss(*this);
    EXPECT_TRUE(DivineLogic::singleton()->IsCanDivine(Mira));
    EXPECT_TRUE(Draw(Mira, afterTheBoss));
    afterTheBoss.ExpectSameAfterRelogin();
}

} // namespace
} // namespace game::divination
