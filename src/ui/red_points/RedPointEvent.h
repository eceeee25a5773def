#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "records/common/PointType.h"

#include <cstdint>

namespace game {

class RedPointManager;
class RedPointUI;

/// The check and the badge of one item of a list.
class RedPointClientChild final : public Object {
public:
    RedPointClientChild(RedPointEnum::PointType type, int id) : m_type(type), m_id(id) {}

    int DoCheckCondition();
    /// The badge shows under the item's anchor: the one it holds there, the one that the anchor kept from an item it
    /// showed before, or a new one. When the item has no anchor any more its badge hides and stays where it is.
    void ShowCount(const RedPointManager& manager, int count);
    void RemoveUI();

    const RedPointEnum::PointType m_type;
    const int m_id;
    /// Tells the item apart from every other one, those gone before it too, as the holder of a badge: a weak reference
    /// would take memory the first time the item shows.
    const std::uint64_t serial = ++madeSerials;
    bool m_showCount = false;
    Event<int()> m_checkCondition;
    int nowCount = 0;

private:
    /// Forgets a badge that another item has taken over, and hides and gives up one that no longer lies under
    /// `anchor`.
    void LetGoUnless(const Ref<Node>& anchor);

    Weak<RedPointUI> m_baseRed;
    static inline std::uint64_t madeSerials = 0; // main thread only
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
    static inline std::uint64_t madeSerials = 0; // main thread only
};

} // namespace game
