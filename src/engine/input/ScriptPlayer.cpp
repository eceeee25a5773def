#include "engine/input/ScriptPlayer.h"

#include "base/Excerpt.h"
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

#include <algorithm>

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

/// One plain file name: no folder, nothing that leads out of one, no control character, and within the bound.
bool IsShotName(std::string_view name) {
    const auto isPlain = [](unsigned char c) { return c >= 0x20 && c != 0x7f && c != '/' && c != '\\'; };
    return !name.empty() && name.size() <= ScriptPlayer::ShotNameBytes && name != "." && name != ".." &&
           std::ranges::all_of(name, isPlain);
}

} // namespace

ScriptPlayer::ScriptPlayer(std::string_view script, std::function<void(const std::string&)> takeShot)
    : takeShot(std::move(takeShot)) {
    int number = 0;
    std::vector<OpenRepeat> repeats;
    int64_t steps = 0; // outside any repeat
    for (const std::string& rawLine : SplitLines(WithoutByteOrderMark(script))) {
        ++number;
        // Refused before a wait looks for a node of megabytes, and quoted by its head as any failing line is.
        if (rawLine.size() > LineBytesLimit) {
            Fail(Parsed(number, rawLine), "a line has more than " + std::to_string(LineBytesLimit) + " bytes");
            return;
        }
        const std::string line = Trim(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;
        if (!Read(Parsed(number, line), repeats, steps))
            return;
    }
    if (!repeats.empty())
        Fail({number, "repeat", ""}, "a repeat has no end");
    else
        EnterStep();
}

ScriptPlayer::Command ScriptPlayer::Parsed(int number, std::string_view text) {
    const std::string line = Trim(text);
    const size_t gap = std::min(line.find_first_of(" \t"), line.size());
    return {number, line.substr(0, gap), Trim(line.substr(gap))};
}

bool ScriptPlayer::Read(const Command& parsed, std::vector<OpenRepeat>& repeats, int64_t& steps) {
    if (parsed.verb == "repeat") {
        int times = 0;
        if (!TryParseInt(parsed.argument, times) || times < 1) {
            Fail(parsed, "not a number of times from 1");
            return false;
        }
        repeats.push_back({commands.Count()});
        commands.Add(parsed).count = times;
        return true;
    }
    if (parsed.verb == "end") {
        if (repeats.empty() || !parsed.argument.empty()) {
            Fail(parsed, repeats.empty() ? "no repeat to end" : "it takes no argument");
            return false;
        }
        const OpenRepeat ended = repeats.back();
        repeats.pop_back();
        const Command& repeat = commands[ended.at];
        if (ended.steps == 0) { // its laps would take no frame, and the play would stand still for them
            Fail(repeat, "there is nothing to repeat");
            return false;
        }
        // Both factors are within bounds, so the product fits: at most the limit times an int.
        int64_t& outer = repeats.empty() ? steps : repeats.back().steps;
        outer += ended.steps * repeat.count;
        if (outer > StepLimit) {
            Fail(repeat, "the file would play more than " + std::to_string(StepLimit) + " steps");
            return false;
        }
        commands.Add(parsed).count = ended.at;
        return true;
    }
    const Command& command = commands.Add(parsed);
    if (const std::optional<std::string> refusal = Refusal(command)) {
        Fail(command, *refusal);
        return false;
    }
    if (++(repeats.empty() ? steps : repeats.back().steps) > StepLimit) {
        Fail(command, "the file would play more than " + std::to_string(StepLimit) + " steps");
        return false;
    }
    return true;
}

std::optional<std::string> ScriptPlayer::Refusal(const Command& command) {
    const std::string& verb = command.verb;
    const bool takesArgument = verb == "wait" || verb == "tap" || verb == "pick" || verb == "drag" || verb == "carry" ||
                               verb == "type" || verb == "shot" || verb == "sleep";
    double seconds = 0;
    if (!takesArgument && verb != "back" && verb != "space" && verb != "quit")
        return "unknown command";
    if (takesArgument == command.argument.empty())
        return takesArgument ? "the argument is missing" : "it takes no argument";
    // A sleep of NaN would never end, as it is never reached.
    if (verb == "sleep" && (!TryParseDouble(command.argument, seconds) || !(seconds >= 0 && seconds <= SleepLimit)))
        return "not a number of seconds from 0 to " + std::to_string(SleepLimit);
    if ((verb == "drag" || verb == "carry") && !DragEnds(command.argument))
        return "it takes two nodes";
    if (verb == "pick" && !PickParts(command.argument))
        return "it takes a node and a text";
    if (verb == "shot" && !IsShotName(command.argument))
        return "not a plain file name of at most " + std::to_string(ShotNameBytes) +
               " bytes, which is saved in the shots folder";
    if (!PathsAreValid(command))
        return "not a node's number in the brackets";
    return std::nullopt;
}

void ScriptPlayer::EnterStep() {
    while (commands.HasIndex(next)) {
        const Command& command = commands[next];
        if (command.verb == "repeat") {
            lapsLeft.push_back(command.count);
            ++next;
        } else if (command.verb == "end") {
            if (--lapsLeft.back() > 0) {
                next = static_cast<int>(command.count) + 1;
            } else {
                lapsLeft.pop_back();
                ++next;
            }
        } else {
            return;
        }
    }
}

void ScriptPlayer::Advance() {
    ++next;
    EnterStep();
}

ScriptPlayer::State ScriptPlayer::Step() {
    if (state != State::Running || !commands.HasIndex(next))
        return state;
    if (waitingSince)
        ++waitedFrames; // Step comes once after each frame
    if (Input::Current().HasPendingEvents())
        return state;

    const Command& command = commands[next];
    if (command.verb == "sleep") { // has no patience to run out
        if (!sleepingUntil)
            sleepingUntil = GameTime::real() + ParseDouble(command.argument);
        if (GameTime::real() >= *sleepingUntil) {
            sleepingUntil.reset();
            Advance();
        }
        return state;
    }
    try {
        if (Try(command)) {
            waitingSince.reset();
            waitedFrames = 0;
            lastTapPoint.reset();
            movingSince.reset();
            Advance();
        } else if (!waitingSince) {
            waitingSince = GameTime::real();
        } else if (const std::optional<std::string> failure = GiveUp(command)) {
            Fail(command, *failure);
        }
    } catch (const std::exception& error) {
        Fail(command, error.what());
    }
    return state;
}

std::optional<std::string> ScriptPlayer::GiveUp(const Command& command) const {
    const double waited = GameTime::real() - *waitingSince;
    if ((waited < PatienceSeconds || waitedFrames < PatienceFrames) && waited < StalledSeconds)
        return std::nullopt;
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
    return "gave up after " + std::to_string(static_cast<int64_t>(waited)) + " s and " + std::to_string(waitedFrames) +
           " frames: " + obstacle;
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
            waitedFrames = 0;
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
    // A file that anyone may write can have a line of megabytes.
    return "line " + std::to_string(command.line) + " (" +
           Excerpt(Trim(command.verb + " " + command.argument), QuotedBytes) + ")";
}

void ScriptPlayer::Fail(const Command& command, const std::string& reason) {
    state = State::Failed;
    // A reason may quote the line's text, or a path of it in an exception's message.
    failure = Described(command) + ": " + Excerpt(reason, QuotedBytes);
}

} // namespace game
