/*
 * Keeps a node's placement in two forms, a local position, rotation and scale, and a rect derived
 * from anchors, pivot and size. Most setters store the new value and go on only if it differs,
 * either to MarkMoved, which makes world matrices stale, or to FitRect, which works out position
 * and rect again and carries a changed rect down to the children. World setters convert through
 * the parent and end in the local ones. World matrices are rebuilt on demand and kept until the
 * next move.
 */
#include "engine/scene/Node.h"

namespace game {

namespace {

// An axis scaled to 0 gives 0 instead of a division by zero, so a flattened node maps points onto
// 0 on that axis rather than to infinity.
Vector3 SafeReciprocal(Vector3 scale) {
    return {scale.x == 0 ? 0 : 1 / scale.x, scale.y == 0 ? 0 : 1 / scale.y, scale.z == 0 ? 0 : 1 / scale.z};
}

} // namespace

void Node::SetLocalPosition(Vector3 position) {
    if (std::exchange(place.position, position) == position)
        return;
    // Keeps the rule that position.xy equals AnchorPoint() plus anchoredPosition. Without it the
    // next FitRect would put the node back where it was.
    place.anchoredPosition = position.xy() - AnchorPoint();
    MarkMoved();
}

void Node::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(place.rotation, rotation) != rotation)
        MarkMoved();
}

void Node::SetLocalScale(Vector3 scale) {
    if (std::exchange(place.scale, scale) != scale)
        MarkMoved();
}

void Node::ResetLocal() {
    SetLocalPosition(Vector3::Zero);
    SetLocalRotation(Quaternion::Identity);
    SetLocalScale(Vector3::One);
}

void Node::SetPosition(Vector3 position) {
    // The way there and back rounds, and would turn writing an equal value into a change.
    if (position != this->position())
        SetLocalPosition(parentNode ? parentNode->InverseTransformPoint(position) : position);
}

Quaternion Node::rotation() const {
    return parentNode ? parentNode->rotation() * place.rotation : place.rotation;
}

void Node::SetRotation(Quaternion rotation) {
    SetLocalRotation(parentNode ? parentNode->rotation().Inverse() * rotation : rotation);
}

Vector3 Node::worldScale() const {
    return parentNode ? parentNode->worldScale() * place.scale : place.scale;
}

void Node::SetWorldPlacement(const WorldPlacement& world) {
    const Vector3 parentScale = parentNode ? parentNode->worldScale() : Vector3::One;
    // An axis on which the parent is scaled to 0 keeps its local scale, as no value could reach
    // the wanted one. Otherwise a wanted 6 under a parent scale of 2 becomes 3.
    Vector3 scale = place.scale;
    for (int axis = 0; axis < 3; ++axis)
        if (parentScale[axis] != 0)
            scale[axis] = world.scale[axis] / parentScale[axis];
    SetLocalScale(scale);
    SetRotation(world.rotation);
    SetSize(world.size);
    // Comes last because SetSize may run FitRect, which derives the position from the anchors
    // again.
    SetPosition(world.position);
}

void Node::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    // A point at the node itself gives no direction to look in, so the rotation stays.
    if (!Near(worldPoint, position()))
        SetRotation(Quaternion::Looking(worldPoint - position(), worldUp));
}

const Matrix& Node::localToWorld() const {
    if (worldMatrixStale) {
        // The recursion refreshes the ancestors first, so a fresh matrix never sits below a stale
        // one. ForgetWorldMatrices relies on this when it stops early.
        worldMatrix = parentNode ? parentNode->localToWorld() * localMatrix() : localMatrix();
        worldMatrixStale = false;
    }
    return worldMatrix;
}

// Both inverses undo one level at a time, which stays well defined where the whole matrix has no inverse.
Matrix Node::WorldToLocal() const {
    const Matrix undo = Matrix::Compose({}, {}, SafeReciprocal(place.scale)) *
                        Matrix::Compose({}, place.rotation.Inverse(), Vector3::One) *
                        Matrix::Compose(-place.position, {}, Vector3::One);
    return parentNode ? undo * parentNode->WorldToLocal() : undo;
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parentNode ? parentNode->InverseTransformPoint(world) : world;
    // Undoes translation, rotation and scale in that order. For a root at x = 10 with scale 2 and
    // no rotation, world x = 14 becomes (14 - 10) / 2 = 2.
    return place.rotation.Inverse() * (inParent - place.position) * SafeReciprocal(place.scale);
}

