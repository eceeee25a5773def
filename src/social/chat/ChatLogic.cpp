/*
 * Connects the messaging service, the server and the neighbouring player logics to ChatMgr and
 * ChatDataManager. Awake hooks the friend black list, and Load creates ChatMgr and installs the
 * service's callbacks, so that a login by OnLogin or a level-up finds a manager. Calls into
 * ChatMgr look it up afresh and do nothing when there is none. User records come back as server
 * replies and go to ChatDataManager, which lets go of the messages that waited for them.
 */
#include "social/chat/ChatLogic.h"

#include "base/Format.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/profile/api/PlayerUserMenuAction.h"
#include "records/chat/Remote.h"
#include "records/player/Remote.h"
#include "shell/player/Player.h"
#include "social/chat/ChatValues.h"
#include "social/chat/manager/ChatDataManager.h"
#include "social/chat/manager/ChatImMessageManager.h"
#include "social/chat/manager/ChatImService.h"
#include "social/chat/manager/ChatMgr.h"
#include "social/chat/ui/AlertPanel.h"
#include "social/friends/api/IFriendLogic.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/statistics/api/IStatisticsLogic.h"

namespace game::chat {
namespace {

using namespace im;

constexpr int ForbidSpeakText = 110037;

} // namespace

ChatLogic::ChatLogic() = default;

void ChatLogic::BindPushes(PushTable& pushes) {
    pushes.On<&ChatLogic::LoginWithToken>(IChatClient::LoginWithToken);
    pushes.On<&ChatLogic::AddSystemMsg>(IChatClient::AddSystemMsg);
    pushes.On<&ChatLogic::ChangeRoom>(IChatClient::ChangeRoom);
}

void ChatLogic::Awake() {
    if (!FindPlayerLogic<statistics::IStatisticsLogic>())
        LogError("{0}:ChatLogic-Awake-statisticsLogic is null", ToString());
    const Ref<friends::IFriendLogic> friends = GetPlayerLogic<friends::IFriendLogic>();
    // The member is a weak reference, so IsBlack has to lock it, and it treats a friend logic that
    // is gone as an empty black list.
    friendLogic = friends;
    friends->onAddToBlackListEvent.Add<&ChatLogic::BlackPlayer>(this);
    friends->onRemoveFromBlackListEvent.Add<&ChatLogic::UnBlackPlayer>(this);
}

void ChatLogic::Load() {
    // ChatMgr comes first: the login and the private chat action find it through its singleton and
    // do nothing without it.
    New<ChatMgr>()->Start();
    const Ref<ChatImService> service = ChatImService::Instance();
    service->SetSendMessageStatusCallback(Bind<&ChatLogic::SendMessageStatusCallback>(this));
    // Left empty on purpose of flow: BlackPlayer and UnBlackPlayer raise their events right after
    // the call and do not wait for this result.
    service->SetOnBlockUserCallback([](ImCode, const std::string&, bool) {});
    service->SetHistoryMessageCheck([this](List<Ref<ImMessage>>& list) { CheckHistoryMessage(list); });
    service->SetMessageBlockCheck([this](const Ref<ImMessage>& msg) { return CheckMessageBlock(msg); });
    const Ref<profile::IPlayerUserLogic> users = GetPlayerLogic<profile::IPlayerUserLogic>();
    playerUserLogic = users;
    const auto talk = New<profile::PlayerUserMenuAction>();
    talk->SetActionID(PrivateChatAction);
    // The action captures no reference to this object. It looks ChatMgr up at the moment it runs
    // and ignores a null player.
    talk->action = [](const Ref<PlayerInfo>& player) {
        if (const Ref<ChatMgr> chat = ChatMgr::singleton(); chat && player)
            chat->OpenPriateChatRoom(player->netID());
    };
    users->RegisterAction(talk);
    users->onLevelUpEvent.Add<&ChatLogic::playerLevelChange>(this);
    unionLogic = GetPlayerLogic<guild::IUnionClientLogic>();
}

void ChatLogic::OnLogin() {
    LoginSDK();
}

void ChatLogic::OnDestroy() {
    Logout();
}

void ChatLogic::OpenChatRoom() {
    if (const Ref<ChatMgr> chat = ChatMgr::singleton())
        chat->OpenChatRoom();
}

void ChatLogic::OpenPrivateChat(ObjectNetGuid netID) {
    if (const Ref<ChatMgr> chat = ChatMgr::singleton())
        chat->OpenPriateChatRoom(netID);
}

int ChatLogic::Level() const {
    const Ref<Player> player = ply();
    return player ? player->baseInfo()->level : 0;
}

bool ChatLogic::VoiceEnable() const {
    const Ref<profile::IPlayerUserLogic> users = playerUserLogic.Lock();
    return users && users->HasPlatformLogic(PlatformLogicEnum::VoiceChatEnable);
}

void ChatLogic::LoginSDK() {
    // With a limit of 20, level 19 does not log in and level 20 does. Without a player, Level
    // gives 0. Every level-up from the limit on comes through here again, so Login is also called
    // for a player who is logged in already.
    if (Level() >= ChatValues::Get().chatAutoLoginLv)
        if (const Ref<ChatMgr> chat = ChatMgr::singleton())
            chat->Login(false);
}

void ChatLogic::playerLevelChange(int, int) {
    LoginSDK();
}

void ChatLogic::Logout() {
    if (const Ref<ChatMgr> chat = ChatMgr::singleton())
        chat->Logout({});
}

void ChatLogic::LoginWithToken(const Ref<ChatLoginData>& logindata) {
    if (const Ref<ChatMgr> chat = ChatMgr::singleton())
        chat->SetChatToken(logindata);
}

void ChatLogic::ChangeRoom(const Ref<ChannelInfo>& target) {
    OnChangeRoom.Raise(target);
}

bool ChatLogic::IsBlack(Guid guid) const {
    const Ref<friends::IFriendLogic> friends = friendLogic.Lock();
    return friends && friends->IsInMyBlackList(guid);
}

bool ChatLogic::CheckMessageBlock(const Ref<ImMessage>& msg) const {
    // True means that the message is dropped. A sender id that GetUser cannot parse gives an empty
    // GUID, which skips the black list and leaves only the test for messages taken in before.
    const ObjectNetGuid sender = ChatUtil::GetUser(msg->senderId);
    if (sender.guid != Guid() && IsBlack(sender.guid))
        return true;
    // The key has to be built just as AddHistory builds it, receiver first. After a message from
    // "1_a" to "7" at second 100, the set under "7|1_a" holds 100: a copy with 100 is dropped, one
    // with 101 passes.
    const Set<int>* seen = historymsg.Find(msg->receiverId + "|" + msg->senderId);
    return seen && seen->Contains(msg->createTime);
}

void ChatLogic::CheckHistoryMessage(List<Ref<ImMessage>>& msgList) const {
    // Runs backwards because RemoveAt moves the later elements down; a forward walk would skip the
    // message after each removed one.
    for (int i = msgList.Count() - 1; i >= 0; --i)
        if (CheckMessageBlock(msgList[i]))
            msgList.RemoveAt(i);
}

void ChatLogic::AddHistory(const Ref<ImMessage>& msg) {
    // By receiver and sender: two players who write in one second are two messages.
    historymsg.GetOrAdd(msg->receiverId + "|" + msg->senderId).Add(msg->createTime);
}

void ChatLogic::GetChatUserinfoUnsync(const std::string& chatUid) {
    UnsyncLookUp(chatUid);
}

// The id is taken by value: the coroutine goes on after the caller has returned, when a reference
// to the caller's string could be dangling.
Task<> ChatLogic::UnsyncLookUp(std::string chatUid) {
    // Keeps this object alive while the coroutine is suspended.
    const Ref<ChatLogic> keep = this;
    const Ref<GetChatUserData> reply = co_await SendAsync(IChatServer::GetChatUserInfoUnsync, chatUid);
    const Ref<ChatDataManager> users = ChatDataManager::singleton();
    if (!reply || !users)
        co_return;
    // A reply without a record is still an answer. RemoveChatUser takes the id off the check list,
    // drops the messages that waited for it and goes on to the next id; no reply at all changes
    // nothing here.
    if (reply->info)
        users->AddChatUser(reply);
    else
        users->RemoveChatUser(chatUid);
}

Task<bool> ChatLogic::GetChatUserinfoSync(ObjectNetGuid netID) {
    const Ref<ChatLogic> keep = this;
    const Ref<GetChatUserData> reply = co_await SendAsync(IChatServer::GetChatUserInfo, netID);
    const Ref<ChatDataManager> users = ChatDataManager::singleton();
    if (!reply || !reply->info || !users)
        co_return false;
    users->AddChatUser(reply);
    co_return true;
}

// Looks up the whole check list in one go instead of one id after another. It makes all requests
// before it awaits the first, stores the answers, empties the list and then lets the held messages
// out. The result is true whether or not records were found.
Task<bool> ChatLogic::GetChatUserinfos() {
    const Ref<ChatLogic> keep = this;
    const Ref<ChatDataManager> users = ChatDataManager::singleton();
    // A copy, because the check list can change during the awaits while ids[i] must stay paired
    // with asked[i].
    List<std::string> ids = users ? users->checkList : List<std::string>();
    List<Task<Ref<PlayerUserDetail>>> asked;
    for (const std::string& id : ids) {
        // The id names the app that is asked: one that starts with "12_" goes to app 12.
        const ObjectNetGuid player = ChatUtil::GetUser(id);
        asked.Add(ToApp(player.app_id).SendAsync(IGameWrapperForPublic::FindOrLoadPlayerUserDetail, player.guid));
    }
    List<Ref<GetChatUserData>> found;
    for (int i = 0; i < asked.Count(); ++i) {
        const Ref<PlayerUserDetail> detail = co_await asked[i];
        const auto data = New<GetChatUserData>();
        data->uid = ids[i];
        // A detail without info becomes null, so that AddChatUsers treats the id as one without a
        // record and removes it.
        data->info = detail && detail->info ? detail : nullptr;
        found.Add(data);
    }
    // Looked up again, since the manager may have been replaced or have gone during the awaits.
    if (const Ref<ChatDataManager> current = ChatDataManager::singleton()) {
        current->AddChatUsers(found);
        current->ClearCheckList();
    }
    if (const Ref<ChatImMessageManager> messages = ChatImMessageManager::Instance()) {
        // From here on Add sends the messages of known senders directly. Those held so far go out
        // at once, whoever sent them.
        messages->isBlocked = false;
        messages->SendAllHistory();
    }
    co_return true;
}

void ChatLogic::SendMessageStatusCallback(uint64_t iRequestID, ImCode errorcode, uint32_t, bool, int,
                                          uint64_t forbidEndTime) {
    // A ban shows its end in local time and stops here: no success event is raised and
    // DelayMessage is not called.
    if (errorcode == ImCode::ForbidSpeak) {
        AlertPanel::Instance()->ShowAlert(
            ForbidSpeakText, GetUnixTime(static_cast<int64_t>(forbidEndTime)).ToString("yyyy/MM/dd/HH/mm"));
        return;
    }
    if (errorcode != ImCode::Success)
        return;
    const Ref<ChatMgr> chat = ChatMgr::singleton();
    if (!chat)
        return;
    if (const Ref<MessageModel> held = chat->GetMessageModel(iRequestID); held && held->Message) {
        // A room message is matched by its receiver id against the channel names of ChatMgr's
        // rooms, which gives the channel type to report. If no room matches, no event is raised; a
        // message of another chat type is reported as private.
        if (held->Message->chatType == ImChatType::Room) {
            for (int i = 0; i < chat->GetRoomCount(); ++i)
                if (const Ref<ChatRoom> room = chat->GetChatRoom(i);
                    room && room->roomInfo->channelName.str() == held->Message->receiverId)
                    MsgSendSuccess.Raise(room->roomInfo->channelType);
        } else {
            MsgSendSuccess.Raise(ChannelType::Private);
        }
    }
    chat->DelayMessage(iRequestID);
}

void ChatLogic::BlackPlayer(ObjectNetGuid netID) {
    if (const Ref<ChatMgr> chat = ChatMgr::singleton())
        chat->BlackPlayer(ChatUtil::GetChatUserId(netID), true);
    // Raised even when there is no ChatMgr, so listeners follow the friend list and not the
    // messaging service.
    OnBlackUserEvent.Raise(netID);
}

void ChatLogic::UnBlackPlayer(ObjectNetGuid netID) {
    if (const Ref<ChatMgr> chat = ChatMgr::singleton())
        chat->BlackPlayer(ChatUtil::GetChatUserId(netID), false);
    OnUnBlackUserEvent.Raise(netID);
}

void ChatLogic::UpdateChatTitle(const Ref<ChatUserData>& target) const {
    const Ref<guild::IUnionClientLogic> guild = unionLogic.Lock();
    if (!guild || !target || !target->player || !target->player->info)
        return;
    // Members are matched by GUID alone. Without a match the title stays as it was.
    for (const Ref<guild::UnionMember>& member : guild->GetUnionMemberList())
        if (member && member->plyNetID.guid == target->player->info->guid)
            target->title = guild->GetPositionName(member->position());
}

DateTime ChatLogic::GetUnixTime(int64_t stamp) {
    // A stamp of 86400 gives 1970-01-02 00:00:00 UTC, which is 08:00 on a device set to UTC+8.
    const DateTime utc = DateTime::UnixEpoch.AddTicks(stamp * TimeSpan::TicksPerSecond);
    return utc.ToLocalTime();
}

void ChatLogic::SendSystemTest() {
    SendR(IChatServer::SendSystemBroadcast);
}

void ChatLogic::SendTeamTest() {
    SendR(IChatServer::SendTeamBroadcast);
}

} // namespace game::chat
