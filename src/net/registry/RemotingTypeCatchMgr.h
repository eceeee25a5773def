#pragma once

#include "framework/Singleton.h"
#include "net/registry/RemoteRegistry.h"

namespace game {

/// The registry of this client. The framework root makes it empty, and start-up loads it.
class RemotingTypeCatchMgr : public Singleton<RemotingTypeCatchMgr, RemoteRegistry> {};

} // namespace game
