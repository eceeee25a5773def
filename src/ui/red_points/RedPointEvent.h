#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "records/common/PointType.h"

namespace game {

class RedPointManager;
class RedPointUI;

/// The check and the badge of one item of a list.
class RedPointClientChild final : public Object {
public:
    RedPointClientChild(RedPointEnum::PointType type, int id) : m_type(type), m_id(id) {}

    int DoCheckCondition();
    /// The badge is made under the item's anchor when there is none, and destroyed when the item has no anchor any
    /// more; an anchor that is given another item destroys the badge it holds.
    void ShowCount(const RedPointManager& manager, int count);
    void RemoveUI();

    const RedPointEnum::PointType m_type;
    const int m_id;
    bool m_showCount = false;
    Event<int()> m_checkCondition;
    int nowCount = 0;

private:
    Weak<RedPointUI> m_baseRed;
};

/// Declares one type of red point, on a node below the manager. Its badge is made under the first anchor that a pass
/// finds, and is destroyed with that anchor.
class RedPointEvent final : public Component {
public:
    static void Describe(Class<RedPointEvent>& c);

    /// Null when that item has no check.
    Ref<RedPointClientChild> FindChild(int id) const;

    int DoCheckCondition(const RedPointManager& manager);
    /// The items show their own counts.
    void ShowCount(const RedPointManager& manager, int count);
    void RemoveUI();

    RedPointEnum::PointType m_type = RedPointEnum::PointType::None;
    bool m_showCount = false; // the number instead of a plain dot
    bool m_serverMsg = false; // the server's count is added
    Event<int()> m_checkCondition;
    List<Ref<RedPointClientChild>> m_childs;
    int nowCount = 0;

private:
    int CountLocally();

    Weak<RedPointUI> m_baseRed;
};

} // namespace game
