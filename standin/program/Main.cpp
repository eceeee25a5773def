// doziv-standin: the login service and the game server on loopback, until SIGINT or SIGTERM.

#include "framework/time/Clock.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/arena/ArenaAnswers.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/chat/ChatAnswers.h"
#include "standin/dungeon/DungeonAnswers.h"
#include "standin/game_wrapper/GameWrapperAnswers.h"
#include "standin/guide/GuideAnswers.h"
#include "standin/login/LoginService.h"
#include "standin/main_line/MainLineAnswers.h"
#include "standin/notice/NoticeAnswers.h"
#include "standin/offline_report/OffLineReportAnswers.h"
#include "standin/pay_shop/PayShopAnswers.h"
#include "standin/popup_gift/EjectGiftAnswers.h"
#include "standin/rift/RiftAnswers.h"
#include "standin/server/GameServer.h"
#include "standin/server/StartTime.h"
#include "standin/summon/SummonAnswers.h"
#include "standin/wheel_war/WheelWarAnswers.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <iostream>
#include <optional>

namespace {

using namespace game;

// Serve looks at stopAsked only between two polls, so a longer wait here can delay the stop after
// a signal.
constexpr int PollMilliseconds = 50;
// What `--paid` paid: the diamonds of 300, at their price.
constexpr int PaidProduct = 8;
const Decimal PaidPrice{30};

// main fills this from the command line and Serve only reads it. An option that is not given
// leaves its member as set here, and capture_default_str shows some of these values in the help,
// so a default is changed here alone.
struct Options {
    std::string content = "content";
    int port = 1947;   // that of the sample configuration
    int imPort = 1949; // the same, of the messaging service
    std::string resources;
    std::string version;
    bool gm = false;
    bool newPlayer = false;
    bool paid = false;
    bool gifts = false;
    bool newCharacter = false;
    bool fullRoster = false;
    bool offlineReport = false;
    bool dungeonOnHook = false;
    bool dungeonAlone = false;
    bool riftHeld = false;
    int mainLineLevel = 0;           // or the sample's
    std::vector<std::string> clock;  // see StartTime; none is the machine's time
    std::optional<std::string> date; // the day of a --clock that names none
    std::optional<int> seed;         // of the first fight and summon; none draws one
};

/// The machine's clock moved so that it read the time that --clock names when the stand-in started, and on by what
/// the server has moved it since.
class ShiftedClock final : public Clock {
public:
    // The shift is kept as ticks, a plain integer, so that an atomic can hold it.
    explicit ShiftedClock(TimeSpan shift) : shift(shift.ticks()) {}
    // The qualified call takes the base class's reading; an unqualified one would come back to
    // this override without end.
    DateTime LocalNow() const override { return Clock::LocalNow() + TimeSpan(shift); }
    // The span adds to the shift already there: started 2 hours ahead and moved on by 1, the clock
    // reads 3 hours ahead of the machine's. The atomic addition loses no move if two threads make
    // one at once.
    void MoveOn(TimeSpan span) { shift += span.ticks(); }

private:
    std::atomic<int64_t> shift;
};

// Set by the signal handler and read by the loop in Serve. It stands outside any function because
// the handler captures nothing and can reach it only there.
std::atomic<bool> stopAsked;

/// Seconds left of the first wave of the dungeon's room on hook, long enough to log in.
constexpr int DungeonWaveLeft = 20;
// The held rift seat's age: an hour of income, and a minute for the login.
constexpr int RiftHeldSeconds = 3660;

/// The address the messaging service listens on. Without its port the stand-in goes on with none, and the client's
/// chat gives up after its time limit.
std::string StartMessaging(standin::GameServer& server, int port) {
    // The port is read back from the started service rather than taken from the argument, so that
    // 0 yields the port really taken. A failure is told and ends as an empty address, not as an
    // exception that would stop Serve.
    try {
        return "127.0.0.1:" + std::to_string(server.Get<standin::ChatAnswers>()->StartIm(port)->port());
    } catch (const std::exception& error) {
        std::cerr << "doziv-standin: no messaging service on port " << port << ": " << error.what() << '\n';
        return {};
    }
}

// The order of the locals matters: the clock is in force before the server is built, since
// features read it as they are constructed (ProfileAnswers takes its last login day there). They
// are destroyed in reverse, so the server, which holds a reference to the clock, goes first.
void Serve(const Options& options) {
    // Read once, before the shift is in force, and used for both the start and the difference.
    // With 10:00 here and a start at 18:30 the shift is 8 hours 30 minutes, and a minute later the
    // game reads 18:31.
    const DateTime now = Clock::Current().LocalNow();
    const DateTime start = standin::StartTime(options.clock, options.date, now);
    ShiftedClock shifted(start - now);
    const Clock::Scope clockScope(shifted);
    std::cerr << "doziv-standin: the game's clock starts at "
              << Clock::Current().LocalNow().ToString("yyyy-MM-dd HH:mm:ss") << '\n';
    // Set before the server is built: a signal during the start only raises the flag, the set-up
    // runs to its end, and the loop below is then never entered.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopAsked = true; });
    // A write to a connection that the other side has closed then fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    standin::GameServer server(options.content);
    server.moveClock = [&shifted](TimeSpan span) { shifted.MoveOn(span); };
    standin::AddFeatures(server);
    server.Get<standin::NoticeAnswers>()->notices = standin::NoticeAnswers::Samples();
    // Dated by the shifted clock, so that the samples follow --clock.
    server.Get<standin::ActivityAnswers>()->activities = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
    // Made before the options below, so that what they set is laid over the new character.
    if (options.newCharacter)
        server.MakeNewCharacter();
    if (options.offlineReport)
        server.Get<standin::OffLineReportAnswers>()->AwayFor(3725.9);
    server.Get<standin::GameWrapperAnswers>()->SetGM(options.gm);
    if (options.newPlayer)
        server.Get<standin::GuideAnswers>()->guideId = standin::GuideAnswers::NotStarted;
    if (options.paid)
        server.Get<standin::PayShopAnswers>()->PaidBefore(PaidProduct, PaidPrice);
    server.Get<standin::EjectGiftAnswers>()->offers = options.gifts;
    server.Get<standin::ArenaAnswers>()->db->IsBubbleOver = false;
    if (options.fullRoster)
        server.Get<standin::WheelWarAnswers>()->OwnFullRoster();
    // --dungeon-alone is read only here, so without --dungeon-on-hook it changes nothing.
    if (options.dungeonOnHook)
        server.Get<standin::DungeonAnswers>()->AddSampleStartedRoom(DungeonWaveLeft, options.dungeonAlone);
    // Seats count from 0, so 3 is the fourth seat that the help names.
    if (options.riftHeld)
        server.Get<standin::RiftAnswers>()->HoldAtStart(1, 3, RiftHeldSeconds);
    // 0 or less leaves the level that the feature already has.
    if (options.mainLineLevel > 0)
        server.Get<standin::MainLineAnswers>()->levelID = options.mainLineLevel;
    // Tested for presence, not for value, so that 0 is a seed like any other.
    if (options.seed) {
        server.Get<standin::BattleAnswers>()->nextSeed = *options.seed;
        server.Get<standin::SummonAnswers>()->nextSeed = *options.seed;
    }
    // No client runs in this process: the rules that value the other players' heroes, and the rows that the summons
    // roll by, are loaded now.
    server.Get<standin::BattleAnswers>()->ReadyRules();
    server.gate.recordCalls = false;
    const std::string messaging = StartMessaging(server, options.imPort);
    const auto service = New<standin::LoginService>(server, options.port);
    if (!options.resources.empty())
        service->Publish(options.resources, options.version);

    // Printed only once both services have been started, and flushed, so that a program reading
    // through a pipe gets both lines before the loop. Serve's own messages go to the error stream
    // and do not mix with them.
    std::cout << service->http.url() << '\n' << messaging << std::endl;
    while (!stopAsked)
        server.gate.Poll(PollMilliseconds);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Stands in for the game's servers. Once it listens, it prints the client's --login-url, and on the "
                 "next line its --im-address (empty without a messaging service).",
                 "doziv-standin");
    app.add_option("--content", options.content, "The game's content")
        ->capture_default_str()
        ->check(CLI::ExistingDirectory);
    app.add_option("--port", options.port, "Of the login service; 0 takes a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    app.add_option("--im-port", options.imPort, "Of the messaging service; 0 takes a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    CLI::Option* resources = app.add_option("--resources", options.resources, "A folder that doziv-tool pack wrote");
    CLI::Option* version = app.add_option("--res-version", options.version, "The version in it that clients download");
    app.add_flag("--gm", options.gm, "Makes the player a GM, who gets the GM console");
    app.add_flag("--new-player", options.newPlayer, "Starts the player at the first step of the first guide");
    app.add_flag("--offline-report", options.offlineReport,
                 "Reports an hour away at the first selection, for a play that needs a report at once: the player left "
                 "an hour before the start, sending the river toll as he went, and has held a rift seat since. Without "
                 "it, a report follows only an absence that the stand-in saw, past the value table's hours");
    app.add_flag(
        "--paid", options.paid,
        "The player has paid once, for 300 diamonds during the top-up rebate, and not yet taken the first-pay gift");
    app.add_flag("--gifts", options.gifts, "Makes the pop-up gifts whose conditions the player meets");
    app.add_flag("--new-character", options.newCharacter,
                 "Makes the character at the start, as a player who has just named it: created and first logged in "
                 "now, with its head start (level, heroes, purse and backpack) and nothing claimed, counted, bought, "
                 "climbed or dated before. Without it, the player has played the sample's past");
    app.add_flag("--full-roster", options.fullRoster, "Gives the player every hero, enough for a wheel war pool");
    app.add_flag("--dungeon-alone", options.dungeonAlone,
                 "Seats only the player's three least grown heroes in the room of --dungeon-on-hook, at its last wave");
    app.add_flag("--dungeon-on-hook", options.dungeonOnHook,
                 "Puts a dungeon room of the player's on hook, its first wave ending a few seconds after the start");
    app.add_flag("--rift-held", options.riftHeld,
                 "Seats the player in the fourth seat of the rift's first small room an hour and a minute before the "
                 "start, so that an hour's income waits");
    app.add_option("--main-line-level", options.mainLineLevel,
                   "Starts the player on this level of the main line (a row of onhook), whose boss is due as usual");
    // Each needs the other, so that one alone is refused at parsing, and Serve need only test the
    // folder.
    resources->check(CLI::ExistingDirectory)->needs(version);
    version->needs(resources);
    // One or two words, so that a day and a time can be given without quotes.
    app.add_option("--clock", options.clock,
                   "Starts the game's clock at the next HH:MM, at the next MM-DD [HH:MM] of a year, or at YYYY-MM-DD "
                   "[HH:MM]")
        ->expected(1, 2);
    app.add_option("--date", options.date, "The day, YYYY-MM-DD or the next MM-DD, of a --clock that names none");
    app.add_option("--seed", options.seed,
                   "Seeds the first fight and the first summon, so that every run fights and summons the same; "
                   "without, each launch draws its own");
    // Returns from main by itself on a parsing error, and also after --help, so nothing is started
    // then.
    CLI11_PARSE(app, argc, argv);

    // Serve returns only after a stop signal, which counts as success; an exception from the
    // set-up or the loop is told and gives 1.
    try {
        Serve(options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "doziv-standin: " << error.what() << '\n';
        return 1;
    }
}
