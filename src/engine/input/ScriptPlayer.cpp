#include "engine/input/ScriptPlayer.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/Autopilot.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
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

/// A path, and which of the nodes at it is meant: from 1, or 0 for any.
struct Target {
    std::string path;
    int number = 0;
};

/// Takes a "[N]" off the end of the path; nothing when N is no number from 1.
std::optional<Target> ParseTarget(const std::string& text) {
    if (!text.ends_with(']'))
        return Target{text};
    const size_t open = text.rfind('[');
    int number = 0;
    if (open == std::string::npos || open == 0 ||
        !TryParseInt(std::string_view(text).substr(open + 1, text.size() - open - 2), number) || number < 1)
        return std::nullopt;
    return Target{text.substr(0, open), number};
}

/// The meant node (the first for any), or null while there is none.
Ref<Node> NodeAt(const Target& target) {
    const List<Ref<Node>> found = autopilot::FindAll(target.path);
    const int index = std::max(target.number, 1) - 1;
    return found.HasIndex(index) ? found[index] : nullptr;
}

std::optional<Vector2> TapPoint(const std::string& path) {
    const Target target = *ParseTarget(path);
    return target.number == 0 ? autopilot::TapPoint(path) : autopilot::TapPoint(NodeAt(target));
}

/// The camera that shows the node: that of its canvas, or the front one that sees its layer.
Ref<Camera> CameraShowing(const Node& node) {
    if (node.GetAbove<Canvas>())
        return CanvasCameraOf(node);
    const List<Ref<Camera>>& cameras = Engine::Current().cameras();
    for (int i = cameras.Count() - 1; i >= 0; --i)
        if (cameras[i]->Sees(node.layer()))
            return cameras[i];
    return nullptr;
}

/// Where a carry puts the finger: the tap point, or for a node that has no rectangle (a model of the world) where
/// its position is seen, while that is on the screen.
std::optional<Vector2> CarryPoint(const std::string& path) {
    if (const std::optional<Vector2> point = TapPoint(path))
        return point;
    const Ref<Node> node = NodeAt(*ParseTarget(path));
    if (!node || !node->activeInTree() || node->rect().width * node->rect().height > 0 ||
        !PointerDispatcher::Current().enabled)
        return std::nullopt;
    const Vector2 point = WorldToScreen(node->position(), CameraShowing(*node));
    if (!Rect::FromCorners({}, Engine::Current().screenSize()).Contains(point))
        return std::nullopt;
    return point;
}

} // namespace

ScriptPlayer::ScriptPlayer(std::string_view script, std::function<void(const std::string&)> takeShot)
    : takeShot(std::move(takeShot)) {
    int number = 0;
    /// Of each repeat not yet ended: where its lines begin among the commands, and how many times they are played.
    std::vector<std::pair<int, int>> repeats;
    for (const std::string& rawLine : SplitLines(WithoutByteOrderMark(script))) {
        ++number;
        const std::string line = Trim(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;
        const size_t gap = std::min(line.find_first_of(" \t"), line.size());
        const Command parsed{number, line.substr(0, gap), Trim(line.substr(gap))};
        if (parsed.verb == "repeat") {
            int times = 0;
            if (!TryParseInt(parsed.argument, times) || times < 1) {
                Fail(parsed, "not a number of times from 1");
                break;
            }
            repeats.emplace_back(commands.Count(), times);
            continue;
        }
        if (parsed.verb == "end") {
            if (repeats.empty() || !parsed.argument.empty()) {
                Fail(parsed, repeats.empty() ? "no repeat to end" : "it takes no argument");
                break;
            }
            const auto [first, times] = repeats.back();
            repeats.pop_back();
            const int last = commands.Count();
            for (int time = 1; time < times; ++time)
                for (int i = first; i < last; ++i)
                    commands.Add(Command(commands[i]));
            continue;
        }
        const Command& command = commands.Add(parsed);

        const std::string& verb = command.verb;
        const bool takesArgument = verb == "wait" || verb == "tap" || verb == "pick" || verb == "drag" ||
                                   verb == "carry" || verb == "type" || verb == "shot" || verb == "sleep";
        double seconds = 0;
        if (!takesArgument && verb != "back" && verb != "space" && verb != "quit")
            Fail(command, "unknown command");
        else if (takesArgument == command.argument.empty())
            Fail(command, takesArgument ? "the argument is missing" : "it takes no argument");
        else if (verb == "sleep" && (!TryParseDouble(command.argument, seconds) || seconds < 0))
            Fail(command, "not a number of seconds");
        else if ((verb == "drag" || verb == "carry") && !DragEnds(command.argument))
            Fail(command, "it takes two nodes");
        else if (verb == "pick" && !PickParts(command.argument))
            Fail(command, "it takes a node and a text");
        else if (!PathsAreValid(command))
            Fail(command, "not a node's number in the brackets");
        if (state == State::Failed)
            break;
    }
    if (state != State::Failed && !repeats.empty())
        Fail({number, "repeat", ""}, "a repeat has no end");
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
            if (command.verb == "drag" || command.verb == "carry") {
                const auto [from, to] = *DragEnds(command.argument);
                path = (command.verb == "drag" ? TapPoint(from) : CarryPoint(from)) ? to : from;
            } else if (command.verb == "pick") {
                const auto [root, text] = *PickParts(command.argument);
                path = root;
                if (autopilot::Find(root) && LabelsShowing(root, text).IsEmpty())
                    obstacle = "no label there shows \"" + text + "\"";
            }
            if (obstacle.empty())
                obstacle = Obstacle(path);
            Fail(command, "gave up after " + std::to_string(PatienceSeconds) + " s: " + obstacle);
        }
    } catch (const std::exception& error) {
        Fail(command, error.what());
    }
    return state;
}

