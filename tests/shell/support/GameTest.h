#pragma once

// The fixture of a feature's tests: the whole client, headless and on a hand-driven clock, against the stand-in over
// loopback. The test arranges the stand-in, enters the game, and plays, as this one of the backpack's does (shortened):
//
//     TEST_F(BackPackUITest, UsingABoxChangesListAndBarAndShowsTheRewards) {
//         const Guid crate = Stock(Item_Use, SupplyCrate, 3); // into the stand-in's bag, which the fixture empties
//         OpenBag();                                          // EnterGame(), then Open(BackPackUIName, data)
//         Tap("item0/ItemGrid");
//         Tap("lookBtn");
//         Tap("useBtn");
//         StepSeconds(2);
//         EXPECT_THAT(gate.CallsOf(IBackPackServer::UseItem), ElementsAre(std::tuple(crate, 1)));
//     }
//
// It fails on an error line that it has not taken from `log`, and on any object that is left at its end. The clock
// starts on Sunday 2024-03-10 at noon, or when the fixture says: the stand-in's features take their first state from
// it.

#include "framework/BaseRandom.h"
#include "framework/plugin/PluginMgr.h"
#include "resources/config/GameConfig.h"
#include "shell/main/Launch.h"
#include "shell/player/Player.h"
#include "standin/server/GameServer.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/framework/support/ManualClock.h"
#include "tests/shell/support/ShortLogin.h"
#include "tests/support/Patience.h"
#include "tests/ui/support/ScreenUser.h"

namespace game {
namespace standin {
class ImService;
}

class View;
class WindowData;

class GameTest : public EngineTest, public ScreenUser {
    friend class Ledger; // which lets both ends settle before it counts

protected:
    GameTest();
    explicit GameTest(DateTime start);
    ~GameTest() override;

    /// Adds a plugin of the test's own to every start.
    template <class P>
    void AddPlugin() {
        Launch::Get().onAddPlugins.Add(login, [] { PluginMgr::singleton()->AddPlugin<P>(); });
    }

    /// Replaces a table ("item", "en/item_s") for every later start of the client and every later read of the stand-in,
    /// so that both go by the same rows. The first line holds the titles, and "|" parts the cells.
    void SetTable(const std::string& name, const std::string& lines);

    /// Runs start-up to its end, unless that has been done.
    void StartClient();
    /// StartClient, and then starts the stand-in's messaging service in process, on a port of its own, and points the
    /// client at it, so that the chat's calls are answered. Before EnterGame. Without it nothing answers them, and the
    /// chat gives up after its time limit.
    Ref<standin::ImService> StartMessaging();
    /// StartClient, and then has the stand-in's player selected, with its saved data and pushes, and taken to the
    /// hub. The link has no heartbeat, so that the clock may jump.
    void EnterGame();
    /// Until the hub is open, and the loading screen gone.
    void StepToHome();
    /// Asks for a relogin, and runs the new start-up to its end.
    void Relogin();
    /// Opens a registered window and waits for it.
    Ref<View> Open(const std::string& windowName, const Ref<WindowData>& data = {});

    /// Lets both ends handle all that has been sent, and the workers finish. The clock stands still meanwhile, so the
    /// machine's load cannot change what a test sees. Tap and the like do it too. It gives up on a hang once two
    /// minutes and 50,000 frames have passed, or ten minutes however few frames ran (see Patience.h).
    void Settle();
    /// Frames of a sixtieth of a second. A call that is answered takes no time: whenever something is under way after
    /// a frame, it settles, which runs frames of its own, so a test that counts frames takes StepExactly.
    void Step(int frames = 1);
    /// Exactly this many frames of a sixtieth of a second, and no other: the stand-in is polled beside each, but
    /// nothing is waited for, so what they send may still be under way at the end.
    void StepExactly(int frames);
    void StepSeconds(double seconds);
    /// Throws after a minute of the game's time.
    void StepUntil(const std::function<bool()>& done);
    /// Sets the device's wall clock alone, as a user may, and runs a frame: the time and what falls at a time of the
    /// server's day move with it, durations do not.
    void SetClock(DateTime time);
    /// Lets `seconds` pass in one frame, as while the device slept: its wall clock and its steady clock move alike.
    void Skip(double seconds);

    template <class T>
    T Await(const Task<T>& task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }

    static Config& config();

    /// What this thread draws, for the client and for the stand-in, follows from one seed, so that an idle show or a
    /// pick at random goes alike in every run.
    const BaseRandom::Seeded seeded{1};
    ManualClock clock;
    standin::GameServer server;
    /// The processor time this thread has spent in the stand-in's polling between the client's frames.
    std::int64_t standInNanoseconds = 0;
    standin::Gate& gate = server.gate;
    /// The machine's steady clock in seconds, by which Settle gives up; a test of the waits replaces it.
    std::function<double()> restClock = Patience::SteadySeconds;
    /// A test of the real login sets `Launch::Get().gameLogin` to null instead.
    const Ref<ShortLogin> login = New<ShortLogin>();

private:
    void StepFrame() override;
    void RunFrame(double seconds);
    void PollStandIn();
    /// Runs frames in which no time passes. Throws after some real seconds.
    void WaitFor(const std::function<bool()>& done);
    bool IsLinkUp() const;
    bool IsUnderWay() const;
    void NoteStart();

    Weak<Object> startedMain; // the main object whose start-up has ended
};

} // namespace game
