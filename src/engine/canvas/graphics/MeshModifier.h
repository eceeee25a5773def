#pragma once

#include "engine/canvas/CanvasMesh.h"
#include "engine/scene/Component.h"

namespace game {

/// Changes the mesh of the graphic on its node after each build. The enabled modifiers run in component order, and
/// switching one on or off rebuilds the mesh.
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(CanvasMesh& mesh) = 0;

protected:
    void OnEnable() override { MarkMeshChanged(); }
    void OnDisable() override { MarkMeshChanged(); }
    void MarkMeshChanged();
};

} // namespace game
