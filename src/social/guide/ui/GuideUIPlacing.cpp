// Where the hole, the dark panels and the pointer go. Unlike everywhere else, the hole is measured from the top left
// corner of the screen, and downwards.

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "social/guide/api/GuideNode.h"
#include "social/guide/ui/GuideGameObject.h"
#include "social/guide/ui/GuideUI.h"

namespace game::guide {

using GuideEnum::Direct;
using GuideEnum::UIType;

namespace {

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

/// Moves the text panel of an arrow to the left edge when the arrow's tip is nearer to it than `nearLeft`, or to the
/// screen's width less both offsets when it is nearer to the right edge than `nearRight`; the panel's height stays.
void HoldBesideEdges(Node& panel, const Node& arrow, float nearLeft, float nearRight, float reach, float screenWidth) {
    const Ref<Node> home = panel.parent();
    panel.SetParent(arrow.parent(), Keep::World);
    const float tip = arrow.anchoredPosition().x;
    if (tip < nearLeft)
        panel.SetAnchoredPosition({0, panel.anchoredPosition().y});
    else if (screenWidth < tip + nearRight)
        panel.SetAnchoredPosition({screenWidth - reach, panel.anchoredPosition().y});
    panel.SetParent(home, Keep::World);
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
    CheckContentPos();
}

void GuideUI::InitContentPos() {
    m_upContent->SetParent(upContentStartParent);
    m_upContent->SetAnchoredPosition(upContentStartPos);
    m_downContent->SetParent(downContentStartParent);
    m_downContent->SetAnchoredPosition(downContentStartPos);
}

void GuideUI::CheckContentPos() {
    const Ref<Canvas> own = canvas();
    if (!m_upContent || !m_downContent || !own)
        return;
    const float screenWidth = own->node()->size().x;
    const float reach = m_arrowBigOffset + m_arrowSmallOffset;
    const Ref<Node> up = m_guideArrows.HasIndex(0) ? m_guideArrows[0] : nullptr;
    const Ref<Node> down = m_guideArrows.HasIndex(1) ? m_guideArrows[1] : nullptr;
    if (up && up->activeInTree())
        HoldBesideEdges(*m_upContent, *up, m_arrowSmallOffset, m_arrowBigOffset, reach, screenWidth);
    else if (down && down->activeInTree())
        HoldBesideEdges(*m_downContent, *down, m_arrowBigOffset, m_arrowSmallOffset, reach, screenWidth);
}

/// The bubble is drawn with its target's window, by a camera of that window's depth, and not at all once that window
/// is gone: its own depth would stand it over whatever took the window's place. Of the cameras of one depth the one
/// that came on last is drawn last, so a target's camera that comes on again after the bubble's (its window shown
/// again after a cover) would hide the bubble: the bubble's then comes on again after it.
void GuideUI::DrawWithTarget() {
    const Ref<Camera> own = canvas() ? canvas()->camera() : nullptr;
    if (!own)
        return;
    const Ref<Camera> target = MeasuringCanvas() && canvas1->running() ? canvas1->camera() : nullptr;
    if (own->enabled() != (target != nullptr))
        own->SetEnabled(target != nullptr);
    if (!target)
        return;
    if (own->depth() != target->depth())
        own->SetDepth(target->depth());
    const List<Ref<Camera>>& drawn = Engine::Current().cameras();
    if (own->running() && target->running() && drawn.IndexOf(own) < drawn.IndexOf(target)) {
        own->SetEnabled(false);
        own->SetEnabled(true);
    }
}

} // namespace game::guide
