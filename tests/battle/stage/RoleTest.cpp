/*
 * Drives fighters, display models and crowd figures through their motions, moves, colours, shaders
 * and effects, and reads the outcome from the scene nodes and materials. A fighter is taken from
 * the RoleManager, given its table row, created, and then needs an engine frame before its model
 * is there. After that two clocks matter: Excute advances the battle side of one fighter, while
 * Step and StepSeconds run engine frames, in which loads, shadows and effect fades progress. The
 * second fixture adds the tables, overlay and managers that effects and speech need.
 */
#include "battle/stage/fighters/Role.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/fighter/NewSkillData.h"
#include "battle/rules/tables/ModelSpeakTables.h"
#include "battle/stage/StageClasses.h"
#include "battle/stage/api/RoleEditorAction.h"
#include "battle/stage/effects/EffectController.h"
#include "battle/stage/effects/EffectManager.h"
#include "battle/stage/fighters/FightConst.h"
#include "battle/stage/fighters/ModelSpeakData.h"
#include "battle/stage/fighters/RoleAnimation.h"
#include "battle/stage/fighters/RoleManager.h"
#include "battle/stage/fighters/RoleShaders.h"
#include "battle/stage/fighters/RoleSimple.h"
#include "battle/stage/overlay/HurtManager.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/templates/Template.h"
#include "records/Records.h"
#include "records/battle/skill/SkillActionData.h"
#include "records/codec/Serializer.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/battle/monster_ITEM.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/hero_ITEM.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/ui/support/ScreenTest.h"

namespace game::stage {
namespace {

// Holds the RoleManager for the length of a test. The constants are initialised before the manager
// is made, and the destructor clears the singleton and the shared Role state so that neither
// reaches the next test.
class RoleTest : public ScreenTest {
protected:
    RoleTest() {
        battle::FightConst::InitData();
        manager = New<RoleManager>();
    }
    ~RoleTest() override {
        manager->ClearSingleton();
        Role::ClearShared();
    }

    /// Brann, placed and loaded, with his row; `prefab` dresses him otherwise.
    Ref<PlayerRole> Brann(Vector3 at = {1, 0, 2}, const std::string& prefab = "Brann") {
        // Only the model follows the prefab argument; the row is 1001 even when another prefab is
        // asked for.
        const Ref<PlayerRole> role = manager->PopPlayer(prefab, at, Quaternion::Identity, List<std::string>());
        role->SetHeroItem(TableMgr::singleton()->_Hero->GetItemByID(1001));
        role->SetMoveDirection(Vector3::Right);
        role->Create();
        Step(); // the model arrives
        return role;
    }
    /// Battle steps of `seconds` each.
    static void Steps(const Ref<Role>& role, int count, float seconds) {
        for (int i = 0; i < count; ++i)
            role->Excute(seconds);
    }
    // The path starts with the prefab's name and the found node is used unchecked, so the model
    // must have arrived and must have a skinned Body/Mesh.
    Ref<Material> BodyMaterial(const Ref<Role>& role, const std::string& prefab = "Brann") {
        return role->myTransform()->Find(prefab + "/Body/Mesh")->Get<SkinnedMeshRenderer>()->material();
    }

