#pragma once

// Components that keep one rectangle in step with another, or with the screen, from their creation on.

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace game {

/// Sizes the owner as a share of the bound rectangle. Given a design size, it keeps that and is scaled evenly instead.
class ARectBind final : public Component {
public:
    static void Describe(Class<ARectBind>& c);

    void SetBindRect(Ref<Node> rect) { m_bindRect = std::move(rect); }
    /// A factor that is not positive leaves its axis alone.
    void SetBindScale(float width, float height);
    float BindWidthScale() const { return m_bindWidthScale; }
    float BindHeightScale() const { return m_bindHeightScale; }

    Ref<Node> m_ownerRect;
    float m_normalW = -1;
    float m_normalH = -1;
    /// Scales by the larger of the two ratios rather than the smaller.
    bool m_showMaxScale = true;

private:
    void OnCreate() override { OnUpdate(); }
    void OnUpdate() override;

    Ref<Node> m_bindRect;
    float m_bindHeightScale = -1;
    float m_bindWidthScale = -1;
};

/// Gives the owner the place and size of the bound rectangle, by default this node's parent, plus fixed additions.
class ARectSizeBind final : public Component {
public:
    static void Describe(Class<ARectSizeBind>& c);

    void SetBindRect(Ref<Node> rect) { m_bindRect = std::move(rect); }
    /// A member that is 0 is not bound.
    void SetAddRect(Rect rect) { m_addRect = rect; }

    Ref<Node> m_ownerRect;
    /// Also copies size, position, scale and rotation whole.
    bool m_allBind = false;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Node> m_bindRect;
    Rect m_addRect;
};

/// Enlarges its node by as much as the shape of the screen departs from the designed one.
class ARectBind3D final : public Component {
public:
    static void Describe(Class<ARectBind3D>& c);

    int DefaultScreenW = 1;
    int DefaultScreenH = 1;

private:
    void OnCreate() override { OnUpdate(); }
    void OnUpdate() override;
};

} // namespace game
