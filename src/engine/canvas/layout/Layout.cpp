#include "engine/canvas/layout/Layout.h"

#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

/// A size that grows from the inside climbs one fitter with each round. Settings that contradict each other never
/// come to rest, hence the limit.
constexpr int MostRounds = 8;

/// One member of a LayoutSize, as the sources on a node settle it.
struct Vote {
    float value = 0;
    int priority = std::numeric_limits<int>::min();

    void Cast(float wish, int wishPriority) {
        if (wish < 0 || wishPriority < priority)
            return;
        value = wishPriority > priority ? wish : std::max(value, wish);
        priority = wishPriority;
    }
};

void CollectControllers(const Node& node, List<Ref<LayoutController>>& controllers) {
    const CanvasParts parts = CanvasParts::Of(node);
    if (parts.fitter)
        controllers.Add(parts.fitter);
    if (parts.layout)
        controllers.Add(parts.layout);
    for (const Ref<Node>& child : node.children())
        if (child->active() && child->HoldsCanvasParts())
            CollectControllers(*child, controllers);
}

} // namespace

LayoutSize MeasureNode(const Node& node, int axis) {
    Vote min, preferred, flexible;
    for (const Ref<Component>& component : node.components()) {
        if (auto* source = component->enabled() ? dynamic_cast<ILayoutSource*>(component.get()) : nullptr) {
            const LayoutSize wish = source->Measure(axis);
            const int priority = source->layoutPriority();
            min.Cast(wish.min, priority);
            preferred.Cast(wish.preferred, priority);
            flexible.Cast(wish.flexible, priority);
        }
    }
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

void SettleLayout(Node& node) {
    // A canvas whose 3D models or tweens move settles every frame: the list keeps its room from one settling to the
    // next (a settling within another takes a list of its own).
    static thread_local List<Ref<LayoutController>> spare;
    List<Ref<LayoutController>> controllers = std::move(spare);
    controllers.Clear();
    CollectControllers(node, controllers);
    for (int round = 0; round < MostRounds; ++round) {
        const uint64_t before = node.revision();
        for (const int axis : {0, 1})
            for (const Ref<LayoutController>& controller : controllers)
                controller->ArrangeIfChanged(axis);
        if (node.revision() == before)
            break;
    }
    controllers.Clear();
    spare = std::move(controllers);
}

void LayoutController::ArrangeIfChanged(int axis) {
    const Stamp now{node()->revision(), node()->size()};
    if (std::exchange(arranged[axis], now) != now)
        Arrange(axis);
}

} // namespace game
