/*
 * Draws a battlefield into an offscreen picture and judges it by its pixels: first ten fighters
 * with effects and numbers, then a plain beside a darkened monster, then each character of the
 * content folder alone. Each test registers the stage classes and loads the tables before it makes
 * managers, camera and roles, and then moves time by hand, with Excute() for the roles and Step()
 * for the engine. The two fade tests compare pictures of the whole, the half-faded and the
 * vanished body with the flat sky colour behind it. Singletons and shared role data are cleared at
 * the end of each test.
 */
#include "battle/rules/tables/BattleTexts.h"
#include "battle/stage/StageClasses.h"
#include "battle/stage/effects/ConnectEffect.h"
#include "battle/stage/effects/EffectManager.h"
#include "battle/stage/fighters/FightConst.h"
#include "battle/stage/fighters/RoleManager.h"
#include "battle/stage/fighters/RoleShaders.h"
#include "battle/stage/overlay/HurtManager.h"
#include "battle/stage/overlay/PlaceFightUI.h"
#include "engine/backend/desktop/OffscreenDrawer.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/templates/Template.h"
#include "records/battle/action/BulletActionData.h"
#include "records/battle/action/BulletFlyData.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tests/battle/stage/FakeField.h"
#include "tests/engine/shots/Shot.h"
#include "tests/paths/Paths.h"
#include "tests/ui/support/ScreenTest.h"

#include <algorithm>
#include <filesystem>

