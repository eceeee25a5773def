#pragma once

#include "base/Enum.h"
#include "base/List.h"
#include "engine/assets/Asset.h"

#include <memory>

namespace game {

struct ReadKeys;

/// What happens past the end: Once stops playing and leaves the last pose, Hold goes on showing it.
GAME_ENUM(WrapMode, Once, Loop, PingPong, Hold);
/// How a value gets from one key to the next. Values that are not made of numbers always step.
GAME_ENUM(KeyBlend, Linear, Smooth, Step);

/// Values over time for members of the nodes below an Animation. A data asset; docs/engine.md has the format.
class AnimationClip final : public Asset {
public:
    struct Track {
        static void Describe(Class<Track>& c);

        std::string node;  // a path of names; empty for the Animation's own node
        std::string field; // "pos", "size", "angles", "scale", "active", or "Class.field"
        std::string keys;  // "time: value; time: value"
        KeyBlend blend = KeyBlend::Linear;

        /// The keys as read for the last binding, shared by every model that plays the clip; read again once the
        /// texts change.
        mutable std::shared_ptr<const ReadKeys> read;
    };

    /// Calls a described method on the components of the Animation's node when playing passes `time`.
    struct Cue {
        static void Describe(Class<Cue>& c);

        float time = 0;
        std::string method;
        std::string argument; // read as whatever the method takes
    };

    static void Describe(Class<AnimationClip>& c);

    /// Where in the clip one is after playing for `time`.
    float Wrap(float time, WrapMode mode) const;

    float length = 1;
    WrapMode wrap = WrapMode::Once;
    List<Track> tracks;
    List<Cue> cues;
};

} // namespace game
