/*
 * Sets the texts, sizes the background to fit them and places the box beside the target, kept
 * within the canvas edges. The order matters: the height follows from the text, and the placement
 * from the background's size.
 */
#include "ui/messages/FloatingTipsBox.h"

#include "engine/canvas/Canvas.h"

namespace game {

namespace {

constexpr float PlaneDistance = 80;

} // namespace

void FloatingTipsBox::Describe(Class<FloatingTipsBox>& c) {
    c.Base<View>();
    c.Field<&FloatingTipsBox::title>();
    c.Field<&FloatingTipsBox::content>();
    c.Field<&FloatingTipsBox::rect>();
    c.Field<&FloatingTipsBox::bg>();
    c.Field<&FloatingTipsBox::offsetY>();
}

void FloatingTipsBox::SetData(const Ref<Node>& target, const std::string& _title, const std::string& _content) {
    canvas()->SetPlaneDistance(PlaneDistance);
    title->SetText(_title);
    title->SetNaturalSize();
    if (content) {
        content->SetText(_content);
        content->node()->SetSize(1, content->preferredHeight());
    }
    if (!bg)
        return;
    // A content height of 120 with an offsetY of 50 gives 170.
    bg->node()->SetSize(1, (content ? content->preferredHeight() : 0) + static_cast<float>(offsetY));
    if (rect)
        PlaceBeside(*target);
}

void FloatingTipsBox::PlaceBeside(const Node& target) {
    // All root canvases cover the screen alike, so a point of one is the same point of another.
    Vector2 corner = Canvas::RootOf(target)->node()->InverseTransformPoint(target.position()).xy() + target.size() / 2;
    const Vector2 edge = canvas()->node()->size() / 2;
    const Vector2 size = bg->node()->size();
    // Coordinates count from the canvas centre. On a canvas 1920 wide, a box 400 wide has its left
    // edge at 960 - 400 = 560 at most.
    corner.x = std::min(corner.x, edge.x - size.x);
    corner.y = std::max(corner.y, size.y - edge.y);
    rect->SetAnchoredPosition(corner);
}

} // namespace game
