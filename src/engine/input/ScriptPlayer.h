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
//   shot FILE    a screenshot
//   sleep SECS   lets that many seconds pass, for what the servers time
//   repeat N     plays the lines up to its "end" N times over; repeats may hold repeats
//   end
//   quit
//
// A node's path may end in "[N]": the N-th, counted from 1 in tree order, of the active nodes at the rest of the
// path, as the second of a menu's options is "TalkSelectCommonUI/Option[2]".
//
// Blank lines and lines that start with '#' are skipped. After the last line the game is left running.

#include "base/List.h"
#include "engine/math/Vector.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class ScriptPlayer {
public:
    enum class State { Running, Quit, Failed };

    /// Long enough for a battle to load in a window with a software renderer on a busy machine.
    static constexpr int PatienceSeconds = 40;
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
    };

    /// False when the command has to be tried again.
    bool Try(const Command& command);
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
    std::optional<double> waitingSince;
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
