/*
 * Declares the remote calls of the chat, those to the server and those to the client, as constants
 * that carry the signature, the number and the name of a call. The Methods list of each interface
 * gathers them, and declaring a constant does not enter it there, so a new call needs both.
 */
#pragma once

#include "base/List.h"
#include "records/chat/ChatData.h"
#include "records/common/ObjectNetGuid.h"
#include "records/remote/Method.h"

#include <string>

namespace game::chat {

struct IChatServer {
    static constexpr RemoteInterface info{"Game.Chat.NetInterfaces.IChatServer",
                                          "7A71A4F0-D30A-44F7-BEEE-0F65D17F652A"};

    static constexpr Method<void()> SendSystemBroadcast{info, 0, "SendSystemBroadcast"};
    // Returns nothing to the caller, unlike GetChatUserInfo, whose reply carries the user.
    static constexpr Method<void(std::string uid)> GetChatUser{info, 1, "GetChatUser"};
    static constexpr Method<void()> SendTeamBroadcast{info, 2, "SendTeamBroadcast"};
    static constexpr Method<Task<Ref<GetChatUserData>>(ObjectNetGuid uid)> GetChatUserInfo{info, 3, "GetChatUserInfo"};
    /// By the account id of the messaging service.
    static constexpr Method<Task<Ref<GetChatUserData>>(std::string chatUid)> GetChatUserInfoUnsync{
        info, 4, "GetChatUserInfoUnsync", remote::NoIndicator};
    // Takes several ids as strings, as GetChatUserInfoUnsync takes one, not as ObjectNetGuid.
    static constexpr Method<Task<List<Ref<GetChatUserData>>>(List<std::string> chatUid)> GetChatUserInfos{
        info, 5, "GetChatUserInfos"};
    static constexpr Method<Task<Ref<ChatLoginData>>(bool resetToken)> TryLoginChat{info, 6, "TryLoginChat",
                                                                                    remote::NoIndicator};

    using Methods = MethodList<SendSystemBroadcast, GetChatUser, SendTeamBroadcast, GetChatUserInfo,
                               GetChatUserInfoUnsync, GetChatUserInfos, TryLoginChat>;
};

struct IChatClient {
    static constexpr RemoteInterface info{"Game.Chat.NetInterfaces.IChatClient",
                                          "97D43B6D-5590-48B4-887C-A919659500CC"};

    // Carries the same record that TryLoginChat returns, so login data can reach the client as a
    // reply or by this call.
    static constexpr Method<void(Ref<ChatLoginData> logindata)> LoginWithToken{info, 0, "LoginWithToken"};
    static constexpr Method<void(std::string msg)> AddSystemMsg{info, 1, "AddSystemMsg"};
    // The number is 3 although this is the third call: numbers are given by hand and do not follow
    // the place in the list.
    static constexpr Method<void(Ref<ChannelInfo> target)> ChangeRoom{info, 3, "ChangeRoom"};

    using Methods = MethodList<LoginWithToken, AddSystemMsg, ChangeRoom>;
};

} // namespace game::chat
