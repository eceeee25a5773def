// Where the hole, the dark panels and the pointer go. Unlike everywhere else, the hole is measured from the top left
// corner of the screen, and downwards.

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasComponent.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/scene/Camera.h"
#include "social/guide/api/GuideNode.h"
#include "social/guide/ui/GuideGameObject.h"
#include "social/guide/ui/GuideUI.h"

namespace game::guide {

using GuideEnum::Direct;
using GuideEnum::UIType;

namespace {

/// Between the camera of a window and the next.
constexpr float JustAbove = 0.5f;

void Cover(Node& panel, Rect area) {
    panel.SetAnchoredPosition({area.x, -area.y});
    panel.SetSizeDelta(area.size());
}

/// The middle of the edge that a pointer of that direction touches.
Vector2 TipOf(Direct direct, Rect hole) {
    const Vector2 middle = hole.center();
    switch (direct) {
    case Direct::Up:
        return {middle.x, hole.y + hole.height};
    case Direct::Down:
        return {middle.x, hole.y};
    case Direct::Left:
        return {hole.x + hole.width, middle.y};
    default:
        return {hole.x, middle.y};
    }
}

/// Whether something at or below the node, as it is drawn now, would take a tap on the ray: a pop-up's shade or panel.
bool CatchesTap(const Node& node, const Ray& ray) {
    const CanvasParts parts = CanvasParts::Of(node);
    if ((parts.canvas && !parts.canvas->enabled()) || (parts.group && !parts.group->hittable))
        return false;
    if (parts.graphic && parts.graphic->hittable)
        if (const std::optional<Vector2> point = RayToLocal(node, ray);
            point && node.rect().Contains(*point) && parts.graphic->AcceptsHit(*point))
            return true;
    for (const Ref<Node>& child : node.children())
        if (child->active() && CatchesTap(*child, ray))
            return true;
    return false;
}

/// Puts the panel `reachLeft` to the left of its arrow's tip, or as near to that as keeps the whole panel on the
/// screen.
void KeepOnScreen(Node& panel, float reachLeft, float screenWidth) {
    const float tip = panel.parent()->anchoredPosition().x;
    const float left = std::max(0.0f, std::min(tip - reachLeft, screenWidth - panel.rect().width));
    panel.SetAnchoredPosition({left - tip, panel.anchoredPosition().y});
}

} // namespace

Ref<Node> GuideUI::Target() const {
    return guideGameObject ? m_showRect : nullptr;
}

/// Once borrowed, the target is measured where it is now, in the overlay.
Ref<Canvas> GuideUI::MeasuringCanvas() const {
    if (!Target())
        return nullptr;
    const Ref<Canvas> around = Target()->IsAtOrBelow(*node()) ? canvas() : canvas1;
    return around && around->camera() ? around : nullptr;
}

/// The target's origin. Every root canvas has the same size, so the point holds in the overlay's too.
Vector2 GuideUI::GetGuideGameObjectPos() const {
    const Ref<Canvas> measured = MeasuringCanvas();
    if (!measured)
        return {};
    const Ref<Camera> camera = measured->camera();
    return ScreenToLocal(*measured->node(), WorldToScreen(Target()->position(), camera), camera).value_or(Vector2{});
}

Vector2 GuideUI::GetGuideGameObjectPivotPos() const {
    return MeasuringCanvas() ? GetGuideGameObjectPos() + Target()->rect().center() : Vector2{};
}

Vector2 GuideUI::GetGuideShowRectCanvasSize() const {
    const Ref<Canvas> measured = MeasuringCanvas();
    return measured ? measured->node()->size() : Vector2{};
}

GuideUI::Pointer GuideUI::StepPointer() const {
    const auto byDirection = [index = ToNumber(guideNode->m_direct)](const auto& nodes, const auto& texts) {
        return nodes.HasIndex(index) ? Pointer{nodes[index], texts[index]} : Pointer{};
    };
    if (guideNode->isBubble)
        return byDirection(m_guideBubbleArrows, m_guideBubbleTexts);

    switch (guideNode->guideUIType) {
    case UIType::Arrow:
        return byDirection(m_guideArrows, m_guideTexts);
    case UIType::PersonBeside:
        return {m_guide3Person, m_guide3Txt};
    case UIType::PersonOpposite:
        return {m_guide4Person, m_guide4Txt};
    default:
        return byDirection(m_persons, m_personTexts);
    }
}

void GuideUI::ShowPointer() {
    for (const auto* pointers : {&m_guideArrows, &m_persons, &m_guideBubbleArrows})
        for (const Ref<Node>& pointer : *pointers)
            pointer->SetActive(false);

    const Pointer pointer = StepPointer();
    SetText(pointer.text, guideNode->m_guideMsg);
    SetActive(pointer.node, true);
}

void GuideUI::UpdateRect() {
    if (!MeasuringCanvas())
        return;
    const Vector2 screen = GetGuideShowRectCanvasSize();
    const Vector2 origin = GetGuideGameObjectPos();
    const Rect own = Target()->rect();
    ShowRect({screen.x / 2 + origin.x + own.x, screen.y / 2 - origin.y - own.top(), own.width, own.height}, screen);
}

void GuideUI::ShowRect(Rect hole, Vector2 screen) {
    const float right = hole.x + hole.width;
    const float bottom = hole.y + hole.height;
    m_scale4[0] = {0, 0, screen.x, hole.y};
    m_scale4[1] = {0, hole.y, hole.x, hole.height};
    m_scale4[2] = {right, hole.y, screen.x - right, hole.height};
    m_scale4[3] = {0, bottom, screen.x, screen.y - bottom};
    if (m_imgs.Count() == static_cast<int>(m_scale4.size()))
        for (int i = 0; i < m_imgs.Count(); ++i)
            Cover(*m_imgs[i], m_scale4[i]);
    Cover(*m_guideImg, hole);

    if (const Ref<Node> pointer = StepPointer().node) {
        const bool atCorner = pointer == m_guide3Person || pointer == m_guide4Person;
        const Vector2 tip = atCorner ? Vector2{hole.x, hole.y} : TipOf(guideNode->m_direct, hole);
        pointer->SetAnchoredPosition(Vector2{tip.x, -tip.y} + guideGameObject->m_offsetPos);
    }
    CheckContentPos(screen.x);
}

void GuideUI::InitContentPos() {
    m_upContent->SetParent(upContentStartParent);
    m_upContent->SetAnchoredPosition(upContentStartPos);
    m_downContent->SetParent(downContentStartParent);
    m_downContent->SetAnchoredPosition(downContentStartPos);
}

void GuideUI::CheckContentPos(float screenWidth) {
    KeepOnScreen(*m_upContent, m_arrowSmallOffset, screenWidth);
    KeepOnScreen(*m_downContent, m_arrowBigOffset, screenWidth);
}

/// Whether what its own window draws after the target lies over the target's middle and takes its taps there: a panel
/// that pops up inside the window, with its shade.
bool GuideUI::TargetCovered() const {
    const Ref<Canvas> measured = MeasuringCanvas();
    const Ref<Node> target = Target();
    const Ray ray =
        ScreenRay(WorldToScreen(target->TransformPoint(Vector3(target->rect().center())), measured->camera()),
                  measured->camera());
    for (Ref<Node> inner = target; inner && inner != measured->node(); inner = inner->parent()) {
        const Ref<Node> parent = inner->parent();
        if (!parent)
            break;
        bool after = false;
        for (const Ref<Node>& sibling : parent->children()) {
            if (sibling == inner)
                after = true;
            else if (after && sibling->active() && CatchesTap(*sibling, ray))
                return true;
        }
    }
    return false;
}

/// So that whatever covers the target covers its bubble too. A window under a full-screen one has its camera switched
/// off, and what the cover leaves clear may be drawn by cameras of its own below the covered window's depth (the idle
/// fight behind the dungeon's hub), so the bubble is drawn only while its target's window is; and a panel that pops up
/// inside that window is drawn by the window's own camera, so the bubble also waits while such a panel covers its
/// target.
void GuideUI::DrawWithTarget() {
    const Ref<Camera> own = canvas()->camera();
    if (!own)
        return;
    const Ref<Camera> target = MeasuringCanvas()->camera();
    own->SetDepth(target->depth() + JustAbove);
    own->SetEnabled(target->running() && !TargetCovered());
}

} // namespace game::guide