    Ref<RoleManager> manager;
};

TEST_F(RoleTest, AFighterStandsWhereItWasPutAndPlaysItsActionsThroughItsRenamings) {
    // The root is moved off the origin to show that the position given is a world position: taken
    // as local, it would come out at (6, 0, -1).
    manager->playerRoot->SetPosition({5, 0, -3});
    const Ref<PlayerRole> role = Brann();
    EXPECT_TRUE(IsNear(role->myTransform()->position(), {1, 0, 2}));
    ASSERT_TRUE(role->animation);
    EXPECT_EQ(role->ActionName(), "stand");
    EXPECT_EQ(role->myTransform()->layer(), Layer::Role);
    EXPECT_TRUE(role->roleShaders);
    EXPECT_EQ(BodyMaterial(role)->shader, RoleShaders::BaseShader());

    role->SetBaseActionName("stand", "dizziness");
    // The caller still asks for "stand"; the renaming is applied when the action is set, until
    // RecoverBaseActionName takes it back.
    role->SetAction("stand", true);
    EXPECT_EQ(role->ActionName(), "dizziness");
    role->RecoverBaseActionName("stand");

    int ended = 0;
    role->actionEndBack = [&](const Ref<Role>&) { ++ended; };
    role->SetAction("dead", false);
    EXPECT_EQ(role->ActionName(), "dead");
    role->SetAction("stand", true);
    EXPECT_EQ(role->ActionName(), "dead"); // nothing follows a death
    // Forty steps are 1.33 s, long enough for the death motion to run out. The end must be
    // reported once, not again on each later step, and must not lead back to "stand".
    Steps(role, 40, 1.0f / 30);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(role->ActionName(), "dead");
    role->node()->DestroyNow();
}

/// Its entrance at once, its first attack and hits in the background, and the rest of its motions once a half-round
/// names it; each bound to the model as it comes, so that its first play does no first-time work.
TEST_F(RoleTest, AFighterHasItsEntranceAtOnceAndItsOtherMotionsComeInTheBackground) {
    const Ref<PlayerRole> role = Brann();
    ASSERT_GE(role->MotionNames().Count(), 20);
    const auto bound = [&](const std::string& name) {
        const Ref<ClipState> state = role->animation->State(name);
        // A clip without tracks has nothing to bind and counts as bound; otherwise the first
        // track's reader stands for the whole clip.
        return state && (state->clip->tracks.IsEmpty() || state->clip->tracks[0].read);
    };
    EXPECT_TRUE(bound("born_up"));
    // The wait is limited to five frames, so a motion that never arrives fails the checks below
    // instead of hanging the test.
    for (int i = 0; i < 5 && !role->GetAnimationClip("ult_ready"); ++i)
        Step();
    for (const char* name : {"attack", "hurt1", "hurt2", "ult_ready"})
        EXPECT_TRUE(bound(name)) << name;
    // These two must still be absent here, or the wait after PreLoadAnis would prove nothing.
    EXPECT_FALSE(role->GetAnimationClip("dizziness"));
    EXPECT_FALSE(role->GetAnimationClip("injury_stand"));

    role->PreLoadAnis();
    for (int i = 0; i < 5 && !role->GetAnimationClip("injury_stand"); ++i)
        Step();
    for (const std::string& name : role->MotionNames())
        EXPECT_TRUE(bound(name)) << name;
    role->SetAction("hurt2", false);
    EXPECT_EQ(role->ActionName(), "hurt2");
    role->node()->DestroyNow();
}

/// The end of a move is told within its last step, before the fighter takes it: a listener finds it where the frame
/// began.
TEST_F(RoleTest, ATimedMoveGoesInAStraightLineAndReportsItsEndOnce) {
    const Ref<PlayerRole> role = Brann({0, 0, 0});
    int ends = 0;
    float endsAt = -1;
    role->moveEndBack = [&](const Ref<Role>& moved) {
        ++ends;
        endsAt = moved->GetPos().x;
    };
    // Two units in 0.5 s are 0.2 for each step of 0.05: x is 1 after five steps and 2 after ten.
    role->MoveTo({2, 0, 0}, 0.5f, 0, "run");
    EXPECT_EQ(role->ActionName(), "run");
    Steps(role, 5, 0.05f);
    EXPECT_NEAR(role->GetPos().x, 1, 1e-4f);
    EXPECT_EQ(ends, 0);
    Steps(role, 5, 0.05f);
    EXPECT_NEAR(role->GetPos().x, 2, 1e-4f);
    EXPECT_FALSE(role->Moveing());
    EXPECT_EQ(ends, 1);
    // The listener ran during the tenth step and saw the place reached by the ninth, 9 * 0.2 =
    // 1.8.
    EXPECT_NEAR(endsAt, 1.8f, 1e-4f);
    Steps(role, 5, 0.05f);
    EXPECT_NEAR(role->GetPos().x, 2, 1e-4f);
    EXPECT_EQ(ends, 1);

    // A move of no duration places the fighter and reports its end within the call itself, with no
    // Excute between.
    role->MoveTo({4, 0, 0}, 0, 0, "");
    EXPECT_NEAR(role->GetPos().x, 4, 1e-4f);
    EXPECT_EQ(ends, 2);

    // The offset is added to where the fighter stands, 4 + 0.25, and is fully taken up after three
    // short steps.
    role->SetServerOffsetPos({0.25f, 0, 0});
    Steps(role, 3, 0.01f);
    EXPECT_NEAR(role->GetPos().x, 4.25f, 1e-4f);
    role->node()->DestroyNow();
}

TEST_F(RoleTest, TheShadowShrinksWithHeightAndGoesAwayForTheDead) {
    const Ref<PlayerRole> role = Brann();
    // The shadow hangs under the manager's own root, not under the fighter, so destroying the
    // fighter does not remove it by parentage; the last check looks for it after one more frame.
    const Ref<RoleShadow> shadow = manager->shadowRoot->GetBelow<RoleShadow>();
    ASSERT_TRUE(shadow);
    role->SetPos({1, 1, 2});
    Step();
    EXPECT_NEAR(shadow->node()->localScale().x, 0.6f * role->myTransform()->localScale().y, 1e-4f);
    role->SetPos({1, 3, 2});
    Step();
    EXPECT_NEAR(shadow->node()->localScale().x, 0.2f, 1e-4f);
    role->SetAction("dead", false);
    Step();
    // For the dead the shadow is scaled to nothing but its node stays, and it goes only with its
    // owner.
    EXPECT_EQ(shadow->node()->localScale(), Vector3::Zero);
    role->node()->DestroyNow();
    Step();
    EXPECT_FALSE(manager->shadowRoot->GetBelow<RoleShadow>());
}

TEST_F(RoleTest, ColourRequestsCombineOnceAFrameAndAlphaSwapsToTheTransparentShader) {
    const Ref<PlayerRole> role = Brann();
    const Ref<Material> body = BodyMaterial(role);
    // Kept before any request, because the combined colour is multiplied onto the material's own
    // colour and does not replace it.
    const Color start = body->GetColor("_Color");
    const Ref<ValueCrtl<Color>> half = role->colorCtrls->CreateCtrl({1, 1, 1, 0.5f});
    role->colorCtrls->CreateCtrl({1, 0, 0, 1});
    EXPECT_EQ(role->colorCtrls->Value(), Color::White); // not before the next frame
    role->Excute(1.0f / 30);
    // Requests multiply component by component: (1, 1, 1, 0.5) times (1, 0, 0, 1) is (1, 0, 0,
    // 0.5).
    EXPECT_EQ(role->colorCtrls->Value(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(body->shader, Role::transparentShader());
    EXPECT_EQ(body->GetColor("_Color"), start * Color(1, 0, 0, 0.5f));
    EXPECT_EQ(role->changeInfos.Count(), 4); // the body, the skin, the spear and the shield
    role->Excute(1.0f / 30);
    EXPECT_EQ(role->changeInfos.Count(), 4); // swapped once

    // The red request remains, so it is the alpha alone that decides the shader. CreateAlpha
    // brings the base shader back at once, with no Excute between, and empties the swap records.
    half->SetValue(Color::White);
    role->CreateAlpha(1, true);
    EXPECT_EQ(body->shader, RoleShaders::BaseShader());
    EXPECT_TRUE(role->changeInfos.IsEmpty());

    int ended = 0;
    List<float> alphas;
    role->AlphaFade(1, true, [&] { ++ended; });
    for (int frame = 0; frame < 5; ++frame) {
        role->Excute(0.25f);
        alphas.Add(role->GetAlpha());
    }
    // A fade of 1 s loses 0.25 with each step, reaches 0 on the fourth and stays there on the
    // fifth, with a single report of its end.
    EXPECT_THAT(alphas, testing::ElementsAre(0.75f, 0.5f, 0.25f, 0, 0));
    EXPECT_EQ(ended, 1);
    role->Excute(0.1f);
    EXPECT_FALSE(role->myTransform()->Find("Brann")->active()); // invisible: the children are off

    // Steps that add up to the length exactly end the fade in too.
    int shown = 0;
    role->AlphaFade(0.1f, false, [&] { ++shown; });
    role->Excute(0.05f);
    role->Excute(0.05f);
    EXPECT_EQ(role->GetAlpha(), 1);
    // Full alpha is required after the second step, but the callback is only checked after this
    // third one, so the test leaves open which of them calls it.
    role->Excute(0.05f);
    EXPECT_EQ(shown, 1);
    role->node()->DestroyNow();
}

// On the body and on a weapon that is not skinned alike; each gets back its own tones. The sample's gear is skinned,
// so this Brann holds a plain mesh of the test's own.
TEST_F(RoleTest, HitsFlashTheShadowToneAndStatusColoursLightTheLitSide) {
    Assets::Get().AddFile("Character/Prefabs/PlainWeapon.xml", R"(<Node><Animation/>
        <BindRoleNode nodes="#body.B_ORIGIN #body.B_HEAD #body.B_CHEST #body.B_HAND_R"/>
        <Use id="body" name="Body" template="Character/Models/Bodies/Biped" angles="0 -90 0"
             Mesh.SkinnedMeshRenderer.material="Character/Materials/Brann">
          <In id="W_WEAPON"><Node name="Weapon"><MeshRenderer material="Character/Materials/Skin"/></Node></In>
        </Use></Node>)");
    const Ref<PlayerRole> role = Brann({1, 0, 2}, "PlainWeapon");
    const Ref<MeshRenderer> weapon = role->node()->GetBelow<MeshRenderer>(Search::All);
    ASSERT_TRUE(weapon);
    // If the plain mesh were missing from the fighter's renderers, the colour checks below could
    // fail for a reason that has nothing to do with flashing.
    ASSERT_TRUE(role->m_renderers.Contains(Ref<Renderer>(weapon)));
    const List<Ref<Material>> materials{BodyMaterial(role, "PlainWeapon"), weapon->material()};
    // The materials are fetched once and their values read anew at each call, so comparing two
    // results shows what changed between them.
    const auto colors = [&](const char* property) {
        List<Color> found;
        for (const Ref<Material>& material : materials)
            found.Add(material->GetColor(property));
        return found;
    };
    const auto ramps = [&] {
        List<float> found;
        for (const Ref<Material>& material : materials)
            found.Add(material->GetFloat("_RampThreshold"));
        return found;
    };
    using testing::Each;
    const List<Color> shade = colors("_SColor");
    role->DoHitFlash(Color::White, 0.15f);
    EXPECT_THAT(colors("_SColor"), Each(Color::White));
    // The checks lie on either side of the flash's 0.15 s: four steps make 0.12, when it must
    // still be white, and six make 0.18, when each material must have its own tone back.
    Steps(role, 4, 0.03f);
    EXPECT_THAT(colors("_SColor"), Each(Color::White));
    Steps(role, 2, 0.03f);
    EXPECT_EQ(colors("_SColor"), shade);

    const List<Color> light = colors("_HColor");
    role->AddStatusColor(1, Color::Red);
    role->AddStatusColor(2, Color::Blue);
    // A default Color takes the status with that number away. With the blue gone the red one shows
    // again, so statuses are kept by number and not merely overwritten.
    role->AddStatusColor(2, Color());
    EXPECT_THAT(colors("_HColor"), Each(Color::Red));
    // The ramp threshold goes along with the status colour: 0.2 while one is shown and 0.5 once
    // the last is gone.
    EXPECT_THAT(ramps(), Each(testing::FloatEq(0.2f)));
    role->AddStatusColor(1, Color());
    EXPECT_EQ(colors("_HColor"), light);
    EXPECT_THAT(ramps(), Each(testing::FloatEq(0.5f)));
    role->node()->DestroyNow();
}

TEST_F(RoleTest, TheShaderStackShowsItsTopEntryAndExpiresTimedOnes) {
    const Ref<PlayerRole> role = Brann();
    const Ref<RoleShaders> stack = role->roleShaders;
    const Ref<Material> body = BodyMaterial(role);
    const int gray = stack->AddShader(RoleShaders::GrayShader(), -1, {}, {}, {});
    EXPECT_EQ(body->shader, RoleShaders::GrayShader());
    EXPECT_TRUE(stack->RemoveShader(gray));
    // An entry is removed by the number AddShader returned; a second removal finds nothing and
    // says so without disturbing the stack.
    EXPECT_FALSE(stack->RemoveShader(gray));
    EXPECT_EQ(body->shader, RoleShaders::BaseShader());

    int removed = 0;
    const int clip = stack->AddShader(RoleShaders::ClipShader(), 1, {}, [&](int) { ++removed; }, {});
    // Numbers go on counting after a removal, so an old number held by a caller cannot hit a newer
    // entry.
    EXPECT_EQ(clip, gray + 1);
    role->Excute(0.5f);
    // Halfway through its 1 s the height has fallen by half of 7.5 * 1.8 / 1.7, from 7.5 to about
    // 3.53.
    EXPECT_NEAR(body->GetFloat("_ShowHeight"), 7.5f - 0.5f * 7.5f * 1.8f / 1.7f, 1e-3f);
    // The two halves add up to the entry's time exactly, and that is enough to expire it, call its
    // callback and show the base shader again.
    role->Excute(0.5f);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(body->shader, RoleShaders::BaseShader());

    stack->SetDark();
    EXPECT_EQ(body->shader, RoleShaders::LightLineShader());
    EXPECT_EQ(body->GetColor("_MainColor"), stack->GetDarkColor());
    role->node()->DestroyNow();
}

TEST_F(RoleTest, ADisplayModelStandsInItsWindowAndFadesGreysAndWalks) {
    EXPECT_FALSE(RoleManager::LoadRoleSimple(9999, nullptr, {}, Vector3::Right));
    const Ref<Node> corner = Node::Create("corner");
    const Ref<RoleSimple> model = RoleManager::LoadRoleSimple(1001, corner, {1, 0, 0}, Vector3::Zero);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->node()->parent(), corner);
    EXPECT_EQ(model->actionName, "stand");
    EXPECT_EQ(model->node()->localScale().x, -1); // a zero direction mirrors
    model->ScaleModle(2, 0);
    model->SetMoveDirection(Vector3::Right);
    // Turning changes only the sign of x, so the scale of 2 set while the model was mirrored
    // survives the change of direction.
    EXPECT_EQ(model->node()->localScale(), Vector3(2, 2, 2));

    model->SetAlpha(0.5f);
    // A second alpha reuses the entry of the first, and full alpha removes it. Without that, a
    // fade would add an entry for every value it passes through.
    model->SetAlpha(0.3f);
    EXPECT_EQ(model->roleShaders->m_shaders.Count(), 2); // the base and one alpha entry
    model->SetAlpha(1);
    EXPECT_EQ(model->roleShaders->m_shaders.Count(), 1);
    model->SetGray(true);
    model->SetGray(true);
    EXPECT_EQ(model->roleShaders->m_shaders.Count(), 2);
    model->SetGray(false);
    EXPECT_EQ(model->roleShaders->m_shaders.Count(), 1);
    EXPECT_NEAR(model->GetActionTime("attack"), 0.8f, 1e-4f);

    bool arrived = false;
    model->MoveToPos(model->node()->position() + Vector3(3, 0, 0), 2, [&] { arrived = true; }, true);
    EXPECT_EQ(model->actionName, "walk");
    // Three units at speed 2 take 1.5 s: not there after 1.4, there after 1.6.
    StepSeconds(1.4);
    EXPECT_FALSE(arrived);
    StepSeconds(0.2);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(model->actionName, "stand");
    corner->DestroyNow();

    // A parent that goes while the model loads takes the model with it.
    const Ref<Node> gone = Node::Create("gone");
    bool called = false;
    RoleManager::LoadRoleSimpleAsync(2005, gone, {}, Vector3::Right, [&](const Ref<RoleSimple>&) { called = true; });
    // The parent goes before any frame has run; the three frames after it give the load time to
    // finish, and the callback must still not be called.
    gone->DestroyNow();
    Step(3);
    EXPECT_FALSE(called);
}

TEST_F(RoleTest, CrowdFiguresStandInRowsAndChaseTheHero) {
    const Ref<PlayerRole> hero = Brann({0, 0, 0});
    ASSERT_TRUE(manager->LoadRoleAnimation(hero, "Brann", "run"));
    manager->GetPlayerMesh(hero);
    const Ref<RoleAnimationInfo> run = manager->GetRoleAnimationInfo("run");
    ASSERT_TRUE(run);
    // 0.6 / 0.0333 is a little over 18, so the frames numbered 0 to 18 make 19.
    EXPECT_EQ(run->frames.Count(), 19);                                      // 0.6 s in frames of 0.0333
    EXPECT_NE(run->frames[0].mesh->vertices, run->frames[9].mesh->vertices); // the legs have swung

    manager->AddRoleNum(hero, 50);
    ASSERT_EQ(manager->roles.Count(), 50);
    // A row holds 25 figures 0.8 apart: number 24 stands at -10 + 24 * 0.8 = 9.2, and number 25
    // begins the next row at -10.
    EXPECT_NEAR(manager->roles[0]->GetPos().x, -10, 1e-4f);
    EXPECT_NEAR(manager->roles[24]->GetPos().x, 9.2f, 1e-4f);
    EXPECT_NEAR(manager->roles[25]->GetPos().x, -10, 1e-4f);

    // Beyond ten units they stand; nearer, they run at the hero.
    const Ref<RoleAnimation> near = manager->roles[12]; // at x -0.4
    const Vector3 before = near->GetPos();
    manager->RoleAniExcute();
    EXPECT_EQ(near->GetPos(), before); // no hero yet
    manager->chaseHero = hero;
    // The hero is put at the figure's own x and in range, so the chase shows in z.
    hero->SetPos({-0.4f, 0, 5});
    manager->RoleAniExcute();
    EXPECT_GT(near->GetPos().z, before.z);
    EXPECT_NEAR(near->GetPos().y, battle::FightConst::GroundY, 1e-5f);
    hero->node()->DestroyNow();
}

// Adds what effects and speech need to the fighter fixture: registered records and classes, an
// overlay with the fight UI, the speech tables and three more managers. Its destructor runs before
// the base one, so these go while the RoleManager is still there.
class FighterShowTest : public RoleTest {
protected:
    FighterShowTest() {
        RegisterRecords(Serializer::Defualt());
        RegisterStageClasses();
        overlay = Template::Parse("<Node layer='UI'><Canvas/><Node id='tags' anchors='fill'/><PlaceFightUI "
                                  "tagLayer='#tags'/></Node>")
                      ->Instantiate();
        overlay->Get<Canvas>()->SetCamera(host->Find("UICamera")->Get<Camera>());
        const Ref<TableMgr> tables = TableMgr::singleton();
        tables->WillLoadPublic<battle::modelspeak_Table>("modelspeak");
        tables->WillLoadLocalized<battle::modelspeak_s_Table>("modelspeak_s");
        EXPECT_TRUE(tables->LoadTables());
        effects->InitData();
    }
    ~FighterShowTest() override {
        overlay->DestroyNow();
        effects->ClearSingleton();
        numbers->ClearSingleton();
        skills->ClearSingleton();
    }

    Ref<Node> overlay;
    // These initialisers run after the base constructor and before this constructor's body, which
    // is why the body can already call InitData on the effects.
    Ref<battle::FightSkillData> skills = New<battle::FightSkillData>();
    Ref<EffectManager> effects = New<EffectManager>();
    Ref<HurtManager> numbers = New<HurtManager>();
};

TEST_F(FighterShowTest, AnActionsEffectThatEndedAndServesAgainStaysWhenTheActionChanges) {
    const Ref<PlayerRole> role = Brann();
    role->SetAction("win", false);
    // Twelve steps are 0.4 s, past the frame that starts the slash, so the action then lists two
    // effects.
    Steps(role, 12, 1.0f / 30);
    ASSERT_EQ(role->editorAction->actionEffects.Count(), 2);
    const Ref<Node> started = role->editorAction->actionEffects[1].node.Lock();
    const Ref<EffectController> slash = started ? started->Get<EffectController>() : nullptr;
    ASSERT_TRUE(slash);
    const int row = slash->tmpID;
    Step();
    ASSERT_TRUE(slash->loaded());
    effects->Destroy(slash); // as at the end of its time
    StepSeconds(0.2);
    ASSERT_TRUE(slash->pooled());
    // Another maker takes it from the pool while the action still lists it.
    const Ref<EffectController> reused =
        effects->CreatEffect(row, Node::Create("spot", effects->effectRoot), nullptr, true);
    // The rest of the test only means something if the pool hands back the very object that the
    // old action still lists.
    ASSERT_EQ(reused, slash);
    role->SetAction("stand", true);
    // The same 0.2 s were enough to pool the effect above, so if the change of action had wrongly
    // ended it, that would show by now.
    StepSeconds(0.2);
    EXPECT_FALSE(reused->pooled());
    EXPECT_TRUE(effects->SearchEffect(reused->Id()));
    role->node()->DestroyNow();
}

TEST_F(FighterShowTest, AModelsOwnEffectStaysButInItsListedActionsAndItsTimelinePlaysItsFrames) {
    const Ref<PlayerRole> role = Brann();
    ASSERT_TRUE(role->editorAction->actionDatas.ContainsKey("win"));
    const auto aura = [&] {
        int count = 0;
        // Counted by table row over everything under the effect root, leaving out destroyed nodes;
        // a glow that is still fading would be counted beside the new one, hence the wait before
        // the last check.
        for (const Ref<EffectController>& effect : effects->effectRoot->GetAllBelow<EffectController>(Search::All))
            count += effect->tmpID == 5 && !effect->node()->IsDestroyed();
        return count;
    };
    EXPECT_EQ(aura(), 1); // from "stand"
    role->SetAction("win", false);
    EXPECT_EQ(role->editorAction->nowSkillActionData->baseData->m_ID, 100);
    Steps(role, 12, 1.0f / 30);                                        // past frame 10, which starts the slash
    EXPECT_EQ(role->editorAction->nowSkillActionData->checkFrame, 13); // 0.4 s is frame 12
    EXPECT_EQ(role->editorAction->actionEffects.Count(), 2);
    role->SetAction("stand", true);
    StepSeconds(0.2);                                        // the old glow fades out
    EXPECT_EQ(role->editorAction->actionEffects.Count(), 1); // the others end, the model's own starts again
    EXPECT_EQ(aura(), 1);
    role->node()->DestroyNow();
}

TEST_F(FighterShowTest, AMonsterSaysItsStageLineAndNoMoreWhileItStands) {
    const Ref<MonsterRole> boar = manager->PopMonster("TheOldBoar", {2, 0, 0}, Quaternion::Identity, {});
    // The speech record is looked up under this id, so it is set before the monster is created or
    // speaks.
    boar->id = 12;
    boar->SetMonsterItem(TableMgr::singleton()->_Monster->GetItemByID(2005));
    boar->Create();
    Step();
    ASSERT_TRUE(boar->modelSpeakData->GetBeMoreAttackSpeak() == false);
    ASSERT_EQ(boar->modelSpeakData->modelSpeakItems.Count(), 2);
    boar->modelSpeakData->StageSpeak(3, 1); // not its round
    EXPECT_FALSE(numbers->haveSpeak.ContainsKey(12));
    // Both calls name stage 3 and only the second number differs, so it is the round that holds
    // the first line back.
    boar->modelSpeakData->StageSpeak(3, 2);
    EXPECT_TRUE(numbers->haveSpeak.ContainsKey(12));
    boar->node()->DestroyNow();
}

} // namespace
} // namespace game::stage
