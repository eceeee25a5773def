#pragma once

#include "shell/player/PlayerLogicPublic.h"
#include "social/gift_code/api/ICdKeyClientLogic.h"

namespace game::gift_code {

/// Whether the server lets this player redeem gift codes. It changes only by the server's push, and is not saved.
class CdKeyClientLogic final : public PlayerLogicPublicSingleton<CdKeyClientLogic>, public ICdKeyClientLogic {
public:
    static constexpr std::string_view repeatError = "Game.CdKey.CdKeyClientLogic repeat s_singleton error!";

    bool GetCdkState() const override { return isOpen; }

private:
    void BindPushes(PushTable& pushes) override;
    void SetCdkState(bool open) { isOpen = open; }

    bool isOpen = false;
};

} // namespace game::gift_code
