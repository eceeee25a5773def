/*
 * Copies a picture's authored placement onto a node every frame and plays an entry move that ends
 * in that placement. ResetUI looks the anchor up by name, keeps it in posTrans and applies it.
 * ShowMoveEffect raises m_effectIng, which stops ResetUI from writing to the node, and starts the
 * walk along the path. The walk's end calls SettleIntoFraming, whose tween ends in EffectOver, and
 * the frame-by-frame copying resumes.
 */
#include "ui/framing/AdjustTransformUtil.h"

#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/scene/Node.h"
#include "ui/tweens/UITween.h"
#include "ui/tweens/nodes/UINodeMovesTween.h"

namespace game {

struct AdjustTransformUtil::Framing {
    static Framing Of(const Node& node) {
        return {node.localPosition(), node.localAngles(), node.localScale(), node.sizeDelta()};
    }

    // A share of 0 gives this framing and 1 gives the end. Angles are mixed as plain numbers:
    // halfway from 350 to 10 is 180.
    Framing Towards(const Framing& end, float share) const {
        const auto mix = [share](auto from, auto to) { return from + (to - from) * share; };
        return {mix(position, end.position), mix(angles, end.angles), mix(scale, end.scale), mix(size, end.size)};
    }

    void ApplyTo(Node& node) const {
        node.SetSizeDelta(size);
        node.SetLocalPosition(position);
        node.SetLocalAngles(angles);
        node.SetLocalScale(scale);
    }

    Vector3 position;
    Vector3 angles;
    Vector3 scale;
    Vector2 size;
};

void AdjustTransformUtil::Describe(Class<AdjustTransformUtil>& c) {
    c.Base<Component>();
    c.Field<&AdjustTransformUtil::adjustType>();
    c.Field<&AdjustTransformUtil::IsAdjustChild>();
    c.Field<&AdjustTransformUtil::CheckExtScale>();
    c.Field<&AdjustTransformUtil::m_effectScaleTime>();
    c.Field<&AdjustTransformUtil::m_gameObjectPoints>();
}

void AdjustTransformUtil::OnCreate() {
    // Without a child myRect stays null; ResetUI then does nothing and ShowMoveEffect completes at
    // once.
    if (IsAdjustChild && node()->childCount() == 0)
        return;
    myRect = IsAdjustChild ? node()->Child(0) : node();
    myImg = node()->Get<Image>();
    if (!myImg)
        myImg = node()->Get<RawImage>();
}

void AdjustTransformUtil::OnMarkedDestroyed() {
    m_effectComplete = nullptr;
}

Ref<Texture> AdjustTransformUtil::ShownTexture() const {
    return myImg ? myImg->texture() : nullptr;
}

const std::string& AdjustTransformUtil::PlacementName() const {
    const Ref<Texture> texture = ShownTexture();
    return texture ? texture->name : myRect->name();
}

// Both callers have checked myRect and the manager, which are used here untested. posName must be
// set first, because GetExternalScale searches by it.
void AdjustTransformUtil::FindAnchor() {
    posName = PlacementName();
    GetExternalScale();
    posTrans = AdjustTransformManager::singion()->FindChildRect(adjustType, posName);
}

void AdjustTransformUtil::ResetUI(bool forceUpdate) {
    if (m_effectIng || !myRect || !AdjustTransformManager::singion())
        return;
    if (forceUpdate || PlacementName() != posName)
        FindAnchor();
    // Applied even when the name is unchanged, so whatever else moves the node is overwritten in
    // the next frame.
    if (posTrans)
        AnchorFraming().ApplyTo(*myRect);
}

void AdjustTransformUtil::GetExternalScale() {
    const auto manager = AdjustTransformManager::singion();
    if (!manager)
        return;
    const Ref<Node> anchor = manager->FindChildRect(adjustType, posName);
    const Ref<Node> reference = manager->FindChildScaleExt(posName);
    // With a reference scale of 0.5, an anchor 600 wide and a reference 400 wide, x becomes 0.5 *
    // 600 / 400 = 0.75. If either node is missing, myScale keeps its last value.
    if (anchor && reference)
        myScale = {reference->localScale().x * anchor->size().x / reference->size().x,
                   reference->localScale().y * anchor->size().y / reference->size().y, 1};
}

AdjustTransformUtil::Framing AdjustTransformUtil::AnchorFraming() const {
    Framing framing = Framing::Of(*posTrans);
    const auto manager = AdjustTransformManager::singion();
    if (CheckExtScale && manager && manager->FindChildScaleExt(posName)) {
        const Vector3 scaled = framing.scale * myScale;
        // Depth takes the mean of the two: 0.8 and 1.2 give 1.
        framing.scale = {scaled.xy(), (scaled.x + scaled.y) / 2};
    }
    return framing;
}

void AdjustTransformUtil::ShowMoveEffect(Action<> complete, float sw, float sh) {
    // Raised before the checks, since each early exit goes through EffectOver, which lowers it and
    // still calls the callback.
    m_effectIng = true;
    m_effectComplete = std::move(complete);
    if (!myRect || !AdjustTransformManager::singion())
        return EffectOver();
    FindAnchor();
    if (!posTrans)
        return EffectOver();
    Ref<GameObjectPoints> path = posTrans->Get<GameObjectPoints>();
    if (!path)
        path = m_gameObjectPoints;
    if (!path || path->m_points.IsEmpty())
        return EffectOver();

    const Ref<Texture> texture = ShownTexture();
    const Vector2 natural =
        texture ? texture->size() : Vector2(std::trunc(myRect->size().x), std::trunc(myRect->size().y));
    // A wanted 300 against an own size of 600 gives 0.5. An own size of 0 gives 1 instead of a
    // division by zero.
    const auto scaleOf = [](float wanted, float own) { return wanted == NaturalSize || own == 0 ? 1 : wanted / own; };
    myRect->SetSizeDelta({sw == NaturalSize ? natural.x : sw, sh == NaturalSize ? natural.y : sh});
    myRect->SetLocalRotation(Quaternion::Identity);
    myRect->SetLocalScale({scaleOf(sw, natural.x), scaleOf(sh, natural.y), 1});

    const auto walk = node()->GetOrAdd<UINodeMovesTween>();
    walk->m_endPoss = path->m_points;
    walk->m_auto = false;
    walk->RunTween();
    walk->endCallback = Bind<&AdjustTransformUtil::SettleIntoFraming>(this);
}

void AdjustTransformUtil::SettleIntoFraming() {
    // Two tweens must not write to the same node.
    if (m_effectTween)
        m_effectTween->Kill();
    if (!myRect || !posTrans)
        return EffectOver();

    // The start is read on the first step, after the walk has written its last position.
    const Framing end = AnchorFraming();
    const auto step = [this, end, start = std::optional<Framing>()](float share) mutable {
        if (!start)
            start = Framing::Of(*myRect);
        start->Towards(end, share).ApplyTo(*myRect);
    };
    m_effectTween = UITween::DoTo(this, m_effectScaleTime, step, [this, end] {
        // The end was captured when the tween began; a change to the anchor since then shows once
        // ResetUI runs again.
        end.ApplyTo(*myRect);
        EffectOver();
    });
}

void AdjustTransformUtil::EffectOver() {
    // Lowered before the callback, so that a callback which starts another move keeps that move's
    // flag raised.
    m_effectIng = false;
    Invoke(m_effectComplete);
}

} // namespace game
