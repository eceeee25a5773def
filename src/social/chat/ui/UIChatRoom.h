#pragma once

// The chat window: a tab per room the chat manager holds (world, System, Team, guild) and the private tab, the input
// bar with its emotion panel, and the voice messages. Its parts are told apart by topic: the rooms and the routing of
// messages (UIChatRoomRooms.cpp), sending (UIChatRoomSending.cpp) and voice (UIChatRoomVoice.cpp).

#include "base/Dict.h"
#include "base/Event.h"
#include "records/common/ObjectNetGuid.h"
#include "records/im/ImData.h"
#include "ui/windows/View.h"

namespace game {
class InputField;
class SoundSource;
class UINodeBaseTween;
} // namespace game

namespace game::chat {

class IMEmotionTabBehaviour;
class IMReciveSelfAudioModel;
class IMTabBehaviour;
class MessageModel;
class MsgItemInterface;
class PrivateChatView;
class RoomInfo;
class UnionChatView;

/// A recording on its way.
struct VoiceMessageSendQuen {
    bool MessageIsPrivate = false;
    std::string MessageUserName;
    uint64_t RequestId = 0;
};

class UIChatRoom final : public View {
public:
    static constexpr const char* UIName = "UIChatRoom";

    static void Describe(Class<UIChatRoom>& c);

    /// The window made last, while it lives.
    static Ref<UIChatRoom> Instance();

    // Rooms
    void OpenPrivateChatWithUserID(const ObjectNetGuid& netID);
    void GotoPrivateChat();
    void AutoSwitchTab(int tabIndex);
    bool IsPrivateChat() const { return currentIndex == 4; }
    void RefreshRoom();
    void RefreshRoomImpl(const Ref<RoomInfo>& room);
    void ResetRoomInfo(const std::string& roomId);
    void OnRoomChange(const Ref<IMTabBehaviour>& tab, bool bIsOn);
    void OnJoinRoom(const std::string& roomid);
    void OnLeaveRoom(const std::string& roomid);
    void StartEnterRooms();
    void InitChatRooms();
    void LeaveIMRooms();
    void OnMessageAdd(const Ref<MessageModel>& msg);
    void AddMessageToView(const Ref<MessageModel>& msg);
    void ShowIM();
    void HideIM();
    void CloseIM();
    void OnLogout() { loggedOut = true; }

    // Sending
    bool IsSendMode() const { return isSendModel; }
    void SetSendMode(bool sendMode);
    void InputChange(const std::string& content);
    void OnEditEnd();
    void OnClickInputField();
    void SendMessageNow(const std::string& msgByParam = {});
    void OnClickSend() { SendMessageNow(); }
    void SendEmotionNow(int emotionID);
    void SendMostUseWords(const std::string& words) { SendMessageNow(words); }
    void ResetSend();
    void ShowEmotions(int index);
    void OnClickEmotions() { ShowEmotions(0); }
    void CloseEmotions();
    void CloseEmotionWithoutAnimation();
    void OnClickImTab(int index);
    void EnableRecordButton();
    void SwtichMsgModel();
    void EnableRecord(bool bEnable);

    // Voice
    im::ImCode StartRecordVoiceMessage();
    void SendVoiceMessageNow();
    void CancelVoiceMessage();
    void ShowMyMessageSending(const std::string& userName, bool isPrivate, uint64_t requestId);
    void OnSendMyVoiceMessageCallback(const Ref<IMReciveSelfAudioModel>& onVoiceSendMsg);
    void OnVoiceDownload(uint64_t iRequestID, im::ImCode errorcode, const std::string& strSavePath);
    std::string GetUniqAudioPath() const;
    void AddToVoiceQuen(MsgItemInterface* item, bool isOverwriteAll);
    void StopAndClearQuen();
    void CheckAndPlayVoiceInQuen();
    void SwitchCurrentChannelVoicePlayModel(bool isOn);
    void UseTranslate(bool use) { translate = use; }
    void LoginCallBack(im::ImCode code, const std::string& userId);

    // The template's parts
    Ref<Node> AnchorIdInput;
    List<Ref<RoomInfo>> roomInfos;
    Ref<InputField> inputText;
    Ref<Node> chatPanel;
    Ref<Node> sendButton;
    Ref<Node> sendButtonInactive;
    Ref<Node> recordButton;
    Ref<Node> emotionsPanel;
    Ref<Node> voiceMsgPanel;
    List<Ref<IMEmotionTabBehaviour>> imTabs;
    int privateChatIndex = 3;
    bool translate = true;
    Ref<SoundSource> audioSource;
    Ref<Node> rightAreaHideButtonObj;
    bool isHide = true;
    Ref<Node> rectTransform;
    Ref<Node> rt_emotionPanel;
    Ref<Node> obj_bottom;
    Ref<PrivateChatView> privateChat;
    Ref<UnionChatView> unionChat;
    Ref<Node> chatWindowRect;
    Ref<Node> recordObj;
    /// Played by unfolding and by folding; the first close tween's end closes the window.
    List<Ref<UINodeBaseTween>> openTween;
    List<Ref<UINodeBaseTween>> closeTween;

    // The window's state
    /// One flag per tab, all off.
    List<bool> autoPlayChanels;
    std::string audioDownloadPath;
    int currentIndex = 0;
    bool relogined = false;
    float rectOriginalPos = 0;
    Event<> initEnd;
    int chatInterval = 0;
    Ref<RoomInfo> currentRoom;
    Dict<uint64_t, VoiceMessageSendQuen> voiceMessageSendingList;
    std::optional<VoiceMessageSendQuen> lastSendingModel;
    bool isShowEmotion = false;
    bool isSendModel = false;
    int64_t openTime = 0;
    bool onQuit = false;
    bool isTextMsgModel = true;
    Dict<std::string, Ref<MessageModel>> voiceMessageDownloadCache;
    List<Weak<Object>> voiceMsgItemQuen;
    Ref<RoutineHandle> lastCrotine;
    /// The window asks the user's status this often, while it is open.
    static constexpr double StatusSeconds = 60;

private:
    void CreateImp() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAppQuit() override { onQuit = true; }
    void DestroyImp() override;

    Routine ChatIntervalCount();
    Routine MakeCheckVoiceQuenScedule();
    void SetUpAudioFolder();
    void Unsubscribe();
    /// The login answers go to the chat manager again.
    void GiveLoginSlotBack();
    void DownloadVoice(const Ref<MessageModel>& msg);
    RoomInfo* RoomOf(const Ref<IMTabBehaviour>& tab, int& index) const;

    bool loggedOut = false;
    bool reloginAsked = false;
    Ref<IEventHandle> statusTimer;
};

} // namespace game::chat
