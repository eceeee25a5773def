// The registry of the nodes that can be pointed at.

#include "engine/scene/Node.h"
#include "social/guide/api/GuideManager.h"
#include "social/guide/ui/GuideGameObject.h"

namespace game::guide {
namespace {

bool IsNamed(const Ref<GuideGameObject>& marker, const std::string& onlyName) {
    return marker && !onlyName.empty() && marker->m_onlyName == onlyName;
}

} // namespace

Ref<GuideGameObject> GuideManager::FindGuideGameObject(const std::string& onlyName) const {
    return m_guideGameObjects.Find([&](const Ref<GuideGameObject>& marker) {
        return IsNamed(marker, onlyName) && marker->node()->activeInTree();
    });
}

Ref<GuideGameObject> GuideManager::FindGuideGameObjectHave(const std::string& onlyName) const {
    return m_guideGameObjects.Find([&](const Ref<GuideGameObject>& marker) { return IsNamed(marker, onlyName); });
}

void GuideManager::AddGuideGameObject(const Ref<GuideGameObject>& marker) {
    if (!marker)
        return;
    if (const Ref<GuideGameObject> holder = FindGuideGameObject(marker->m_onlyName)) {
        if (!holder->m_cover)
            return;
        RemoveGuideGameObject(holder);
    }
    marker->isAdd = true;
    m_guideGameObjects.Add(marker);
}

void GuideManager::RemoveGuideGameObject(const Ref<GuideGameObject>& marker) {
    if (m_guideGameObjects.Remove(marker))
        marker->isAdd = false;
}

void GuideManager::AddGuideGameObjectScript(const Ref<Node>& node, std::string onlyName) {
    if (node)
        node->GetOrAdd<GuideGameObject>()->m_onlyName = std::move(onlyName);
}

} // namespace game::guide
