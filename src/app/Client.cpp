#include "app/Client.h"

#include "app/Game.h"
#include "app/Options.h"
#include "base/File.h"
#include "engine/Setup.h"
#include "engine/assets/Assets.h"
#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/backend/desktop/OffscreenDrawer.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/device/Device.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/scene/Engine.h"

#include <atomic>
#include <csignal>
#include <ostream>

namespace game {

namespace {

constexpr const char* ProgramName = "doziv";
constexpr const char* WindowTitle = "Doziv";
constexpr int Failure = 1;
constexpr int WrongUsage = 2;

/// While it lives, the first SIGINT or SIGTERM only asks for a quit. A second one ends a game that hangs.
class QuitSignals {
public:
    QuitSignals() {
        received = 0;
        Handle([](int signal) {
            received = signal;
            Handle(SIG_DFL);
        });
        // A closed connection and a file past the size limit are errors to handle, not reasons to die: a shot that
        // cannot be written whole then fails as on a full disk.
        std::signal(SIGPIPE, SIG_IGN);
        std::signal(SIGXFSZ, SIG_IGN);
    }
    ~QuitSignals() { Handle(SIG_DFL); }

    bool asked() const { return received != 0; }
    /// The signal that asked, for a message.
    std::string name() const { return received == SIGINT ? "SIGINT" : "SIGTERM"; }

private:
    static void Handle(void (*handler)(int)) {
        std::signal(SIGINT, handler);
        std::signal(SIGTERM, handler);
    }

    static inline std::atomic<int> received;
};

/// The text of the file to play, or none; within its bound, which is checked before any of it is read.
std::string ReadPlay(const std::string& file) {
    if (file.empty())
        return "";
    if (File::Size(file) > ScriptPlayer::FileBytesLimit)
        throw Error(file + ": a file to play has at most " + std::to_string(ScriptPlayer::FileBytesLimit) + " bytes");
    return File::ReadText(file);
}

/// Throws if the script fails, but only after the game has quit in good order.
void RunFrames(Engine& engine, const Options& options, const std::function<Picture()>& capture) {
    const QuitSignals signals;
    const std::string dataFolder =
        options.dataFolder.empty() ? Device::UserDataFolder(ProgramName) : options.dataFolder;
    // A script's shots stay out of the folder it was started in, which is often the game's own checkout.
    const std::string shotFolder = options.shotFolder.empty() ? Path::Combine(dataFolder, "shots") : options.shotFolder;
    // The script lets a shot's name be a plain file name alone, so that a file that anyone may write saves nothing
    // outside the shots folder; and the file never replaces there what is not a file of its own.
    ScriptPlayer script(ReadPlay(options.playFile),
                        [&](const std::string& name) { SavePng(capture(), Path::Combine(shotFolder, name)); });
    // A play that plays nothing would leave the game running until somebody ends it, and pass.
    if (!options.playFile.empty() && script.error().empty() && script.IsEmpty())
        throw Error(options.playFile + ": there is nothing to play, only blank lines and comments");
    Device& device = Device::Current();
    device.saveScreenPng = [&capture](const std::string& file) { SavePng(capture(), file); };
    // A data folder that was asked for must be usable; the player's own may sit on a disk that is full.
    device.SetDataFolder(dataFolder, !options.dataFolder.empty());
    RegisterEngine();
    RegisterGame();
    Assets::Get().AddFolder(options.contentFolder);
    Device::Current().contentFolder = options.contentFolder;
    StartGame(options);

    while (!engine.hasQuit()) {
        engine.backend().WaitForNextFrame();
        engine.RunFrame();
        if (script.Step() != ScriptPlayer::State::Running || signals.asked())
            engine.Quit();
    }
    device.saveScreenPng = nullptr;
    if (!script.error().empty())
        throw Error(options.playFile + ": " + script.error());
    // A play cut short has not shown what it was written to show, whether a signal or the game itself (a window
    // closed, a quit that a dialog asked for) ended it.
    if (const std::optional<std::string> command = script.commandUnderWay())
        throw Error(options.playFile + ": " +
                    (signals.asked() ? signals.name() + " ended the play" : "the game quit before the play's end") +
                    " at " + *command);
}

void RunHeadless(const Options& options) {
    HeadlessBackend backend(HeadlessBackend::Pace::RealTime);
    backend.size = Vector2(options.width, options.height);
    Engine engine(backend);
    RunFrames(engine, options, [] { return OffscreenDrawer().Capture(); });
}

void RunOnDesktop(const Options& options) {
    std::optional<DesktopBackend> backend;
    try {
        backend.emplace(WindowTitle, options.width, options.height);
    } catch (const Error& error) {
        throw Error(error.message() + "; use --headless to run without a window");
    }
    Engine engine(*backend);
    backend->Connect(Device::Current());
    RunFrames(engine, options, [&] { return backend->Capture(); });
}

} // namespace

int RunClient(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& errors) {
    std::optional<Options> options;
    try {
        options = Options::Parse(arguments, output);
        if (options)
            (options->headless ? RunHeadless : RunOnDesktop)(*options);
        return 0;
    } catch (const std::exception& error) {
        errors << ProgramName << ": " << error.what() << '\n';
        return options ? Failure : WrongUsage;
    }
}

} // namespace game
