/*
 * Moves clips through time: Advance adds the elapsed seconds to a state, writes the pose for the
 * new time through its bound tracks, then calls the cues passed on the way. OnUpdate and Sample
 * both go through it, one with the frame's time and the other with zero seconds. Play and Stop
 * only change a state's bookkeeping, so the nodes keep their pose until the next Advance. A state
 * binds its tracks to the node tree once, at its first showing or earlier through Ready.
 */
#include "engine/animation/Animation.h"

#include "base/Log.h"
#include "engine/animation/BoundTrack.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/ScratchList.h"
#include "engine/templates/ValueText.h"

#include <algorithm>
#include <climits>

namespace game {

namespace {

// `cueTime` stays as it was, since Play sets it when the state starts again.
void Rewind(ClipState& state) {
    state.playing = false;
    state.time = 0;
}

/// The nearest class's first method of that name.
const MethodInfo* FindCueMethod(const ClassInfo& type, std::string_view name) {
    for (const ClassInfo* level = &type; level; level = level->base)
        for (const MethodInfo& method : level->methods)
            if (method.name == name)
                return &method;
    return nullptr;
}

} // namespace

void RegisterAnimation() {
    RegisterClasses<Animation, AnimationClip>();
}

// The clip must not be null. Its wrap mode is copied, so that SetWrap changes this state and not
// the clip, which others may share.
ClipState::ClipState(std::string name, Ref<AnimationClip> clip) : name(std::move(name)), clip(clip), wrap(clip->wrap) {}

// Defined here because the header only declares BoundTrack, and destroying the vector of tracks
// needs the whole type.
ClipState::~ClipState() = default;

// Binds once, whatever comes of it: a node or component added to the tree later is not picked up
// by this state.
void ClipState::Bind(Node& root) {
    if (std::exchange(bound, true))
        return;
    tracks.reserve(clip->tracks.Count());
    for (const AnimationClip::Track& track : clip->tracks) {
        // Each track on its own, so that a wrong one leaves the others playing.
        try {
            if (std::optional<BoundTrack> found = BoundTrack::Bind(track, root))
                tracks.push_back(std::move(*found));
        } catch (...) {
            console::ReportCurrentException("clip " + clip->name);
        }
    }
}

// Both lists hold at most one entry per cue, so with this room TakeDueCues need not allocate.
void ClipState::ReserveCues() {
    const auto count = static_cast<size_t>(clip->cues.Count());
    passing.reserve(count);
    dueCues.reserve(count);
}

// Measures, for each cue, how far ahead of the last position it lies in the direction of play, and
// takes those within the distance travelled. In a loop of length 2 that went from 1.8 to 2.6, a
// cue at 0.5 lies Repeat(-1.3, 2) = 0.7 ahead; 0.7 <= 0.8, so it is due. A cue is listed at most
// once per call, even if several rounds went by.
void ClipState::TakeDueCues(std::vector<int>& cues) {
    const bool backward = speed < 0;
    float from = std::exchange(cueTime, time);
    bool withFrom = std::exchange(atStart, false);
    // Time that went against the direction of play was set by hand, to start again.
    if (backward ? time > from : time < from) {
        from = backward ? length() : 0;
        withFrom = true;
    }

    // Kept between calls, which spares an allocation whenever a cue passes.
    std::vector<std::pair<float, int>>& due = passing;
    due.clear();
    cues.clear();
    const float sign = backward ? -1 : 1;
    const float travelled = (time - from) * sign;
    // A full there-and-back is one period of PingPong. Zero stands for no repetition, where a cue
    // already behind is never reached.
    const float period = wrap == WrapMode::Loop ? length() : wrap == WrapMode::PingPong ? 2 * length() : 0;
    for (int i = 0; i < clip->cues.Count(); ++i) {
        const auto distanceTo = [&](float cueAt) {
            const float ahead = period > 0 ? Repeat((cueAt - from) * sign, period) : (cueAt - from) * sign;
            // A cue exactly at the old position was taken by the previous call, unless `withFrom`
            // says otherwise; it is next due a whole period later, or not at all.
            return ahead > 0 || (ahead == 0 && withFrom) ? ahead : period > 0 ? period : INFINITY;
        };
        float distance = distanceTo(clip->cues[i].time);
        // On the way back the cue is met again: with length 2 and a cue at 0.5, at 4 - 0.5 = 3.5.
        // The nearer meeting counts.
        if (wrap == WrapMode::PingPong)
            distance = std::min(distance, distanceTo(period - clip->cues[i].time));
        if (distance <= travelled)
            due.emplace_back(distance, i);
    }
    // By distance, then by index, so cues at the same time keep the clip's order.
    std::sort(due.begin(), due.end());
    for (const auto& [distance, index] : due)
        cues.push_back(index);
}

void Animation::Describe(Class<Animation>& c) {
    c.Base<Component>();
    // Templates set the clips through SetClips, so that each gets a state of its own.
    c.Property<&Animation::clips, &Animation::SetClips>();
    c.Field<&Animation::speed>();
    c.Field<&Animation::autoPlay>();
}

void Animation::AddClip(const Ref<AnimationClip>& clip, std::string name) {
    const Ref<ClipState> state = New<ClipState>(name.empty() ? clip->name : std::move(name), clip);
    // By the state's name, as `name` may have been moved from. Removing first keeps names unique,
    // which State relies on.
    RemoveClip(state->name);
    clipStates.Add(state);
}

void Animation::RemoveClip(std::string_view name) {
    if (const Ref<ClipState> state = State(name))
        clipStates.Remove(state);
}

List<Ref<AnimationClip>> Animation::clips() const {
    List<Ref<AnimationClip>> all;
    for (const Ref<ClipState>& state : clipStates)
        all.Add(state->clip);
    return all;
}

// Starts over with new states: times, speeds, layers and wrap modes set on the old ones are lost.
// Of clips with the same name the last one stays.
void Animation::SetClips(const List<Ref<AnimationClip>>& clips) {
    clipStates.Clear();
    for (const Ref<AnimationClip>& clip : clips)
        AddClip(clip);
}

Ref<ClipState> Animation::State(std::string_view name) const {
    return clipStates.Find([name](const Ref<ClipState>& state) { return state->name == name; });
}

Ref<AnimationClip> Animation::Clip(std::string_view name) const {
    const Ref<ClipState> state = State(name);
    return state ? state->clip : nullptr;
}

void Animation::SetWrap(WrapMode wrap) {
    for (const Ref<ClipState>& state : clipStates)
        state->wrap = wrap;
}

// Keeps to one playing clip per layer, which OnUpdate counts on. Calling it for a clip that
// already plays leaves its time and cues alone.
bool Animation::Play(std::string_view name) {
    const Ref<ClipState> state = State(name);
    if (!state)
        return false;
    for (const Ref<ClipState>& other : clipStates)
        if (other != state && other->layer == state->layer && other->playing)
            Rewind(*other);
    // Cues before the starting time are not made up for: started at 1, a cue at 0.5 is passed over
    // while one at exactly 1 is called.
    if (!std::exchange(state->playing, true)) {
        state->cueTime = state->time;
        state->atStart = true;
    }
    return true;
}

bool Animation::PlayFromStart(std::string_view name) {
    Stop(name);
    return Play(name);
}

void Animation::Stop(std::string_view name) {
    if (const Ref<ClipState> state = State(name))
        Rewind(*state);
}

void Animation::StopAll() {
    for (const Ref<ClipState>& state : clipStates)
        Rewind(*state);
}

bool Animation::IsPlaying(std::string_view name) const {
    const Ref<ClipState> state = State(name);
    return state && state->playing;
}

bool Animation::IsPlaying() const {
    return clipStates.Exists([](const Ref<ClipState>& state) { return state->playing; });
}

void Animation::Sample(std::string_view name) {
    if (const Ref<ClipState> state = State(name)) {
        const Ref<Animation> self = this; // a cue may destroy it
        // With zero seconds the end of a Once clip is not acted on, so a time set by hand is not
        // rewound.
        Advance(*state, 0);
    }
}

void Animation::OnEnable() {
    if (!autoPlay.empty() && !PlayFromStart(autoPlay))
        console::Error(node()->Path() + " has no clip " + autoPlay);
}

// Goes from the lowest playing layer up: with clips on layers 0 and 2, the first pass finds 0, the
// second 2, and the third nothing. The layer is searched for anew each time because cues can start
// and stop clips. One started on a higher layer still moves in this frame, one on a lower or the
// same layer in the next.
void Animation::OnUpdate() {
    // Layer by layer without a sorted copy, which would allocate in every frame.
    for (int done = INT_MIN, layer; running(); done = layer) {
        layer = INT_MAX;
        for (const Ref<ClipState>& state : clipStates)
            if (state->playing && state->layer > done)
                layer = std::min(layer, state->layer);
        if (layer == INT_MAX)
            return;
        const auto playsHere = [layer](const Ref<ClipState>& state) { return state->playing && state->layer == layer; };
        const Ref<ClipState> state = clipStates.Find(playsHere);
        Advance(*state, GameTime::delta() * speed * state->speed);
    }
}

// Also false without a node, as the tracks are bound from there.
bool Animation::Ready(std::string_view name) {
    const Ref<ClipState> state = State(name);
    if (!state || !node())
        return false;
    state->Bind(*node());
    state->ReserveCues();
    return true;
}

// The caller must hold a Ref to the state, since a cue may remove its clip from the list.
void Animation::Advance(ClipState& state, float seconds) {
    state.Bind(*node());
    state.time += seconds;
    // Worked out before Rewind can set the time to 0, so that a clip that ends still shows its
    // last pose.
    const float shownTime = state.clip->Wrap(state.time, state.wrap);
    // The state's own list, lent for the calls: a cue that plays this clip again takes cues into a new one.
    std::vector<int> cues = std::move(state.dueCues);
    state.TakeDueCues(cues);
    // Before anything is called, so that a cue at the very end can play the clip again.
    if (state.wrap == WrapMode::Once && (seconds > 0 ? state.time >= state.length() : seconds < 0 && state.time <= 0))
        Rewind(state);

    // The pose comes before the cues, so a called method finds the nodes where the clip has put
    // them.
    for (const BoundTrack& track : state.tracks)
        track.Apply(shownTime);
    for (const int cue : cues) {
        // One cue at a time, so that a failing one does not keep the later ones from being called.
        try {
            CallCue(state.clip->cues[cue]);
        } catch (...) {
            console::ReportCurrentException("clip " + state.name);
        }
    }
    // Hands the larger list back, so its room serves the next frame; a nested showing may have
    // left a list of its own here.
    if (state.dueCues.capacity() < cues.capacity())
        state.dueCues = std::move(cues);
}

// Calls the method on every component that has it, not just the first. An exception skips the
// remaining components for this cue and is reported by Advance.
void Animation::CallCue(const AnimationClip::Cue& cue) {
    // The components as they were when the cue came; a method may bring cues of other clips in its turn.
    const ScratchList<Ref<Component>> scratch;
    List<Ref<Component>>& components = *scratch;
    components = node()->components();

    for (int i = 0; i < components.Count(); ++i) {
        const Ref<Component>& component = components[i];
        if (!component || !component->GetClass())
            continue;
        if (const MethodInfo* method = FindCueMethod(*component->GetClass(), cue.method)) {
            if (method->parameters.empty()) {
                method->Invoke(*component);
            } else {
                // Only the first parameter is filled, from the cue's text read as that parameter's
                // type.
                const Value argument = Value::Default(*method->parameters[0]);
                ParseValue(*argument.type(), cue.argument, argument.data());
                method->Invoke(*component, {&argument, 1});
            }
        }
    }
}

} // namespace game