// A move counts as a change of the parent, not of the node itself. A root has no parent to tell,
// so only its matrices go stale.
void Node::MarkMoved() {
    ForgetWorldMatrices();
    if (!parentNode)
        return;
    if (SeenByCanvas())
        parentNode->MarkChanged();
    else
        ++parentNode->changes;
}

void Node::ForgetWorldMatrices() const {
    // Everything below a stale matrix is stale already.
    if (std::exchange(worldMatrixStale, true))
        return;
    for (const Ref<Node>& child : childNodes)
        child->ForgetWorldMatrices();
}

void Node::SetAnchors(Vector2 min, Vector2 max) {
    place.anchorMin = min;
    place.anchorMax = max;
    FitRect();
}

void Node::SetPivot(Vector2 pivot) {
    place.pivot = pivot;
    FitRect();
}

void Node::SetAnchoredPosition(Vector2 position) {
    if (std::exchange(place.anchoredPosition, position) != position)
        FitRect();
}

void Node::SetAnchoredPosition3D(Vector3 position) {
    // Anchors do not affect z, so FitRect would carry it along without noticing a change.
    if (std::exchange(place.position.z, position.z) != position.z)
        MarkMoved();
    SetAnchoredPosition(position.xy());
}

void Node::SetSizeDelta(Vector2 delta) {
    if (std::exchange(place.sizeDelta, delta) != delta)
        FitRect();
}

Vector2 Node::offsetMin() const {
    return place.anchoredPosition - place.sizeDelta * place.pivot;
}

Vector2 Node::offsetMax() const {
    return place.anchoredPosition + place.sizeDelta * (Vector2::One - place.pivot);
}

void Node::SetOffsets(Vector2 min, Vector2 max) {
    place.sizeDelta = max - min;
    // Inverts offsetMin and offsetMax. With offsets 25 and 125 and pivot 0.25, sizeDelta is 100
    // and anchoredPosition is 25 + 25 = 50.
    place.anchoredPosition = min + place.sizeDelta * place.pivot;
    FitRect();
}

void Node::FillParent() {
    place.anchorMin = Vector2::Zero;
    place.anchorMax = Vector2::One;
    SetOffsets(Vector2::Zero, Vector2::Zero);
}

void Node::SetSize(Vector2 size) {
    // sizeDelta is what the node adds to the span between its anchors. Stretched across a parent
    // 200 wide, a width of 150 is stored as -50; without a parent the span is 0 and the size is
    // stored as it is.
    SetSizeDelta(size - AnchorSpan());
}

void Node::SetSize(int axis, float length) {
    Vector2 delta = place.sizeDelta;
    delta[axis] = length - AnchorSpan()[axis];
    SetSizeDelta(delta);
}

std::array<Vector3, 4> Node::WorldCorners() const {
    return {TransformPoint(ownRect.min()), TransformPoint({ownRect.x, ownRect.top(), 0}), TransformPoint(ownRect.max()),
            TransformPoint({ownRect.right(), ownRect.y, 0})};
}

Vector2 Node::AnchorPoint() const {
    if (!parentNode)
        return {};
    const Rect& outer = parentNode->ownRect;
    // The point between the anchors at the pivot's fraction, in the parent's space. With a parent
    // rect from -100, 200 wide, anchors 0 and 0.5 and pivot 0.5, x is -100 + 200 * 0.25 = -50.
    return outer.min() + outer.size() * (place.anchorMin + (place.anchorMax - place.anchorMin) * place.pivot);
}

Vector2 Node::AnchorSpan() const {
    return parentNode ? parentNode->size() * (place.anchorMax - place.anchorMin) : Vector2::Zero;
}

void Node::FitRect() {
    const Vector3 position(AnchorPoint() + place.anchoredPosition, place.position.z);
    if (std::exchange(place.position, position) != position)
        MarkMoved();

    const Vector2 size = AnchorSpan() + place.sizeDelta;
    // The rect is relative to the pivot, which is the node's origin: width 100 with pivot 0.25
    // starts at x = -25.
    const Rect rect{-size.x * place.pivot.x, -size.y * place.pivot.y, size.x, size.y};
    // The new rect must be stored before the children fit themselves, since they read it as their
    // outer rect. If it is unchanged, their anchors have not moved and the descent ends here.
    if (std::exchange(ownRect, rect) == rect)
        return;
    MarkChanged();
    for (const Ref<Node>& child : childNodes)
        child->FitRect();
}

} // namespace game