namespace game::stage {
namespace {

class FieldShotTest : public ScreenTest {};

/// Heroes against monsters, each with its glow, a beam between two of them and numbers over the front row.
TEST_F(FieldShotTest, TheFieldShowsFightersEffectsAndNumbers) {
    backend.size = {1280, 720};
    OffscreenDrawer drawer;
    RegisterStageClasses();
    battle::FightConst::InitData();
    const Ref<TableMgr> tables = TableMgr::singleton();
    // The localized tip table has to be announced before LoadTables() runs, since that call does
    // the loading. The two fade tests show no tips and go without it.
    tables->WillLoadLocalized<battle::BattleTipName_s_Table>("BattleTipName_s", TableMgr::ReplaceEnter);
    ASSERT_TRUE(tables->LoadTables());
    const Ref<FakeField> field = New<FakeField>();
    const Ref<EffectManager> effects = New<EffectManager>();
    effects->InitData();
    const Ref<RoleManager> roles = New<RoleManager>();
    const Ref<HurtManager> numbers = New<HurtManager>();

    const Ref<Camera> camera = Node::Create("BattleCamera")->Add<Camera>();
    camera->node()->SetPosition({0, 5.5f, -10.5f});
    camera->node()->SetLocalAngles({24, 0, 0});
    camera->fieldOfView = 34;
    camera->isMain = true;
    camera->SetDepth(-1);
    // The fight camera leaves out the UI layer because the overlay below stands on that layer and
    // its canvas is given to UICamera. With the layer left in, this camera would take in the
    // overlay as well.
    camera->cullingMask = AllLayers & ~MaskOf(Layer::UI);
    camera->background = Color::Parse("#7fb3d5").value();
    const Ref<Node> overlay = Template::Parse("<Node layer='UI'><Canvas/><Node id='tags' anchors='fill'/>"
                                              "<PlaceFightUI tagLayer='#tags'/></Node>")
                                  ->Instantiate();
    overlay->Get<Canvas>()->SetCamera(host->Find("UICamera")->Get<Camera>());

    const char* heroes[] = {"Brann", "Isolt", "Wren", "Odo", "Sable"};
    const char* monsters[] = {"MossWolf", "ThornCrow", "CairnGuard", "CairnWisp", "TheOldBoar"};
    List<Ref<Role>> fighters;
    // The first five are heroes on the left, the last five monsters on the right. Ids are the
    // index plus one, so fighters[6] has id 7; keep the two apart when reading the calls below,
    // some of which take an index and some an id.
    for (int i = 0; i < 10; ++i) {
        const bool hero = i < 5;
        const int slot = i % 5;
        // Slots 0 to 2 form the front column and 3 and 4 the one behind it. For i = 7 the slot is
        // 2, so x = 2.2 + 0 * 2.2 = 2.2 and z = 2 * 2 - 1.6 = 2.4; for i = 3 the slot is 3, so x =
        // -(2.2 + 2.2) = -4.4 and z = -1.6. The division slot / 3 must stay an integer one, or the
        // columns would slant.
        const Vector3 at{(hero ? -1.0f : 1.0f) * (2.2f + static_cast<float>(slot / 3) * 2.2f), 0,
                         static_cast<float>(slot % 3) * 2 - 1.6f};
        // PopPlayer() and PopMonster() hand back different kinds of role, so both branches are
        // turned into Ref<Role> to give the conditional one type.
        const Ref<Role> role =
            hero ? Ref<Role>(roles->PopPlayer(heroes[slot], at, Quaternion::Identity, List<std::string>()))
                 : Ref<Role>(roles->PopMonster(monsters[slot], at, Quaternion::Identity, List<std::string>()));
        role->id = i + 1;
        // The row is found by slot, so the order of the two name arrays must follow the ids: 2001
        // + 2 = 2003 belongs to the third monster, CairnGuard.
        role->modelItem = tables->_Model->GetItemByID(hero ? 1001 + slot : 2001 + slot);
        role->SetMoveDirection(hero ? Vector3::Right : Vector3::Left);
        field->roles.Set(role->id, role);
        fighters.Add(role);
    }
    // One engine frame passes between popping the fighters and Create(), so that their models have
    // arrived when Create() runs. What follows, from the dark look to the actions, is asked for
    // only after Create().
    Step();
    for (const Ref<Role>& role : fighters)
        role->Create();
    fighters[7]->roleShaders->SetDark(); // the darkened cairn guard
    fighters[0]->SetAction("attack", false);
    fighters[5]->SetAction("hurt1", false);
    effects->CreatEffect(1028, fighters[6]->node(), fighters[6]); // the stun look
    effects->CreatEffect(2, fighters[2]->node(), fighters[2]);
    const Ref<ConnectEffect> beam = effects->CreateConnect(4);
    const Ref<battle::BulletActionData> action = New<battle::BulletActionData>();
    action->m_FlyData = New<battle::BulletFlyStatic>();
    action->m_DoNum = 0;
    action->m_Time = 5;
    // The two numbers are fighter ids, the keys under which the roles were put into field->roles:
    // 2 is fighters[1], Isolt, and 7 is fighters[6], ThornCrow. The roles must therefore be in the
    // field before this call.
    beam->SetData(action, 2, 7, nullptr);
    numbers->ShowHurtNum(fighters[5], HurtManager::ATTACK_URL1, 1250);
    numbers->ShowHurtNum(fighters[6], HurtManager::ULT_URL2, 300, HurtManager::XISHOU_URL1);
    numbers->ShowHurtNum(fighters[2], HurtManager::ADDHP_URL1, 480);
    numbers->ShowTipImg(fighters[6], "s_xy");
    // Twenty frames of 1/60 s make a third of a second, enough to bring the actions, the beam and
    // the numbers under way before the picture is taken. Roles, beam and numbers are moved on
    // first, and Step() then runs the engine's frame with their new state.
    for (int frame = 0; frame < 20; ++frame) {
        for (const Ref<Role>& role : fighters)
            role->Excute(1.0f / 60);
        beam->Excute(1.0f / 60);
        numbers->Excute(1.0f / 60);
        Step();
    }
    const Picture picture = drawer.Capture();
    SaveShot("Field");
    // A point 1.36 above the feet of fighters[1] should fall on its body. If the pixel there still
    // has the background colour, the field was not drawn; the finer look of the scene is left to
    // the saved shot.
    const Vector3 chest = camera->WorldToScreen(fighters[1]->node()->position() + Vector3(0, 1.36f, 0));
    EXPECT_NE(picture.At(static_cast<int>(chest.x), static_cast<int>(chest.y)), camera->background);

    // The scene's nodes go first, then the managers' singletons, then what the roles share. Left
    // in place, they would be found by the next test, which makes managers of its own.
    overlay->DestroyNow();
    field->fieldRoot->DestroyNow();
    for (const Ref<Role>& role : fighters)
        role->node()->DestroyNow();
    camera->node()->DestroyNow();
    effects->ClearSingleton();
    roles->ClearSingleton();
    numbers->ClearSingleton();
    Role::ClearShared();
}

/// Two Cairn Guards, the right one darkened as its row asks, fading out together. At alpha 1 the dark one draws as
/// an opaque body does, outline and all; halfway through the fade each lets the sky through.
TEST_F(FieldShotTest, APlainAndADarkenedMonsterFadeOutAndTheDarkLookIsWholeUntilTheyDo) {
    backend.size = {640, 360};
    OffscreenDrawer drawer;
    RegisterStageClasses();
    battle::FightConst::InitData();
    const Ref<TableMgr> tables = TableMgr::singleton();
    ASSERT_TRUE(tables->LoadTables());
    const Ref<FakeField> field = New<FakeField>();
    const Ref<RoleManager> roles = New<RoleManager>();
    const Ref<Camera> camera = Node::Create("BattleCamera")->Add<Camera>();
    camera->node()->SetPosition({0, 1.2f, -5.5f});
    camera->node()->SetLocalAngles({6, 0, 0});
    camera->fieldOfView = 40;
    camera->isMain = true;
    camera->SetDepth(-1);
    camera->cullingMask = AllLayers & ~MaskOf(Layer::UI);
    const Color sky = Color::Parse("#7fb3d5").value();
    camera->background = sky;

    constexpr int CairnGuard = 2003; // whose row darkens it
    List<Ref<MonsterRole>> guards;
    // The order of the two places matters: guards[0] stands on the left and stays plain, guards[1]
    // stands on the right and is darkened. Their ids are 1 and 2, taken from the count before each
    // is added.
    for (const float x : {-1.1f, 1.1f}) {
        const Ref<MonsterRole> guard = roles->PopMonster("CairnGuard", {x, 0, 0}, Quaternion::Identity, {});
        guard->id = guards.Count() + 1;
        guard->SetMoveDirection(Vector3::Left);
        field->roles.Set(guard->id, guard);
        guards.Add(guard);
    }
    Step(); // the models arrive
    for (const Ref<MonsterRole>& guard : guards) {
        guard->SetMonsterItem(tables->_Monster->GetItemByID(CairnGuard));
        guard->Create();
    }
    // Both guards were given row 2003, yet Darken() is called for the second alone. That leaves
    // the first as the plain body to compare with.
    guards[1]->Darken();
    // Moves time on by whole frames of 1/60 s. The counts used later rest on that step: 30 frames
    // are half of a fade that lasts one second.
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            for (const Ref<MonsterRole>& guard : guards)
                guard->Excute(1.0f / 60);
            Step();
        }
    };
    frames(2);

