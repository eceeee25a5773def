/*
 * Keeps the records of chat users and decides whether a message may go out yet. An unknown sender
 * is put on checkList, and lockCheck keeps new senders from starting a look-up while one is under
 * way. The reply returns through ChatLogic to AddChatUser or RemoveChatUser, which take the id off
 * the list, raise the event that ChatImMessageManager listens to, free the lock and ask for the
 * next id.
 */
#include "social/chat/manager/ChatDataManager.h"

#include "shell/player/Player.h"
#include "social/chat/ChatLogic.h"
#include "social/chat/ChatValues.h"
#include "social/chat/manager/ChatImMessageManager.h"
#include "social/chat/manager/ChatImService.h"
#include "social/chat/manager/ChatMgr.h"

namespace game::chat {

void ChatUserData::Update(const Ref<ChatUserData>& other) {
    state = other->state;
    player = other->player;
    // An empty title does not wipe out a known one; UpdateTitle may still replace it from the
    // guild's member list.
    if (!other->title.empty())
        title = other->title;
    UpdateTitle();
}

void ChatUserData::Update(const Ref<PlayerUserDetail>& detail) {
    player = detail;
    UpdateTitle();
}

void ChatUserData::UpdateTitle() {
    if (const Ref<ChatLogic> logic = ChatLogic::singleton())
        logic->UpdateChatTitle(this);
}

ChatDataManager::ChatDataManager() {
    messages = New<ChatImMessageManager>();
    const Ref<ChatMgr> chat = ChatMgr::singleton();
    // ChatOpen is read once, at construction. If it is false, no check is installed here and
    // messages are passed on without a look-up of their sender.
    if (chat && chat->ChatOpen)
        messages->SetMessagePreChangeCallBack([this](const Ref<MessageModel>& msg) { return CheckMsgSenderInfo(msg); });
}

Ref<ChatUserData> ChatDataManager::FindChatUser(const std::string& uid) const {
    return chatUsers.Find([&](const Ref<ChatUserData>& user) { return user->uid == uid; });
}

void ChatDataManager::AddChatUser(const Ref<ChatUserData>& data) {
    if (!data->player) {
        blackList.Add(data->uid);
        return;
    }
    if (const Ref<ChatUserData> known = FindChatUser(data->uid))
        known->Update(data);
    else
        chatUsers.Add(data);
}

void ChatDataManager::AddChatUser(const Ref<::game::chat::GetChatUserData>& chatusr) {
    const std::string uid = chatusr->uid.str();
    if (const Ref<ChatUserData> known = FindChatUser(uid)) {
        known->Update(chatusr->info);
    } else {
        const auto user = New<ChatUserData>();
        user->uid = uid;
        user->player = chatusr->info;
        if (const Ref<ChatLogic> logic = ChatLogic::singleton())
            logic->UpdateChatTitle(user);
        AddChatUser(user);
    }
    // The id leaves the list before the event, because the listener tests whether the list is
    // empty to end its block. An id that nobody waited for raises nothing.
    if (checkList.Remove(uid))
        OnUserInfoGet.Raise(uid);
    // Freed only after the event: an unknown sender that turns up in a listener during a look-up
    // is just queued, and LookUpNext then takes it.
    lockCheck = false;
    LookUpNext();
}

void ChatDataManager::AddChatUsers(const List<Ref<::game::chat::GetChatUserData>>& data) {
    for (const Ref<::game::chat::GetChatUserData>& each : data) {
        if (!each)
            continue;
        if (each->info)
            AddChatUser(each);
        else
            RemoveChatUser(each->uid.str());
    }
}

void ChatDataManager::RemoveChatUser(const std::string& chatUid) {
    // The id does not go on blackList, so a later message from this sender starts a new look-up.
    if (checkList.Remove(chatUid))
        OnUserInfoRemove.Raise(chatUid);
    lockCheck = false;
    LookUpNext();
}

void ChatDataManager::LookUpNext() {
    // The first id stays on the list until its answer comes. With A and B waiting, A is asked, its
    // answer removes it, and then B is asked.
    if (!checkList.IsEmpty())
        GetChatUserData(checkList.First());
}

bool ChatDataManager::CheckMsgSenderInfo(const Ref<MessageModel>& msg) {
    const std::string& sender = msg->SenderId();
    if (sender == ChatValues::appKey())
        return true;
    // Tested before the known users: as long as the sender is on the list, its new messages wait
    // along with the earlier ones.
    if (checkList.Contains(sender))
        return false;
    if (FindChatUser(sender))
        return true;
    checkList.Add(sender);
    if (!lockCheck)
        GetChatUserData(sender);
    return false;
}

void ChatDataManager::GetChatUserData(const std::string& chatUid) {
    if (const Ref<ChatLogic> logic = ChatLogic::singleton())
        logic->GetChatUserinfoUnsync(chatUid);
    lockCheck = true;
}

void ChatDataManager::AddCheckList(const std::string& uid) {
    if (uid == ChatValues::appKey() || checkList.Contains(uid))
        return;
    // Only queued; no look-up starts here. GetChatUserinfos takes the whole list, or the next
    // answer moves on to it.
    checkList.Add(uid);
}

void ChatDataManager::InsertContract(const std::string& uid) {
    if (!privateContract.Contains(uid))
        privateContract.Add(uid);
}

void ChatDataManager::RemoveContract(const std::string& uid) {
    privateContract.Remove(uid);
}

void ChatDataManager::GetAllPrivateHistory() {
    const Ref<ChatImService> service = ChatImService::Instance();
    // Walks a copy, so a contact added or removed during the queries does not disturb the loop.
    for (const std::string& contact : List<std::string>(privateContract))
        service->QueryHistoryMessage(contact, im::ImChatType::Private, 0, ChatValues::Get().maxChatRecordHistory, 0);
}

void ChatDataManager::AddMe() {
    const auto me = New<ChatUserData>();
    if (const Ref<ChatMgr> chat = ChatMgr::singleton())
        me->uid = chat->ChatAccount();
    // Created even when there is no player, because AddChatUser puts a user whose record is null
    // on blackList instead of storing it.
    me->player = New<PlayerUserDetail>();
    if (const Ref<Player> player = Player::Me())
        me->player->info = player->baseInfo();
    if (const Ref<ChatLogic> logic = ChatLogic::singleton())
        logic->UpdateChatTitle(me);
    AddChatUser(me);
}

} // namespace game::chat
