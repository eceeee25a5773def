/*
 * Opens one speech bubble at a time and closes it at once or by timer. ShowTalk creates the bubble
 * and leaves its end to HideTalk, which goes through CloseBubble. Since bubbleTip is cleared only
 * in the close callback, a new talk is refused while the old bubble is still closing.
 */
#include "ui/widgets/cards/CardModel.h"

#include "framework/time/TimeMgr.h"
#include "resources/audio/AudioManager.h"
#include "ui/widgets/UIItemWidgetCreator.h"
#include "ui/widgets/cards/IBubbleTip.h"

namespace game {

void CardModel::ShowTalk(const std::string& msg, float time, Action<> endCallback) {
    if (bubbleTip || IsDestroyed())
        return;
    bubbleTip = UIItemWidgetCreator::CreateBubble(talkPoint ? talkPoint : node());
    if (!bubbleTip)
        return;
    bubbleTip->SetMsg(msg, true);
    HideTalk(time, std::move(endCallback));
}

void CardModel::HideTalk(float delay, Action<> endCallback) {
    if (!bubbleTip)
        return;
    // Comes before the delay is tested, so an immediate close drops the timer too. Left running,
    // it could later close a newer bubble.
    CancelHide();
    if (delay <= 0)
        return CloseBubble(false, std::move(endCallback));
    const auto close = [this, endCallback] { CloseBubble(true, endCallback); };
    hideHandle = TimeMgr::singleton()->AddOnceEvent(delay, Bind(this, close));
}

void CardModel::CloseBubble(bool animated, Action<> endCallback) {
    // The local reference holds the bubble during Close, whose callback clears the member.
    if (const Ref<IBubbleTip> bubble = bubbleTip)
        bubble->Close(animated, Bind(this, [this, endCallback] {
                          Invoke(endCallback);
                          bubbleTip = nullptr;
                      }));
}

void CardModel::CancelHide() {
    if (const Ref<IEventHandle> timer = std::exchange(hideHandle, nullptr))
        timer->Cancle();
}

void CardModel::StopTalk() {
    if (const Ref<AudioManager> audio = AudioManager::singleton())
        audio->StopVoice();
    HideTalk(0);
}

void CardModel::EnableShowTalk() {
    SetClickCallback(Bind(this, [this] { ShowTalk(); }));
}

} // namespace game
