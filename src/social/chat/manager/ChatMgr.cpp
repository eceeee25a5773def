/*
 * Runs the chat session over ChatImService with callbacks and coroutines. Start installs the
 * handlers and starts the service; a token from the game server passes through SetChatToken to
 * TryLogin, LoginCallBack brings the outcome, and a success joins the rooms. initStatus is 0 until
 * the service answers, then 10 when it is ready or 2 when it is not. loginStatus is 0 when logged
 * out, 3 while a login is under way, 1 when logged in and 2 once an attempt has been answered or
 * has failed. Callbacks and coroutines share these two and the room list, so the order of their
 * writes matters.
 */
#include "social/chat/manager/ChatMgr.h"

#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "records/chat/Remote.h"
#include "resources/config/GameConfig.h"
#include "social/chat/ChatLogic.h"
#include "social/chat/ChatValues.h"
#include "social/chat/manager/ChatDataManager.h"
#include "social/chat/manager/ChatImMessageManager.h"
#include "social/chat/manager/ChatImService.h"
#include "social/chat/manager/ChatUtilities.h"
#include "social/chat/ui/ChatWindow.h"
#include "social/chat/ui/UIChatRoom.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/windows/UIMgr.h"

namespace game::chat {
namespace {

using namespace im;

// Stands for the private chats in historyList, next to the channel names of the rooms.
constexpr const char* PrivateHistory = "Private";
constexpr int PrivateTabRedPoint = 4;

/// The service's zones.
enum Zone { MainlandChina = 0, JapanZone = 1, HongKongZone = 2 };

} // namespace

ChatMgr::ChatMgr() = default;

void ChatMgr::Start() {
    ChatOpen = true;
    InitChat();
    RedPointManager::RegisterRedData(PointType::Chat, this, [this] { return GetNewMesssageRecv(); });
    New<ChatDataManager>();
}

ChatMgr::~ChatMgr() {}

void ChatMgr::ClearSingleton() {
    ReplaceableSingleton<ChatMgr>::ClearSingleton();
    if (const Ref<ChatImService> service = ChatImService::Current())
        service->Shutdown();
    TaskUtil::Release();
}

// The handlers go in before InitSDK starts the service, so no answer can arrive without one.
Task<> ChatMgr::InitChat() {
    const Ref<ChatMgr> keep = this;
    const Ref<ChatImService> service = ChatImService::Instance();
    service->SetLoginCallBack(Bind<&ChatMgr::LoginCallBack>(this));
    service->SetJoinGroupCallback(Bind<&ChatMgr::joinRoomCallback>(this));
    service->SetLeaveGroupCallback(Bind<&ChatMgr::leaveRoomCallback>(this));
    service->SetLeaveAllGroupCallback(Bind<&ChatMgr::leaveAllRoomCallback>(this));
    service->SetLogoutCallback(Bind<&ChatMgr::LogoutCallBack>(this));
    service->SetKickoffCallback(Bind<&ChatMgr::KickoffCallBack>(this));
    service->SetQueryUserStatusCallback(Bind<&ChatMgr::QueryUserStatusCallback>(this));
    service->SetQueryHistoryCallback(Bind<&ChatMgr::OnQueryHistoryCallback>(this));
    service->SetGetContactCallback(Bind<&ChatMgr::GetContactCallback>(this));
    service->SetRecvNewMessageCallback(Bind<&ChatMgr::OnRecvNewMessageCallback>(this));
    service->SetQueryLocalHistoryCallback(Bind<&ChatMgr::QueryHistoryMessageCallback>(this));
    if (const Ref<ChatLogic> logic = ChatLogic::singleton())
        logic->OnChangeRoom.Add<&ChatMgr::OnChangeRoom>(this);
    co_await InitSDK();
}

// Without a loaded config, or with a language not listed here, the zone is MainlandChina.
int ChatMgr::GetServerZone() {
    const Ref<GameConfig> config = GameConfig::singleton();
    if (!config)
        return MainlandChina;
    switch (config->Language()) {
    case LanguageEnum::Japan:
        return JapanZone;
    case LanguageEnum::Taiwan:
        return HongKongZone;
    default:
        return MainlandChina;
    }
}

Task<> ChatMgr::InitSDK() {
    // Holds a reference across the await, so the manager still exists when the coroutine goes on.
    const Ref<ChatMgr> keep = this;
    try {
        const ImCode code = co_await ChatImService::Instance()->Init(GetServerZone());
        initStatus = code == ImCode::Success ? 10 : 2;
        if (code != ImCode::Success)
            MyLog::LogWarning("ChatMgr-InitSDK: the messaging service did not start: {0}", EnumName(code));
        // A token that came too early is used here. With initStatus 0, Login() only sets
        // loginAfterInit; when Init then succeeds, the flag is taken and cleared, and TryLogin
        // runs with the kept account and token. The loginStatus check avoids a second attempt
        // beside one already begun.
        const bool waiting = std::exchange(loginAfterInit, false);
        if (waiting && initStatus == 10 && loginStatus == 0 && !chatToken.empty())
            TryLogin();
    } catch (const Error& error) {
        // With the chat closed, SetChatToken drops tokens that come later, so no login follows.
        ChatOpen = false;
        MyLog::LogWarning("ChatMgr-InitSDK exception {0}", error);
    }
}

// Asks the game server for a token only from the logged-out state. Statuses 1, 2 and 3 all make it
// return, so code that wants a new token has to set loginStatus to 0 first, as ProcessLoginResult
// does.
void ChatMgr::Login(bool resetToken) {
    if (loginStatus != 0)
        return;
    LoginWithReply(resetToken);
}

Task<> ChatMgr::LoginWithReply(bool resetToken) {
    const Ref<ChatMgr> keep = this;
    const Ref<ChatLogic> logic = ChatLogic::singleton();
    if (!logic)
        co_return;
    const Ref<ChatLoginData> data = co_await logic->SendAsync(IChatServer::TryLoginChat, resetToken);
    if (data)
        SetChatToken(data);
}

// All checks come before the first write, so a null answer or an empty token leaves the earlier
// account, token and rooms as they were.
void ChatMgr::SetChatToken(const Ref<ChatLoginData>& data) {
    if (!ChatOpen)
        return;
    if (!data) {
        MyLog::LogError("Chat login data is null");
        return;
    }
    if (data->token.str().empty())
        return;
    chatAccount = data->accountID.str();
    chatToken = data->token.str();
    // The rooms are replaced as a whole, and they must be in the list before Login, because a
    // successful login joins whatever the list holds.
    chatRooms.Clear();
    for (const Ref<ChannelInfo>& info : data->rooms)
        if (info)
            AddChatRoom(info);
    Login();
}

// Uses the kept account and token without asking the server, and does not look at loginStatus.
// That lets QueryUserStatusCallback log in again while loginStatus is still 1.
void ChatMgr::Login() {
    if (initStatus == 10) {
        TryLogin();
        return;
    }
    MyLog::Log("初始化失败，无法登陆");
    // A service that is still starting takes the kept account and token once it has started.
    loginAfterInit = initStatus == 0;
}

void ChatMgr::TryLogin() {
    // Set before the request, so Login(bool) asks for no further token while this one is in use.
    loginStatus = 3;
    try {
        // The token stays out of the log.
        const ImCode code = ChatImService::Instance()->Login(chatAccount, chatToken);
        MyLog::Log("ChatMgr-TryLogin {0} token:*** code:{1}", LogQuote(chatAccount), EnumName(code));
        // Success means only that the request was accepted. loginStatus then stays 3 until
        // LoginCallBack brings the real outcome; a refusal is handled here at once, in the same
        // way as a failed answer.
        if (code != ImCode::Success) {
            loginStatus = 2;
            ProcessLoginResult(code);
            return;
        }
        UserDataManager::Instance()->SetCurrentUser(chatAccount);
    } catch (const Error& error) {
        MyLog::LogWarning("ChatMgr-TryLogin exception  {0}", error);
        loginStatus = 2;
    }
}

void ChatMgr::LoginCallBack(ImCode code, const std::string&) {
    loginStatus = 2;
    loginTime = 0;
    if (code != ImCode::Success)
        return ProcessLoginResult(code);
    ProcessLoginSuccess();
}

// The status must be 1 before JoinAllRooms, since JoinRoom refuses any other value.
void ChatMgr::ProcessLoginSuccess() {
    loginStatus = 1;
    JoinAllRooms();
    // Becomes the starting mark for unread messages: UpdateLastMessage does not count a private
    // message created at or before this second for a sender without a mark of their own.
    loginTime = static_cast<int>(ChatUtil::UnixNow());
}

void ChatMgr::ProcessLoginResult(ImCode code) {
    // Must come before Login(true), which returns unless the status is 0. For TokenInvalid the
    // path is 3, 2, 0, then a request to the game server with resetToken set.
    loginStatus = 0;
    if (code == ImCode::TokenInvalid) {
        Login(true);
    } else if (code == ImCode::AlreadyLoggedIn) {
        // The manager keeps the action, so the action does not keep the manager.
        logoutCallback = [self = Weak<ChatMgr>(this)] {
            if (const Ref<ChatMgr> chat = self.Lock())
                chat->Login(true);
        };
        // Calls the service directly, because the manager's own Logout returns unless loginStatus
        // is 1 and it is 0 here. LogoutCallBack then runs the action above, which asks for a new
        // token.
        ChatImService::Instance()->Logout();
    } else {
        MyLog::LogWarning("ChatMgr-TryLogin failed,error code is {0}", EnumName(code));
    }
}

// When not logged in, the callback is neither stored nor called. Otherwise it runs from
// LogoutCallBack, once the service has reported the logout.
void ChatMgr::Logout(Action<> callback) {
    if (loginStatus != 1)
        return;
    logoutCallback = std::move(callback);
    ChatImService::Instance()->Logout();
}

// An index outside the list gives null.
Ref<ChatRoom> ChatMgr::GetChatRoom(int index) const {
    return chatRooms.HasIndex(index) ? chatRooms[index] : nullptr;
}

Ref<ChatRoom> ChatMgr::GetChatRoom(ChannelType type) const {
    return chatRooms.Find([type](const Ref<ChatRoom>& room) { return room->roomInfo->channelType == type; });
}

// An empty list counts as not ready. With two rooms of which one is joined the result is false; it
// turns true when joinRoomCallback has marked the second.
bool ChatMgr::AllRoomReady() const {
    return !chatRooms.IsEmpty() && !chatRooms.Exists([](const Ref<ChatRoom>& room) { return !room->status; });
}

List<std::string> ChatMgr::GetRoomStrList() const {
    List<std::string> ids;
    for (const Ref<ChatRoom>& room : chatRooms)
        ids.Add(room->roomInfo->channelName.str());
    return ids;
}

void ChatMgr::SetChatRoomAutoRecv(bool bAutoRecv) {
    ChatImService::Instance()->SetAutoRecvMsg(GetRoomStrList(), bAutoRecv);
}

// An empty id leaves every room, so pass one only when that is meant.
void ChatMgr::LeaveRoom(const std::string& roomId) {
    if (roomId.empty())
        ChatImService::Instance()->LeaveAllRoom();
    else
        ChatImService::Instance()->LevelRoom(roomId);
}

void ChatMgr::JoinAllRooms() {
    // Walks a copy, so a change to chatRooms during a join cannot disturb the loop.
    for (const Ref<ChatRoom>& room : List<Ref<ChatRoom>>(chatRooms))
        JoinRoom(room->roomInfo);
    // Not awaited: the watcher goes on over later frames while the login path returns.
    ProcessJoinResult();
}

void ChatMgr::JoinRoom(const Ref<ChannelInfo>& room) {
    if (!room) {
        MyLog::Log("Join room channelinfo is null");
        return;
    }
    if (loginStatus != 1) {
        MyLog::Log("LoginFailed cannot join room");
        return;
    }
    // The code tells only whether the request was taken. The room counts as joined when
    // joinRoomCallback sets its status.
    const ImCode code = ChatImService::Instance()->JoinRoom(room->channelName.str());
    if (code != ImCode::Success)
        MyLog::Log("加入房间{0}失败！error = {1}", LogQuote(room->channelName.str()), EnumName(code));
}

void ChatMgr::joinRoomCallback(ImCode code, const std::string& roomId) {
    if (code != ImCode::Success) {
        MyLog::Log("加入房间{0}失败！error = {1}", LogQuote(roomId), EnumName(code));
        return;
    }
    // The status is set before the event, so a listener that asks AllRoomReady already sees this
    // room as joined.
    ChangeChatRoomStatus(roomId);
    OnJoinRoom.Raise(roomId);
    MyLog::Log("Join room " + LogQuote(roomId));
}

void ChatMgr::ChangeChatRoomStatus(const std::string& roomId) {
    const Ref<ChatRoom> room =
        chatRooms.Find([&](const Ref<ChatRoom>& each) { return each->roomInfo->channelName.str() == roomId; });
    if (room)
        room->status = true;
}

Task<> ChatMgr::ProcessJoinResult() {
    const Ref<ChatMgr> keep = this;
    // A counter and not a flag, because a new login can start a second watcher while the first
    // still waits. JoinWatching stays true until both have finished.
    ++joinWatchers;
    // Each room is looked at once; one that is not joined yet costs a frame.
    for (int i = 0; i < chatRooms.Count(); ++i)
        if (!chatRooms[i]->status)
            co_await TimeMgr::singleton()->NextFrameAsync();
    MyLog::Log("all room joined");
    --joinWatchers;
    SetChatRoomAutoRecv(false);
    InitChatRoom();
}

void ChatMgr::InitChatRoom() {
    if (const Ref<RedPointManager> points = RedPointManager::singleton())
        points->AddRedChildData(PointType::Chat, PrivateTabRedPoint, false, this,
                                [this] { return GetNewPrivateMainMessageRecv(); });
}

// Keeps one room per channel type. A known type with a new name is renamed in place and marked as
// not joined, so the caller has to join it; with the same name the room and its status stay
// untouched.
Ref<ChatRoom> ChatMgr::AddChatRoom(const Ref<ChannelInfo>& info) {
    if (const Ref<ChatRoom> room = GetChatRoom(info->channelType)) {
        if (room->roomInfo->channelName.str() != info->channelName.str()) {
            room->roomInfo->channelName = info->channelName;
            room->status = false;
        }
        return room;
    }
    const auto room = chatRooms.Add(New<ChatRoom>());
    room->roomInfo = info;
    return room;
}

// Moves one channel to another room. If the channel is joined as "a" and the info says "b", "a" is
// left, the entry is renamed to "b" with status false, and "b" is joined. A later leave answer for
// "a" finds no entry of that name, so the renamed one stays.
void ChatMgr::OnChangeRoom(const Ref<ChannelInfo>& info) {
    if (!info)
        return;
    if (const Ref<ChatRoom> room = GetChatRoom(info->channelType)) {
        // Being told again of a room that is already joined changes nothing.
        if (room->roomInfo->channelName.str() == info->channelName.str() && room->status)
            return;
        LeaveRoom(room->roomInfo->channelName.str());
    }
    // An empty name means that the channel has no room now: the old one has been left above and
    // nothing is joined.
    if (info->channelName.str().empty())
        return;
    if (const Ref<ChatRoom> room = AddChatRoom(info); !room->status)
        JoinRoom(info);
}

void ChatMgr::leaveRoomCallback(ImCode code, const std::string& roomId) {
    if (code != ImCode::Success)
        return;
    UserDataManager::Instance()->SetCurrentRoom("");
    // The entry is gone before OnLeaveRoom is raised, so listeners see the list without this room.
    // After a failed leave it stays.
    ProcessLeaveRoom(roomId);
    OnLeaveRoom.Raise(roomId);
}

void ChatMgr::ProcessLeaveRoom(const std::string& roomId) {
    for (int i = chatRooms.Count() - 1; i >= 0; --i)
        if (chatRooms[i]->roomInfo->channelName.str() == roomId) {
            // Removing inside the loop is fine because the method returns right after it.
            chatRooms.RemoveAt(i);
            return;
        }
}

void ChatMgr::leaveAllRoomCallback(ImCode code) {
    if (code == ImCode::Success)
        UserDataManager::Instance()->SetCurrentRoom("");
}

void ChatMgr::LogoutCallBack() {
    // Reset before the action runs, because an action that calls Login(true) needs status 0 to get
    // through.
    loginStatus = 0;
    if (logoutCallback)
        logoutCallback();
}

void ChatMgr::KickoffCallBack() {
    // No login starts from here, but status 0 lets a later Login(bool) through.
    loginStatus = 0;
}

void ChatMgr::QueryUserStatus() {
    ChatImService::Instance()->QueryUserStatus(chatAccount);
}

void ChatMgr::QueryUserStatusCallback(ImCode code, const std::string& userId, ImUserStatus status) {
    // Answers about other users are ignored; only the own account being offline leads to a login
    // with the kept token.
    if (code == ImCode::Success && userId == chatAccount && status == ImUserStatus::Offline)
        Login();
}

// Loads the recent history in parts, one for each room and one for the private contacts, and
// finishes when all have been answered. Two rooms make three parts. The messages wait in
// cachedHistoryMsg until LoadCachedHistoryMessage passes them on.
Task<> ChatMgr::GetAllHistory() {
    const Ref<ChatMgr> keep = this;
    const Ref<ChatImService> service = ChatImService::Instance();
    service->SetPreQueryHistoryCallback(Bind<&ChatMgr::OnPreQueryHistoryCallback>(this));
    service->SetPreGetContactCallback(Bind<&ChatMgr::OnPreGetContactCallback>(this));
    if (const Ref<ChatImMessageManager> messages = ChatImMessageManager::Instance())
        messages->isBlocked = true;
    ChatDataManager::singleton()->AddMe();
    // The list of parts and the task source are set up before the first request, so even an answer
    // that comes during the request finds its part to tick off.
    historyList.Clear();
    historyList.Add(PrivateHistory);
    for (const std::string& room : GetRoomStrList())
        historyList.Add(room);
    taskS = TaskSource<bool>();
    const TaskSource<bool> waiting = taskS;
    for (const std::string& room : GetRoomStrList())
        GetHistoryMessage(room);
    GetRecentPrivateChat();
    // Every part comes, with the service's answer or with the messaging call's time-out, so the wait ends.
    co_await waiting.task();
    // Comes after the wait, when the answers have put their senders and contacts on the check
    // list.
    if (const Ref<ChatLogic> logic = ChatLogic::singleton())
        logic->GetChatUserinfos();
    // Takes the two handlers away again, so answers to later queries no longer fill
    // cachedHistoryMsg.
    service->SetPreQueryHistoryCallback({});
    service->SetPreGetContactCallback({});
}

void ChatMgr::GetHistoryMessage(const std::string& roomId) {
    // The answer comes to the history handlers; the code of the request says nothing more.
    ChatImService::Instance()->QueryRoomHistoryMessageFromServer(roomId, ChatValues::Get().maxChatRecordHistory, 0);
}

void ChatMgr::GetRecentPrivateChat() {
    ChatImService::Instance()->GetHistoryContact();
}

// The code is not looked at: a failed answer must also finish its part, or GetAllHistory would go
// on waiting.
void ChatMgr::OnPreQueryHistoryCallback(ImCode, const std::string& roomId, const List<Ref<ImMessage>>& list) {
    cachedHistoryMsg.AddRange(list);
    if (const Ref<ChatDataManager> users = ChatDataManager::singleton())
        for (const Ref<ImMessage>& message : list)
            if (message->senderId != chatAccount)
                users->AddCheckList(message->senderId);
    HistoryPartDone(roomId);
}

void ChatMgr::OnPreGetContactCallback(const List<std::string>& contacts) {
    if (const Ref<ChatDataManager> users = ChatDataManager::singleton())
        for (const std::string& contact : contacts) {
            users->AddCheckList(contact);
            users->InsertContract(contact);
        }
    HistoryPartDone(PrivateHistory);
}

// Ticks off one part and ends the wait with the last one. Once the list is empty, a late answer
// returns at the first check.
void ChatMgr::HistoryPartDone(const std::string& part) {
    if (historyList.IsEmpty())
        return;
    historyList.Remove(part);
    if (historyList.IsEmpty())
        taskS.TrySetResult(true);
}

void ChatMgr::LoadCachedHistoryMessage() {
    // The messages are taken out first, so each is passed on once and a second call finds nothing.
    // It also keeps the loop apart from cachedHistoryMsg, should a handler add to that list
    // meanwhile.
    const List<Ref<ImMessage>> cached = std::move(cachedHistoryMsg);
    cachedHistoryMsg.Clear();
    const Ref<ChatImService> service = ChatImService::Instance();
    for (const Ref<ImMessage>& message : cached)
        service->OnRecvMessage(message);
}

void ChatMgr::OnQueryHistoryCallback(ImCode code, const std::string&) {
    if (code == ImCode::Success)
        OnGetHistory.Raise("");
}

// Neither the new-message notice nor the stored-history answers change anything here: the message list shows what
// the service delivers, and the private history is asked for by the chat window.
void ChatMgr::OnRecvNewMessageCallback(ImChatType, const std::string&) {}

void ChatMgr::QueryHistoryMessageCallback(ImCode, const std::string&, int, const List<Ref<ImMessage>>&) {}

void ChatMgr::GetContactCallback(const List<std::string>& contacts) {
    const Ref<ChatImService> service = ChatImService::Instance();
    for (const std::string& contact : contacts) {
        service->QueryHistoryMessage(contact, ImChatType::Private, 0, 10, 0);
        MyLog::LogError("GetContactCallback" + LogQuote(contact));
    }
}

// Counts a private message only if it is later than the sender's mark, or than loginTime when
// there is no mark. With loginTime 1000, a message of 990 is skipped, one of 1005 counts and moves
// the mark to 1005, and one of 1003 arriving afterwards is skipped. The result tells whether it
// was counted.
bool ChatMgr::UpdateLastMessage(const Ref<MessageModel>& msg) {
    if (!msg->IsPrivate())
        return false;
    const std::string& key = msg->SenderId();
    const int last = dic_LastReadMessageTime.Get(key, loginTime);
    if (msg->Message->createTime <= last)
        return false;
    dic_LastReadMessageTime.Set(key, msg->Message->createTime);
    chatPrivateNewmsg.Set(key, chatPrivateNewmsg.Get(key) + 1);
    return true;
}

void ChatMgr::ProcessNewMessageAdd(const Ref<MessageModel>& msg) {
    UpdateLastMessage(msg);
}

void ChatMgr::CleanNewMsg(ImChatType type, const std::string& uid) {
    if (type == ImChatType::Private)
        chatPrivateNewmsg.Remove(uid);
}

void ChatMgr::ChooseChatFriend(const Ref<ChatUserData>& target) {
    if (target)
        chatPrivateNewmsg.Remove(target->uid);
}

int ChatMgr::GetNewPrivateFMessageResv(const std::string& uid) const {
    return chatPrivateNewmsg.Get(uid);
}

// The target is taken by value, which keeps it alive across the await. The local contact goes, and
// listeners hear of it, only after the service has deleted the chat; on failure both sides keep
// it.
Task<> ChatMgr::RemovePrivateChat(Ref<ChatUserData> target) {
    const Ref<ChatMgr> keep = this;
    if (!target)
        co_return;
    const ImCode code = co_await ChatImService::Instance()->DeletePrivateChat(target->uid);
    if (code != ImCode::Success)
        co_return;
    if (const Ref<ChatDataManager> users = ChatDataManager::singleton())
        users->RemoveContract(target->uid);
    OnDeletePrivate.Raise(target->uid);
}

void ChatMgr::BlackPlayer(const std::string& userId, bool bBlack) {
    ChatImService::Instance()->BlockUser(userId, bBlack);
}

Ref<MessageModel> ChatMgr::GetMessageModel(uint64_t requestID) const {
    return ChatImService::Instance()->TryGetMessage(requestID);
}

void ChatMgr::DelayMessage(uint64_t requestID) {
    ChatImService::Instance()->DelayAddMsg(requestID);
}

void ChatMgr::OpenChatRoom() {
    const auto data = New<ChatWindowData>();
    data->type = ImChatType::Room;
    UIMgr::singleton()->OpenAsync(UIChatRoom::UIName, data);
}

void ChatMgr::OpenPriateChatRoom(const ObjectNetGuid& netID) {
    // A window that is already open is switched to this player instead of being opened a second
    // time.
    if (const Ref<UIChatRoom> open = UIMgr::singleton()->FindView<UIChatRoom>(UIChatRoom::UIName)) {
        open->OpenPrivateChatWithUserID(netID);
        return;
    }
    const auto data = New<ChatWindowData>();
    data->type = ImChatType::Private;
    data->chatUID = netID;
    UIMgr::singleton()->OpenAsync(UIChatRoom::UIName, data);
}

} // namespace game::chat
