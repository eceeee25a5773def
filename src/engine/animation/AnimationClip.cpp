/*
 * Describes clips, with their tracks and cues, to templates, and turns a running time into a place
 * within the clip.
 */
#include "engine/animation/AnimationClip.h"

#include "base/Class.h"
#include "engine/math/Vector.h"

namespace game {

// `read` is left out: it is filled at binding, not written in a template.
void AnimationClip::Track::Describe(Class<Track>& c) {
    c.Field<&Track::node>();
    c.Field<&Track::field>();
    c.Field<&Track::keys>();
    c.Field<&Track::blend>();
}

void AnimationClip::Cue::Describe(Class<Cue>& c) {
    c.Field<&Cue::time>();
    c.Field<&Cue::method>();
    c.Field<&Cue::argument>();
}

void AnimationClip::Describe(Class<AnimationClip>& c) {
    c.Base<Asset>();
    c.Field<&AnimationClip::length>();
    c.Field<&AnimationClip::wrap>();
    c.Field<&AnimationClip::tracks>();
    c.Field<&AnimationClip::cues>();
}

// With length 2 and time 2.5, Loop gives 0.5, PingPong 1.5, and Once and Hold both 2.
float AnimationClip::Wrap(float time, WrapMode mode) const {
    switch (mode) {
    case WrapMode::Loop:
        return Repeat(time, length);
    case WrapMode::PingPong:
        return PingPong(time, length);
    default:
        return std::max(0.0f, std::min(time, length));
    }
}

} // namespace game
