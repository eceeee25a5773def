// The window's life: creation, clicks, skipping and the end.

#include "social/talk/ui/TalkUI.h"

#include "base/Class.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "engine/tween/Tween.h"
#include "shell/player/Player.h"
#include "social/talk/Tables.h"
#include "social/talk/api/ITalkLogic.h"
#include "social/talk/ui/TalkBehaviorLiHuiUI.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/pointer/EventTriggerListener.h"
#include "ui/widgets/buttons/SoundAudio.h"

namespace game::talk {
namespace {

constexpr const char* MyNameKey = "{myname}";

// Gives the empty text while there is no player or no base info.
std::string PlayerName() {
    const Ref<Player> me = Player::Me();
    return me && me->baseInfo() ? me->baseInfo()->name.str() : std::string();
}

} // namespace

void TalkUI::Describe(Class<TalkUI>& c) {
    c.Base<View>();
    c.Field<&TalkUI::bgImg>();
    c.Field<&TalkUI::centerImg>();
    c.Field<&TalkUI::leftPersonNameText>();
    c.Field<&TalkUI::rightPersonNameText>();
    c.Field<&TalkUI::talkMsg>();
    c.Field<&TalkUI::clickImg>();
    c.Field<&TalkUI::nextObj>();
    c.Field<&TalkUI::nextBtnObj>();
    c.Field<&TalkUI::m_skip>();
    c.Field<&TalkUI::BehaviorAudio>();
    c.Field<&TalkUI::BehaviorRoot>();
    c.Field<&TalkUI::DuiHuangRoles>();
    c.Field<&TalkUI::TalkKuangArr>();
    c.Field<&TalkUI::LiHuisArr>();
    c.Field<&TalkUI::BehaviorLiHuiEffect>();
    c.Field<&TalkUI::FullScreenEffectRoot>();
    c.Field<&TalkUI::BehaviorConfig>();
    c.Field<&TalkUI::ScreenShotHideObjs>();
    c.Field<&TalkUI::m_colorTime>();
    c.Field<&TalkUI::m_textSpeed>();
    c.Field<&TalkUI::IsShowBehavior>();
    c.Method<&TalkUI::AutoClick>();
    c.Method<&TalkUI::CloseUI>();
}

void TalkUI::OnCreate() {
    View::OnCreate();
    if (BehaviorRoot)
        BehaviorRoot->SetActive(false);
    // The colour is taken before any behaviour can darken the picture; the return from black uses
    // it.
    if (bgImg)
        bgImgOriColor = bgImg->color();
    for (const Ref<TalkBehaviorLiHuiUI>& slot : LiHuisArr)
        if (slot)
            slot->InitUI(BehaviorConfig);
}

void TalkUI::CreateImp(const Value& val) {
    if (const auto data = val.GetOr<Ref<TalkUIData>>()) {
        da = data;
        item = data->talkItem;
        // screenShot reads `da`, so the data must be stored first.
        if (screenShot())
            InitScreenShot();
        else if (const auto effects = UIEffectMgr::singleton())
            effects->ShowBlackScreen({});
        // SetData runs this method again, so the list is rebuilt; otherwise the centre picture
        // would be entered twice.
        m_images.Clear();
        m_images.Add({centerImg, 0});
        if (clickImg)
            EventTriggerListener::Get(clickImg)->onClick = Bind<&TalkUI::ClickObj>(this);
        if (leftPersonNameText) {
            leftNameColor = leftPersonNameText->color();
            leftPersonNameText->SetText({});
        }
        if (rightPersonNameText)
            rightPersonNameText->SetText({});
        if (centerImg)
            centerImg->SetAlpha(0);
    }
    wks.Set(MyNameKey, PlayerName());
}

bool TalkUI::screenShot() const {
    return da && da->ScreentState;
}

void TalkUI::InitScreenShot() {
    // A capture needs the finished picture at once: no behaviours, no colour change over time and
    // no controls in view.
    IsShowBehavior = false;
    m_colorTime = 0;
    for (const Ref<Node>& hidden : {nextBtnObj, nextObj, m_skip})
        if (hidden)
            hidden->SetActive(false);
    for (const Ref<Node>& hidden : ScreenShotHideObjs)
        if (hidden)
            hidden->SetActive(false);
}

void TalkUI::SetData(const Ref<TalkUIData>& data) {
    CreateImp(Value(data));
    // msgStartID is -1 until OnStart sets it.
    if (msgStartID < 0)
        return; // not started yet: the start plays it
    // Timed steps and typing of the old talk would otherwise run on over the new one.
    CancelPendingEvent();
    if (textTween) {
        textTween->Kill(false);
        textTween = nullptr;
    }
    msgStartID = item ? item->msgStartID : 0;
    ShowTalk(msgStartID);
}

void TalkUI::OnStart() {
    View::OnStart();
    // Without an item the start is 0, which is below 1 and so ends the dialogue.
    msgStartID = item ? item->msgStartID : 0;
    ShowTalk(msgStartID);
}

void TalkUI::Wks(const Dict<std::string, std::string>& v) {
    for (const auto& [key, value] : v)
        wks.Set(key, value);
}

void TalkUI::ClickObj(const Ref<Node>& /*obj*/) {
    if (isInBehaviour)
        return;
    // While the text is being typed, a click completes it and goes no further. Advancing takes a
    // click with no typing under way.
    if (textTween) {
        textTween->Kill(false);
        if (talkMsg)
            talkMsg->SetText(nowMsg);
        ShowMsgOver();
        return;
    }
    if (!talkMsgItem) {
        CloseFade(false);
        return;
    }
    ShowTalk(talkMsgItem->nextTalkID);
}

void TalkUI::CloseUI() {
    // A skip mark of 12 goes to message 12; 0 or less ends the dialogue. The jump can come in the
    // middle of an event, so its remaining steps are dropped first, or they would play over the
    // new message.
    if (talkMsgItem && talkMsgItem->skipmark > 0) {
        CancelPendingEvent();
        ShowTalk(talkMsgItem->skipmark);
    } else {
        CloseFade(jumpForce);
    }
}

void TalkUI::SetSkipVisible(bool b) {
    if (m_skip)
        m_skip->SetActive(b);
}

void TalkUI::Close() {
    // A second call must neither run the callback nor report the close again.
    if (hasClose())
        return;
    if (endClose)
        Invoke(endCallBack);
    View::Close();
    GetPlayerLogic<ITalkLogic>()->DoTalkUICloseEvent();
}

// The callback runs either here or in Close, depending on `endClose`. When it is true, Close runs
// the callback and closes. When it is false, the callback runs here, and the window then stays
// open unless `force` is set, in which case Close does not repeat the callback.
void TalkUI::CloseFade(bool force) {
    if (!endClose)
        Invoke(endCallBack);
    if (force || endClose)
        Close();
}

} // namespace game::talk
