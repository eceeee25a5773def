/*
 * Turns the point list into a triangle fan in the graphic's colour.
 */
#include "heroes/hero_widgets/ui/Polygon.h"

#include "base/Class.h"

namespace game::hero_widgets {

void Polygon::Describe(Class<Polygon>& c) {
    c.Base<Graphic>();
    c.Field<&Polygon::vertexList>();
}

void Polygon::BuildMesh(CanvasMesh& mesh) {
    targetVertexList.Clear();
    // Five points give (0,1,2), (0,2,3) and (0,3,4); fewer than three give no triangle.
    for (int i = 0; i + 2 < vertexList.Count(); ++i)
        for (const int corner : {0, i + 1, i + 2})
            targetVertexList.Add({vertexList[corner], {}, color()});
    for (int i = 0; i + 2 < targetVertexList.Count(); i += 3)
        mesh.AddTriangle(targetVertexList[i], targetVertexList[i + 1], targetVertexList[i + 2]);
}

} // namespace game::hero_widgets
