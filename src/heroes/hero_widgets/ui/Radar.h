#pragma once

#include "base/List.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game::hero_widgets {

class Polygon;

/// A filled shape around a centre: element 0 of `vertices` is the centre, the others the ends of the axes, starting at
/// the top and running counter-clockwise. The third component of each is that axis's length factor.
class Radar final : public Component {
public:
    static void Describe(Class<Radar>& c);

    /// Lays the axes out; runs when the radar is made. Nothing for fewer than four elements.
    void SetVertices();
    /// Sets the length factor of an axis to 4 × min(1, value), and redraws.
    void SetVertices(int index, float value);
    /// Gives the polygon the current shape.
    void Apply();
    float GetRadians(float angle) const { return pi / 180 * angle; }

    Ref<Polygon> polygon;
    int VERTICES_COUNT = 0;
    /// The radius of a unit axis.
    int DRAW_LENGTH = 50;
    List<Vector3> vertices;
    float scale = 1;
    /// The value of π that the angles take.
    float pi = 3.1415f;

private:
    void OnCreate() override { SetVertices(); }
};

} // namespace game::hero_widgets