    // The pixels of each guard's place on the screen.
    const auto place = [&](const Ref<Role>& guard) {
        // The bounds start inside out, so that the first corner sets both. The eight corners of a
        // box 1.6 wide, 2.4 high and 1 deep are projected, and the smallest and largest screen
        // values kept, whichever way the screen's y runs. The guards stand at x = -1.1 and 1.1, so
        // their boxes reach only to -0.3 and 0.3 and stay on their own sides of the picture.
        Vector2 least{1e9f, 1e9f}, most{-1e9f, -1e9f};
        const Vector3 at = guard->myTransform()->position();
        for (const float dx : {-0.8f, 0.8f})
            for (const float y : {0.0f, 2.4f})
                for (const float dz : {-0.5f, 0.5f}) {
                    const Vector3 p = camera->WorldToScreen(at + Vector3(dx, y, dz));
                    least = {std::min(least.x, p.x), std::min(least.y, p.y)};
                    most = {std::max(most.x, p.x), std::max(most.y, p.y)};
                }
        return std::pair(least, most);
    };
    // Sums the differences of the three colour channels, from 0 for the same colour to 3 between
    // black and white. Alpha is left out.
    const auto away = [](Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
    // How far the guard's pixels stand from the sky, in all, and the darkest of them.
    struct Seen {
        float fromSky = 0;
        // 3 is the sum of the channels of pure white, so any darker pixel replaces it.
        float darkest = 3;
    };
    const auto seen = [&](const Picture& picture, const Ref<Role>& guard) {
        const auto [least, most] = place(guard);
        Seen result;
        // The box may reach past the picture, so the loops are cut to its edges before At() is
        // asked for a pixel.
        for (int y = std::max(0, static_cast<int>(least.y)); y < std::min(picture.height, static_cast<int>(most.y));
             ++y)
            for (int x = std::max(0, static_cast<int>(least.x)); x < std::min(picture.width, static_cast<int>(most.x));
                 ++x) {
                const Color c = picture.At(x, y);
                result.fromSky += away(c, sky);
                // Pixels within 0.1 of the sky are not counted as the guard's, so the darkest
                // value speaks for body and outline alone. They still add their small distance to
                // fromSky.
                if (away(c, sky) > 0.1f)
                    result.darkest = std::min(result.darkest, c.r + c.g + c.b);
            }
        return result;
    };

    const Picture whole = drawer.Capture();
    SaveShot("GuardsWhole");
    const Seen plainWhole = seen(whole, guards[0]), darkWhole = seen(whole, guards[1]);
    // Both guards must really be seen before anything is concluded from them. These sums are the
    // divisors of the shares below, and an empty picture would make those meaningless.
    ASSERT_GT(plainWhole.fromSky, 100);
    ASSERT_GT(darkWhole.fromSky, 100);
    const auto chest = [&](const Picture& picture, const Ref<Role>& guard) {
        const Vector3 p = camera->WorldToScreen(guard->myTransform()->position() + Vector3(0, 1.5f, 0));
        return picture.At(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_GT(away(chest(whole, guards[1]), chest(whole, guards[0])), 0.1f) << "the dark look is not the plain one";
    EXPECT_LT(darkWhole.darkest, 0.3f) << "the dark body's outline";
    // Whole, the dark look is drawn as it was when its shader was opaque, pixel for pixel.
    const Ref<Shader> dark = RoleShaders::LightLineShader();
    // The blend is changed on the shader object itself, so it takes a frame to draw with it before
    // the capture, and another after it is put back. The two captures lie one frame apart; for the
    // pixels to be equal the guards must also hold their pose meanwhile.
    const Blend own = std::exchange(dark->blend, Blend::Opaque);
    frames(1);
    const Picture opaque = drawer.Capture();
    dark->blend = own;
    frames(1);
    EXPECT_EQ(opaque.pixels, drawer.Capture().pixels);

    for (const Ref<MonsterRole>& guard : guards)
        guard->AlphaFade(1, true, {});
    // 30 frames of 1/60 s are half of the one-second fade, hence alpha 0.5. The tolerance of 0.03
    // allows for a little under two frames.
    frames(30);
    ASSERT_NEAR(guards[0]->GetAlpha(), 0.5f, 0.03f);
    const Picture half = drawer.Capture();
    SaveShot("GuardsFading");
    for (const auto& [guard, before] : {std::pair(guards[0], plainWhole), std::pair(guards[1], darkWhole)}) {
        // A single layer blended at alpha 0.5 lies half as far from the sky as it did whole, a
        // share near 0.5. The bounds are wide: above 0.05 the body is still there, below 0.85 it
        // is no longer solid.
        const float share = seen(half, guard).fromSky / before.fromSky;
        EXPECT_GT(share, 0.05f) << guard->id;
        EXPECT_LT(share, 0.85f) << guard->id << ": the sky shows through a fading body";
    }
    // With the 30 frames before, 70 have passed, about 1.17 s, so the one-second fade has ended.
    frames(40);
    const Picture gone = drawer.Capture();
    EXPECT_LT(seen(gone, guards[0]).fromSky, 1);
    EXPECT_LT(seen(gone, guards[1]).fromSky, 1);

    field->fieldRoot->DestroyNow();
    for (const Ref<MonsterRole>& guard : guards)
        guard->node()->DestroyNow();
    camera->node()->DestroyNow();
    roles->ClearSingleton();
    Role::ClearShared();
}

/// Every sample character alone on the field, fading out: halfway, no pixel of it is drawn as it was whole, so its
/// gear fades with its body; the Cairn Guard's shield, which its model 2003 gives monsters 2003, 2006, 2092 and 2703,
/// lets the sky through as the body does, and is gone when the body is.
TEST_F(FieldShotTest, EveryCharacterFadesWholeItsGearWithIt) {
    backend.size = {640, 360};
    OffscreenDrawer drawer;
    RegisterStageClasses();
    battle::FightConst::InitData();
    ASSERT_TRUE(TableMgr::singleton()->LoadTables());
    const Ref<FakeField> field = New<FakeField>();
    const Ref<RoleManager> roles = New<RoleManager>();
    roles->shadowRoot->SetActive(false); // the field's, not the model's
    const Ref<Camera> camera = Node::Create("BattleCamera")->Add<Camera>();
    camera->node()->SetPosition({0, 1.2f, -5.5f});
    camera->node()->SetLocalAngles({6, 0, 0});
    camera->fieldOfView = 40;
    camera->isMain = true;
    camera->SetDepth(-1);
    camera->cullingMask = AllLayers & ~MaskOf(Layer::UI);
    const Color sky = Color::Parse("#7fb3d5").value();
    camera->background = sky;
    const auto away = [](Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ContentDir() + "/Character/Prefabs"))
        names.push_back(entry.path().stem().string());
    // A directory iterator promises no order, so the names are sorted to run the characters in the
    // same order each time.
    std::sort(names.begin(), names.end());
    // Without this floor an empty folder would let the test pass with no character looked at.
    ASSERT_GE(names.size(), 20u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Each character is popped as a player, the monsters too, so neither a monster row nor
        // Darken() plays a part here. The id is 1 in each round, since only one character stands
        // on the field at a time.
        const Ref<Role> role = roles->PopPlayer(name, Vector3(), Quaternion::Identity, List<std::string>());
        role->id = 1;
        role->SetMoveDirection(Vector3::Left);
        field->roles.Set(role->id, role);
        const auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                role->Excute(1.0f / 60);
                Step();
            }
        };
        frames(2);
        const Picture whole = drawer.Capture();
        role->AlphaFade(1, true, {});
        frames(30);
        ASSERT_NEAR(role->GetAlpha(), 0.5f, 0.03f);
        const Picture half = drawer.Capture();
        // The half-faded picture is already taken, so these extra shots at other screen sizes do
        // not touch the comparison. The role's Excute() is not called while they are made.
        if (name == "CairnGuard") {
            for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
                backend.size = size;
                Step();
                SaveShot(Format("GuardFading{0}", size.x));
            }
            // The first size must be back, with a frame to apply it, before rectOf() projects the
            // shield: its rectangle is used on pictures that are 640 by 360.
            backend.size = {640, 360};
            Step();
        }

