#pragma once

// The single owner of the chat login: it starts the messaging service, gets the chat account and token from the game
// server, logs in, joins one room per channel, follows the server's room changes, loads the recent history before the
// chat window shows, counts unread private messages and opens the window. Every call to the service goes through
// ChatImService.

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Event.h"
#include "base/List.h"
#include "base/Task.h"
#include "framework/Singleton.h"
#include "records/chat/ChatData.h"
#include "records/im/ImData.h"

#include <string>

namespace game::chat {

class ChatUserData;
class MessageModel;

/// A room of the current login.
class ChatRoom final : public Object {
public:
    Ref<ChannelInfo> roomInfo;
    bool status = false;
};

class ChatMgr final : public ReplaceableSingleton<ChatMgr> {
public:
    ChatMgr();
    ~ChatMgr() override;

    /// Starts the service, installs the handlers and makes the chat user data.
    void Start();
    /// The service's node and the delayed actions go with the chat manager.
    void ClearSingleton() override;

    void Login(bool resetToken);
    void SetChatToken(const Ref<ChatLoginData>& data);
    void Login();
    bool HasLogined() const { return loginStatus == 1; }
    void Logout(Action<> callback);
    Ref<ChatRoom> GetChatRoom(int index) const;
    Ref<ChatRoom> GetChatRoom(ChannelType type) const;
    int GetRoomCount() const { return chatRooms.Count(); }
    bool AllRoomReady() const;
    /// Whether the join watcher is still waiting for rooms; it turns automatic receiving off when done.
    bool JoinWatching() const { return joinWatchers > 0; }
    List<std::string> GetRoomStrList() const;
    void SetChatRoomAutoRecv(bool bAutoRecv);
    void LeaveRoom(const std::string& roomId);
    Task<> GetAllHistory();
    void LoadCachedHistoryMessage();
    void ProcessNewMessageAdd(const Ref<MessageModel>& msg);
    void CleanNewMsg(im::ImChatType type, const std::string& uid);
    void ChooseChatFriend(const Ref<ChatUserData>& target);
    int GetNewMesssageRecv() const { return chatPrivateNewmsg.Count(); }
    int GetNewPrivateMainMessageRecv() const { return GetNewMesssageRecv(); }
    int GetNewPrivateFMessageResv(const std::string& uid) const;
    Task<> RemovePrivateChat(Ref<ChatUserData> target);
    void QueryUserStatus();
    void BlackPlayer(const std::string& userId, bool bBlack);
    Ref<MessageModel> GetMessageModel(uint64_t requestID) const;
    void DelayMessage(uint64_t requestID);
    void OpenChatRoom();
    void OpenPriateChatRoom(const ObjectNetGuid& netID);
    /// The service's answer to a login.
    void LoginCallBack(im::ImCode code, const std::string& userId);

    const std::string& ChatAccount() const { return chatAccount; }
    /// Kept in memory only, and never written out.
    const std::string& ChatToken() const { return chatToken; }

    int initStatus = 0;
    int loginStatus = 0;
    bool ChatOpen = true;
    List<Ref<ChatRoom>> chatRooms;
    int loginTime = 0;
    Dict<std::string, int> dic_LastReadMessageTime;
    Dict<std::string, int> chatPrivateNewmsg;
    Action<> logoutCallback;
    List<std::string> historyList;
    List<Ref<im::ImMessage>> cachedHistoryMsg;

    Event<const std::string&> OnJoinRoom;
    Event<const std::string&> OnLeaveRoom;
    Event<const std::string&> OnGetHistory;
    Event<const std::string&> OnDeletePrivate;

private:
    Task<> InitChat();
    Task<> InitSDK();
    static int GetServerZone();
    Task<> LoginWithReply(bool resetToken);
    void TryLogin();
    void ProcessLoginSuccess();
    void ProcessLoginResult(im::ImCode code);
    void JoinAllRooms();
    void JoinRoom(const Ref<ChannelInfo>& room);
    void ChangeChatRoomStatus(const std::string& roomId);
    Task<> ProcessJoinResult();
    void InitChatRoom();
    Ref<ChatRoom> AddChatRoom(const Ref<ChannelInfo>& info);
    void OnChangeRoom(const Ref<ChannelInfo>& info);
    void joinRoomCallback(im::ImCode code, const std::string& roomId);
    void leaveRoomCallback(im::ImCode code, const std::string& roomId);
    void ProcessLeaveRoom(const std::string& roomId);
    void leaveAllRoomCallback(im::ImCode code);
    void LogoutCallBack();
    void KickoffCallBack();
    void QueryUserStatusCallback(im::ImCode code, const std::string& userId, im::ImUserStatus status);
    void OnQueryHistoryCallback(im::ImCode code, const std::string& roomId);
    void GetContactCallback(const List<std::string>& contacts);
    void OnRecvNewMessageCallback(im::ImChatType chatType, const std::string& targetId);
    void QueryHistoryMessageCallback(im::ImCode code, const std::string& targetId, int remaining,
                                     const List<Ref<im::ImMessage>>& messages);
    void GetHistoryMessage(const std::string& roomId);
    void GetRecentPrivateChat();
    void OnPreQueryHistoryCallback(im::ImCode code, const std::string& roomId, const List<Ref<im::ImMessage>>& list);
    void OnPreGetContactCallback(const List<std::string>& contacts);
    void HistoryPartDone(const std::string& part);
    bool UpdateLastMessage(const Ref<MessageModel>& msg);

    std::string chatAccount;
    std::string chatToken;
    TaskSource<bool> taskS;
    int joinWatchers = 0;
    /// A login came while the service was still starting.
    bool loginAfterInit = false;
};

} // namespace game::chat
