/*
 * Gives each listed node a canvas with its group's sorting order, once at start; later changes to
 * the groups have no effect on their own.
 */
#include "ui/widgets/layout/UICanvasDepth.h"

#include "base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"

namespace game {

namespace {

void GiveOrder(Node& member, int order) {
    // A sorting order belongs to a canvas, so each node needs one, and the override frees it from
    // the order of the canvas around it.
    const Ref<Canvas> canvas = member.GetOrAdd<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    // A graphic on the node itself is only reported, after the order has been set. A node with
    // both kinds logs just the image.
    if (member.Get<Image>())
        MyLog::LogError("UICanvasDepth:have image ！{0} ", member.Path());
    else if (member.Get<Label>())
        MyLog::LogError("UICanvasDepth:have text ！{0} ", member.Path());
}

} // namespace

void GameObjectsDepth::Describe(Class<GameObjectsDepth>& c) {
    c.Field<&GameObjectsDepth::m_depth>();
    c.Field<&GameObjectsDepth::m_gameObjects>();
}

void UICanvasDepth::Describe(Class<UICanvasDepth>& c) {
    c.Base<Component>();
    c.Field<&UICanvasDepth::m_GameObjectsDepth>();
}

void UICanvasDepth::OnStart() {
    if (!node()->GetBelow<Canvas>() && !node()->GetAbove<Canvas>())
        return console::Error("not find rootCanvas!");
    for (const GameObjectsDepth& group : m_GameObjectsDepth)
        for (const Ref<Node>& member : group.m_gameObjects)
            if (member)
                GiveOrder(*member, group.m_depth);
}

} // namespace game
