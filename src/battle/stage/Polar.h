#pragma once

// A place on a sphere around a point: a distance and two angles in degrees. The fight camera keeps its offset from
// what it looks at in this form, so that it can turn the short way round.

#include "base/Ref.h"
#include "engine/math/Vector.h"

namespace game::stage {

class Polar final : public Object {
public:
    Polar() = default;
    /// Note the order: distance, then the angle from the up axis, then the one from +x towards +z.
    Polar(float d_, float v_, float h_) : d(d_), v(v_), h(h_) {}
    explicit Polar(Vector3 pos);

    virtual Ref<Polar> Clone() const { return New<Polar>(d, v, h); }
    /// Of length one.
    Vector3 Direction() const;
    Vector3 GetPos() const { return Direction() * d; }

    /// Each angle along the shorter arc; `rate` is clamped to 0..1.
    static Ref<Polar> Lerp(const Polar& a, const Polar& b, float rate);

    float d = 0;
    float v = 0; // down from +y
    float h = 0; // from +x towards +z
};

} // namespace game::stage
