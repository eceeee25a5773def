/*
 * Collects named nodes once, on creation, so that they can be found by name later. Anchors are the
 * direct children of each group and are kept by the group's type; scale references have a table of
 * their own. Nodes added or renamed afterwards are not picked up.
 */
#include "ui/framing/AdjustTransformManager.h"

#include "engine/scene/Node.h"

namespace game {

void AdjustTransformType::Describe(Class<AdjustTransformType>& c) {
    c.Base<Component>();
    c.Field<&AdjustTransformType::type>();
}

void AdjustTransformManager::Describe(Class<AdjustTransformManager>& c) {
    c.Base<Component>();
    c.Field<&AdjustTransformManager::allAdjustTransformType>();
    c.Field<&AdjustTransformManager::allScaleExtTransform>();
}

void AdjustTransformManager::OnCreate() {
    NodeSingleton::OnCreate();
    for (const Ref<AdjustTransformType>& group : allAdjustTransformType) {
        Dict<std::string, Ref<Node>> anchors;
        for (const Ref<Node>& anchor : group->node()->children())
            anchors.Set(anchor->name(), anchor);
        adjustDatas.Set(group->type, std::move(anchors));
    }
    for (const Ref<Node>& reference : allScaleExtTransform)
        texExtScaleData.TryAdd(reference->name(), reference);
}

Ref<Node> AdjustTransformManager::FindChildRect(AdjustType type, const std::string& childName) const {
    const auto* anchors = adjustDatas.Find(type);
    // An unknown type and an unknown name both give null.
    return anchors ? anchors->Get(childName) : nullptr;
}

Ref<Node> AdjustTransformManager::FindChildScaleExt(const std::string& childName) const {
    return texExtScaleData.Get(childName);
}

Ref<Node> AdjustTransformManager::GetAdjustTransformByType(AdjustType type) const {
    // Searches the list because the table holds only a group's children, not its own node. The
    // first group of the type wins.
    const auto group = allAdjustTransformType.Find([type](const auto& each) { return each->type == type; });
    return group ? group->node() : nullptr;
}

} // namespace game
