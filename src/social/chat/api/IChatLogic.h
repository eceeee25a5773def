#pragma once

#include "base/Event.h"
#include "records/chat/Enums.h"

namespace game::chat {

class IChatLogic {
public:
    virtual ~IChatLogic() = default;

    /// The messaging service has confirmed a message that the player sent.
    Event<ChannelType> MsgSendSuccess;
};

} // namespace game::chat
