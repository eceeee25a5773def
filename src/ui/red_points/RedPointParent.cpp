/*
 * Registers and withdraws the nodes that the manager puts badges under. A type's anchor registers
 * in OnStart and leaves in DestroyImp, while an item's anchor also moves to another id whenever
 * SetID changes it. Both leave the registry alone while there is no manager.
 */
#include "ui/red_points/RedPointParent.h"

#include "engine/scene/Node.h"
#include "ui/red_points/RedPointManager.h"

namespace game {

namespace {

void DestroyChildren(const Node& anchor) {
    for (const Ref<Node>& child : anchor.children())
        child->Destroy();
}

} // namespace

void RedPointParent::Describe(Class<RedPointParent>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RedPointParent::m_type>();
}

void RedPointParent::SetPointType(PointType type) {
    m_type = type;
    DestroyChildren(*node());
}

void RedPointParent::OnStart() {
    UIItemWidget::OnStart();
    if (const auto manager = RedPointManager::singion())
        manager->AddPointParent(m_type, node());
}

void RedPointParent::DestroyImp() {
    UIItemWidget::DestroyImp();
    if (const auto manager = RedPointManager::singion())
        manager->RemovePointParent(m_type, node());
}

void RedPointParentID::Describe(Class<RedPointParentID>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RedPointParentID::m_type>();
    c.Field<&RedPointParentID::m_id>();
}

void RedPointParentID::SetID(int v) {
    if (v == m_id)
        return;
    // The former item's badge goes with it; the next pass makes one for the new item.
    if (Unregister())
        DestroyChildren(*node());
    // Unregister has to run before this and Register after it, since both read m_id. Going from 4
    // to 7 frees the entry of 4, empties the node and enters 7; going from 4 to -1 leaves the node
    // unregistered.
    m_id = v;
    Register();
}

void RedPointParentID::OnCreate() {
    UIItemWidget::OnCreate();
    // With the default id of -1 this registers nothing; the first SetID does it then.
    Register();
}

void RedPointParentID::DestroyImp() {
    UIItemWidget::DestroyImp();
    Unregister();
}

void RedPointParentID::Register() {
    if (const auto manager = RedPointManager::singion(); manager && m_id >= 0)
        manager->AddPointParentID(m_type, m_id, node());
}

bool RedPointParentID::Unregister() {
    const auto manager = RedPointManager::singion();
    if (!manager || m_id < 0)
        return false;
    manager->RemovePointParentID(m_type, m_id, node());
    return true;
}

} // namespace game
