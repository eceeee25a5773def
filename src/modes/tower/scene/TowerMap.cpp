/*
 * Sets up one floor of the tower: its number label, the monster standing on it, and a window
 * widget kept over the floor's label anchor. The Describe functions register the fields of the
 * floor, the lift and the holder of the map's templates. BindUI stores the widget that OnUpdate
 * then moves every frame. A floor without a widget, anchor or camera skips that move.
 */
#include "modes/tower/scene/TowerMap.h"

#include "battle/stage/api/DisplayModels.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "ui/core/Setters.h"
#include "ui/text/ClientString.h"

namespace game::tower {
namespace {

constexpr int FloorText = 2240;

} // namespace

void TowerNode::Describe(Class<TowerNode>& c) {
    c.Base<Component>();
    c.Field<&TowerNode::m_towerDirect>();
    c.Field<&TowerNode::m_movePoints>();
    c.Field<&TowerNode::m_playerStand>();
    c.Field<&TowerNode::m_monsterStand>();
    c.Field<&TowerNode::m_uiTransform>();
    c.Field<&TowerNode::m_towerHeight>();
    c.Field<&TowerNode::m_curLevelText>();
}

void TowerLift::Describe(Class<TowerLift>& c) {
    c.Base<Component>();
    c.Field<&TowerLift::effectRoot>();
}

void TowerMap::Describe(Class<TowerMap>& c) {
    c.Base<Component>();
    c.Field<&TowerMap::normalLeft>();
    c.Field<&TowerMap::normalRight>();
    c.Field<&TowerMap::bossLeft>();
    c.Field<&TowerMap::bossRight>();
    c.Field<&TowerMap::qiangTemplate>();
    c.Field<&TowerMap::leftLiftTemplate>();
    c.Field<&TowerMap::rightLiftTemplate>();
    c.Field<&TowerMap::qiangHeight>();
    c.Field<&TowerMap::unitLength>();
    c.Field<&TowerMap::modelScale>();
}

void TowerNode::SetLevel(int level) {
    if (m_curLevelText)
        SetText(m_curLevelText, ClientText(FloorText, level));
}

void TowerNode::HideLevel() {
    SetActive(m_uiTransform, false);
}

void TowerNode::CreateMonster(int modelID, const Ref<Node>& parent, float modelScale) {
    // The standing point lies on the floor, which lies beside the monsters' parent.
    const Vector3 position =
        node()->localPosition() + (m_monsterStand ? m_monsterStand->localPosition() : Vector3{}) + Vector3{0, 0, -20};
    monsterHolder = Node::Create("Monster", parent);
    monsterHolder->SetLocalPosition(position);
    monsterHolder->SetLocalScale(ModelScaleOf(modelScale));
    monsterHolder->SetLayerOfSubtree(parent->layer());
    const Ref<stage::RoleSimple> model =
        stage::RoleManager::LoadRoleSimple(modelID, monsterHolder, Vector3::Zero, Vector3::Zero);
    // A failed load leaves the empty holder in place, so monsterRole() is not null even without a
    // model.
    if (!model)
        return;
    // The first layer call ran before the model was loaded, so the model's nodes need their own.
    model->node()->SetLayerOfSubtree(parent->layer());
    // Shown from the side, facing the player: the direction turns the model.
    model->SetMoveDirection(IsRight() ? Vector3::Left : Vector3::Right);
    model->ShowShadow();
    model->SetAction("stand", true);
}

// A null `ui` unbinds the floor: OnUpdate then returns before it moves anything.
void TowerNode::BindUI(const Ref<Node>& ui) {
    showUI = ui;
    showView = ui ? ui->parent() : nullptr;
    const Ref<Canvas> canvas = ui ? ui->GetAbove<Canvas>() : nullptr;
    showViewRect = canvas ? canvas->node() : nullptr;
}

void TowerNode::OnUpdate() {
    if (!showUI || !showView || !showViewRect || !m_uiTransform || !ownerCamera)
        return;
    const Ref<Camera> canvasCamera = CanvasCameraOf(*showUI);
    // The anchor goes from world to screen through the floor's camera, then from screen to the
    // widget's parent through the canvas's camera. A point that cannot be converted leaves the
    // widget where it was.
    const Vector2 screen = ownerCamera->WorldToScreen(m_uiTransform->position()).xy();
    if (const auto local = ScreenToLocal(*showView, screen, canvasCamera))
        showUI->SetLocalPosition({local->x, local->y, 0});
}

} // namespace game::tower