        // The screen rectangle that a node's mesh covers.
        const auto rectOf = [&](const Ref<Node>& gear) {
            Vector2 least{1e9f, 1e9f}, most{-1e9f, -1e9f};
            const auto add = [&](const Ref<Node>& at, const Ref<Mesh>& mesh) {
                for (const Vector3& v : mesh->vertices) {
                    const Vector3 p = camera->WorldToScreen(at->TransformPoint(v));
                    least = {std::min(least.x, p.x), std::min(least.y, p.y)};
                    most = {std::max(most.x, p.x), std::max(most.y, p.y)};
                }
            };
            for (const Ref<SkinnedMeshRenderer>& renderer : gear->GetAllBelow<SkinnedMeshRenderer>(Search::All))
                add(renderer->node(), renderer->mesh);
            for (const Ref<MeshRenderer>& renderer : gear->GetAllBelow<MeshRenderer>(Search::All))
                add(renderer->node(), renderer->mesh);
            return std::pair(least, most);
        };
        // Of the pixels inside [least, most] that the whole character draws, those that stay as they were, and how
        // far all of them stand from the sky whole and halfway.
        struct Seen {
            int drawn = 0;
            int kept = 0;
            float wholeFromSky = 0;
            float halfFromSky = 0;
        };
        const auto seen = [&](Vector2 least, Vector2 most) {
            Seen result;
            for (int y = std::max(0, static_cast<int>(least.y)); y < std::min(whole.height, static_cast<int>(most.y));
                 ++y)
                for (int x = std::max(0, static_cast<int>(least.x));
                     x < std::min(whole.width, static_cast<int>(most.x)); ++x) {
                    const Color before = whole.At(x, y);
                    if (away(before, sky) < 0.1f)
                        continue;
                    ++result.drawn;
                    // Adds one where the colour is exactly the same. Blending cannot hide in
                    // rounding here: a pixel counted lies at least 0.1 from the sky, so at alpha
                    // 0.5 it moves by about 0.05 in all, and at least one channel by 0.017, some
                    // four steps of 255.
                    result.kept += half.At(x, y) == before;
                    result.wholeFromSky += away(before, sky);
                    result.halfFromSky += away(half.At(x, y), sky);
                }
            return result;
        };
        const Seen all = seen({0, 0}, {static_cast<float>(whole.width), static_cast<float>(whole.height)});
        // Finding no kept pixel proves something only if enough pixels were drawn to begin with.
        ASSERT_GT(all.drawn, 500);
        EXPECT_EQ(all.kept, 0) << "pixels drawn whole halfway through the fade";
        if (name == "CairnGuard") {
            const Ref<Node> shield = role->node()->FindBelow("GreyShield");
            ASSERT_TRUE(shield);
            const auto [least, most] = rectOf(shield);
            // The rectangle also holds pixels of the body beside or behind the shield, and they
            // are counted with it.
            const Seen onShield = seen(least, most);
            ASSERT_GT(onShield.drawn, 100);
            EXPECT_EQ(onShield.kept, 0);
            EXPECT_LT(onShield.halfFromSky, 0.85f * onShield.wholeFromSky) << "the sky shows through the shield";
        }
        frames(40);
        const Picture gone = drawer.Capture();
        float left = 0;
        // The whole picture is summed, not just the character's place, so a piece of gear left
        // anywhere shows up. The limit of 1 is spread over 640 * 360 = 230,400 pixels.
        for (int y = 0; y < gone.height; ++y)
            for (int x = 0; x < gone.width; ++x)
                left += away(gone.At(x, y), sky);
        EXPECT_LT(left, 1) << "something of the character stays when it has faded out";
        // The character goes before the next is popped, with a frame between them, so that each is
        // alone in its pictures.
        role->node()->DestroyNow();
        Step();
    }

    field->fieldRoot->DestroyNow();
    camera->node()->DestroyNow();
    roles->ClearSingleton();
    Role::ClearShared();
}

} // namespace
} // namespace game::stage
