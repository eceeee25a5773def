#pragma once

#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/chat/Enums.h"
#include "records/player/PlayerInfo.h"

namespace game::chat {

/// A chat channel.
class ChannelInfo : public Object {
public:
    static void Describe(Class<ChannelInfo>& c);

    ChannelType channelType = ChannelType::world;
    NullableString channelName = "";
};

/// What the client needs to log in to the chat service.
class ChatLoginData : public Object {
public:
    static void Describe(Class<ChatLoginData>& c);

    NullableString accountID;
    NullableString token;
    bool onLine = false;
    List<Ref<ChannelInfo>> rooms;
};

/// A chat user and the player behind it.
class GetChatUserData : public Object {
public:
    static void Describe(Class<GetChatUserData>& c);

    NullableString uid;
    Ref<PlayerUserDetail> info;
};

} // namespace game::chat
