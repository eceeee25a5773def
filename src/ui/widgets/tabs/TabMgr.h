#pragma once

#include "base/Event.h"
#include "framework/Singleton.h"
#include "records/common/PointType.h"

namespace game {

class Node;

/// How tab buttons reach the unlocking of game systems and the red points, which subscribe here.
class TabMgr final : public Singleton<TabMgr> {
public:
    /// Lets a button's node show whether the game system is still locked.
    Event<bool(const Ref<Node>& button, int systemOpenID)> AddSystemOpenClient;
    Event<bool(int systemOpenID)> SystemIsOpen;
    /// Makes a node the anchor of a red point. A negative id stands for the whole type.
    Event<void(const Ref<Node>& host, RedPointEnum::PointType type, int id)> AddRedPoint;
};

} // namespace game
