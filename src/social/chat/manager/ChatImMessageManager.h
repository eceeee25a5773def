#pragma once

// The messages on their way to the views: the model of one message, the manager that holds a message back until its
// sender is known, the current user of the messaging service, and the board on which each received message is
// announced.

#include "base/Callback.h"
#include "base/DateTime.h"
#include "base/Dict.h"
#include "base/List.h"
#include "framework/Singleton.h"
#include "records/im/ImData.h"

#include <string>

namespace game::chat {

/// One message as the views show it: the service's record and what the client adds to it.
class MessageModel final : public Object {
public:
    MessageModel(Ref<im::ImMessage> message, bool fromSelf, std::string toNickName);

    /// Text whose content holds a link.
    bool IsTipMessage() const;
    bool IsVoice() const { return Message && Message->bodyType == im::ImBodyType::Voice; }
    bool IsPrivate() const { return Message && Message->chatType == im::ImChatType::Private; }
    const std::string& SenderId() const { return Message->senderId; }

    Ref<im::ImMessage> Message;
    bool FromSelf = false;
    std::string ToNickName;
    /// Of a voice's audio; empty until the file is there.
    std::string AudioFilePath;
    bool IsAutoPlay = false;
    uint64_t RequestID = 0;
    bool IsFailed = false;
    /// When the model was made, on the local clock.
    DateTime Time;
};

/// Holds messages back while their senders are looked up, and hands the rest to the view, or to the unread count.
class ChatImMessageManager final : public ReplaceableSingleton<ChatImMessageManager> {
public:
    /// Subscribes to the chat user data's events and the chat manager's history event.
    ChatImMessageManager();

    /// Null before the chat user data has made it.
    static Ref<ChatImMessageManager> Instance() { return singleton(); }

    void SetMessageChangeCallBack(Action<const Ref<MessageModel>&> callback) { OnChange = std::move(callback); }
    void SetMessagePreChangeCallBack(std::function<bool(const Ref<MessageModel>&)> check) {
        OnPreChange = std::move(check);
    }
    void Add(const Ref<MessageModel>& msg);
    void Send(const Ref<MessageModel>& msg);
    void SendAllHistory();
    void OnUserGet(const std::string& uid);
    void OnUserRemove(const std::string& uid);

    Action<const Ref<MessageModel>&> OnChange;
    std::function<bool(const Ref<MessageModel>&)> OnPreChange;
    List<Ref<MessageModel>> messagesList;
    bool isBlocked = false;
};

class ChatImUserModel final : public Object {
public:
    ChatImUserModel(std::string userName, std::string nickName, const std::string& photo);

    std::string userName;
    std::string nickName;
};

/// The account that logs in to the messaging service, and its room.
class UserDataManager final : public ReplaceableSingleton<UserDataManager> {
public:
    /// Made on first use.
    static Ref<UserDataManager> Instance();

    Ref<ChatImUserModel> GetCurrentUserModel() const { return userModel; }
    void SetCurrentUser(const std::string& userID);
    void SetCurrentRoom(const std::string& room);

    Ref<ChatImUserModel> userModel;
    std::string roomID;
    std::string token;
};

/// Named notifications, each with a table of data. Nobody observes them yet.
class NotificationCenter final : public ReplaceableSingleton<NotificationCenter> {
public:
    using Observer = Action<const std::string& /*name*/, const Dict<std::string, std::string>& /*data*/>;

    /// Made on first use.
    static Ref<NotificationCenter> DefaultCenter();

    void AddObserver(const Ref<Object>& observer, const std::string& name, Observer callback);
    /// An empty name posts nothing. Observers that are gone are dropped after the walk.
    void PostNotification(const Ref<Object>& sender, const std::string& name,
                          const Dict<std::string, std::string>& data);

private:
    struct Entry {
        Weak<Object> observer;
        Observer callback;
    };
    Dict<std::string, List<Entry>> notifications;
};

} // namespace game::chat
