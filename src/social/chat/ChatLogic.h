#pragma once

// The player's chat: it logs the chat in from the level of ChatValues::chatAutoLoginLv on, takes the server's chat
// pushes, keeps the service's block list in step with the friend black list, drops messages taken in before, loads
// chat users' records, and tells the statistics of every message that the service accepted.

#include "base/Dict.h"
#include "base/Set.h"
#include "records/chat/ChatData.h"
#include "records/im/ImData.h"
#include "shell/player/PlayerLogicPublic.h"
#include "social/chat/api/IChatLogic.h"

namespace game::friends {
class IFriendLogic;
}
namespace game::guild {
class IUnionClientLogic;
}
namespace game::profile {
class IPlayerUserLogic;
}

namespace game::chat {

class ChatUserData;

constexpr Guid ChatLogicId{"E758F348-5A7E-4290-B195-5788B5B1A51B"};

class ChatLogic final : public PlayerLogicPublicSingleton<ChatLogic>, public IChatLogic {
public:
    static constexpr int PrivateChatAction = 4;

    ChatLogic();

    void OpenChatRoom() override;
    void OpenPrivateChat(ObjectNetGuid netID) override;

    bool VoiceEnable() const override;
    void LoginSDK();
    void Logout();
    bool CheckMessageBlock(const Ref<im::ImMessage>& msg) const;
    bool IsBlack(Guid guid) const;
    void CheckHistoryMessage(List<Ref<im::ImMessage>>& msgList) const;
    void AddHistory(const Ref<im::ImMessage>& msg);
    void CleanHistory() override { historymsg.Clear(); }
    void GetChatUserinfoUnsync(const std::string& chatUid);
    Task<bool> GetChatUserinfoSync(ObjectNetGuid netID) override;
    Task<bool> GetChatUserinfos();
    void SendMessageStatusCallback(uint64_t iRequestID, im::ImCode errorcode, uint32_t sendTime, bool isForbidRoom,
                                   int reasonType, uint64_t forbidEndTime);
    void BlackPlayer(ObjectNetGuid netID);
    void UnBlackPlayer(ObjectNetGuid netID);
    void UpdateChatTitle(const Ref<ChatUserData>& target) const;
    /// The local time of that many seconds after 1970-01-01 00:00:00 UTC.
    static DateTime GetUnixTime(int64_t stamp);
    void SendSystemTest();
    void SendTeamTest();
    int Level() const override;

    Event<const Ref<ChannelInfo>&> OnChangeRoom;
    Event<ObjectNetGuid> OnBlackUserEvent;
    Event<ObjectNetGuid> OnUnBlackUserEvent;
    /// Per receiver, the creation seconds of the messages taken in.
    Dict<std::string, Set<int>> historymsg;

private:
    void BindPushes(PushTable& pushes) override;
    void Awake() override;
    void Load() override;
    void OnLogin() override;
    void OnDestroy() override;

    void LoginWithToken(const Ref<ChatLoginData>& logindata);
    void AddSystemMsg(const std::string& msg) {}
    void ChangeRoom(const Ref<ChannelInfo>& target);
    void playerLevelChange(int curLevel, int oldLevel);
    Task<> UnsyncLookUp(std::string chatUid);

    Weak<friends::IFriendLogic> friendLogic;
    Weak<guild::IUnionClientLogic> unionLogic;
    Weak<profile::IPlayerUserLogic> playerUserLogic;
};

} // namespace game::chat
