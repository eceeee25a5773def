#pragma once

#include "base/Event.h"
#include "records/chat/Enums.h"
#include "records/common/ObjectNetGuid.h"

namespace game::chat {

class IChatLogic {
public:
    virtual ~IChatLogic() = default;

    /// Opens the chat window on the conversation with that player.
    virtual void OpenPrivateChat(ObjectNetGuid netID) = 0;

    /// The messaging service has confirmed a message that the player sent.
    Event<ChannelType> MsgSendSuccess;
};

} // namespace game::chat
