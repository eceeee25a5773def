#include "ui/red_points/RedPointEvent.h"

#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/red_points/RedPointUI.h"

namespace game {

namespace {

Ref<RedPointUI> MakeBadge(const RedPointManager& manager, const Ref<Node>& anchor, bool showCount) {
    const Ref<Node> copy = manager.m_baseRed->node()->Clone(anchor);
    copy->SetLocalPosition(Vector3::Zero);
    copy->SetLocalScale(Vector3::One);
    copy->SetActive(false);
    const auto badge = copy->Get<RedPointUI>();
    badge->showText = showCount;
    return badge;
}

/// The badge that an anchor of a list's cell kept from the item it showed before, or null.
Ref<RedPointUI> KeptBadge(const Node& anchor) {
    for (const Ref<Node>& child : anchor.children())
        if (!child->IsDestroyed())
            if (const Ref<RedPointUI> badge = child->Get<RedPointUI>())
                return badge;
    return nullptr;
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
        nowCount = 0;
        MyLog::LogError("Check Child Condition Error:" + ErrorText(error));
    }
    return nowCount;
}

void RedPointClientChild::ShowCount(const RedPointManager& manager, int count) {
    const Ref<Node> anchor = manager.GetPointParentID(m_type, m_id);
    LetGoUnless(anchor);
    if (!anchor)
        return;
    if (!m_baseRed) {
        Ref<RedPointUI> badge = KeptBadge(*anchor);
        if (badge)
            badge->showText = m_showCount;
        else
            badge = MakeBadge(manager, anchor, m_showCount);
        badge->holder = serial;
        m_baseRed = badge;
    }
    m_baseRed->ShowCount(count);
}

void RedPointClientChild::LetGoUnless(const Ref<Node>& anchor) {
    const Ref<RedPointUI> badge = m_baseRed.Lock();
    if (!badge)
        return;
    if (badge->holder != serial) {
        m_baseRed = nullptr; // another item shows its count there now
        return;
    }
    if (badge->node()->parent() == anchor)
        return;
    badge->node()->SetActive(false);
    badge->holder = 0;
    m_baseRed = nullptr;
}

void RedPointClientChild::RemoveUI() {
    if (m_baseRed && m_baseRed->holder != serial)
        m_baseRed = nullptr;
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
    for (const Ref<RedPointClientChild>& child : m_childs)
        child->ShowCount(manager, child->nowCount);
}

void RedPointEvent::RemoveUI() {
    DestroyBadge(m_baseRed);
    for (const Ref<RedPointClientChild>& child : m_childs)
        child->RemoveUI();
}

} // namespace game
