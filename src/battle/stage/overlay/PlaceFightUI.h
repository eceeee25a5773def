#pragma once

// The battle scene's overlay: the tag layer on which everything that floats over a fighter is placed (numbers, tips,
// name plates, speech bubbles), with the rectangle and canvas that turn screen points into places on it. It also
// keeps a pool of plain text labels and the debug name plates.

#include "base/List.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "framework/collections/Pool.h"

namespace game {
class Canvas;
class CanvasGroup;
class Label;
class Tween;
} // namespace game

namespace game::stage {

class HurtItem;
class Role;

/// The place on the overlay's tag layer that shows `world` as the fight camera sees it; (0, 0) without the layer or
/// when the conversion fails.
Vector2 OverlayPoint(Vector3 world);
/// A fighter's head on the overlay: its node's world position raised by its height.
Vector2 OverlayPointOverHead(const Role& role);

class PlaceFightUI final : public Component {
public:
    static void Describe(Class<PlaceFightUI>& c);

    /// Null once the layer is destroyed, and outside battle.
    static Ref<PlaceFightUI> singleton();
    const Ref<Node>& TagLayer() const { return tagLayer; }

    void AddHurtItem(const Ref<Role>& b, int hurt, bool isCrit);
    void AddHMHurtItem(const Ref<Role>& b, int t, int v);
    void RemoveHurtItem(const Ref<HurtItem>& b) { hurtItems.Push(b); }
    void AddRoleUpUI(const Ref<Role>& r);
    void SetUpVisible();
    void GameOver();

    Ref<Node> tagLayer;
    Ref<Node> tagLayerRect;
    Ref<Canvas> tagLayerCanvas;
    Pool<Ref<HurtItem>> hurtItems{[] { return Ref<HurtItem>(); }};
    bool upVisible = false;

private:
    void OnCreate() override;
    Ref<HurtItem> NextLabel();
};

/// A plain text damage or heal label, kept in the layer's pool.
class HurtItem final : public Component {
public:
    static void Describe(Class<HurtItem>& c);

    void SetData(const Ref<Role>& role, int hurt, bool isCrit);
    void AddHMP(const Ref<Role>& block, int t, int v);
    void DoEffect();
    void Clear();

    Ref<Label> showText;
    Ref<CanvasGroup> group;
    Weak<Role> m_role;
    int m_hurt = 0;
};

} // namespace game::stage
