#pragma once

// The parts of the tower's map resource ("Map/map29"). Positions are in the window's design pixels; a model stands in
// a holder scaled by `modelScale`, and the scene's speeds are in units of `unitLength` pixels.

#include "base/List.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {
class Label;
class Camera;
} // namespace game

namespace game::tower {

/// A model holder's scale.
Vector3 ModelScaleOf(float scale);

/// Which floor pieces a level number uses: even ones the left, odd ones the right.
enum class ETowerNodeType { Left = 0, Right = 1 };

inline ETowerNodeType GetTowerNodeType(int level) {
    return (level & 1) != 0 ? ETowerNodeType::Right : ETowerNodeType::Left;
}

/// One floor: its path to its lift, its standing points and its label.
class TowerNode final : public Component {
public:
    static void Describe(Class<TowerNode>& c);

    float towerHeight() const { return m_towerHeight; }
    /// Facing right when the direction's x is exactly 1.
    bool IsRight() const { return m_towerDirect.x == 1; }
    /// The label shows client text 2240 with the number.
    void SetLevel(int level);
    void HideLevel();
    /// The floor's monster, at its standing point, facing away from the floor's direction.
    void CreateMonster(int modelID, const Ref<Node>& parent, float modelScale);
    /// Keeps `ui` over the label anchor, seen through `ownerCamera`.
    void BindUI(const Ref<Node>& ui);

    Ref<Node> monsterRole() const { return monsterHolder; }

    Vector3 m_towerDirect{1, 0, 0};
    List<Ref<Node>> m_movePoints;
    Ref<Node> m_playerStand;
    Ref<Node> m_monsterStand;
    Ref<Node> m_uiTransform;
    float m_towerHeight = 0;
    Ref<Label> m_curLevelText;
    Ref<Camera> ownerCamera;
    Ref<Node> showUI;
    /// The bound widget's window view, and the rectangle of its root canvas that its position is taken in.
    Ref<Node> showView;
    Ref<Node> showViewRect;

private:
    void OnUpdate() override;

    Ref<Node> monsterHolder;
};

/// A lift, with the anchor of its effect.
class TowerLift final : public Component {
public:
    static void Describe(Class<TowerLift>& c);

    Ref<Node> effectRoot;
};

/// The templates of the map: four floors, a wall piece and two lifts. They stay hidden; the scene clones them.
class TowerMap final : public Component {
public:
    static void Describe(Class<TowerMap>& c);

    Ref<Node> normalLeft;
    Ref<Node> normalRight;
    Ref<Node> bossLeft;
    Ref<Node> bossRight;
    Ref<Node> qiangTemplate;
    Ref<Node> leftLiftTemplate;
    Ref<Node> rightLiftTemplate;
    float qiangHeight = 0;
    /// The pixels of one unit of the scene's speeds.
    float unitLength = 60;
    /// The scale of a model's holder.
    float modelScale = 70;
};

} // namespace game::tower
