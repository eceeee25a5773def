/*
 * Holds chat messages back until their sender is known, and keeps the current messaging user and a
 * list of observers by notification name. Add sends a message or stores it in messagesList; the
 * events of ChatDataManager later release or drop what was stored. While isBlocked is set,
 * messages that go through the check are all held, and they leave together once no sender is
 * awaited.
 */
#include "social/chat/manager/ChatImMessageManager.h"

#include "framework/time/Clock.h"
#include "social/chat/manager/ChatDataManager.h"
#include "social/chat/manager/ChatMgr.h"
#include "social/chat/manager/ChatUtilities.h"

namespace game::chat {

// Time is the local clock at the creation of the model, not the message's own creation time.
MessageModel::MessageModel(Ref<im::ImMessage> message, bool fromSelf, std::string toNickName)
    : Message(std::move(message)), FromSelf(fromSelf), ToNickName(std::move(toNickName)),
      Time(Clock::Current().LocalNow()) {}

bool MessageModel::IsTipMessage() const {
    return Message && Message->bodyType == im::ImBodyType::Text &&
           Message->content.find("<a href") != std::string::npos;
}

ChatImMessageManager::ChatImMessageManager() {
    if (const Ref<ChatDataManager> users = ChatDataManager::singleton()) {
        users->OnUserInfoGet.Add<&ChatImMessageManager::OnUserGet>(this);
        users->OnUserInfoRemove.Add<&ChatImMessageManager::OnUserRemove>(this);
    }
    // The history event shares OnUserGet, so it too can end the block when no sender is awaited.
    if (const Ref<ChatMgr> chat = ChatMgr::singleton())
        chat->OnGetHistory.Add<&ChatImMessageManager::OnUserGet>(this);
}

void ChatImMessageManager::Add(const Ref<MessageModel>& msg) {
    // Without a check nothing is held, not even while isBlocked is set.
    if (!OnPreChange)
        return Send(msg);
    // The check comes first: it may start the look-up of the sender.
    if (OnPreChange(msg) && !isBlocked)
        return Send(msg);
    messagesList.Add(msg);
}

void ChatImMessageManager::Send(const Ref<MessageModel>& msg) {
    // Tested at sending, so a held message is dropped as well if its sender went on the list while
    // it waited.
    if (const Ref<ChatDataManager> users = ChatDataManager::singleton(); users && users->OnBlackList(msg->SenderId()))
        return;
    // A handler that is set takes the message in place of ChatMgr, not in addition to it.
    if (OnChange)
        OnChange(msg);
    else if (const Ref<ChatMgr> chat = ChatMgr::singleton())
        chat->ProcessNewMessageAdd(msg);
}

void ChatImMessageManager::SendAllHistory() {
    // Moved out before the first Send: a message that a handler adds meanwhile lands in the
    // emptied member and leaves this walk alone.
    const List<Ref<MessageModel>> held = std::move(messagesList);
    // A moved-from list has no promised content, so it is emptied explicitly.
    messagesList.Clear();
    for (const Ref<MessageModel>& msg : held)
        Send(msg);
}

namespace {

bool NoneAwaited() {
    const Ref<ChatDataManager> users = ChatDataManager::singleton();
    // No manager counts as nobody awaited, so the block can still end.
    return !users || users->IsEmptyCheckList();
}

} // namespace

// While blocked, one sender's arrival releases nothing by itself: with A and B awaited, A's leaves
// everything held and B's sends it all, in the order it was added. Otherwise only this sender's
// messages go out. The index is tested again on each step because Send runs handlers that may
// shorten the list.
void ChatImMessageManager::OnUserGet(const std::string& uid) {
    if (isBlocked) {
        if (NoneAwaited()) {
            isBlocked = false;
            SendAllHistory();
        }
        return;
    }
    // From the newest back, as they were held.
    for (int i = messagesList.Count() - 1; i >= 0; --i)
        if (i < messagesList.Count() && messagesList[i]->SenderId() == uid)
            Send(messagesList.RemoveAt(i));
}

void ChatImMessageManager::OnUserRemove(const std::string& uid) {
    for (int i = messagesList.Count() - 1; i >= 0; --i)
        if (messagesList[i]->SenderId() == uid)
            messagesList.RemoveAt(i);
    // The dropped sender may have been the last one awaited, so the block has to be tested here
    // too, or the other senders' messages would stay held.
    if (isBlocked && NoneAwaited()) {
        isBlocked = false;
        SendAllHistory();
    }
}

ChatImUserModel::ChatImUserModel(std::string userName, std::string nickName, const std::string&)
    : userName(std::move(userName)), nickName(std::move(nickName)) {}

Ref<UserDataManager> UserDataManager::Instance() {
    if (Ref<UserDataManager> current = singleton())
        return current;
    return New<UserDataManager>();
}

void UserDataManager::SetCurrentUser(const std::string& userID) {
    userModel = New<ChatImUserModel>(userID, userID, "role1");
}

void UserDataManager::SetCurrentRoom(const std::string& room) {
    roomID = room;
    // ProjectConfig keeps the same name, so a room set only in roomID would leave the two apart.
    ProjectConfig::Instance()->roomName = room;
}

Ref<NotificationCenter> NotificationCenter::DefaultCenter() {
    if (Ref<NotificationCenter> current = singleton())
        return current;
    return New<NotificationCenter>();
}

void NotificationCenter::AddObserver(const Ref<Object>& observer, const std::string& name, Observer callback) {
    // Adding the same observer twice makes its callback run twice. An entry whose observer is null
    // is never called.
    notifications.GetOrAdd(name).Add({observer, std::move(callback)});
}

void NotificationCenter::PostNotification(const Ref<Object>&, const std::string& name,
                                          const Dict<std::string, std::string>& data) {
    if (name.empty())
        return;
    List<Entry>* observers = notifications.Find(name);
    if (!observers)
        return;
    // Walks a copy, because a callback may add observers under this name; those are first called
    // at the next post.
    const List<Entry> walk = *observers;
    bool anyGone = false;
    for (const Entry& entry : walk) {
        if (!entry.observer) {
            anyGone = true;
            continue;
        }
        if (entry.callback)
            entry.callback(name, data);
    }
    // The list is looked up again because the callbacks may have changed the dictionary, which
    // could leave the earlier pointer dangling.
    if (anyGone)
        if (List<Entry>* current = notifications.Find(name))
            current->RemoveAll([](const Entry& entry) { return !entry.observer; });
}

} // namespace game::chat
