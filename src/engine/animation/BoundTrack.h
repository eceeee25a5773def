#pragma once

#include "base/Value.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Node.h"

namespace game {

/// A track's keys read from its text, with the member they drive. Each clip reads a track once, whichever models play
/// it.
struct ReadKeys {
    struct Key {
        float time;
        Value value;
    };

    // The texts they were read from.
    std::string fieldText;
    std::string keysText;
    KeyBlend blendSetting{};

    const ClassInfo* table = nullptr; // null for a member of the node itself
    const FieldInfo* field = nullptr;
    List<Key> keys;
    KeyBlend blend{};
    int floatCount = 0;    // of which the value consists; 0 if it cannot be blended
    bool rotation = false; // a quaternion, blended along the sphere
};

/// A clip's track with its target found and its keys read.
class BoundTrack {
public:
    /// Nothing if the tree lacks the node or the component, since one clip may serve many models. Throws for a track
    /// that is wrong in itself.
    static std::optional<BoundTrack> Bind(const AnimationClip::Track& track, Node& root);

    void Apply(float time) const;

    /// What this binding shares with every other of the same track.
    const ReadKeys& read() const { return *keys; }

private:
    static std::shared_ptr<const ReadKeys> Read(const AnimationClip::Track& track);

    Weak<Object> target;
    std::shared_ptr<const ReadKeys> keys;
};

} // namespace game
