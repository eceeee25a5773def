/*
 * Covers the widgets that show models through a camera and a texture of their own, and the manager
 * that hands out the camera slots. A widget asked for a model only keeps the request; the model,
 * camera and texture appear with a frame and go when the widget is hidden. Shared effects work the
 * same way, but live through the pictures that show them. References held here turn false once
 * their object is destroyed, and the tests use that to see things go.
 */
#include "engine/animation/Animation.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Camera.h"
#include "tests/ui/effects/PresentationTest.h"
#include "ui/effects/stages/UGuiEffect.h"
#include "ui/effects/stages/UGuiEffectManager.h"
#include "ui/effects/stages/UUEffect.h"

namespace game {

namespace {

class StagesTest : public PresentationTest {
protected:
    StagesTest() {
        // The clip lengths fall between frames of 0.1 s: "attack" with 0.25 s is over in its third
        // frame and "stand" with 0.2 s has to loop.
        Assets::Get().AddFile("Character/Prefabs/Dummy.xml", R"(<Node><Animation><clips>
            <AnimationClip name="stand" length="0.2"/><AnimationClip name="attack" length="0.25"/></clips></Animation></Node>)");
    }

    static Ref<UGuiEffectManager> manager() { return UGuiEffectManager::Instance(); }
    // Each role gets a canvas of its own, so one widget can be hidden or destroyed without
    // touching the others.
    Ref<UGuiEffect> Role() { return manager()->createRole("Dummy", Build("<Canvas/>"), {}, {100.6f, 50}); }
};

} // namespace

TEST_F(StagesTest, AWidgetHasCameraTextureAndNodesOnlyWhileItShows) {
    const auto widget = Role();
    const auto entry = widget->GeteffectData(0);
    entry->setEffectPosOffect({0, -0.8f, 0});
    entry->HideAction = Count();
    EXPECT_FALSE(widget->IsShow());
    Step();
    const auto texture = widget->RenderTarget();
    const auto model = entry->EffectObject();
    // The texture has twice the widget's size in whole pixels: 100.6 * 2 = 201.2 becomes 201, and
    // 50 * 2 is 100.
    EXPECT_EQ(texture->size(), Vector2(201, 100));
    EXPECT_EQ(texture->antiAliasing, 2);
    EXPECT_EQ(model->parent(), widget->EffectCamera->node());
    EXPECT_EQ(model->localPosition().y, -0.8f);

    widget->node()->SetActive(false);
    Step();
    // Both references were taken while the widget showed; false means the objects are gone and not
    // just let go by the widget.
    EXPECT_FALSE(texture || model);
    EXPECT_TRUE(engine.cameras().IsEmpty());
    EXPECT_EQ(calls, 1);
    widget->node()->SetActive(true);
    // The entry kept its request, so the model is back as soon as the node is active, without a
    // Step.
    EXPECT_TRUE(entry->EffectObject());
    widget->SetEffectShow(false, -1);
    EXPECT_FALSE(entry->EffectObject());
    EXPECT_FALSE(manager()->Create("Nothing"));
}

TEST_F(StagesTest, CameraSlotsAreReusedAndGoWithTheManager) {
    List<Ref<UGuiEffect>> widgets;
    while (widgets.Count() < 5)
        widgets.Add(Role());
    Step();
    // Slots count from 0, so the fifth widget has slot 4. Its camera stands 40 along x and z,
    // which keeps the models of different slots apart.
    EXPECT_EQ(widgets[4]->EffectCamera->node()->position(), Vector3(10040, 10000, 40));
    widgets[1]->node()->DestroyNow();
    // The slot of the destroyed widget is given out again before a new one is opened.
    EXPECT_EQ(Role()->CameraId(), 1);
    Step();

    manager()->ClearSingleton();
    EXPECT_FALSE(UGuiEffectManager::isValied());
    Step();
    EXPECT_TRUE(engine.cameras().IsEmpty());
    // Walks over a copy of the roots, so changes to the engine's own list while nodes are switched
    // off can't disturb the loop.
    for (const Ref<Node>& root : List(engine.roots()))
        root->SetActive(false);
    widgets[2]->node()->parent()->SetActive(true);
    // Widget 2 still carries slot 2 from the cleared manager. Woken alone, it meets a manager
    // without that slot, and the error names the index.
    log.ExpectError("InitEffectCamera invaluable index:2");
    manager()->ClearSingleton();
}

TEST_F(StagesTest, EntriesKeepTheirRequestReturnToStandingAndRemoveThemselves) {
    const auto widget = Role();
    const auto entry = widget->GeteffectData(0);
    widget->OnEffectEmpty = [&](const Ref<UGuiEffect>&) { ++calls; };
    entry->SetAutioRemove(true, 0.45f);
    // No model exists before the first Step, so -1 comes back, but the request is kept and
    // "attack" plays once the model is there.
    EXPECT_EQ(entry->PlayAction("attack", WrapMode::Once), -1);
    Step(2);
    const auto animation = entry->EffectObject()->Get<Animation>();
    EXPECT_TRUE(animation->IsPlaying("attack"));
    Step();
    EXPECT_TRUE(animation->IsPlaying("stand"));
    // Starts the 0.45 s over. Without this the first countdown would have ended by the sixth
    // frame, where "stand" is still expected to play.
    entry->SetAutioRemove(true, 0.45f);
    Step(3); // past the end of "stand", which loops
    EXPECT_TRUE(animation->IsPlaying("stand"));
    Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(animation);
    // The removed entry left the widget empty, so the next one starts again at index 0.
    EXPECT_EQ(widget->AddPlayerNode("Dummy")->EffectIndex, 0);
}

TEST_F(StagesTest, ADragTurnsTheModel) {
    const auto widget = Role();
    widget->SetControlModel();
    Step();
    const Vector2 middle = engine.screenSize() / 2;
    for (const auto& [phase, x] :
         {std::pair(TouchPhase::Began, 0.0f), {TouchPhase::Moved, 10}, {TouchPhase::Ended, 10}}) {
        Input::Current().FeedPointer(0, phase, middle + Vector2(x, 0));
        // Each phase gets a frame of its own, so press, move and release are seen one after the
        // other.
        Step();
    }
    // Moving 10 to the right turns the model by -30 degrees, which reads as 330. The release at
    // the same x adds nothing.
    EXPECT_TRUE(IsNear(widget->GeteffectData(0)->EffectObject()->localAngles(), {0, 330, 0}));
}

TEST_F(StagesTest, ASharedEffectLivesAsLongAsItsPictures) {
    const auto effect = UUEffect::Create("halo");
    EXPECT_EQ(UUEffect::Create("halo"), effect);
    effect->AddEffectNode("Halo");
    const Ref<Node> first = effect->CreateShowItem()->node();
    const Ref<Node> second = effect->CreateShowItem()->node();
    // The picture stays transparent until there is a texture to show.
    EXPECT_EQ(first->Get<RawImage>()->alpha(), 0);
    Step();

    effect->AddPlayerNode("Dummy");
    EXPECT_EQ(second->Get<RawImage>()->texture(), effect->RenderTarget());
    EXPECT_EQ(second->Get<RawImage>()->alpha(), 1);
    Step();
    EXPECT_EQ(effect->EffectCamera->node()->childCount(), 2);

    first->SetActive(false);
    // One active picture is enough to keep the effect going; its texture goes with the last one.
    EXPECT_TRUE(effect->IsShow());
    second->SetActive(false);
    EXPECT_FALSE(effect->RenderTarget());
    first->DestroyNow();
    // Hiding pictures ends the rendering, but the effect stays registered until the last picture
    // is destroyed. Slot 0 is then free again.
    EXPECT_TRUE(manager()->GetUUEffect("halo"));
    second->DestroyNow();
    EXPECT_FALSE(manager()->GetUUEffect("halo"));
    EXPECT_EQ(manager()->GetCameraIndex(), 0);
}

} // namespace game
