#pragma once

// The chat's one way to the messaging service. It starts the service, logs in and out, joins and leaves rooms, sends
// texts and voices, asks for histories and contacts, and hands every answer and received message to the one callback
// of its kind that the chat manager, the chat logic or the chat window installed; an event without a callback is
// dropped. The local copy of a sent text waits here until the service has confirmed it.

#include "base/Bytes.h"
#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Task.h"
#include "engine/scene/Component.h"
#include "records/im/ImData.h"

#include <optional>
#include <string>

namespace game::im {
class ImClient;
}

namespace game::chat {

class MessageModel;

/// What the service answered for one of the player's own voices.
class IMReciveSelfAudioModel final : public Object {
public:
    uint64_t iRequstId = 0;
    im::ImCode errorCode = im::ImCode::Success;
    std::string textMsg;
    std::string audioPath;
    int duration = 0;
};

class ChatImService final : public Component {
public:
    static void Describe(Class<ChatImService>& c);

    static constexpr const char* NotificationReciveNewMessage = "NotificationReciveNewMessage";

    /// Made on first use, on a node of its own that scene loads leave alone.
    static Ref<ChatImService> Instance();
    /// Null while there is none.
    static Ref<ChatImService> Current();
    /// Drops the link and the node, at once.
    void Shutdown();

    /// Opens the link to the setting "ImAddress" and starts the application with its key. The secret stays here.
    Task<im::ImCode> Init(int zone);
    /// The answer comes to `loginCallBack`. The token is never logged.
    im::ImCode Login(const std::string& userName, const std::string& token);
    void Logout();
    im::ImCode JoinRoom(const std::string& roomId);
    void LevelRoom(const std::string& roomId);
    void LeaveAllRoom();
    /// Every received message passes here: the block check, the model, the manager, the history.
    void OnRecvMessage(const Ref<im::ImMessage>& message);
    uint64_t SendMessageToRoom(const std::string& roomId, const std::string& text);
    uint64_t SendMessageToUser(const std::string& userId, const std::string& text, const std::string& nickName,
                               bool realSend);
    im::ImCode StartVoiceMessageRec(const std::string& targetId, im::ImChatType chatType, uint64_t& requestId,
                                    bool translate);
    im::ImCode StopRecordAudioMessageAndSend();
    im::ImCode CanelRecordAudioMessage();
    Ref<MessageModel> GetVoiceMessageObj(const std::string& receiverId, const std::string& audioPath,
                                         const std::string& text, bool isPrivate, uint64_t requestId, int duration);
    void AddDelayMsg(uint64_t requestId, const Ref<MessageModel>& model);
    void DelayAddMsg(uint64_t requestId);
    Ref<MessageModel> TryGetMessage(uint64_t requestId) const;
    im::ImCode QueryRoomHistoryMessageFromServer(const std::string& roomId, int count, int direction);
    im::ImCode QueryHistoryMessage(const std::string& targetId, im::ImChatType chatType, uint64_t startMessage,
                                   int count, int direction);
    im::ImCode GetHistoryContact();
    /// Without a list, all of the conversation goes.
    Task<im::ImCode> DeletePrivateChat(std::string userId, std::optional<List<uint64_t>> kept = {});
    void BlockUser(const std::string& userId, bool block);
    im::ImCode QueryUserStatus(const std::string& userId);
    int SetAutoRecvMsg(const List<std::string>& rooms, bool autoRecv);
    /// Forbidden words written as "*".
    static std::string GetFilterText(const std::string& text);
    /// The answer: the code and the translation.
    void TranslateText(const std::string& text, const std::string& language,
                       Action<im::ImCode, const std::string&> done);
    /// Fetches a voice's audio into that file; the answer comes to `downloadCallBack`.
    void DownloadVoice(uint64_t requestId, const std::string& savePath);

