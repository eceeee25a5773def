#pragma once

#include "shell/player/PlayerLogicPublic.h"

namespace game {

class IMoneyBalance;

/// Tells the SDK who has logged in, and keeps what its store needs. Every player has it; on other channels it is idle.
class PlatformSorvelClientLogic final : public PlayerLogicPublicSingleton<PlatformSorvelClientLogic> {
public:
    static constexpr Guid logicGuid{"92CD1D7A-3402-4B1E-AAEA-8BEEE891EF81"};

    Weak<IMoneyBalance> moneyLogic;
    /// Where the store reports a payment; empty until the game server has sent it.
    std::string payCallBackUrl;

private:
    void BindPushes(PushTable& pushes) override;
    void Load() override;
    void OnLogin() override;
    void SetPayCallBackUrl(const std::string& url) { payCallBackUrl = url; }
};

} // namespace game
