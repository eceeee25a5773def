/*
 * Answers questions about objects whose class is known only at run time. NodeOf maps components,
 * templates and nodes to a node, and NameOf falls back on it for whatever is not an asset.
 */
#include "resources/tracking/TrackedObjects.h"

#include "engine/templates/Template.h"
#include "resources/config/GameConfig.h"

namespace game::tracking {

Ref<Node> NodeOf(const Ref<Object>& object) {
    if (const auto component = As<Component>(object))
        return component->node();
    if (const auto source = As<Template>(object))
        return source->root();
    return As<Node>(object);
}

bool IsEngineObject(const Ref<Object>& object) {
    return Is<Asset>(object) || Is<Node>(object) || Is<Component>(object);
}

std::string NameOf(const Ref<Object>& object) {
    if (const auto asset = As<Asset>(object))
        return asset->name;
    const Ref<Node> node = NodeOf(object);
    return node ? node->name() : std::string();
}

const std::type_info& ExactTypeOf(const Ref<Object>& object) {
    // typeid gives the run-time class only when it is applied to the object itself; on the Ref it
    // would name the pointer type. The object must not be null.
    const Object& target = *object;
    return typeid(target);
}

uint64_t NumberOf(const InstanceId& id) {
    return std::hash<InstanceId>()(id);
}

bool IsVerbose() {
    return GameConfig::Current().isOutPutResourceLog;
}

} // namespace game::tracking
