/*
 * Computes a radar chart's outline and hands it to a Polygon to fill. Directions and length
 * factors live together in `vertices`, and both SetVertices forms end in Apply, which scales them
 * into the polygon's points.
 */
#include "heroes/hero_widgets/ui/Radar.h"

#include "heroes/hero_widgets/ui/Polygon.h"

#include "base/Class.h"

#include <algorithm>
#include <cmath>

namespace game::hero_widgets {

void Radar::Describe(Class<Radar>& c) {
    c.Base<Component>();
    c.Field<&Radar::polygon>();
    c.Field<&Radar::VERTICES_COUNT>();
    c.Field<&Radar::DRAW_LENGTH>();
    c.Field<&Radar::vertices>();
    c.Field<&Radar::scale>();
    c.Field<&Radar::pi>();
}

void Radar::SetVertices() {
    const int n = vertices.Count();
    if (n < 4)
        return;
    VERTICES_COUNT = n;
    const float length = static_cast<float>(DRAW_LENGTH);
    vertices[0] = {0, 0, 1};
    vertices[1] = {0, length, 1};
    // Whole degrees: six elements make five axes 72 apart, so element 2 lies at 162. Each factor
    // starts again at 1.
    const int step = 360 / (n - 1);
    for (int i = 2; i < n; ++i) {
        const float angle = GetRadians(static_cast<float>(step * (i - 1) + 90));
        vertices[i] = {std::cos(angle) * length, std::sin(angle) * length, 1};
    }
    Apply();
}

void Radar::SetVertices(int index, float value) {
    if (vertices.Count() < 4 || !vertices.HasIndex(index))
        return;
    // Only the top is capped: 0.5 gives 2, and 3 gives 4.
    vertices[index].z = 4 * std::min(1.0f, value);
    Apply();
}

void Radar::Apply() {
    const int n = vertices.Count();
    if (n <= 3 || !polygon)
        return;
    if (polygon->vertexList.Count() != n + 1)
        polygon->vertexList.Resize(n + 1);
    for (int i = 0; i < n; ++i) {
        const Vector3& v = vertices[i];
        polygon->vertexList[i] = {v.x * scale * v.z, v.y * scale * v.z, 0};
    }
    // Repeats the first axis end so that the fan's last triangle closes the outline.
    polygon->vertexList[n] = polygon->vertexList[1];
    polygon->MarkMeshChanged();
}

} // namespace game::hero_widgets
