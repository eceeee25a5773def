#pragma once

#include "base/Event.h"
#include "base/Task.h"
#include "records/chat/Enums.h"
#include "records/common/ObjectNetGuid.h"

namespace game::chat {

class IChatLogic {
public:
    virtual ~IChatLogic() = default;

    /// Opens the chat window on the world's room.
    virtual void OpenChatRoom() = 0;
    /// Opens the chat window on the conversation with that player.
    virtual void OpenPrivateChat(ObjectNetGuid netID) = 0;
    /// The player-user logic exists and the channel has voice chat.
    virtual bool VoiceEnable() const = 0;
    /// Forgets which messages have been taken in, before the window fetches the history again.
    virtual void CleanHistory() = 0;
    /// False when the server gave no record.
    virtual Task<bool> GetChatUserinfoSync(ObjectNetGuid netID) = 0;
    /// The player's level, which the sending of messages is held to.
    virtual int Level() const = 0;

    /// The messaging service has confirmed a message that the player sent.
    Event<ChannelType> MsgSendSuccess;
};

} // namespace game::chat
