#pragma once

// The messaging service's link. The client logs in with the account and the token that the game server issued for
// it; every later call acts for that account.

#include "base/Bytes.h"
#include "base/List.h"
#include "records/im/ImData.h"
#include "records/remote/Method.h"

#include <string>

namespace game::im {

struct IImServer {
    static constexpr RemoteInterface info{"Game.Im.NetInterfaces.IImServer", "3C2B8E61-4F0D-4A77-9A51-6E0E2B7D1A01"};

    /// Opens the application: its key and the zone.
    static constexpr Method<ImCode(std::string appKey, int zone)> Init{info, 0, "Init"};
    static constexpr Method<ImCode(std::string account, std::string token)> Login{info, 1, "Login"};
    static constexpr Method<ImCode()> Logout{info, 2, "Logout"};
    static constexpr Method<ImCode(std::string room)> JoinRoom{info, 3, "JoinRoom"};
    static constexpr Method<ImCode(std::string room)> LeaveRoom{info, 4, "LeaveRoom"};
    static constexpr Method<ImCode()> LeaveAllRooms{info, 5, "LeaveAllRooms"};
    static constexpr Method<Ref<ImSendResult>(Ref<ImMessage> message)> Send{info, 6, "Send"};
    static constexpr Method<Ref<ImHistory>(std::string room, int count)> RoomHistory{info, 7, "RoomHistory"};
    /// What the service keeps for the account of a room or a conversation.
    static constexpr Method<Ref<ImHistory>(std::string target, ImChatType chatType, int count)> LocalHistory{
        info, 8, "LocalHistory"};
    /// Keeps the listed requests of the conversation, and drops the rest.
    static constexpr Method<ImCode(std::string user, List<uint64_t> kept)> DeleteConversation{info, 9,
                                                                                              "DeleteConversation"};
    /// The account's recent partners, newest first.
    static constexpr Method<List<NullableString>()> Contacts{info, 10, "Contacts"};
    static constexpr Method<ImCode(std::string user, bool block)> BlockUser{info, 11, "BlockUser"};
    static constexpr Method<Ref<ImStatus>(std::string user)> UserStatus{info, 12, "UserStatus"};
    static constexpr Method<ImCode(List<NullableString> rooms, bool autoRecv)> SetAutoRecv{info, 13, "SetAutoRecv"};
    static constexpr Method<Ref<ImVoice>(uint64_t requestId)> Download{info, 14, "Download"};
    static constexpr Method<ImCode(bool paused)> Pause{info, 15, "Pause"};
    static constexpr Method<Ref<ImTranslation>(std::string text, std::string language)> Translate{info, 16,
                                                                                                  "Translate"};
    /// A voice message with its audio; with `speechToText` the answer carries the recognised text.
    static constexpr Method<Ref<ImSendResult>(Ref<ImMessage> message, Bytes wav, bool speechToText)> SendVoice{
        info, 17, "SendVoice"};

    using Methods = MethodList<Init, Login, Logout, JoinRoom, LeaveRoom, LeaveAllRooms, Send, RoomHistory, LocalHistory,
                               DeleteConversation, Contacts, BlockUser, UserStatus, SetAutoRecv, Download, Pause,
                               Translate, SendVoice>;
};

struct IImClient {
    static constexpr RemoteInterface info{"Game.Im.NetInterfaces.IImClient", "3C2B8E61-4F0D-4A77-9A51-6E0E2B7D1A02"};

    /// A message for the account, as it comes.
    static constexpr Method<void(Ref<ImMessage> message)> Receive{info, 0, "Receive"};
    /// The account logged in elsewhere.
    static constexpr Method<void()> Kickoff{info, 1, "Kickoff"};

    using Methods = MethodList<Receive, Kickoff>;
};

} // namespace game::im
