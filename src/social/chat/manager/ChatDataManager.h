#pragma once

// The chat users that the client knows, and the senders that still have to be looked up, one at a time.

#include "base/Event.h"
#include "base/List.h"
#include "framework/Singleton.h"
#include "records/chat/ChatData.h"
#include "records/player/PlayerInfo.h"

#include <string>

namespace game::chat {

class ChatImMessageManager;
class MessageModel;

/// One known chat user.
class ChatUserData final : public Object {
public:
    void Update(const Ref<ChatUserData>& other);
    void Update(const Ref<PlayerUserDetail>& detail);
    /// The guild position, from the guild's member list; a user without a player record keeps its title.
    void UpdateTitle();
    std::string Name() const { return player ? player->name() : std::string(); }

    std::string uid;
    int state = 1;
    Ref<PlayerUserDetail> player;
    /// The user's position in the player's guild, or empty.
    std::string title;
};

class ChatDataManager final : public ReplaceableSingleton<ChatDataManager> {
public:
    ChatDataManager();

    Ref<ChatUserData> FindChatUser(const std::string& uid) const;
    void AddChatUser(const Ref<ChatUserData>& data);
    void AddChatUser(const Ref<::game::chat::GetChatUserData>& chatusr);
    void AddChatUsers(const List<Ref<::game::chat::GetChatUserData>>& data);
    void RemoveChatUser(const std::string& chatUid);
    /// Whether the message may show now; starts the look-up of an unknown sender.
    bool CheckMsgSenderInfo(const Ref<MessageModel>& msg);
    void GetChatUserData(const std::string& chatUid);
    bool IsEmptyCheckList() const { return checkList.IsEmpty(); }
    void AddCheckList(const std::string& uid);
    bool OnBlackList(const std::string& uid) const { return blackList.Contains(uid); }
    void ClearCheckList() { checkList.Clear(); }
    void InsertContract(const std::string& uid);
    void RemoveContract(const std::string& uid);
    void GetAllPrivateHistory();
    void AddMe();

    List<Ref<ChatUserData>> chatUsers;
    List<std::string> checkList;
    bool lockCheck = false;
    List<std::string> blackList;
    List<std::string> privateContract;
    Event<const std::string&> OnUserInfoGet;
    Event<const std::string&> OnUserInfoRemove;
    Ref<ChatImMessageManager> messages;

private:
    void LookUpNext();
};

} // namespace game::chat
