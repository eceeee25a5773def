#pragma once

#include "net/calls/Sender.h"

namespace game {

/// Sends calls to a server application other than the player's game server, each inside a call to the gate.
class AppSenderHelper final : public ISenderR {
public:
    explicit AppSenderHelper(int server_id) : server_id(server_id) {}

    int server_id;

private:
    void SendImp(const Ref<IMessage>& msg) override;
    void SendRImp(const Ref<IMessage>& msg) override;
};

} // namespace game
