/*
 * Turns plain values and calls into changes of the scene. Flags are copied onto their nodes on
 * each update, and an id selects the entries whose copies are spawned or destroyed.
 */
#include "ui/tweens/animations/ClipHelpers.h"

#include "engine/scene/Node.h"

namespace game {

void AniChildActive::Describe(Class<AniChildActive>& c) {
    c.Base<Component>();
    c.Field<&AniChildActive::m_active>();
}

void AniActive::Describe(Class<AniActive>& c) {
    c.Base<Component>();
    c.Field<&AniActive::m_actives>();
}

// Runs on every update, so a node switched by other code returns to its flag on the next one.
void AniActive::OnUpdate() {
    for (const Ref<AniChildActive>& child : m_actives)
        if (child)
            child->node()->SetActive(child->m_active);
}

void AniAddEvent::AddData::Describe(Class<AddData>& c) {
    c.Field<&AddData::m_id>();
    c.Field<&AddData::m_parent>();
    c.Field<&AddData::m_child>();
}

void AniAddEvent::Describe(Class<AniAddEvent>& c) {
    c.Base<Component>();
    c.Field<&AniAddEvent::m_list>();
    c.Method<&AniAddEvent::AddObj>();
    c.Method<&AniAddEvent::RemoveObj>();
}

void AniAddEvent::AddObj(int id) {
    for (AddData& entry : m_list) {
        if (entry.m_id != id || !entry.m_child || !entry.m_parent)
            continue;
        // Adding an id again replaces the copy. The handle is weak, so a copy destroyed elsewhere
        // counts as none.
        if (entry.m_newObj)
            entry.m_newObj->Destroy();
        entry.m_newObj = entry.m_child->Clone(entry.m_parent);
        entry.m_newObj->ResetLocal();
    }
}

void AniAddEvent::RemoveObj(int id) {
    for (AddData& entry : m_list)
        if (entry.m_id == id && entry.m_newObj)
            std::exchange(entry.m_newObj, nullptr)->Destroy();
}

} // namespace game
