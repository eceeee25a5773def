/*
 * Recomputes sizes, places and scales from a source at every update, so a change in the source
 * reaches the bound node without any notice. Each component also runs its update once on creation,
 * so that the node is right before the first regular one. If a reference or a needed measure is
 * missing, the update leaves the node untouched.
 */
#include "ui/widgets/layout/RectBinds.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

void ARectBind::Describe(Class<ARectBind>& c) {
    c.Base<Component>();
    c.Field<&ARectBind::m_bindHeightScale>();
    c.Field<&ARectBind::m_bindWidthScale>();
    c.Field<&ARectBind::m_ownerRect>();
    c.Field<&ARectBind::m_bindRect>();
    c.Field<&ARectBind::m_normalW>();
    c.Field<&ARectBind::m_normalH>();
    c.Field<&ARectBind::m_showMaxScale>();
}

void ARectBind::SetBindScale(float width, float height) {
    m_bindWidthScale = width;
    m_bindHeightScale = height;
}

void ARectBind::OnUpdate() {
    if (!m_ownerRect || !m_bindRect)
        return;
    Vector2 size = m_ownerRect->size();
    if (m_bindWidthScale > 0)
        size.x = m_bindRect->size().x * m_bindWidthScale;
    if (m_bindHeightScale > 0)
        size.y = m_bindRect->size().y * m_bindHeightScale;

    // For a design size of 100 x 100 and a wanted size of 200 x 150 the ratios are 2 and 1.5. The
    // owner stays 100 x 100 and is scaled by 2, or by 1.5 without `m_showMaxScale`.
    if (m_normalW > 0 && m_normalH > 0) {
        const Vector2 ratio{size.x / m_normalW, size.y / m_normalH};
        const float scale = m_showMaxScale ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
        const Vector2 present = m_ownerRect->localScale().xy();
        // A scale of 0 would make the owner vanish, so it is not applied.
        if (scale != 0 && present != ratio && present != Vector2(scale, scale))
            m_ownerRect->SetLocalScale(Vector3::One * scale);
        size = {m_normalW, m_normalH};
    }
    m_ownerRect->SetSize(size);
}

void ARectSizeBind::Describe(Class<ARectSizeBind>& c) {
    c.Base<Component>();
    c.Field<&ARectSizeBind::m_ownerRect>();
    c.Field<&ARectSizeBind::m_bindRect>();
    c.Field<&ARectSizeBind::m_addRect>();
    c.Field<&ARectSizeBind::m_allBind>();
}

void ARectSizeBind::OnCreate() {
    // The parent is looked up only here, so moving the node to another parent later does not
    // change the binding.
    if (!m_bindRect)
        m_bindRect = node()->parent();
    OnUpdate();
}

void ARectSizeBind::OnUpdate() {
    if (!m_ownerRect || !m_bindRect || (m_addRect == Rect() && !m_allBind))
        return;
    const Node& source = *m_bindRect;
    // `base` supplies whatever the additions do not bind. Without `m_allBind` it is the owner
    // itself, so those values are written back unchanged.
    const Node& base = m_allBind ? source : *m_ownerRect;
    Vector3 position = base.localPosition();
    Vector2 size = base.size();
    // An addition with min (0, 5) and size (10, 0) binds y to the source's y + 5 and the width to
    // its width + 10; x and height stay those of `base`.
    for (const int axis : {0, 1}) {
        if (const float added = m_addRect.min()[axis]; added != 0)
            position[axis] = source.localPosition()[axis] + added;
        if (const float added = m_addRect.size()[axis]; added != 0)
            size[axis] = source.size()[axis] + added;
    }
    m_ownerRect->SetSize(size);
    m_ownerRect->SetLocalPosition(position);
    m_ownerRect->SetLocalScale(base.localScale());
    m_ownerRect->SetLocalRotation(base.localRotation());
}

void ARectBind3D::Describe(Class<ARectBind3D>& c) {
    c.Base<Component>();
    c.Field<&ARectBind3D::DefaultScreenW>();
    c.Field<&ARectBind3D::DefaultScreenH>();
}

void ARectBind3D::OnUpdate() {
    const Vector2 screen = Engine::Current().screenSize();
    if (DefaultScreenW == 0 || DefaultScreenH == 0 || screen.x == 0 || screen.y == 0)
        return;
    const float designed = static_cast<float>(DefaultScreenW) / DefaultScreenH;
    const float actual = screen.x / screen.y;
    // One of the two quotients is at least 1, so the node never shrinks. For a designed shape of
    // 2, a screen of 3 gives 1.5 and a screen of 1 gives 2.
    node()->SetLocalScale(Vector3::One * std::max(actual / designed, designed / actual));
}

} // namespace game