    void SetLoginCallBack(Action<im::ImCode, const std::string&> callback) { loginCallBack = std::move(callback); }
    void SetLogoutCallback(Action<> callback) { OnLogoutCallBack = std::move(callback); }
    void SetKickoffCallback(Action<> callback) { onKickoffCallback = std::move(callback); }
    void SetSendMessageStatusCallback(Action<uint64_t, im::ImCode, uint32_t, bool, int, uint64_t> callback) {
        SendMessageStatusCallback = std::move(callback);
    }
    void SetMessageBlockCheck(std::function<bool(const Ref<im::ImMessage>&)> check) {
        messageCheckFunc = std::move(check);
    }
    void SetOnBlockUserCallback(Action<im::ImCode, const std::string&, bool> callback) {
        blockUserCallback = std::move(callback);
    }
    void SetHistoryMessageCheck(Action<List<Ref<im::ImMessage>>&> check) { historyMsgCheckAction = std::move(check); }
    void SetPreQueryHistoryCallback(Action<im::ImCode, const std::string&, const List<Ref<im::ImMessage>>&> callback) {
        preQuertHistoryCheck = std::move(callback);
    }
    void SetQueryHistoryCallback(Action<im::ImCode, const std::string&> callback) {
        queryHistoryCallback = std::move(callback);
    }
    void SetQueryLocalHistoryCallback(Action<im::ImCode, const std::string&, int, const List<Ref<im::ImMessage>>&> c) {
        queryLocalHistoryCallback = std::move(c);
    }
    void SetJoinGroupCallback(Action<im::ImCode, const std::string&> callback) {
        joinGroupCallback = std::move(callback);
    }
    void SetLeaveGroupCallback(Action<im::ImCode, const std::string&> callback) {
        leaveGroupCallback = std::move(callback);
    }
    void SetLeaveAllGroupCallback(Action<im::ImCode> callback) { leaveAllGroupCallback = std::move(callback); }
    void SetRecvNewMessageCallback(Action<im::ImChatType, const std::string&> callback) {
        recvNewMessageCallback = std::move(callback);
    }
    void SetQueryUserStatusCallback(Action<im::ImCode, const std::string&, im::ImUserStatus> callback) {
        queryUserStatusCallback = std::move(callback);
    }
    void SetGetContactCallback(Action<const List<std::string>&> callback) { getContactCallback = std::move(callback); }
    void SetPreGetContactCallback(Action<const List<std::string>&> callback) {
        preGetContactCallback = std::move(callback);
    }
    void SetDownloadCallBack(Action<uint64_t, im::ImCode, const std::string&> callback) {
        downloadCallBack = std::move(callback);
    }
    void SetSendVoiceMessageCallBack(Action<const Ref<IMReciveSelfAudioModel>&> callback) {
        sendVoiceMessageCallback = std::move(callback);
    }

    /// The link, for tests.
    const Ref<im::ImClient>& client() const { return imClient; }

    Action<im::ImCode, const std::string&> loginCallBack;
    Action<> OnLogoutCallBack;
    Action<> onKickoffCallback;
    Action<uint64_t, im::ImCode, uint32_t, bool, int, uint64_t> SendMessageStatusCallback;
    std::function<bool(const Ref<im::ImMessage>&)> messageCheckFunc;
    Action<im::ImCode, const std::string&, bool> blockUserCallback;
    Action<List<Ref<im::ImMessage>>&> historyMsgCheckAction;
    Action<im::ImCode, const std::string&, const List<Ref<im::ImMessage>>&> preQuertHistoryCheck;
    Action<im::ImCode, const std::string&> queryHistoryCallback;
    Action<im::ImCode, const std::string&, int, const List<Ref<im::ImMessage>>&> queryLocalHistoryCallback;
    Action<im::ImCode, const std::string&> joinGroupCallback;
    Action<im::ImCode, const std::string&> leaveGroupCallback;
    Action<im::ImCode> leaveAllGroupCallback;
    Action<im::ImChatType, const std::string&> recvNewMessageCallback;
    Action<im::ImCode, const std::string&, im::ImUserStatus> queryUserStatusCallback;
    Action<const List<std::string>&> getContactCallback;
    Action<const List<std::string>&> preGetContactCallback;
    Action<uint64_t, im::ImCode, const std::string&> downloadCallBack;
    Action<const Ref<IMReciveSelfAudioModel>&> sendVoiceMessageCallback;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    bool Usable() const;
    uint64_t NextRequest() { return ++lastRequest; }
    Ref<MessageModel> OwnCopy(im::ImChatType chatType, const std::string& receiver, const std::string& text,
                              const std::string& nickName);
    Task<> SendText(Ref<im::ImMessage> message);
    Task<> AskRoomHistory(std::string roomId, int count);
    Task<> AskLocalHistory(std::string targetId, im::ImChatType chatType, int count);
    Task<> AskContacts();
    Task<> WaitLogin(std::string userName, std::string token);
    void OnReceive(const Ref<im::ImMessage>& message);
    void OnKickoff();

    struct Recording {
        std::string targetId;
        im::ImChatType chatType = im::ImChatType::Room;
        uint64_t requestId = 0;
        bool translate = false;
        double startedAt = 0;
    };
    Task<> SendVoice(Recording done, std::string path, Bytes wav, int duration);

    Ref<im::ImClient> imClient;
    Dict<uint64_t, Ref<MessageModel>> delaySendDic;
    std::optional<Recording> recording;
    bool loggedIn = false;
    uint64_t lastRequest = 0;
};

} // namespace game::chat
