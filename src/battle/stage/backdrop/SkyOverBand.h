#pragma once

// A backdrop quad (the unit square on its node, such as "Mesh/Quad", with a picture or colours on its corners) that an
// opaque band stands in front of, such as a sky behind hills. Below the line that a camera sees over the band's top
// edge the quad is hidden, yet a software device pays for every pixel it covers, hidden or not: so just before each
// camera that sees it draws, the renderer is given a copy of the quad cut at that line, less a margin, and the whole
// quad back once the camera has drawn. Its picture stays where it was. The copy changes only when the line moves.
//
// The band is the mesh of the `band` node, level along its top edge, as wide as the quad and standing parallel to it,
// under the same parent; what lies below the band (the ground) hides the rest. Nothing is cut for a camera that is not
// in front of the band, is below it, is beside it or looks without perspective, nor for a mesh other than the unit
// square.

#include "base/List.h"
#include "engine/scene/Component.h"

namespace game {
class Camera;
class Mesh;
class MeshRenderer;
class Node;
} // namespace game

namespace game::stage {

class SkyOverBand final : public Component {
public:
    static void Describe(Class<SkyOverBand>& c);

    Ref<Node> band;

    /// The height on the quad, from -0.5 to 0.5, below which `camera` cannot see it; -0.5 where it may see all.
    float HiddenBelow(const Camera& camera) const;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    /// Has the renderer show the quad cut at `bottom` in place of the whole one.
    void Cut(float bottom);

    struct Side {
        int low;
        int high;
    };

    Weak<MeshRenderer> shown;
    Ref<Mesh> whole;
    Ref<Mesh> cut;
    List<Side> sides;
    List<Weak<Camera>> watched;
};

} // namespace game::stage
