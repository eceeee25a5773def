/*
 * Runs small node behaviours, screen effects and an image fade from inline templates and checks
 * what they do to nodes, materials and particles. Most tests parse a few elements under one root
 * node, let a known time pass in steps, then read the state back. The expected values hang on that
 * elapsed time, so the order of steps and checks matters. Errors that a behaviour should log are
 * claimed from the shared log after the call that causes them.
 */
#include "engine/canvas/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/templates/Template.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/ui/support/ScreenTest.h"
#include "ui/behaviours/BindRoleNode.h"
#include "ui/behaviours/ObjRotation.h"
#include "ui/effects/screen/WaterWaveEffect.h"

namespace game {

namespace {

class Behaviours : public ScreenTest {
protected:
    // The elements become components and children of one new root, so a behaviour given here
    // without a node of its own sits on the root that is returned.
    static Ref<Node> Build(const std::string& elements) {
        return Template::Parse("<Node>" + elements + "</Node>")->Instantiate();
    }
};

TEST_F(Behaviours, NodesComeAndGoOnTime) {
    const Ref<Node> root = Build(R"(
        <AutoDestroy LifeTime="2"/><Delay m_objs="#a #b" m_times="0 1"/><PlayDelay gos="#c" delaytime="0.5"/>
        <Node id="a"/><Node id="b"/><Node id="c" active="false"/>)");
    // The checks fall at 0.38, 0.76, 1.14, 1.52, 1.90 and 2.28 seconds: "c" joins after 0.5, "b"
    // after 1, and the root takes them all away after 2.
    for (const char* expected : {"a", "ac", "abc", "abc", "abc", ""}) {
        StepSeconds(0.38);
        std::string shown;
        for (const char* name : {"a", "b", "c"})
            shown += IsShown(name) ? name : "";
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(Behaviours, AFlipbookShowsItsCellsOnceRowByRow) {
    const auto sheet = Build(R"(<MeshRenderer material="Materials/Additive"/>
        <PlayEffect_1 textureName="_MainTex" _uvTieX="2" _uvTieY="2" deltaTime="0.5" bCloseRender="true"/>)")
                           ->Get<MeshRenderer>();
    List<Vector2> cells;
    for (int frame = 0; frame < 100; ++frame, Step()) {
        const Vector2 offset = sheet->material()->GetTextureOffset("_MainTex");
        // An offset is noted when it differs from the last one, so a flipbook that started over
        // would add a fifth entry and fail the comparison below.
        if (sheet->enabled() && (cells.IsEmpty() || cells.Last() != offset))
            cells.Add(offset);
    }
    EXPECT_EQ(cells, (List<Vector2>{{0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0}}));
    // The last cell must still be visible after the hundred frames; the half second that follows
    // is what closes the renderer.
    EXPECT_TRUE(sheet->enabled());
    StepSeconds(0.5);
    EXPECT_FALSE(sheet->enabled());
}

TEST_F(Behaviours, SpinningNodesSettleWhenPaused) {
    const Ref<Node> top = Build(R"(<ObjRotation rotateObj="." speed3="0 0.9 0;"/>)");
    StepSeconds(0.5);
    // A speed of 0.9 turns the node 90 degrees in a second, hence 45 after half of one.
    EXPECT_TRUE(IsNear(top->localAngles(), {0, 45, 0}, 0.1f));
    top->Get<ObjRotation>()->isPause = true;
    StepSeconds(2);
    // The angle between the two rotations is measured because one orientation can be written as
    // several sets of Euler angles.
    EXPECT_LT(Angle(top->localRotation(), Quaternion::FromAngles(-90, 0, 0)), 0.5f);
}

TEST_F(Behaviours, ParticlesAreScaledAndSwirled) {
    const auto system = Build(R"(<ParticleSystem rate="0"/><ScaleParticles ScaleSize="2"/><Vortex strength="3"/>)")
                            ->Get<ParticleSystem>();
    // With a rate of 0 the system emits nothing itself, so index 0 below is this particle. It lies
    // 2 from the axis, and strength 3 gives it a speed of 6 at right angles to that offset, while
    // its small z velocity stays.
    system->particles.Add({{2, 0, 0}, {0, 0, 0.001f}, 1, 9, 9});
    Step();
    EXPECT_NEAR(system->startSize, 3.464f, 0.001f);
    EXPECT_TRUE(IsNear(system->particles[0].velocity, {0, -6, 0.001f}));
}

TEST_F(Behaviours, AModelNamesItsPointsAndUsesTheClientsShaders) {
    // This shader merely bears the name "Plain". After instantiation the material must hold the
    // object that Shader::Find returns for that name, which shows that the shader was swapped by
    // name.
    const auto material = New<Material>(New<Shader>());
    material->shader->name = "Plain";
    const auto source = Template::Parse(R"(
        <Node><BindRoleNode nodes="#hand"/><BundleObjShaderReset/><Node id="hand" active="false"><MeshRenderer/></Node></Node>)");
    source->root()->Find("hand")->Get<MeshRenderer>()->SetMaterial(material);

    const auto model = source->Instantiate()->Get<BindRoleNode>();
    EXPECT_EQ(model->GetNode("hand"), model->node()->Find("hand"));
    EXPECT_FALSE(model->GetNode("foot"));
    EXPECT_EQ(material->shader, Shader::Find("Plain"));

    material->shader = New<Shader>();
    material->shader->name = "Lost";
    source->Instantiate();
    log.ExpectError("unable to refresh shader: Lost in obj ");
}

TEST_F(Behaviours, RipplesFadeAndFollowTheFinger) {
    OpenWith(R"(<Use template="UI/Skin/Gallery"/>)");
    // The camera clears nothing and draws no layer, so it just carries the effects over the
    // picture that is already there.
    const Ref<Node> camera = Build(R"(<Camera depth="9999" clearMode="nothing" cullingMask="none"/>)");
    const auto wave = camera->Add<WaterWaveEffect>();
    wave->SetAttenuationTime(2);
    StepSeconds(1);
    SaveShot("WaterWave");
    // One second into an attenuation of two, half of the strength is left; after 2.1 seconds it
    // must be exactly 0.
    EXPECT_NEAR(wave->PreparePass()->GetFloat("_totalFactor"), 0.5f, 0.01f);
    EXPECT_NEAR(wave->PreparePass()->GetFloat("_curWaveDis"), 0.3f, 0.01f);
    StepSeconds(1.1);
    EXPECT_EQ(wave->totalFactor, 0);

    const auto click = camera->Add<ClickWaterWaveEffect>();
    TapAt({320, 540});
    StepSeconds(0.5);
    SaveShot("ClickWaterWave");
    // The start position is a fraction of the 1280 by 720 screen: 320 / 1280 is 0.25 and 540 / 720
    // is 0.75.
    EXPECT_EQ(click->PreparePass()->GetVector("_startPos"), Vector4(0.25f, 0.75f, 0, 0));
}

TEST_F(Behaviours, AnImageFadesAtTheEdgesItNames) {
    OpenWith(R"(<Use template="UI/Skin/Backdrop"/>
                <Image name="Hero" rect="0 0 400 600" color="#d9ae55"><UIImageAlpha leftX="0.25" topY="0.5"/></Image>)");
    Screenshot();
    const Ref<Material> material = At<Image>("Hero")->material();
    for (const auto& [name, value] : {std::pair("_AlphaLX", 0.5f), {"_AlphaRX", 1}, {"_AlphaTY", 0}, {"_AlphaBY", 0}})
        EXPECT_EQ(material->GetFloat(name), value) << name;
}

} // namespace

} // namespace game
