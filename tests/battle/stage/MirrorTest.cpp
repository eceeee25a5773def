/*
 * Checks that an effect can be shown mirrored left to right about a second camera that copies the
 * fight camera, and that texture scrolling touches only properties the material has. The mirror
 * camera is bound to the fight camera first and takes over its place and view at the next step; a
 * mirrored effect then follows its fighter each step until the connection is cut.
 */
#include "battle/stage/effects/MirrorCamera.h"
#include "engine/Setup.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/paths/Paths.h"

namespace game::stage {
namespace {

class MirrorTest : public EngineTest {
protected:
    MirrorTest() {
        RegisterEngine();
        RegisterClasses<MirrorCamera, MirrorEffect, UVGameObject>();
        Assets::Get().AddFolder(ContentDir());
    }
};

TEST_F(MirrorTest, AMirroredEffectStandsMirroredAboutTheMirrorCameraAndStaysWhenItsParentGoes) {
    const Ref<Node> fight = Build("<Node pos='10 3 -8'><Camera fieldOfView='33' depth='0'/></Node>");
    const Ref<MirrorCamera> mirror =
        Build("<Node><Camera clearMode='depth'/><MirrorCamera flipHorizontal='true'/></Node>")->Get<MirrorCamera>();
    mirror->SetBindCarmera(fight->Get<Camera>());
    EXPECT_EQ(mirror->camera->cullingMask, MaskOf(Layer::MirrorEffect));
    EXPECT_EQ(mirror->camera->depth(), 1);
    EXPECT_EQ(mirror->camera->clearMode, ClearMode::Depth);
    Step();
    EXPECT_TRUE(IsNear(mirror->node()->position(), {10, 3, -8}));
    EXPECT_EQ(mirror->camera->fieldOfView, 33);
    // A horizontal flip reverses the winding of the triangles, so culling has to be turned round
    // with it.
    EXPECT_TRUE(mirror->camera->invertCulling);

    const Ref<Node> parent = Node::Create("fighter");
    parent->SetPosition({13, 0, 2});
    const Ref<Node> effect = Build("<Node pos='0 1 2' scale='-1 1 1'><Node name='spark'/></Node>");
    const Ref<MirrorEffect> mirrored = effect->Add<MirrorEffect>();
    mirrored->bindTransform = parent;
    Step();
    // Mirrored about the camera's x of 10, the fighter's 13 becomes 2 * 10 - 13 = 7. Height and
    // depth stay as built, and the x scale changes sign.
    EXPECT_TRUE(IsNear(effect->position(), {7, 1, 2}));
    EXPECT_EQ(effect->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(effect->Find("spark")->layer(), Layer::MirrorEffect);

    parent->SetPosition({8, 0, 2}); // left of the camera: mirrored to the right
    Step();
    EXPECT_NEAR(effect->position().x, 12, 1e-4f);
    // The connection is cut before the parent is destroyed; the effect then keeps its last place,
    // 2 * 10 - 8 = 12.
    mirrored->DestoryConnect(parent);
    parent->DestroyNow();
    Step();
    EXPECT_NEAR(effect->position().x, 12, 1e-4f);
    effect->DestroyNow();
    mirror->node()->DestroyNow();
    fight->DestroyNow();
}

TEST_F(MirrorTest, UvScrollingMovesOnlyTheOffsetsTheMaterialHas) {
    Assets::Get().AddFile("Shader/Scroll.shader", "<Shader _MainTex='' _OffsetX='0'/>");
    Assets::Get().AddFile("Scroll.mat", "<Material shader='Scroll'/>");
    const Ref<Node> node = Build("<Node><MeshRenderer mesh='Mesh/Quad' material='Scroll'/></Node>");
    const Ref<UVGameObject> scroll = node->Add<UVGameObject>();
    scroll->speed = {0.5f, 1};
    StepSeconds(1);
    // Half a unit a second for one second gives 0.5. The y speed finds no _OffsetY in the shader
    // and must not add one.
    EXPECT_NEAR(scroll->m_material->GetFloat("_OffsetX"), 0.5f, 0.02f);
    EXPECT_FALSE(scroll->m_material->Has("_OffsetY"));
    node->DestroyNow();
}

} // namespace
} // namespace game::stage