bool ScriptPlayer::Try(const Command& command) {
    if (command.verb == "wait")
        return static_cast<bool>(NodeAt(*ParseTarget(command.argument)));
    if (command.verb == "tap" || command.verb == "pick") {
        std::optional<Vector2> point;
        if (command.verb == "tap") {
            point = TapPoint(command.argument);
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
        const std::optional<Vector2> start = TapPoint(from), end = TapPoint(to);
        if (!HoldsStill(end ? start : std::nullopt))
            return false;
        autopilot::Drag(*start, *end);
        return true;
    }
    if (command.verb == "carry") {
        Input& input = Input::Current();
        if (!carry) {
            const auto [from, to] = *DragEnds(command.argument);
            const std::optional<Vector2> start = CarryPoint(from), end = CarryPoint(to);
            if (!HoldsStill(end ? start : std::nullopt))
                return false;
            carry = Carry{*start, *end};
            waitingSince.reset(); // the patience left does not cut the carry short
            input.FeedPointer(Input::MouseId, TouchPhase::Began, carry->from);
            return false;
        }
        if (carry->frames < CarryFrames) { // the last step ends on the target, which is lifted from a frame later
            const float done = static_cast<float>(++carry->frames) / CarryFrames;
            input.FeedPointer(Input::MouseId, TouchPhase::Moved, carry->from + (carry->to - carry->from) * done);
            return false;
        }
        input.FeedPointer(Input::MouseId, TouchPhase::Ended, carry->to);
        carry.reset();
        return true;
    }
    if (command.verb == "type")
        autopilot::Type(command.argument);
    else if (command.verb == "back")
        autopilot::Press(Key::Back);
    else if (command.verb == "space")
        autopilot::Press(Key::Space);
    else if (command.verb == "shot")
        takeShot(command.argument);
    else
        state = State::Quit;
    return true;
}

bool ScriptPlayer::PathsAreValid(const Command& command) {
    if (command.verb == "wait" || command.verb == "tap")
        return ParseTarget(command.argument).has_value();
    if (command.verb == "drag" || command.verb == "carry") {
        const auto [from, to] = *DragEnds(command.argument);
        return ParseTarget(from) && ParseTarget(to);
    }
    return true;
}

std::string ScriptPlayer::Obstacle(const std::string& path) {
    const Target target = *ParseTarget(path);
    if (target.number == 0)
        return autopilot::Obstacle(path);
    const int count = autopilot::FindAll(target.path).Count();
    if (count < target.number)
        return "there are " + std::to_string(count) + " active nodes at " + target.path;
    if (!PointerDispatcher::Current().enabled)
        return "input is switched off";
    const Ref<Node> hit = TopHitAt(ScreenRectOf(*NodeAt(target)).center()).node;
    return hit ? "a tap there hits " + hit->Path() : "a tap there hits nothing";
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

std::optional<std::string> ScriptPlayer::commandUnderWay() const {
    if (state != State::Running || !commands.HasIndex(next))
        return std::nullopt;
    return Described(commands[next]);
}

std::string ScriptPlayer::Described(const Command& command) {
    return "line " + std::to_string(command.line) + " (" + Trim(command.verb + " " + command.argument) + ")";
}

void ScriptPlayer::Fail(const Command& command, const std::string& reason) {
    state = State::Failed;
    failure = Described(command) + ": " + reason;
}

} // namespace game
