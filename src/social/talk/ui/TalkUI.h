#pragma once

// The dialogue window. It plays one talk: message after message, each with up to three portraits, the speakers' names,
// a background, a centre picture, a typed text and a voice; before a message with an event it first plays the event's
// behaviours, and ignores clicks meanwhile. A click advances, the skip control jumps, and at the end the window runs
// the caller's end callback, closes, and tells the dialogue logic.
//
// A talk started over an open window takes its data and callback, and the window plays it from its first message.

#include "base/Dict.h"
#include "base/Task.h"
#include "social/talk/api/ITalkLogic.h"
#include "ui/windows/View.h"

namespace game {
class Graphic;
class IEventHandle;
class Label;
class RawImage;
class SoundAudio;
class Tween;
class UIEffect;
struct talkMsg_ITEM;
} // namespace game

namespace game::talk {

struct talk_ITEM;
class TalkBehaviorConfig;
class TalkBehaviorLiHuiUI;

/// What a dialogue window is opened with.
struct TalkUIData : Object {
    Ref<talk_ITEM> talkItem;
    bool ScreentState = false; // still, whole messages for a capture
};

class TalkUI final : public View, public ITalkUILogic {
public:
    static void Describe(Class<TalkUI>& c);

    /// Takes new data as if the window had just been opened with it; a window that plays already starts the new talk.
    void SetData(const Ref<TalkUIData>& data);

    // What callers and the layout use
    void SetBgUrl(const std::string& url) override;
    /// Adds text replacements; a key given again takes the new value.
    void Wks(const Dict<std::string, std::string>& v);
    void ClickObj(const Ref<Node>& obj);
    void AutoClick() { ClickObj(nullptr); }
    /// The skip: to the message's skip mark, or else the end.
    void CloseUI();
    void SetSkipVisible(bool b);
    void SetEndTalkClose(bool b) { endClose = b; }
    void SetSkipClose(bool b) { jumpForce = b; }
    bool OnBack() override { return false; }
    /// With the end callback first, unless the dialogue's end ran it already.
    void Close() override;
    void CloseFade(bool force);

    /// Shows that message, after its event; below 1, or a missing row, ends the dialogue.
    void ShowTalk(int talkMsgID);

    // Events and behaviours
    void RunTalkEvents(Action<> over);
    void RunTalkBehavior(int behaviorID);
    Task<> ShowRoleTween(int bevType, std::string liHuiID, int pos, bool isLeft);
    void RecoverBehaviorObjs();
    void SetTalkKuangShowState(int showState);

    const Ref<talkMsg_ITEM>& currentMessage() const { return talkMsgItem; }
    bool inBehaviour() const { return isInBehaviour; }
    const std::string& shownText() const { return nowMsg; }
    const List<Ref<Node>>& hitEffects() const { return untackEffects; }
    /// The name of the background picture shown, or the empty text.
    std::string backgroundName() const;

    Action<> endCallBack;

    // Tuning, which the layout may change
    float m_colorTime = 0.4f;
    float m_textSpeed = 2.6f; // characters a second
    bool IsShowBehavior = true;

private:
    struct ImageIndexData {
        Ref<Graphic> m_img;
        int m_index = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    void CreateImp(const Value& val) override;
    void InitScreenShot();
    bool screenShot() const;

    void ShowMessage(int talkMsgID);
    void ShowMsgOver();
    Task<> ShowPersonAsync();
    /// Loads one person into its slot, and gives the name to show when the person speaks.
    Task<std::string> ShowPersonAsync(int slot, int personID, int status, int face, bool faceFirst);
    std::string ReplaceKeys(std::string text) const;
    void ImgColor(const Ref<Graphic>& img, int status, int layer);
    void SetImgIndex(const Ref<Graphic>& img, int index);
    void ShowImgsIndex();
    void CancelPendingEvent();
    void ShowFlash(Ref<UIEffect>& flash, const char* effectName, float seconds);
    Ref<TalkBehaviorLiHuiUI> Slot(int index) const;

    // The layout
    Ref<RawImage> bgImg;
    Ref<RawImage> centerImg;
    Ref<Label> leftPersonNameText;
    Ref<Label> rightPersonNameText;
    Ref<Label> talkMsg;
    Ref<Node> clickImg;
    Ref<Node> nextObj;
    Ref<Node> nextBtnObj;
    Ref<Node> m_skip;
    Ref<SoundAudio> BehaviorAudio;
    Ref<Node> BehaviorRoot;
    Ref<Node> DuiHuangRoles;
    List<Ref<Node>> TalkKuangArr;
    List<Ref<TalkBehaviorLiHuiUI>> LiHuisArr;
    List<Ref<Node>> BehaviorLiHuiEffect;
    Ref<Node> FullScreenEffectRoot;
    Ref<TalkBehaviorConfig> BehaviorConfig;
    List<Ref<Node>> ScreenShotHideObjs;

    // The run
    Ref<TalkUIData> da;
    Ref<talk_ITEM> item;
    int msgStartID = -1;
    Ref<talkMsg_ITEM> talkMsgItem;
    std::string nowMsg;
    Ref<Tween> textTween;
    bool isInBehaviour = false;
    Color bgImgOriColor;
    Color leftNameColor;
    List<ImageIndexData> m_images;
    Dict<std::string, std::string> wks;
    bool endClose = true;
    bool jumpForce = true;
    std::string newBgUrl;
    Ref<UIEffect> whiteScreenEffect;
    Ref<UIEffect> redScreenEffect;
    List<Ref<Node>> untackEffects;
    /// The timed steps of the event now playing, so that a skip elsewhere can drop them.
    List<Ref<IEventHandle>> pendingEvent;
    int messageRun = 0; // counts shown messages, so that a person load that ends late leaves a newer one alone
};

} // namespace game::talk
