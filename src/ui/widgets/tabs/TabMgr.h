#pragma once

#include "base/Event.h"
#include "framework/Singleton.h"

namespace game {

class Node;

/// How tab buttons reach the unlocking of game systems, which subscribes here.
class TabMgr final : public Singleton<TabMgr> {
public:
    /// Lets a button's node show whether the game system is still locked.
    Event<bool(const Ref<Node>& button, int systemOpenID)> AddSystemOpenClient;
    Event<bool(int systemOpenID)> SystemIsOpen;
};

} // namespace game
