#pragma once

// A crowd figure of the fight under the player's control: drawn from meshes baked one per animation frame, stepped
// one frame a call. It chases the hero that the fight sets, and is knocked away by the hero's attacks.

#include "base/List.h"
#include "battle/stage/Bezier.h"
#include "battle/stage/StageObject.h"

namespace game {
class Material;
class Mesh;
class MeshRenderer;
} // namespace game

namespace game::stage {

struct RoleAnimationFrame {
    Ref<Mesh> mesh;
    Ref<Material> material;
};

struct RoleAnimationInfo final : Object {
    std::string name;
    List<RoleAnimationFrame> frames;
};

class RoleAnimation final : public StageObject {
public:
    static void Describe(Class<RoleAnimation>& c);

    static constexpr float FrameTime = 0.0333f;

    void SetDataOver() { SetAction(0, true); }
    void SetAction(int id, bool isLoop);
    using StageObject::Excute;
    /// One frame.
    void Excute();

    int modelId = 0;
    Ref<MeshRenderer> myMeshRender;
    int nowFrame = 0;
    int actionName = -1;
    bool actionLoop = false;
    Ref<RoleAnimationInfo> actionInfo;
    List<int> actionIds{0, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 101, 201, 202, 203, 204};
    Ref<GameobjBezier> bezier = New<GameobjBezier>();

protected:
    void Creation() override;

private:
    void SetFrame();
    void Chase();
};

} // namespace game::stage
