/*
 * Builds the rows of a chat list and fills each with its message. The list's AddMessage picks a
 * prefab by channel and sender, or settles the bubble of a voice still being sent, and SetMessage
 * then shows text, emotion or voice. Sizes are set a frame later, once the label has measured
 * itself, and are put off while the row is hidden. Voices load in a routine run by the UIChatRoom,
 * which also queues their playback, so bubble state such as isVoiceLoaded, PlayOnLoaded and
 * isOnPlay links the load, the click and the end of the sound.
 */
#include "social/chat/ui/MessageList.h"

#include "base/Class.h"
#include "base/File.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/text/Label.h"
#include "framework/time/TimeMgr.h"
#include "social/chat/ChatValues.h"
#include "social/chat/manager/ChatDataManager.h"
#include "social/chat/manager/ChatImMessageManager.h"
#include "social/chat/manager/ChatImService.h"
#include "social/chat/manager/ChatMgr.h"
#include "social/chat/manager/ChatUtilities.h"
#include "social/chat/ui/UIChatRoom.h"
#include "ui/core/Setters.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/text/ClientString.h"
#include "ui/widgets/text/EmojiText.h"
#include "ui/windows/UIMgr.h"

#include <algorithm>
#include <charconv>

namespace game::chat {
namespace {

using namespace im;

constexpr int UnknownBodyText = 110010;
constexpr int VoiceFailedText = 110012;
constexpr int TipText = 7224;
constexpr const char* FallbackPortrait = "UI/Dynamic/HeadIcon/1";
constexpr const char* SystemName = "System";
constexpr int SystemLevel = 99;
constexpr int ChatMenu = 1;

Vector2 Clamped(float preferred, float extra, float width, float height) {
    // The inner max keeps the upper bound from falling below 20, since std::clamp requires ordered
    // bounds. With extra 18 and width 200, a preferred width of 100 gives 118, one of 300 is cut
    // to 218, and one of 1 is raised to 20.
    return {std::clamp(preferred + extra, 20.0f, std::max(20.0f, width + extra)), height};
}

} // namespace

void IMMessageItemBehaviour::Describe(Class<IMMessageItemBehaviour>& c) {
    c.Base<UIItemWidget>();
    c.Field<&IMMessageItemBehaviour::textMsg>();
    c.Field<&IMMessageItemBehaviour::imageBg>();
    c.Field<&IMMessageItemBehaviour::imageEmotion>();
    c.Field<&IMMessageItemBehaviour::layourE>();
    c.Field<&IMMessageItemBehaviour::voiceBg>();
    c.Field<&IMMessageItemBehaviour::textVoiceTime>();
    c.Field<&IMMessageItemBehaviour::voiceImgObj>();
    c.Field<&IMMessageItemBehaviour::voicePlayObj>();
    c.Field<&IMMessageItemBehaviour::voiceNewImgObj>();
    c.Field<&IMMessageItemBehaviour::transInfoRoot>();
    c.Field<&IMMessageItemBehaviour::textName>();
    c.Method<&IMMessageItemBehaviour::OnClickVoice>();
}

// Reads "#12" as emotion 12. Zero means ordinary text, so "#", "#1a" and "#0" are shown as they
// were typed.
int IMMessageItemBehaviour::EmotionMsgID(const std::string& text) {
    if (text.size() < 2 || text[0] != '#')
        return 0;
    int id = 0;
    const char* first = text.data() + 1;
    const char* last = text.data() + text.size();
    // from_chars would accept a minus sign, so the digits are checked first; "#-5" stays text. A
    // number too large for int passes this check and is turned to 0 by the error test below.
    if (!std::all_of(first, last, [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    const auto [end, error] = std::from_chars(first, last, id);
    return error == std::errc() && end == last ? id : 0;
}

// Fills the row from the message: first the sender's portrait and name, then the body by its type.
// A sender who is not found is shown as the system, with fixed portrait and level. Text and
// unknown types return early, so what follows them concerns voices alone.
void IMMessageItemBehaviour::SetMessage(const Ref<MessageModel>& msg) {
    messageModel = msg;
    const Ref<ChatDataManager> users = ChatDataManager::singleton();
    userModel = users ? users->FindChatUser(msg->SenderId()) : nullptr;
    if (transInfoRoot) {
        // The loop walks a copy of the child list, because destroying children may change the list
        // it came from.
        for (const Ref<Node>& child : List<Ref<Node>>(transInfoRoot->children()))
            child->Destroy();
        if (userModel && userModel->player && userModel->player->info)
            playerInfo = profile::PlayerUserClientPlugin::CreatePlayerUserUI(
                transInfoRoot, userModel->player->info, profile::PlayerUIStyle::Chat, profile::PlayerUserUIFlag_Icon);
        else
            playerInfo = profile::PlayerUserClientPlugin::CreatePlayerUserUI(
                transInfoRoot, FallbackPortrait, SystemName, SystemLevel, profile::PlayerUserUIFlag_Icon);
        if (playerInfo) {
            playerInfo->SetNameText(textName);
            playerInfo->SetAvailableMenu(ChatMenu);
            if (const Ref<UIChatRoom> room = UIChatRoom::Instance())
                playerInfo->SetIconPopMenuLimit(room->chatWindowRect);
        }
    }
    if (!userModel && textName)
        SetText(textName, SystemName);
    const Ref<ImMessage>& message = msg->Message;
    SetActive(voiceBg, message->bodyType == ImBodyType::Voice);
    if (message->bodyType == ImBodyType::Text) {
        // Kept in the member because UpdateTextSize, which runs later, chooses by it between
        // measuring the text and measuring the picture.
        emotionID = EmotionMsgID(message->content);
        if (emotionID == 0)
            ShowTextMsg(message->content);
        else
            ShowEmotionMsg(emotionID);
        return;
    }
    if (message->bodyType != ImBodyType::Voice) {
        SetText(textMsg, ClientString::GetClientString(UnknownBodyText));
        TryUpdateTextSize();
        return;
    }
    // A received voice goes to ShowVoiceMsg even without a file, and LoadVoice then stops at the
    // empty path. One's own voice without a file is either failed or still being sent.
    if (!msg->FromSelf || !msg->AudioFilePath.empty())
        ShowVoiceMsg(msg->AudioFilePath, message->content, msg->FromSelf, message->duration);
    else if (msg->IsFailed)
        ShowVoiceMsgSendFail();
    else
        ShowSendingVoice();
    // The clip of a new bubble is not loaded yet at this point, so this call normally just sets
    // PlayOnLoaded and LoadVoice starts the sound.
    if (!msg->FromSelf && msg->IsAutoPlay)
        PlayVoiceMsg(false);
}

void IMMessageItemBehaviour::ShowTextMsg(const std::string& text) {
    if (!textMsg)
        return;
    std::string lower = text;
    // The cast to unsigned char matters: tolower is undefined for negative values, which the bytes
    // of UTF-8 text can be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!text.empty() && lower == "error") {
        // A message that consists of "error" in any letter case hides its whole row instead of
        // being shown.
        node()->SetActive(false);
        return;
    }
    SetText(textMsg, ChatImService::GetFilterText(text));
    SetActive(textMsg->node(), true);
    SetActive(imageEmotion ? imageEmotion->node() : nullptr, false);
    TryUpdateTextSize();
}

Task<> IMMessageItemBehaviour::ShowEmotionMsg(int id) {
    if (!imageEmotion)
        co_return;
    try {
        // The bubble is sized by the picture, so it waits for the picture to come.
        co_await UIResourceMgr::singleton()->LoadImg(imageEmotion, "em" + std::to_string(id), UIResourceMgr::CHAT_PATH);
        // The row may have been destroyed while the picture loaded, so this is checked before its
        // nodes are touched.
        if (hasDestroy())
            co_return;
        SetActive(imageEmotion->node(), true);
        SetActive(textMsg ? textMsg->node() : nullptr, false);
        // A first size with a margin of 20; the update requested next measures again a frame later
        // and settles on a margin of 30.
        if (imageBg)
            imageBg->node()->SetSize(EmotionBubbleSize(20));
        TryUpdateTextSize();
    } catch (const std::exception&) {
        // An emotion that cannot be shown leaves the bubble as it was.
    }
}

void IMMessageItemBehaviour::ShowSendingVoice() {
    SetActive(textMsg ? textMsg->node() : nullptr, false);
    SetActive(imageBg ? imageBg->node() : nullptr, false);
    SetActive(imageEmotion ? imageEmotion->node() : nullptr, false);
    SetActive(voiceImgObj, true);
}

void IMMessageItemBehaviour::ShowVoiceMsgSendFail() {
    // The failed state is the sending state with a notice in place of the duration.
    ShowSendingVoice();
    SetText(textVoiceTime, ClientString::GetClientString(VoiceFailedText));
}

void IMMessageItemBehaviour::ShowVoiceMsg(const std::string& path, const std::string& text, bool fromSelf,
                                          int duration) {
    audioPath = path;
    // A voice without recognised text shows no text bubble. With text, the bubble is switched on
    // in the reply to the translation, which also comes on failure and then carries a fixed notice
    // in place of the translation.
    if (text.empty()) {
        SetActive(textMsg ? textMsg->node() : nullptr, false);
        SetActive(imageBg ? imageBg->node() : nullptr, false);
    } else if (const Ref<ChatImService> service = ChatImService::Current()) {
        const Ref<IMMessageItemBehaviour> self = this;
        service->TranslateText(text, "en", [self, text, fromSelf](ImCode code, const std::string& translated) {
            // The reply can come after the row has gone, for instance when the list was trimmed or
            // cleared meanwhile.
            if (!self)
                return;
            const std::string result = code == ImCode::Success ? translated : "翻译失败";
            SetActive(self->voiceNewImgObj, !fromSelf);
            SetText(self->textMsg, "            \n" + ChatImService::GetFilterText(text) + "(" + result + ")");
            SetActive(self->textMsg ? self->textMsg->node() : nullptr, true);
            SetActive(self->imageBg ? self->imageBg->node() : nullptr, true);
            self->TryUpdateTextSize();
        });
    }
    SetActive(imageEmotion ? imageEmotion->node() : nullptr, false);
    SetActive(voiceImgObj, true);
    SetText(textVoiceTime, std::to_string(duration) + "秒");
    // The chat room runs the routine, so without one the clip is not loaded and a request to play
    // stays pending in PlayOnLoaded.
    if (const Ref<UIChatRoom> room = UIChatRoom::Instance())
        room->StartRoutine(LoadVoice(duration));
}

Routine IMMessageItemBehaviour::LoadVoice(int duration) {
    const Ref<IMMessageItemBehaviour> self = this;
    co_await NextFrame();
    // Checked after the frame's wait, in which the row may have been destroyed.
    if (!self || audioPath.empty())
        co_return;
    // Files are read as they are; a "file://" prefix names the same file.
    std::string path = audioPath;
    if (path.rfind("file://", 0) == 0)
        path = path.substr(7);
    voiceClip = LoadSoundFile(path);
    if (!voiceClip)
        co_return;
    // The width grows by 6 for each second past the first: 1 s gives 60, 10 s gives 114, and 60 s
    // or more gives 414. The clamp also lifts a duration of zero to one second.
    if (voiceBg)
        voiceBg->SetSize({static_cast<float>((std::clamp(duration, 1, 60) - 1) * 6 + 60), 28});
    // Must be set before the pending play below, or PlayVoiceMsg would only postpone it again.
    isVoiceLoaded = true;
    if (PlayOnLoaded) {
        PlayOnLoaded = false;
        PlayVoiceMsg(false);
    }
}

// Acts as a switch: a call on an idle bubble queues its voice, a call on a playing one stops it
// and clears the room's queue. While the room is hidden it does no more than remove the mark of a
// new voice.
void IMMessageItemBehaviour::PlayVoiceMsg(bool priority) {
    const Ref<UIChatRoom> room = UIChatRoom::Instance();
    if (room && room->isHide) {
        SetActive(voiceNewImgObj, false);
        return;
    }
    if (isOnPlay) {
        isOnPlay = false;
        SetStopPlayStatus();
        if (room)
            room->StopAndClearQuen();
        return;
    }
    if (audioPath.empty())
        return;
    if (!isVoiceLoaded) {
        PlayOnLoaded = true;
        return;
    }
    // Set when the voice joins the queue, not when it sounds, so a second call stops a voice that
    // is still waiting its turn.
    isOnPlay = true;
    if (room)
        room->AddToVoiceQuen(this, priority);
}

void IMMessageItemBehaviour::SetStopPlayStatus() {
    SetActive(voicePlayObj, false);
    SetActive(voiceImgObj, true);
}

void IMMessageItemBehaviour::ShowVoicePlayStatus() {
    SetActive(voiceNewImgObj, false);
    const Ref<Button> button = voiceBg ? voiceBg->Get<Button>() : nullptr;
    if (button) {
        button->SetInteractable(false);
        // The button is held by the lambda itself, so giving it back does not depend on this
        // bubble still being there.
        TaskUtil::Instance()->Execute([button] { button->SetInteractable(true); }, 0.3f, false);
    }
    SetActive(voicePlayObj, true);
    SetActive(voiceImgObj, false);
    // The return to idle is timed by the clip's own length, not by the duration the message
    // states.
    if (const Ref<UIChatRoom> room = UIChatRoom::Instance(); room && voiceClip)
        room->StartRoutine(BackToIdle(voiceClip->length));
}

Routine IMMessageItemBehaviour::BackToIdle(float seconds) {
    const Ref<IMMessageItemBehaviour> self = this;
    co_await Seconds(seconds);
    // If the voice was stopped in the meantime, isOnPlay is already false and the idle look is in
    // place, so nothing is done.
    if (self && isOnPlay) {
        isOnPlay = false;
        SetStopPlayStatus();
    }
}

void IMMessageItemBehaviour::OnEnable() {
    UIItemWidget::OnEnable();
    if (needUpdateTextSize) {
        // Cleared before the retry, since TryUpdateTextSize sets it again if the list around this
        // row is still hidden.
        needUpdateTextSize = false;
        TryUpdateTextSize();
    }
}

// Measures now if both the row and its list are active in the tree; otherwise it leaves a flag for
// the next OnEnable. A row without a list is judged by itself.
void IMMessageItemBehaviour::TryUpdateTextSize() {
    const Ref<IMChatMessageViewBehaviour> list = parent.Lock();
    if (node()->activeInTree() && (!list || list->node()->activeInTree()))
        UpdateTextSize();
    else
        needUpdateTextSize = true;
}

Task<> IMMessageItemBehaviour::UpdateTextSize() {
    // The label has measured its text by the next frame.
    co_await TimeMgr::singleton()->NextFrameAsync();
    if (hasDestroy() || !imageBg)
        co_return;
    try {
        const Ref<Node> bubble = imageBg->node();
        // An emotionID below 1 means the row shows text, which includes the text of a voice;
        // otherwise the picture decides the size.
        if (emotionID < 1 && textMsg) {
            const float h = textMsg->preferredHeight();
            bubble->SetSize(Clamped(textMsg->preferredWidth(), 18, textMsg->node()->size().x, h + 15));
            // A text of more than one line makes its row taller by what it adds to one line.
            if (h > 25)
                SetRowHeight((layourE ? layourE->preferredHeight() : node()->size().y) + h - 25);
            if (h < 70 && messageModel && messageModel->FromSelf && messageModel->IsVoice())
                textMsg->SetAlign(Alignment::TopRight);
        } else if (imageEmotion) {
            bubble->SetSize(EmotionBubbleSize(30));
        }
    } catch (const std::exception&) {
        // A bubble that cannot be measured keeps its size.
    }
}

// Needs imageEmotion to be set, which both callers check. The width follows the picture, while the
// height follows the text label plus the margin.
Vector2 IMMessageItemBehaviour::EmotionBubbleSize(float margin) {
    return Clamped(imageEmotion->preferredWidth(), 25, imageEmotion->node()->size().x,
                   (textMsg ? textMsg->preferredHeight() : 0) + margin);
}

void IMMessageItemBehaviour::SetRowHeight(float height) {
    // The height is given to the node and to its layout element alike, so that the layout reserves
    // the same space that the row takes up.
    node()->SetSize(1, height);
    if (layourE)
        layourE->SetPreferredHeight(height);
}

void UnionMessageItemBehaviour::Describe(Class<UnionMessageItemBehaviour>& c) {
    c.Base<IMMessageItemBehaviour>();
}

void UnionMessageItemBehaviour::SetMessage(const Ref<MessageModel>& msg) {
    // The base runs first because it looks up userModel and writes the plain name that is replaced
    // below. For an unknown sender the base's system name stays.
    IMMessageItemBehaviour::SetMessage(msg);
    if (!userModel || !textName)
        return;
    SetText(textName,
            userModel->title.empty() ? "[成员]" + userModel->Name() : "[" + userModel->title + "]" + userModel->Name());
}

void TipMessageItemBehaviour::Describe(Class<TipMessageItemBehaviour>& c) {
    c.Base<IMMessageItemBehaviour>();
    c.Field<&TipMessageItemBehaviour::emojText>();
    c.Field<&TipMessageItemBehaviour::color>();
}

// Does not call the base: a tip has no portrait, sender or body type to sort out, just a fixed
// prefix followed by the filtered content.
void TipMessageItemBehaviour::SetMessage(const Ref<MessageModel>& msg) {
    messageModel = msg;
    // The link colour is set before the text, so the text is laid out with the colour already in
    // place.
    if (emojText)
        emojText->SetLinkColor(color);
    SetText(textMsg, ClientString::GetClientString(TipText) + ChatImService::GetFilterText(msg->Message->content));
    SetActive(textMsg ? textMsg->node() : nullptr, true);
    TryUpdateTextSize();
}

void TipMessageItemBehaviour::SetHrefClick() {
    if (emojText)
        emojText->onHrefClick.Add<&TipMessageItemBehaviour::OnHrefClick>(this);
}

void TipMessageItemBehaviour::OnHrefClick(const std::string& link) {
    // The link is resolved to its tip model here, so listeners of hrefEvent get a model rather
    // than a string; a link that yields none is ignored.
    if (const Ref<TipChatModel> tip = ChatUtil::GetTipModel(link))
        hrefEvent.Raise(tip);
}

void IMChatMessageViewBehaviour::Describe(Class<IMChatMessageViewBehaviour>& c) {
    c.Base<UIItemWidget>();
    c.Field<&IMChatMessageViewBehaviour::msgsPanel>();
    c.Field<&IMChatMessageViewBehaviour::rectMsgPanel>();
    c.Field<&IMChatMessageViewBehaviour::scrollRect>();
}

void IMChatMessageViewBehaviour::OnCreate() {
    UIItemWidget::OnCreate();
    // Remembered once as the base for SetViewPortmin, which changes this same value later.
    if (scrollRect && scrollRect->viewport)
        originalViewPortmin = scrollRect->viewport->sizeDelta().y;
    // The list scrolls to its end again when the room has finished its setup, as messages may have
    // been added before that.
    if (const Ref<UIChatRoom> room = UIChatRoom::Instance())
        room->initEnd.Add<&IMChatMessageViewBehaviour::ResetContentPosition>(this);
}

std::string IMChatMessageViewBehaviour::GetChatItem(ChannelType type, bool fromSelf) {
    if (type == ChannelType::Union)
        return fromSelf ? "UI/Chat/UnionMyChatItem" : "UI/Chat/UnionChatItem";
    return fromSelf ? "UI/Chat/MyChatItem" : "UI/Chat/ChatItem";
}

// Adds a row for the message to the given container, or to msgsPanel without one. The status of
// one's own voice, sent or failed, updates the bubble already waiting for it and adds no row.
void IMChatMessageViewBehaviour::AddMessage(const Ref<MessageModel>& msg, const Ref<Node>& given, const std::string&) {
    const Ref<Node> container = given ? given : msgsPanel;
    // Private messages and rooms that match no receiver id keep this default and so get the
    // ordinary item, not the union one.
    ChannelType type = ChannelType::world;
    if (const Ref<ChatMgr> chat = ChatMgr::singleton(); chat && msg->Message->chatType == ImChatType::Room)
        for (int i = 0; i < chat->GetRoomCount(); ++i)
            if (const Ref<ChatRoom> room = chat->GetChatRoom(i);
                room && room->roomInfo->channelName.str() == msg->Message->receiverId)
                type = room->roomInfo->channelType;
    std::string path;
    if (msg->IsTipMessage()) {
        path = "UI/Chat/TipMessageChatItem";
    } else {
        if (msg->FromSelf && msg->IsVoice())
            if (const Ref<IMMessageItemBehaviour>* sending = voiceMsgDictionary.Find(msg->RequestID)) {
                // The bubble is copied out first, because Find returned a pointer into the
                // dictionary and the entry it points to is removed next.
                const Ref<IMMessageItemBehaviour> bubble = *sending;
                voiceMsgDictionary.Remove(msg->RequestID);
                if (bubble) {
                    if (msg->IsFailed)
                        bubble->ShowVoiceMsgSendFail();
                    else
                        bubble->SetMessage(msg);
                    return;
                }
            }
        path = GetChatItem(type, msg->FromSelf);
    }
    const Ref<IMMessageItemBehaviour> bubble = AddWidget<IMMessageItemBehaviour>(path, container);
    // Set before SetMessage, which asks the parent list whether it is active before measuring the
    // row.
    bubble->parent = this;
    // Only a voice still under way is registered: its file path is empty and it has not failed.
    // The later message with the same RequestID finds it above.
    if (msg->FromSelf && msg->IsVoice() && msg->AudioFilePath.empty() && !msg->IsFailed)
        voiceMsgDictionary.Set(msg->RequestID, bubble);
    // One row goes per message added: with a limit of 50, the container reaching 51 children loses
    // its first.
    if (container->children().Count() > ChatValues::Get().maxChatRecordHistory) {
        const Ref<Node> oldest = container->children().First();
        // The row leaves the list before its node is deleted, so that Clear does not reach for a
        // deleted bubble later.
        msgItemList.RemoveAll([&](const Ref<IMMessageItemBehaviour>& each) { return each->node() == oldest; });
        // A sending voice that goes with it is settled by a new bubble when its status comes.
        for (const uint64_t id : voiceMsgDictionary.Keys())
            if (voiceMsgDictionary[id]->node() == oldest)
                voiceMsgDictionary.Remove(id);
        DeleteInstance(oldest, true);
    }
    msgItemList.Add(bubble);
    bubble->SetMessage(msg);
    ResetContentPosition();
}

void IMChatMessageViewBehaviour::Clear() {
    // Goes by msgItemList rather than by a container's children, so rows placed in a container
    // given to AddMessage go too.
    for (const Ref<IMMessageItemBehaviour>& bubble : msgItemList) {
        bubble->node()->SetActive(false);
        DeleteInstance(bubble->node(), true);
    }
    msgItemList.Clear();
}

void IMChatMessageViewBehaviour::SetViewPortmin(float offset) {
    if (scrollRect && scrollRect->viewport) {
        const Vector2 delta = scrollRect->viewport->sizeDelta();
        // Reckoned from the height noted at creation, so offsets do not add up: from -100, an
        // offset of 50 gives -150, and a later offset of 0 gives -100 again.
        scrollRect->viewport->SetSizeDelta({delta.x, originalViewPortmin - offset});
    }
}

void IMChatMessageViewBehaviour::ResetContentPosition() {
    if (const Ref<UIChatRoom> room = UIChatRoom::Instance())
        room->StartRoutine(ScrollToEnd());
}

Routine IMChatMessageViewBehaviour::ScrollToEnd() {
    const Ref<IMChatMessageViewBehaviour> self = this;
    if (!rectMsgPanel || !scrollRect)
        co_return;
    // Clamped, the view rests at the content's far end however far past it the content is put.
    scrollRect->movement = ScrollMovement::Clamped;
    // The wait lets the layout take in new rows and their changed heights before the content's
    // size is read below.
    co_await EndOfFrame();
    co_await EndOfFrame();
    // The list or its parts may have gone during the wait, so they are checked afresh.
    if (!self || !rectMsgPanel || !scrollRect)
        co_return;
    const Vector3 at = rectMsgPanel->localPosition();
    rectMsgPanel->SetLocalPosition({at.x, rectMsgPanel->size().y, 0});
    // Clamping is held for another second so that the view can settle at the end; after that the
    // elastic movement is given back for the player's own scrolling.
    co_await Seconds(1);
    if (self && scrollRect)
        scrollRect->movement = ScrollMovement::Elastic;
}

} // namespace game::chat
