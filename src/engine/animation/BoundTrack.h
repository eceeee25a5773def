#pragma once

#include "base/Value.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Node.h"

namespace game {

/// A clip's track with its target found and its keys read.
class BoundTrack {
public:
    /// Nothing if the tree lacks the node or the component, since one clip may serve many models. Throws for a track
    /// that is wrong in itself.
    static std::optional<BoundTrack> Bind(const AnimationClip::Track& track, Node& root);

    void Apply(float time) const;

private:
    struct Key {
        float time;
        Value value;
    };

    Weak<Object> target;
    const FieldInfo* field = nullptr;
    List<Key> keys;
    KeyBlend blend{};
    int floatCount = 0;    // of which the value consists; 0 if it cannot be blended
    bool rotation = false; // a quaternion, blended along the sphere
};

} // namespace game
