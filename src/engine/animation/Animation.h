#pragma once

// Plays named clips on the nodes at and below its own, in game time, seen or not.
//
// Either call Play and let it run, or keep the time yourself: set a state's `time` and call Sample. Each layer plays
// one clip at a time; where clips drive the same member, the higher layer has the last word.

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace game {

class BoundTrack;
class Node;

/// One clip of an Animation, and how far it has come.
class ClipState final : public Object {
public:
    ClipState(std::string name, Ref<AnimationClip> clip);
    ~ClipState() override;

    float length() const { return clip->length; }

    const std::string name;
    const Ref<AnimationClip> clip;
    float time = 0;  // not wrapped: it goes on growing in a loop
    float speed = 1; // negative plays backward
    WrapMode wrap;
    int layer = 0;
    bool playing = false;

private:
    friend class Animation;

    void Bind(Node& root);
    /// Room for every cue, which a showing takes.
    void ReserveCues();
    /// The cues passed since the last call, in the order of passing.
    void TakeDueCues(std::vector<int>& cues);

    std::vector<BoundTrack> tracks;
    std::vector<std::pair<float, int>> passing;
    std::vector<int> dueCues;
    float cueTime = 0;
    bool atStart = true; // a cue at `cueTime` itself is still to come
    bool bound = false;
};

class Animation final : public Component {
public:
    static void Describe(Class<Animation>& c);

    /// Under the clip's own name unless another is given. It replaces a clip of that name.
    void AddClip(const Ref<AnimationClip>& clip, std::string name = {});
    void RemoveClip(std::string_view name);
    List<Ref<AnimationClip>> clips() const;
    void SetClips(const List<Ref<AnimationClip>>& clips);

    /// Both null for an unknown name.
    Ref<ClipState> State(std::string_view name) const;
    Ref<AnimationClip> Clip(std::string_view name) const;
    const List<Ref<ClipState>>& states() const { return clipStates; }
    /// For every clip it has now.
    void SetWrap(WrapMode wrap);

    /// Plays on from the state's time, which is 0 after a stop, and stops the other clips of its layer. False for an
    /// unknown name.
    bool Play(std::string_view name);
    bool PlayFromStart(std::string_view name);
    /// Stopping rewinds, and leaves the pose as it is.
    void Stop(std::string_view name);
    void StopAll();
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;

    /// Shows one clip at its state's time, playing or not, and calls the cues passed since it was last shown.
    void Sample(std::string_view name);
    /// Binds a clip to the nodes and reads its keys now, as its first showing would, without showing it: for a clip
    /// that is known to come, so that the frame that first shows it does no more than a later one. False for an
    /// unknown name.
    bool Ready(std::string_view name);

    /// Multiplies the speed of every state.
    float speed = 1;
    /// The clip that plays from its start whenever the component is enabled.
    std::string autoPlay;

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;
    void Advance(ClipState& state, float seconds);
    void CallCue(const AnimationClip::Cue& cue);

    List<Ref<ClipState>> clipStates;
};

/// Makes Animation and AnimationClip known to templates.
void RegisterAnimation();

} // namespace game
