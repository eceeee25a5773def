#pragma once

#include "framework/DozivApp.h"

namespace game {

/// Networking's share of the framework root: `New<DozivApp>(New<NetworkLayer>())`. It makes the network's managers, and
/// the entities "NetRoot" and "ClientNetRoot". Start-up then loads RemotingTypeCatchMgr.
class NetworkLayer final : public Object, public INetworkLayer {
public:
    void Construct() override;
    void ProcessMessages() override;
};

} // namespace game
