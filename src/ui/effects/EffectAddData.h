#pragma once

#include "base/Ref.h"
#include "engine/math/Vector.h"
#include <string>

namespace game {

class Node;
class UIEffect;

/// Which effect to spawn, and how it lies under its parent.
struct EffectPlacement {
    static void Describe(Class<EffectPlacement>& c);

    Ref<UIEffect> m_effect; // only carried along: spawning goes by `path`
    int m_depth = 0;
    Vector3 m_effectPos;
    Vector3 m_effectScale = Vector3::One; // zero means one
    bool bLocalization = false;           // `path` lies in the language's effect folder
    std::string path;
};

/// An effect that spawns with a tween.
struct EffectTweenAddData : EffectPlacement {
    static void Describe(Class<EffectTweenAddData>& c);

    float m_tweenAddDelay = 0; // after its node starts to move
};

/// An entry of an effect list.
struct EffectAddData : EffectPlacement {
    static void Describe(Class<EffectAddData>& c);

    Ref<Node> m_parent;
    float m_delay = 0;       // real seconds after DoEffect
    float tweenAddDelay = 0; // the part of `m_delay` that a group entry adds to its node's own delay

    std::optional<double> startTime; // set while the entry waits
    bool quickEnd = false;
};

} // namespace game
