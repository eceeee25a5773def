/*
 * Lays out panels so that they leave a strip free on one side of the screen. A panel takes its
 * base rectangle and registers itself on creation; the manager holds it weakly and calls
 * ResetAdaptive when the side it polls changes. The panel stores the last offset and side, to
 * repeat the layout when the root canvas changes size.
 */
#include "ui/screen/UIAdaptiveMgr.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Node.h"

namespace game {

void AdaptiveGameObject::Describe(Class<AdaptiveGameObject>& c) {
    c.Base<Component>();
    c.Field<&AdaptiveGameObject::ScreenSize>();
}

void AdaptiveGameObject::OnCreate() {
    if (!ScreenSize) {
        initPos = node()->anchoredPosition();
        initSize = node()->size();
    } else if (const Ref<Canvas> root = Canvas::RootOf(*node())) {
        uiRootRect = root->node();
    }
    if (const auto manager = UIAdaptiveMgr::singleton())
        manager->AddAdaptiveGameObjectData(this);
    else
        ResetAdaptive(0, ScreenOrientation::Unknown);
}

void AdaptiveGameObject::OnUpdate() {
    // For a panel that fills the screen, `initSize` is the canvas size of the last layout, so a
    // difference means a resize.
    if (uiRootRect && uiRootRect->size() != initSize)
        ResetAdaptive(now_xOffset, now_v);
}

void AdaptiveGameObject::ResetAdaptive(float xOffset, ScreenOrientation v) {
    now_xOffset = xOffset;
    now_v = v;
    if (ScreenSize && !uiRootRect)
        return;
    if (ScreenSize)
        initSize = uiRootRect->size();
    // Both values start from the stored rectangle, so repeated calls do not add up. At width 1000
    // and offset 50 the panel becomes 950 wide; LandscapeLeft also shifts it by 50, while
    // LandscapeRight leaves the gap at the right.
    node()->SetSize(initSize - Vector2{v == ScreenOrientation::Unknown ? 0 : xOffset, 0});
    node()->SetAnchoredPosition(initPos + Vector2{v == ScreenOrientation::LandscapeLeft ? xOffset : 0, 0});
}

void UIAdaptiveMgr::WatchCutOut(std::function<ScreenOrientation()> orientation) {
    readOrientation = std::move(orientation);
    CheckDirect();
}

void UIAdaptiveMgr::CheckDirect() {
    if (!readOrientation)
        return;
    using enum ScreenOrientation;
    // A reading other than LandscapeRight counts as left, so the first check leaves Unknown behind
    // and lays out the panels.
    if (const auto side = readOrientation() == LandscapeRight ? LandscapeRight : LandscapeLeft;
        side != _screenOrientation)
        SetAdaptiveMgr(side);
}

void UIAdaptiveMgr::SetAdaptiveMgr(ScreenOrientation v) {
    _screenOrientation = v;
    DropDestroyed();
    for (const Weak<AdaptiveGameObject>& panel : _list)
        panel->ResetAdaptive(_xOffset, v);
}

void UIAdaptiveMgr::AddAdaptiveGameObjectData(const Ref<AdaptiveGameObject>& v) {
    DropDestroyed();
    if (!v || _list.Contains(v))
        return;
    _list.Add(v);
    v->ResetAdaptive(_xOffset, _screenOrientation);
}

void UIAdaptiveMgr::DropDestroyed() {
    _list.RemoveAll([](const Weak<AdaptiveGameObject>& panel) { return !panel; });
}

} // namespace game
