/*
 * Checks the playable characters and monsters against the real content folder, from their parts up
 * to drawn pixels. The fixture registers the classes and adds the folder, then the tests load
 * prefabs, clips, materials and shaders by path or name. The first two tests look at what was
 * loaded: bound nodes, clip lists, shader looks and material properties. The last one draws a hero
 * and a mirrored monster with the outline shader and reads colours back from the picture. Models
 * are destroyed by hand once a test is done with them.
 */
#include "engine/Setup.h"
#include "engine/animation/Animation.h"
#include "engine/backend/desktop/OffscreenDrawer.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/templates/Template.h"
#include "tests/engine/shots/Shot.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/paths/Paths.h"
#include "ui/behaviours/BindRoleNode.h"
#include "ui/scenes/SceneClasses.h"

#include <set>

namespace game {
namespace {

class ModelTest : public EngineTest {
protected:
    // Runs again before each test, because the test framework builds a new fixture object for
    // every one.
    ModelTest() {
        RegisterEngine();
        RegisterSceneClasses();
        Assets::Get().AddFolder(ContentDir());
    }
};

TEST_F(ModelTest, EveryCharacterDressesABodyAndItsClipsMoveIt) {
    // A name in the list below that is not in this set counts as a hero, so a new monster has to
    // be entered in both places.
    const std::set<std::string> monsters{"MossWolf", "ThornCrow", "CairnGuard", "CairnWisp", "TheOldBoar"};
    for (const char* name : {"Brann", "Isolt", "Wren", "Odo", "Sable", "Corvin", "Mira", "Tamsin", "Hale", "Ysolde",
                             "MossWolf", "ThornCrow", "CairnGuard", "CairnWisp", "TheOldBoar"}) {
        SCOPED_TRACE(name);
        const bool hero = !monsters.contains(name);
        const Ref<Node> model = Assets::Get().Load<Template>(std::string("Character/Prefabs/") + name)->Instantiate();
        const Ref<BindRoleNode> bind = model->Get<BindRoleNode>();
        // Stops the test here if the role is missing, since the lines below dereference it.
        ASSERT_TRUE(bind);
        for (const char* node : {"B_ORIGIN", "B_HEAD", "B_CHEST", "B_HAND_R"})
            EXPECT_TRUE(bind->GetNode(node)) << node;
        const Ref<SkinnedMeshRenderer> body = model->Find("Body/Mesh")->Get<SkinnedMeshRenderer>();
        EXPECT_EQ(body->sharedMaterial()->name, name);
        EXPECT_TRUE(bind->m_renderers.Contains(body));
        // A hero's fall leaves it wounded on the field; a monster's ends in "dead".
        EXPECT_EQ(bind->m_aniNames.Count(), hero ? 25 : 23);
        EXPECT_EQ(bind->m_aniNames.Contains("injury_stand"), hero);

        const Ref<Animation> animation = model->Get<Animation>();
        const Ref<Node> hand = bind->GetNode("B_HAND_R");
        // Taken before a clip is sampled, so it is the hand's place in the pose the prefab was
        // instantiated with.
        const Vector3 before = hand->position();
        for (const char* clip : {"stand", "run", "attack", "dead", "born_up", "hurt1", "win", "ult", "injury"}) {
            // Heroes must have all nine clips; monsters are held to the other eight.
            if (!hero && std::string_view(clip) == "injury")
                continue;
            const auto loaded =
                Assets::Get().Load<AnimationClip>(std::string("Character/Models/") + name + "/Animations/" + clip);
            ASSERT_TRUE(loaded) << clip;
            // The clip is filed under its short name, which is the name that State and Sample are
            // given below.
            animation->AddClip(loaded, clip);
        }
        // The time is set by hand and the pose sampled directly, so no frame has to pass. The hand
        // must then be more than 0.05 units from where it began, which shows that the clip's
        // curves reach the bound skeleton.
        animation->State("attack")->time = 0.3f;
        animation->Sample("attack");
        EXPECT_GT(Distance(hand->position(), before), 0.05f);
        model->DestroyNow();
    }
    // The trail is looked for anywhere below Brann's root, so it may sit at whatever depth the
    // prefab puts it.
    const Ref<Node> brann = Assets::Get().Load<Template>("Character/Prefabs/Brann")->Instantiate();
    EXPECT_TRUE(brann->GetBelow<TrailRenderer>());
    brann->DestroyNow();
}

TEST_F(ModelTest, TheDarkAndStoneMaterialsAndTheShadowLoad) {
    const Ref<Material> dark = Assets::Get().Load<Material>("Character/Materials/Materials");
    ASSERT_TRUE(dark);
    EXPECT_EQ(dark->shader->look, Look::Dark);
    for (const char* property : {"_MainColor", "_Color", "_Specular", "_FireTexST", "_SpeedVector", "_Outline"})
        EXPECT_TRUE(dark->Has(property)) << property;
    EXPECT_TRUE(dark->GetTexture("_FireTex"));
    // Only the look of the shader is compared here; the dark material above is also checked for
    // its properties and its fire texture.
    EXPECT_EQ(Assets::Get().Load<Material>("Character/Materials/buff_shihua")->shader->look, Look::Toon);
    const Ref<Node> shadow = Assets::Get().Load<Template>("Character/Shadow_Character")->Instantiate();
    EXPECT_TRUE(shadow->GetBelow<Renderer>());
    shadow->DestroyNow();
    EXPECT_EQ(Shader::Find("Tamrin/RoleTransparent")->blend, Blend::Alpha);
    // The outline shader has to bring more default properties than the plain toon shader.
    EXPECT_GT(Shader::Find("ToonOutline")->defaults.Count(), Shader::Find("Toon")->defaults.Count());
}

/// The toon look with its outline, as fighters wear it on the field.
void Outline(const Ref<Node>& model) {
    // Covers every skinned renderer below the model, so a character made of several meshes gets
    // the outline on each.
    for (const Ref<SkinnedMeshRenderer>& renderer : model->GetAllBelow<SkinnedMeshRenderer>()) {
        const Ref<Material> material = renderer->material();
        material->shader = Shader::Find("ToonOutline");
    }
}

TEST_F(ModelTest, FightersFaceTheirWayInTwoTonesWithAnOutline) {
    // Sets the size of the picture whose pixels are read below, so the 40 pixel scan beside the
    // head depends on it.
    backend.size = {640, 360};
    OffscreenDrawer drawer;
    const Ref<Camera> camera =
        Build("<Node pos='0 1.1 -4.2' angles='8 0 0'><Camera fieldOfView='40'/></Node>")->Get<Camera>();
    // Kept as a known colour, so that a pixel which differs from it shows that something was drawn
    // there.
    camera->background = Color::Parse("#6c8fb0").value();
    const Ref<Node> hero = Assets::Get().Load<Template>("Character/Prefabs/Brann")->Instantiate();
    hero->SetPosition({-0.8f, 0, 0});
    hero->SetLocalAngles({0, 180, 0}); // as fighters stand: facing right
    const Ref<Node> beast = Assets::Get().Load<Template>("Character/Prefabs/MossWolf")->Instantiate();
    beast->SetPosition({0.9f, 0, 0});
    beast->SetLocalAngles({0, 180, 0});
    beast->SetLocalScale({-1, 1, 1}); // mirrored to face left, which winds its faces the other way
    Outline(hero);
    Outline(beast);
    Step();
    const Picture picture = drawer.Capture();
    SaveShot("Fighters");

    // Projects a world point to the screen and cuts it down to a whole pixel. It does no range
    // check of its own, so the points passed in should lie in the camera's view.
    const auto at = [&](Vector3 world) {
        const Vector3 screen = camera->WorldToScreen(world);
        return picture.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    };
    // The point is given in the model's own space. It lies on the axis the hero is turned about,
    // so only the position shifts it: (0, 1.36, 0) becomes (-0.8, 1.36, 0) in the world.
    const Color chest = at(hero->TransformPoint({0, 1.36f, 0}));
    EXPECT_GT(chest.b, chest.r + 0.2f); // Brann's blue cloth, as his portrait shows it
    // The half turn brings the local z of 0.1 to the camera's side, so the world point is about
    // (0.9, 0.78, -0.1). A beast whose mirrored faces were culled could leave the background
    // showing here.
    EXPECT_NE(at(beast->TransformPoint({0, 0.78f, 0.1f})), camera->background);
    // Just beside the head the outline darkens the rim.
    const Vector3 head = camera->WorldToScreen(hero->TransformPoint({0, 1.72f, 0}));
    // The three channels are added up, so white would be 3 and the background about 1.67 (427 /
    // 255). Starting at 1 means that background pixels cannot lower the result; only a pixel
    // darker than 0.4 in total passes.
    float darkest = 1;
    for (int dx = 0; dx < 40; ++dx) {
        const Color c = picture.At(static_cast<int>(head.x) + dx, static_cast<int>(head.y));
        darkest = std::min(darkest, c.r + c.g + c.b);
    }
    EXPECT_LT(darkest, 0.4f);
    hero->DestroyNow();
    beast->DestroyNow();
}

} // namespace
} // namespace game
