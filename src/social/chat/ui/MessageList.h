#pragma once

// A room's or a conversation's messages: a scrolling list of bubbles that keeps the newest ten, and the bubbles of
// texts, emotions, voices, tips and guild members.

#include "base/Dict.h"
#include "base/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "records/chat/Enums.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class EmojiText;
class Image;
class Label;
class LayoutElement;
class ScrollView;
class Sound;
} // namespace game
namespace game::profile {
class IPlayerUserUI;
}

namespace game::chat {

class ChatUserData;
class IMChatMessageViewBehaviour;
class MessageModel;
class TipChatModel;

/// Raised with the parameters of a link that was tapped in a tip message.
using EmojClickEvent = Event<const Ref<TipChatModel>&>;

/// What the voice queue plays.
class MsgItemInterface {
public:
    virtual ~MsgItemInterface() = default;
    virtual Ref<Sound> GetVoiceClip() const = 0;
    virtual void ShowVoicePlayStatus() = 0;
};

class IMMessageItemBehaviour : public UIItemWidget, public MsgItemInterface {
public:
    static void Describe(Class<IMMessageItemBehaviour>& c);

    Ref<Sound> GetVoiceClip() const override { return voiceClip; }
    void ShowVoicePlayStatus() override;
    virtual void SetMessage(const Ref<MessageModel>& msg);
    /// Sizes the bubble to its content in the next frame.
    virtual Task<> UpdateTextSize();
    void TryUpdateTextSize();
    void PlayVoiceMsg(bool priority);
    void OnClickVoice() { PlayVoiceMsg(false); }
    void ShowVoiceMsgSendFail();
    /// The id of "#" and digits, else 0.
    static int EmotionMsgID(const std::string& text);
    /// Shows the idle look of the voice.
    void SetStopPlayStatus();

    Ref<Label> textMsg;
    Ref<Image> imageBg;
    Ref<Image> imageEmotion;
    Ref<LayoutElement> layourE;
    Ref<Node> voiceBg;
    Ref<Label> textVoiceTime;
    Ref<Node> voiceImgObj;
    /// Shown while the voice plays; `voiceImgObj` shows the idle look.
    Ref<Node> voicePlayObj;
    Ref<Node> voiceNewImgObj;
    Ref<Node> transInfoRoot;
    Ref<Label> textName;

    Ref<MessageModel> messageModel;
    Weak<IMChatMessageViewBehaviour> parent;
    Ref<ChatUserData> userModel;
    Ref<profile::IPlayerUserUI> playerInfo;
    int emotionID = 0;
    bool needUpdateTextSize = false;
    std::string audioPath;
    Ref<Sound> voiceClip;
    bool isVoiceLoaded = false;
    bool isOnPlay = false;
    bool PlayOnLoaded = false;

protected:
    void OnEnable() override;

private:
    void ShowTextMsg(const std::string& text);
    Task<> ShowEmotionMsg(int id);
    /// The emotion's bubble: as wide as the picture and a margin, as tall as a line of text and `margin`.
    Vector2 EmotionBubbleSize(float margin);
    void SetRowHeight(float height);
    void ShowVoiceMsg(const std::string& path, const std::string& text, bool fromSelf, int duration);
    void ShowSendingVoice();
    Routine LoadVoice(int duration);
    Routine BackToIdle(float seconds);
};

/// "[成员]" or the guild position, before the name.
class UnionMessageItemBehaviour final : public IMMessageItemBehaviour {
public:
    static void Describe(Class<UnionMessageItemBehaviour>& c);
    void SetMessage(const Ref<MessageModel>& msg) override;
};

/// Text 7224 before the filtered text; a link's parameters go to the window.
class TipMessageItemBehaviour final : public IMMessageItemBehaviour {
public:
    static void Describe(Class<TipMessageItemBehaviour>& c);
    void SetMessage(const Ref<MessageModel>& msg) override;
    /// A tip keeps the size of its template.
    Task<> UpdateTextSize() override { co_return; }
    /// From now on a tapped link raises hrefEvent with its parameters.
    void SetHrefClick();

    Ref<EmojiText> emojText;
    /// The colour of the links.
    Color color = Color::FromBytes(0x7f, 0xc4, 0xff);
    EmojClickEvent hrefEvent{this};

private:
    void OnHrefClick(const std::string& link);
};

class IMChatMessageViewBehaviour final : public UIItemWidget {
public:
    static void Describe(Class<IMChatMessageViewBehaviour>& c);

    void AddMessage(const Ref<MessageModel>& msg, const Ref<Node>& container, const std::string& uid);
    void Clear();
    void SetViewPortmin(float offset);
    void ResetContentPosition();
    static std::string GetChatItem(ChannelType type, bool fromSelf);

    Ref<Node> msgsPanel;
    Ref<Node> rectMsgPanel;
    Ref<ScrollView> scrollRect;
    List<Ref<IMMessageItemBehaviour>> msgItemList;
    Dict<uint64_t, Ref<IMMessageItemBehaviour>> voiceMsgDictionary;
    float originalViewPortmin = 0;

private:
    void OnCreate() override;
    Routine ScrollToEnd();
};

} // namespace game::chat
