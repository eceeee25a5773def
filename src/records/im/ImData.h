#pragma once

// What crosses the link to the messaging service: its answers, its messages and its codes.

#include "base/Bytes.h"
#include "base/Enum.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"

#include <cstdint>

namespace game::im {

/// The service's answers. Every code but Success is a failure; Timeout is given by the client side when the service
/// does not answer in time or the link is down.
GAME_ENUM(ImCode, Success = 0, Failed = 10000, NotLoggedIn = 10001, AlreadyLoggedIn = 10002, TokenInvalid = 10003,
          ForbidSpeak = 10004, Timeout = 10005);

/// To one user, or to the members of a room.
GAME_ENUM(ImChatType, Private = 1, Room = 2);

GAME_ENUM(ImBodyType, Text = 0, Custom = 1, Voice = 2, Gift = 3);

/// Online = 1.
GAME_ENUM(ImUserStatus, Offline = 0, Online = 1);

/// One message. The service sets the sender and the time from the link's account.
class ImMessage : public Object {
public:
    static void Describe(Class<ImMessage>& c);

    ImChatType chatType = ImChatType::Room;
    ImBodyType bodyType = ImBodyType::Text;
    std::string senderId;
    /// The room, or the user it was sent to.
    std::string receiverId;
    uint64_t requestId = 0;
    /// Seconds since 1970.
    int createTime = 0;
    /// A text's content; a voice's recognised text.
    std::string content;
    /// A voice's length in seconds.
    int duration = 0;
    /// A custom message's body.
    Bytes custom;
    std::string anchorId;
    int giftId = 0;
    int giftCount = 0;
    /// A gift's extra parameters, as JSON text.
    std::string giftParams;
};

/// The answer to a send.
class ImSendResult : public Object {
public:
    static void Describe(Class<ImSendResult>& c);

    ImCode code = ImCode::Success;
    uint64_t requestId = 0;
    uint32_t sendTime = 0;
    bool isForbidRoom = false;
    int reason = 0;
    /// Seconds since 1970 until which a muted account may not speak.
    uint64_t forbidEndTime = 0;
    /// A voice's recognised text.
    std::string text;
    int duration = 0;
};

/// Recent messages of a room or a conversation, oldest first.
class ImHistory : public Object {
public:
    static void Describe(Class<ImHistory>& c);

    ImCode code = ImCode::Success;
    std::string targetId;
    int remaining = 0;
    List<Ref<ImMessage>> messages;
};

/// The audio of a voice message, a 16 kHz mono WAV file.
class ImVoice : public Object {
public:
    static void Describe(Class<ImVoice>& c);

    ImCode code = ImCode::Success;
    Bytes wav;
};

class ImStatus : public Object {
public:
    static void Describe(Class<ImStatus>& c);

    ImCode code = ImCode::Success;
    std::string userId;
    ImUserStatus status = ImUserStatus::Offline;
};

class ImTranslation : public Object {
public:
    static void Describe(Class<ImTranslation>& c);

    ImCode code = ImCode::Success;
    std::string text;
};

} // namespace game::im
