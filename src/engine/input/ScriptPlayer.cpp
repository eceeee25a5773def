#include "engine/input/ScriptPlayer.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/Autopilot.h"
#include "engine/input/Input.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace game {
namespace {

/// The two paths of a drag, or nothing when there are not two.
std::optional<std::pair<std::string, std::string>> DragEnds(const std::string& argument) {
    const List<std::string> paths = Split(argument, ' ', SplitOptions::RemoveEmpty);
    if (paths.Count() != 2)
        return std::nullopt;
    return std::pair(paths[0], paths[1]);
}

/// The path and the text of a pick, or nothing when the text is missing.
std::optional<std::pair<std::string, std::string>> PickParts(const std::string& argument) {
    const size_t gap = argument.find_first_of(" \t");
    if (gap == std::string::npos)
        return std::nullopt;
    return std::pair(argument.substr(0, gap), Trim(argument.substr(gap)));
}

void CollectLabels(const Ref<Node>& node, const std::string& text, List<Ref<Node>>& found) {
    if (!node->active())
        return;
    if (const Ref<Label> label = node->Get<Label>(); label && label->text() == text)
        found.Add(node);
    for (const Ref<Node>& child : node->children())
        CollectLabels(child, text, found);
}

/// The active labels at or below the nodes at the path that show the text, in tree order.
List<Ref<Node>> LabelsShowing(const std::string& path, const std::string& text) {
    List<Ref<Node>> found;
    for (const Ref<Node>& node : autopilot::FindAll(path))
        CollectLabels(node, text, found);
    return found;
}

std::optional<Vector2> PickPoint(const std::string& path, const std::string& text) {
    for (const Ref<Node>& label : LabelsShowing(path, text))
        if (const std::optional<Vector2> point = autopilot::TapPoint(label))
            return point;
    return std::nullopt;
}

} // namespace

ScriptPlayer::ScriptPlayer(std::string_view script, std::function<void(const std::string&)> takeShot)
    : takeShot(std::move(takeShot)) {
    int number = 0;
    for (const std::string& rawLine : SplitLines(WithoutByteOrderMark(script))) {
        ++number;
        const std::string line = Trim(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;
        const size_t gap = std::min(line.find_first_of(" \t"), line.size());
        const Command& command = commands.Add({number, line.substr(0, gap), Trim(line.substr(gap))});

        const std::string& verb = command.verb;
        const bool takesArgument = verb == "wait" || verb == "tap" || verb == "pick" || verb == "drag" ||
                                   verb == "type" || verb == "shot" || verb == "sleep";
        double seconds = 0;
        if (!takesArgument && verb != "back" && verb != "quit")
            Fail(command, "unknown command");
        else if (takesArgument == command.argument.empty())
            Fail(command, takesArgument ? "the argument is missing" : "it takes no argument");
        else if (verb == "sleep" && (!TryParseDouble(command.argument, seconds) || seconds < 0))
            Fail(command, "not a number of seconds");
        else if (verb == "drag" && !DragEnds(command.argument))
            Fail(command, "it takes two nodes");
        else if (verb == "pick" && !PickParts(command.argument))
            Fail(command, "it takes a node and a text");
        if (state == State::Failed)
            break;
    }
}

ScriptPlayer::State ScriptPlayer::Step() {
    if (state != State::Running || !commands.HasIndex(next) || Input::Current().HasPendingEvents())
        return state;

    const Command& command = commands[next];
    if (command.verb == "sleep") { // has no patience to run out
        if (!sleepingUntil)
            sleepingUntil = GameTime::real() + ParseDouble(command.argument);
        if (GameTime::real() >= *sleepingUntil) {
            sleepingUntil.reset();
            ++next;
        }
        return state;
    }
    try {
        if (Try(command)) {
            ++next;
            waitingSince.reset();
            lastTapPoint.reset();
            movingSince.reset();
        } else if (!waitingSince) {
            waitingSince = GameTime::real();
        } else if (GameTime::real() - *waitingSince >= PatienceSeconds) {
            std::string path = command.argument, obstacle;
            if (command.verb == "drag") {
                const auto [from, to] = *DragEnds(command.argument);
                path = autopilot::TapPoint(from) ? to : from;
            } else if (command.verb == "pick") {
                const auto [root, text] = *PickParts(command.argument);
                path = root;
                if (autopilot::Find(root) && LabelsShowing(root, text).IsEmpty())
                    obstacle = "no label there shows \"" + text + "\"";
            }
            if (obstacle.empty())
                obstacle = autopilot::Obstacle(path);
            Fail(command, "gave up after " + std::to_string(PatienceSeconds) + " s: " + obstacle);
        }
    } catch (const std::exception& error) {
        Fail(command, error.what());
    }
    return state;
}

bool ScriptPlayer::Try(const Command& command) {
    if (command.verb == "wait")
        return !autopilot::FindAll(command.argument).IsEmpty();
    if (command.verb == "tap" || command.verb == "pick") {
        std::optional<Vector2> point;
        if (command.verb == "tap") {
            point = autopilot::TapPoint(command.argument);
        } else {
            const auto [path, text] = *PickParts(command.argument);
            point = PickPoint(path, text);
        }
        if (!HoldsStill(point))
            return false;
        autopilot::Tap(*point);
        return true;
    }
    if (command.verb == "drag") {
        const auto [from, to] = *DragEnds(command.argument);
        const std::optional<Vector2> start = autopilot::TapPoint(from), end = autopilot::TapPoint(to);
        if (!HoldsStill(end ? start : std::nullopt))
            return false;
        autopilot::Drag(*start, *end);
        return true;
    }
    if (command.verb == "type")
        autopilot::Type(command.argument);
    else if (command.verb == "back")
        autopilot::Press(Key::Back);
    else if (command.verb == "shot")
        takeShot(command.argument);
    else
        state = State::Quit;
    return true;
}

bool ScriptPlayer::HoldsStill(const std::optional<Vector2>& point) {
    if (!point) {
        lastTapPoint.reset();
        return false;
    }
    // A page still sliding in would take the tap where it no longer is, or give it to the page it passes.
    const bool still = lastTapPoint && Distance(*lastTapPoint, *point) < 0.5f;
    lastTapPoint = point;
    if (!still) {
        if (!movingSince)
            movingSince = GameTime::real();
        if (GameTime::real() - *movingSince < MotionSeconds)
            return false;
    }
    return true;
}

void ScriptPlayer::Fail(const Command& command, const std::string& reason) {
    state = State::Failed;
    failure =
        "line " + std::to_string(command.line) + " (" + Trim(command.verb + " " + command.argument) + "): " + reason;
}

} // namespace game
