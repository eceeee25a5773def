// The chat window's input bar: typing, sending a text, an emotion or a common word, the wait between two sends, and
// the emotion panel.

#include "base/Text.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/scene/Node.h"
#include "shell/player/Player.h"
#include "social/chat/ChatValues.h"
#include "social/chat/api/IChatLogic.h"
#include "social/chat/manager/ChatDataManager.h"
#include "social/chat/manager/ChatImService.h"
#include "social/chat/manager/ChatMgr.h"
#include "social/chat/ui/AlertPanel.h"
#include "social/chat/ui/ChatWidgets.h"
#include "social/chat/ui/MessageList.h"
#include "social/chat/ui/RoomViews.h"
#include "social/chat/ui/UIChatRoom.h"
#include "social/chat/ui/VoiceMsgBehaviour.h"
#include "ui/core/Setters.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientString.h"

namespace game::chat {
namespace {

constexpr int NoPartnerText = 7205;
constexpr int LevelText = 7221;
constexpr int TooSoonText = 7222;
constexpr int NothingText = 7223;
// This id goes to the tip of MessageBoxMgr, while the four above are texts for AlertPanel.
constexpr int LimitTip = 523;

} // namespace

// Keeps the flag and the two button nodes in step: exactly one of the pair is switched on, so
// change the mode through here and not by the flag alone.
void UIChatRoom::SetSendMode(bool sendMode) {
    isSendModel = sendMode;
    SetActive(sendButton, sendMode);
    SetActive(sendButtonInactive, !sendMode);
}

// While typing, any non-empty content turns the send mode on, even spaces; OnEditEnd judges again
// with IsBlank and turns it off for those.
void UIChatRoom::InputChange(const std::string& content) {
    if (content.empty()) {
        if (inputText)
            inputText->SetTextSilently("");
        SetSendMode(false);
    } else {
        SetSendMode(true);
    }
    // Equality means the field has just become full: with a limit of 50 the tip comes at a length
    // of 50, not at 49.
    if (inputText && Length16(content) == inputText->characterLimit)
        MessageBoxMgr::singleton()->ShowTipMsg(LimitTip);
}

void UIChatRoom::OnEditEnd() {
    SetSendMode(inputText && !IsBlank(inputText->text()));
}

// A tap in a private chat also empties the field, so an unsent draft there does not survive it.
void UIChatRoom::OnClickInputField() {
    CloseEmotions();
    if (IsPrivateChat() && inputText)
        inputText->SetText("");
}

// An emotion travels as plain text: id 12 is sent as "#12". Being a parameter, it leaves the typed
// draft alone.
void UIChatRoom::SendEmotionNow(int emotionID) {
    SendMessageNow("#" + std::to_string(emotionID));
}

// A non-empty msgByParam is sent in place of the typed text. The wait and the level are checked
// first, and a refusal by either returns before the wait, the panel or the field has changed.
void UIChatRoom::SendMessageNow(const std::string& msgByParam) {
    const Ref<AlertPanel> alert = AlertPanel::Instance();
    // chatInterval holds the whole seconds still to wait, so the alert can show it directly.
    if (chatInterval >= 1) {
        alert->ForceShowAlert(ClientString::GetClientString(TooSoonText, chatInterval));
        return;
    }
    const int limit = ChatValues::Get().chatLvLimit;
    if (GetPlayerLogic<IChatLogic>()->Level() < limit) {
        alert->ForceShowAlert(ClientString::GetClientString(LevelText, limit));
        return;
    }
    // The wait starts before the message is looked at, so an attempt that ends below with an alert
    // uses up the interval as well.
    ResetSend();
    CloseEmotions();
    const std::string message = !msgByParam.empty() ? msgByParam : (inputText ? inputText->text() : std::string());
    const bool blank = IsBlank(message);
    // A blank text in send mode gets the notice and then falls through to the clearing at the end;
    // an empty one outside send mode returns silently.
    if (blank && IsSendMode()) {
        alert->ForceShowAlert(ClientString::GetClientString(NothingText));
    } else if (message.empty()) {
        return;
    } else {
        const Ref<ChatImService> service = ChatImService::Instance();
        if (IsPrivateChat()) {
            const Ref<PrivateChatItem> selected = privateChat ? privateChat->currentPrivate : nullptr;
            if (!selected || !selected->chatUser) {
                alert->ForceShowAlert(ClientString::GetClientString(NoPartnerText));
                return;
            }
            const Ref<ChatMgr> chat = ChatMgr::singleton();
            const bool toSelf = chat && selected->chatUser->uid == chat->ChatAccount();
            const uint64_t requestId =
                service->SendMessageToUser(selected->chatUser->uid, message, selected->chatUser->Name(), !toSelf);
            // A text to oneself is never sent, so it shows at once.
            if (toSelf && chat)
                chat->DelayMessage(requestId);
            // A private text sent while another tab is open brings the window to the private tab.
            if (currentIndex != privateChatIndex)
                GotoPrivateChat();
        } else if (currentRoom) {
            service->SendMessageToRoom(currentRoom->roomId(), message);
        }
        // For a handed-in message the field and the send button stay as they are, which keeps a
        // half-typed text.
        if (!msgByParam.empty())
            return;
    }
    if (inputText)
        inputText->SetText("");
    SetSendMode(false);
}

// SendMessageNow gets here only with chatInterval below 1, when the earlier countdown has ended. A
// call during a running count would put two routines on the same counter and shorten the wait.
void UIChatRoom::ResetSend() {
    chatInterval = ChatValues::Get().chatInterval;
    StartRoutine(ChatIntervalCount());
}

// Counts down once a second: from 3 it goes to 2, 1 and 0, so sending opens again after three
// seconds. An interval below 1 ends at once and means no wait.
Routine UIChatRoom::ChatIntervalCount() {
    if (chatInterval < 1)
        co_return;
    while (true) {
        co_await Seconds(1);
        if (--chatInterval < 1) {
            chatInterval = 0;
            co_return;
        }
    }
}

// Works as a toggle: a call while the panel is open closes it. A negative index opens the panel
// without choosing a tab.
void UIChatRoom::ShowEmotions(int index) {
    if (IsPrivateChat() && privateChat && !privateChat->currentPrivate) {
        AlertPanel::Instance()->ForceShowAlert(ClientString::GetClientString(NoPartnerText));
        return;
    }
    if (isShowEmotion) {
        CloseEmotions();
        return;
    }
    // This runs the record button's release path, so a recording in progress is ended before its
    // button is hidden.
    if (const Ref<Node> record = Node::FindInScene("VoiceMsgModel", Search::All))
        if (const Ref<VoiceMsgBehaviour> voice = record->Get<VoiceMsgBehaviour>())
            voice->OnDisableRecordButton();
    SetActive(recordButton, false);
    SetActive(emotionsPanel, true);
    isShowEmotion = true;
    if (rectTransform && rt_emotionPanel) {
        // The bar rises by the panel's height and the message list gets the same height as its
        // lower bound. With an original position of 20 and a height of 300 the bar stands at 320.
        const float height = rt_emotionPanel->size().y;
        rectTransform->SetAnchoredPosition({rectTransform->anchoredPosition().x, rectOriginalPos + height});
        if (currentRoom && currentRoom->msgView)
            currentRoom->msgView->SetViewPortmin(height);
    }
    if (index >= 0)
        OnClickImTab(index);
}

// The record button comes back even if the panel was not open.
void UIChatRoom::CloseEmotions() {
    EnableRecordButton();
    if (isShowEmotion)
        CloseEmotionWithoutAnimation();
}

// Undoes ShowEmotions: the bar returns to rectOriginalPos, not to its present place minus the
// height, so repeated opening cannot make it drift.
void UIChatRoom::CloseEmotionWithoutAnimation() {
    if (!isShowEmotion)
        return;
    EnableRecordButton();
    if (rectTransform)
        rectTransform->SetAnchoredPosition({rectTransform->anchoredPosition().x, rectOriginalPos});
    if (currentRoom && currentRoom->msgView)
        currentRoom->msgView->SetViewPortmin(0);
    isShowEmotion = false;
    SetActive(emotionsPanel, false);
}

void UIChatRoom::OnClickImTab(int index) {
    for (const Ref<IMEmotionTabBehaviour>& tab : imTabs)
        if (tab && tab->tabIndex == index)
            tab->Open();
}

void UIChatRoom::EnableRecordButton() {
    SetActive(recordButton, true);
}

void UIChatRoom::SwtichMsgModel() {
    isTextMsgModel = !isTextMsgModel;
    SetActive(voiceMsgPanel, !isTextMsgModel);
}

// Whether recordObj shows depends on VoiceEnable alone; bEnable decides only about the input
// field.
void UIChatRoom::EnableRecord(bool bEnable) {
    SetActive(recordObj, GetPlayerLogic<IChatLogic>()->VoiceEnable());
    if (bEnable || !AnchorIdInput)
        return;
    // x has to be read before the move sets it to 0. The field grows by the offset it gives up: x
    // 80 and width 400 become 0 and 480. A second call finds x at 0 and adds nothing.
    const float x = AnchorIdInput->anchoredPosition().x;
    AnchorIdInput->SetAnchoredPosition({0, AnchorIdInput->anchoredPosition().y});
    AnchorIdInput->SetSize({AnchorIdInput->size().x + x, AnchorIdInput->size().y});
}

} // namespace game::chat
