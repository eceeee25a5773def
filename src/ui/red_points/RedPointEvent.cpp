/*
 * Counts what waits for one red point type and its items, and keeps their badges. A pass of the
 * manager first calls DoCheckCondition, which leaves the results in nowCount, and then ShowCount,
 * which makes missing badges where there is an anchor and hands them the numbers. Badges are held
 * by weak references, since they sit below the anchors' nodes and can go away with them.
 */
#include "ui/red_points/RedPointEvent.h"

#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/red_points/RedPointUI.h"

namespace game {

namespace {

Ref<RedPointUI> MakeBadge(const RedPointManager& manager, const Ref<Node>& anchor, bool showCount) {
    // The clone takes local position zero and scale one, whatever the template has, and stays
    // inactive until ShowCount decides.
    const Ref<Node> copy = manager.m_baseRed->node()->Clone(anchor);
    copy->SetLocalPosition(Vector3::Zero);
    copy->SetLocalScale(Vector3::One);
    copy->SetActive(false);
    const auto badge = copy->Get<RedPointUI>();
    badge->showText = showCount;
    return badge;
}

void DestroyBadge(Weak<RedPointUI>& badge) {
    if (badge)
        badge->node()->Destroy();
    badge = nullptr;
}

} // namespace

int RedPointClientChild::DoCheckCondition() {
    try {
        nowCount = m_checkCondition.Raise();
    } catch (const std::exception& error) {
        // A failing item counts 0 and leaves the sum of its siblings intact.
        nowCount = 0;
        MyLog::LogError("Check Child Condition Error:" + ErrorText(error));
    }
    return nowCount;
}

void RedPointClientChild::ShowCount(const RedPointManager& manager, int count) {
    const Ref<Node> anchor = manager.GetPointParentID(m_type, m_id);
    if (!m_baseRed && anchor) {
        m_baseRed = MakeBadge(manager, anchor, m_showCount);
    } else if (m_baseRed && !anchor) {
        DestroyBadge(m_baseRed);
        return;
    }
    if (m_baseRed)
        m_baseRed->ShowCount(count);
}

void RedPointClientChild::RemoveUI() {
    DestroyBadge(m_baseRed);
}

void RedPointEvent::Describe(Class<RedPointEvent>& c) {
    c.Base<Component>();
    c.Field<&RedPointEvent::m_type>();
    c.Field<&RedPointEvent::m_showCount>();
    c.Field<&RedPointEvent::m_serverMsg>();
}

Ref<RedPointClientChild> RedPointEvent::FindChild(int id) const {
    return m_childs.Find([id](const Ref<RedPointClientChild>& child) { return child->m_id == id; });
}

int RedPointEvent::DoCheckCondition(const RedPointManager& manager) {
    // With 3 from the type's check, items at 1 and 0, and 2 from the server, nowCount becomes 6.
    nowCount = CountLocally() + (m_serverMsg ? manager.GetServerRedPointCount(m_type) : 0);
    return nowCount;
}

int RedPointEvent::CountLocally() {
    if (m_checkCondition.IsEmpty())
        return 0;
    try {
        int count = m_checkCondition.Raise();
        for (const Ref<RedPointClientChild>& child : m_childs)
            count += child->DoCheckCondition();
        return count;
    } catch (const std::exception& error) {
        // Items catch a std::exception of their own check themselves, so one that arrives here
        // comes from the type's check. DoCheckCondition still adds the server's count.
        MyLog::LogError(EnumName(m_type) + " checkCondition Error:" + ErrorText(error));
        return 0;
    }
}

void RedPointEvent::ShowCount(const RedPointManager& manager, int count) {
    if (!m_baseRed)
        if (const Ref<Node> anchor = manager.GetPointParent(m_type))
            m_baseRed = MakeBadge(manager, anchor, m_showCount);
    if (m_baseRed)
        m_baseRed->ShowCount(count);
    // Items get their own nowCount, not the count passed in, which for a connected type is a sum
    // over several types.
    for (const Ref<RedPointClientChild>& child : m_childs)
        child->ShowCount(manager, child->nowCount);
}

void RedPointEvent::RemoveUI() {
    DestroyBadge(m_baseRed);
    for (const Ref<RedPointClientChild>& child : m_childs)
        child->RemoveUI();
}

} // namespace game
