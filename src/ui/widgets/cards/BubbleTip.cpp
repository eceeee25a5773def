/*
 * Shows a message in a bubble whose background is fitted to the text. The tip waits far from its
 * place until the frame after SetMsg, when FitMessage measures the text, sizes the background and
 * moves the tip in.
 */
#include "ui/widgets/cards/BubbleTip.h"

#include "framework/time/TimeMgr.h"
#include "ui/tweens/UITween.h"

namespace game {

namespace {

constexpr float FadeSeconds = 0.5f;
constexpr Vector2 OutOfSight{3000, 3000};
constexpr Vector2 Margins{18, 15};
constexpr float LeastWidth = 20;

} // namespace

void BubbleTip::Describe(Class<BubbleTip>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IBubbleTip>();
    c.Field<&BubbleTip::textMsg>();
    c.Field<&BubbleTip::imageBg>();
}

void BubbleTip::OnCreate() {
    SetPos(OutOfSight);
}

void BubbleTip::SetMsg(const std::string& msg, bool openAnim) {
    SetText(textMsg, msg);
    if (openAnim)
        UITween::FadeIn(node(), FadeSeconds);
    TimeMgr::singleton()->NextFrame(Bind<&BubbleTip::FitMessage>(this));
}

void BubbleTip::FitMessage() {
    // With a text node 200 wide, a preferred width of 120 gives 138, one of 300 is held at 218,
    // and one of 1 is raised to 20.
    const float width = Clamp(textMsg->preferredWidth() + Margins.x, LeastWidth, textMsg->node()->size().x + Margins.x);
    imageBg->node()->SetSize({width, textMsg->preferredHeight() + Margins.y});
    SetPos({1, 1});
}

void BubbleTip::Close(bool closeAnim, Action<> closeAction) {
    if (IsDestroyed())
        return;
    // The caller's action runs while the tip still exists.
    const auto finish = Bind(this, [this, closeAction] {
        Invoke(closeAction);
        DestroyTip();
    });
    if (closeAnim)
        UITween::FadeOut(node(), FadeSeconds, finish);
    else
        finish();
}

} // namespace game
