/*
 * Runs the timed presses of an OracleAIUI through OracleAIMgr::InvokeOperation and reads from the
 * trace which of them fired. The fixture answers the manager's IsOpen from a flag, and time moves
 * only through app->Update, so a test can switch the board off or hide the window between two due
 * times.
 */
#include "framework/DozivApp.h"
#include "modes/oracle/api/OracleAIMgr.h"
#include "modes/oracle/ui/board/OracleAIUI.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/framework/support/Trace.h"

namespace game::oracle {
namespace {

struct OracleAutoPlayTest : EngineTest {
    OracleAutoPlayTest() {
        RegisterClasses<OracleAIUI>();
        // The flag is read whenever the manager asks, so flipping `on` in the middle of a test
        // takes effect without setting IsOpen again.
        board->IsOpen = [this] { return on; };
    }
    // A destructor's body runs before the members go, so the app is destroyed while the trace and
    // the board still exist.
    ~OracleAutoPlayTest() override { app->Destroy(); }

    /// A window whose presses fall due after 0.5 and 1 seconds.
    Ref<Node> Window() {
        const Ref<Node> window = Node::Create("options");
        const auto presses = window->Add<OracleAIUI>();
        for (const auto& [seconds, name] : {std::pair{0.5f, "first"}, std::pair{1.0f, "second"}}) {
            OracleAIInfoEvent press{.operationTime = seconds};
            press.clickEvent.Add(trace.owner, trace.Adds(name));
            presses->clickList.Add(std::move(press));
        }
        return window;
    }

    Trace trace;
    Ref<DozivApp> app = New<DozivApp>();
    Ref<OracleAIMgr> board = New<OracleAIMgr>();
    bool on = true;
};

TEST_F(OracleAutoPlayTest, PressesFallDueFromTheRunAndOnlyWhileTheBoardPlays) {
    const Ref<Node> window = Window();
    board->InvokeOperation(window);
    app->Update(0.6);
    EXPECT_EQ(trace.Take(), "first");
    // 0.6 + 0.5 is 1.1 seconds since the run, past the second press's 1.0; counted from the first
    // press it would not be due yet.
    app->Update(0.5);
    EXPECT_EQ(trace.Take(), "second");

    // The first run starts with the board on and comes due with it off; the second is the reverse.
    // Neither may fire.
    board->InvokeOperation(window);
    on = false;
    app->Update(2);
    board->InvokeOperation(window);
    on = true;
    app->Update(2);
    EXPECT_EQ(trace.Take(), "") << "off when due, or off when run";
}

TEST_F(OracleAutoPlayTest, HidingTheWindowCancelsWhatHasNotFired) {
    const Ref<Node> bare = Node::Create("bare");
    board->InvokeOperation(bare);
    log.ExpectError("not find OracleAIUI trans=bare");

    const Ref<Node> window = Window();
    board->InvokeOperation(window);
    app->Update(0.6);
    // Hidden at 0.6, between the two due times; the update to 1.6 would otherwise fire the second
    // press.
    window->SetActive(false);
    app->Update(1);
    EXPECT_EQ(trace.Take(), "first");
}

} // namespace
} // namespace game::oracle
