#include "social/guide/ui/GuideDynamicGameObject.h"

#include "base/Class.h"
#include "engine/canvas/layout/GridLayout.h"
#include "social/guide/ui/GuideGameObject.h"

namespace game::guide {
namespace {

constexpr const char* NamePrefix = "Guide_";

} // namespace

void GuideDynamicGameObject::Describe(Class<GuideDynamicGameObject>& c) {
    c.Base<UIItemWidget>();
    c.Field<&GuideDynamicGameObject::m_onlyNames>();
    c.Field<&GuideDynamicGameObject::m_offsetPos>();
    c.Field<&GuideDynamicGameObject::m_uiType>();
    c.Field<&GuideDynamicGameObject::m_effectScale>();
    c.Field<&GuideDynamicGameObject::m_maskEvent>();
    c.Field<&GuideDynamicGameObject::m_cover>();
    c.Field<&GuideDynamicGameObject::isClone>();
}

void GuideDynamicGameObject::OnCreate() {
    if (isClone)
        return;
    isClone = true; // for the twin to inherit
    newObj = node()->Clone(node()->parent());
    isClone = false;

    newObj->SetName(NamePrefix + node()->name());
    if (const auto grid = newObj->Get<GridLayout>())
        grid->SetEnabled(true);
}

void GuideDynamicGameObject::OnStart() {
    if (!isClone)
        for (const std::string& onlyName : m_onlyNames)
            AddPlaceholder(onlyName);
}

void GuideDynamicGameObject::AddPlaceholder(const std::string& onlyName) const {
    const Ref<GuideGameObject> marker = Node::Create(NamePrefix + onlyName, newObj)->Add<GuideGameObject>();
    marker->m_onlyName = onlyName;
    marker->m_offsetPos = m_offsetPos;
    marker->m_uiType = m_uiType;
    marker->m_effectScale = m_effectScale;
    marker->m_maskEvent = m_maskEvent;
    marker->m_cover = m_cover;
}

} // namespace game::guide
