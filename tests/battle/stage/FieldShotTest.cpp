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
#include "engine/scene/Camera.h"
#include "engine/templates/Template.h"
#include "records/battle/action/BulletActionData.h"
#include "records/battle/action/BulletFlyData.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tests/battle/stage/FakeField.h"
#include "tests/engine/shots/Shot.h"
#include "tests/ui/support/ScreenTest.h"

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
    camera->cullingMask = AllLayers & ~MaskOf(Layer::UI);
    camera->background = Color::Parse("#7fb3d5").value();
    const Ref<Node> overlay = Template::Parse("<Node layer='UI'><Canvas/><Node id='tags' anchors='fill'/>"
                                              "<PlaceFightUI tagLayer='#tags'/></Node>")
                                  ->Instantiate();
    overlay->Get<Canvas>()->SetCamera(host->Find("UICamera")->Get<Camera>());

    const char* heroes[] = {"Brann", "Isolt", "Wren", "Odo", "Sable"};
    const char* monsters[] = {"MossWolf", "ThornCrow", "CairnGuard", "CairnWisp", "TheOldBoar"};
    List<Ref<Role>> fighters;
    for (int i = 0; i < 10; ++i) {
        const bool hero = i < 5;
        const int slot = i % 5;
        const Vector3 at{(hero ? -1.0f : 1.0f) * (2.2f + static_cast<float>(slot / 3) * 2.2f), 0,
                         static_cast<float>(slot % 3) * 2 - 1.6f};
        const Ref<Role> role =
            hero ? Ref<Role>(roles->PopPlayer(heroes[slot], at, Quaternion::Identity, List<std::string>()))
                 : Ref<Role>(roles->PopMonster(monsters[slot], at, Quaternion::Identity, List<std::string>()));
        role->id = i + 1;
        role->modelItem = tables->_Model->GetItemByID(hero ? 1001 + slot : 2001 + slot);
        role->SetMoveDirection(hero ? Vector3::Right : Vector3::Left);
        field->roles.Set(role->id, role);
        fighters.Add(role);
    }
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
    beam->SetData(action, 2, 7, nullptr);
    numbers->ShowHurtNum(fighters[5], HurtManager::ATTACK_URL1, 1250);
    numbers->ShowHurtNum(fighters[6], HurtManager::ULT_URL2, 300, HurtManager::XISHOU_URL1);
    numbers->ShowHurtNum(fighters[2], HurtManager::ADDHP_URL1, 480);
    numbers->ShowTipImg(fighters[6], "s_xy");
    for (int frame = 0; frame < 20; ++frame) {
        for (const Ref<Role>& role : fighters)
            role->Excute(1.0f / 60);
        beam->Excute(1.0f / 60);
        numbers->Excute(1.0f / 60);
        Step();
    }
    const Picture picture = drawer.Capture();
    SaveShot("Field");
    const Vector3 chest = camera->WorldToScreen(fighters[1]->node()->position() + Vector3(0, 1.36f, 0));
    EXPECT_NE(picture.At(static_cast<int>(chest.x), static_cast<int>(chest.y)), camera->background);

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

} // namespace
} // namespace game::stage
