// What features ask of the tutorial, and the moments that they report to it.

#include "social/guide/Tables.h"
#include "social/guide/api/GuideManager.h"

namespace game::guide {

using GuideEnum::Status;
using GuideEnum::TriggerType;

/// A guide outside the line lies before all that are on it.
bool GuideManager::IsBehind(int id) const {
    const Ref<guide_Table> guides = guide_Table::singleton();
    return guides->GetGuideIndex(id) < guides->GetGuideIndex(m_clientId);
}

Status GuideManager::GetGuideStatus(int id) const {
    if (IsBehind(id))
        return Status::Over;
    if (id == m_clientId) {
        const Ref<GuideNode> node = GetGuide(id, m_clientStep);
        return node && node->step == node->maxStep ? Status::Over : Status::Doing;
    }
    if (m_clientId < 1)
        return Status::Over;
    return id == noDoID ? Status::Doing : Status::NoStart;
}

Status GuideManager::GetGuideStatus(int id, int step) const {
    if (guideIng.m_ui && guideIng.guideNode->m_id == id && guideIng.guideNode->step == step)
        return Status::Doing;
    if (IsBehind(id))
        return Status::Over;
    if (id == m_clientId)
        return m_clientStep < step ? Status::NoStart : Status::Over;
    if (m_clientId < 0)
        return Status::Over;
    return id == noDoID && step == noDoStep ? Status::Doing : Status::NoStart;
}

Status GuideManager::GetGuideStatus() const {
    return guideIng.m_ui ? Status::Doing : Status::Over;
}

Status GuideManager::GetGuideNoUIStatus() const {
    return guideIng.guideNode && guideIng.guideNode->CheckConditions() ? Status::Doing : Status::Over;
}

Ref<guideTrigger_ITEM> GuideManager::TriggerRow() const {
    const Ref<GuideNode>& node = guideIng.guideNode;
    return node && node->triggerId > 0 ? guideTrigger_Table::singleton()->GetItemByID(node->triggerId) : nullptr;
}

bool GuideManager::GetTrigger() const {
    const Ref<GuideNode>& node = guideIng.guideNode;
    return node && node->triggerId > 0 && !node->triggerOk;
}

TriggerType GuideManager::GetTriggerType() const {
    const Ref<guideTrigger_ITEM> row = TriggerRow();
    return row && GetTrigger() ? static_cast<TriggerType>(row->triggerType) : TriggerType::None;
}

List<int> GuideManager::GetTriggerParam() const {
    const Ref<guideTrigger_ITEM> row = TriggerRow();
    return row ? row->paramArr : List<int>();
}

bool GuideManager::DoTrigger(TriggerType type, const List<int>& params) {
    const Ref<guideTrigger_ITEM> row = TriggerRow();
    if (!row || !GetTrigger() || row->triggerType != ToNumber(type) || row->paramArr != params)
        return false;
    guideIng.guideNode->triggerOk = true;
    return true;
}

} // namespace game::guide
