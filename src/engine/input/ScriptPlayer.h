#pragma once

// Plays a script of input against the running game, one command to a line:
//
//   wait NODE    until a node of that name or path is active (see Autopilot.h)
//   tap NODE     waits until it can be hit and holds still, then taps it
//   pick NODE TEXT  taps, as tap does, a label that shows the text at or below a node of that path: a tab by its
//                name, where the tabs before it come and go
//   drag NODE TO  waits until both can be hit and the first holds still, then drags from the first to the second, as
//                a finger scrolls a list
//   carry NODE TO  as drag, but holds the press: puts it down on the first, moves it to the second over `CarryFrames`
//                frames and lifts it there, as a finger carries a hero's model from one box to another. A node that
//                no tap reaches, such as a model of the world, is aimed at where its position is seen
//   type TEXT    into the selected field
//   back         the back key
//   space        the space key, pressed and released
//   shot NAME    a screenshot, saved under that name in the shots folder: a plain file name of at most
//                `ShotNameBytes` bytes, with no folder, so that a file that anyone may write writes nowhere else
//   sleep SECS   lets that many seconds pass, for what the servers time: at most `SleepLimit`
//   repeat N     plays the lines up to its "end" N times over; repeats may hold repeats, and each holds a step
//   end
//   quit
//
// A line, a comment or a blank one too, has at most `LineBytesLimit` bytes: a longer one fails the file before any of
// it is played. A repeat is played by counting its laps, never by copying its lines. A file plays at most `StepLimit`
// steps, each lap of a repeat counted: one that would play more fails before any of it is played.
//
// A wait (for a node, a tap, a drag) gives up once both `PatienceSeconds` and `PatienceFrames` have passed in it, so
// that a loaded machine that runs few frames makes a play slow, not failed; and after `StalledSeconds` however few
// frames ran, as when the frames stall. Its failure says how long it waited and how many frames ran meanwhile.
//
// A node's path may end in "[N]": the N-th, counted from 1 in tree order, of the active nodes at the rest of the
// path, as the second of a menu's options is "TalkSelectCommonUI/Option[2]".
//
// Blank lines and lines that start with '#' are skipped. After the last line the game is left running.

#include "base/File.h"
#include "base/List.h"
#include "engine/math/Vector.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ScriptPlayer {
public:
    enum class State { Running, Quit, Failed };

    /// Long enough for a battle to load in a window with a software renderer on a busy machine.
    static constexpr int PatienceSeconds = 40;
    /// What a wait takes besides: the frames of `PatienceSeconds` at sixty a second.
    static constexpr int PatienceFrames = PatienceSeconds * 60;
    /// When a wait gives up however few frames it saw run.
    static constexpr int StalledSeconds = 300;
    /// The most steps that a file plays, each lap of a repeat counted: the longest play of the project has 1,320.
    static constexpr int64_t StepLimit = 100'000;
    /// The most bytes of a file to play, which its reader checks before reading it: far more than the steps take.
    static constexpr int64_t FileBytesLimit = int64_t{16} << 20;
    /// The most seconds of one sleep: no step lasts longer than a wait may.
    static constexpr int SleepLimit = StalledSeconds;
    /// The most bytes of a shot's name: what a file can be written under.
    static constexpr size_t ShotNameBytes = File::WritableNameBytes;
    /// The most bytes of a line of the file: the project's longest has 181.
    static constexpr size_t LineBytesLimit = 1024;
    /// The most bytes of a line, and of a reason, that a failure quotes.
    static constexpr size_t QuotedBytes = 160;
    /// A target that keeps moving (a bobbing bubble) is tapped where it is once this long has passed.
    static constexpr double MotionSeconds = 1;
    /// The frames over which a carry moves, each a step of its way: enough for a press to become a drag on the way.
    static constexpr int CarryFrames = 8;

    /// A line that is no command fails the script before any of it is played. `takeShot` reports failure by throwing.
    ScriptPlayer(std::string_view script, std::function<void(const std::string& file)> takeShot);

    /// Call it once after each frame.
    State Step();

    /// Once it has failed: one line that names the line of the script.
    const std::string& error() const { return failure; }
    /// Whether the script has no command at all, only blank lines and comments.
    bool IsEmpty() const { return commands.IsEmpty(); }
    /// The command that is being played, as "line 3 (sleep 60)", while one is left and it has not quit or failed.
    std::optional<std::string> commandUnderWay() const;

private:
    struct Command {
        int line = 0;
        std::string verb;
        std::string argument;
        /// Of a repeat: its laps. Of an end: where its repeat is among the commands.
        int64_t count = 0;
    };
    /// Of a repeat not yet ended while the file is read: where it is among the commands, and the steps inside.
    struct OpenRepeat {
        int at = 0;
        int64_t steps = 0;
    };

    /// A line's command: its first word and the rest, without the blanks around them.
    static Command Parsed(int number, std::string_view text);
    /// Reads one line that is no blank or comment; false once the file has failed.
    bool Read(const Command& parsed, std::vector<OpenRepeat>& repeats, int64_t& steps);
    /// Why the command's argument is not one that it takes, or nothing.
    static std::optional<std::string> Refusal(const Command& command);
    /// Moves past the repeats and ends at `next`, which take no frame, to the next step or the file's end.
    void EnterStep();
    /// Done with the step at `next`.
    void Advance();
    /// False when the command has to be tried again.
    bool Try(const Command& command);
    /// The failure of a wait that has given up, or nothing while it has patience left.
    std::optional<std::string> GiveUp(const Command& command) const;
    /// Whether each "[N]" at the end of a node's path holds a number from 1.
    static bool PathsAreValid(const Command& command);
    /// Why the path's node has no tap point, for a failure message.
    static std::string Obstacle(const std::string& path);
    /// Whether a target at that point may be worked: it holds still, or has moved for `MotionSeconds`.
    bool HoldsStill(const std::optional<Vector2>& point);
    /// "line 3 (sleep 60)".
    static std::string Described(const Command& command);
    void Fail(const Command& command, const std::string& reason);

    std::function<void(const std::string&)> takeShot;
    List<Command> commands;
    int next = 0;
    /// The laps left of each repeat being played, the innermost last.
    std::vector<int64_t> lapsLeft;
    std::optional<double> waitingSince;
    /// The frames that have run in the wait under way.
    int waitedFrames = 0;
    std::optional<double> sleepingUntil;
    /// Where the tap's target was seen on the frame before, and since when it has been moving.
    std::optional<Vector2> lastTapPoint;
    std::optional<double> movingSince;
    /// The way of the carry under way, and the frames of it gone.
    struct Carry {
        Vector2 from, to;
        int frames = 0;
    };
    std::optional<Carry> carry;
    State state = State::Running;
    std::string failure;
};

} // namespace game
