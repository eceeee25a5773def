#include "economy/profile/ui/PlayerLevelUp.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "ui/tweens/nodes/FadeTweens.h"
#include "ui/tweens/nodes/PlaceTweens.h"
#include "ui/widgets/numbers/ANumberImgUI.h"
#include "ui/windows/UIMgr.h"

namespace game::profile {
namespace {

constexpr float FadeSeconds = 0.4f;
constexpr float DigitScale = 0.6f;
/// Digits that are not there by then are given up for.
constexpr int MostFramesForDigits = 120;

} // namespace

void PlayerLevelUp::Describe(Class<PlayerLevelUp>& c) {
    c.Base<View>();
    c.Field<&PlayerLevelUp::levelTxt>();
    c.Field<&PlayerLevelUp::time>();
    c.Field<&PlayerLevelUp::uINodeFadeTween>();
}

void PlayerLevelUp::OnCreate() {
    View::OnCreate();
    if (const Ref<UIMgr> ui = UIMgr::singleton())
        ui->onViewOpenEvent.Add<&PlayerLevelUp::OpenOtherView>(this);
}

void PlayerLevelUp::OpenOtherView(const Ref<View>& view) {
    if (view == this || !view->window())
        return;
    const bool fullScreen = view->window()->IsFullScreen();
    MyLog::LogDebug("PlayerLevelUp OpenOtherView name:{0} fullScreen:{1}", view->window()->name(), fullScreen);
    if (fullScreen)
        Close();
}

void PlayerLevelUp::Init(int level) {
    if (aNumberImgUI) {
        aNumberImgUI->SetNum(level);
    } else if (levelTxt) {
        aNumberImgUI = ANumberImgUI::Create(levelTxt, "big_", level, {0.5f, 0.5f});
        aNumberImgUI->node()->SetLocalScale(Vector3::One * DigitScale);
    }
    StartRoutine(FadeAndClose());
}

Routine PlayerLevelUp::FadeAndClose() {
    // The digits are pictures that take a few frames to load: the banner waits for them, unseen, so that it never shows
    // an empty frame, and its time counts from then.
    const Ref<Node> banner = uINodeFadeTween ? uINodeFadeTween->node() : nullptr;
    if (banner && aNumberImgUI && !aNumberImgUI->node()->active()) {
        for (int frame = 0; frame < MostFramesForDigits && aNumberImgUI && !aNumberImgUI->node()->active(); ++frame) {
            banner->GetOrAdd<CanvasGroup>()->SetAlpha(0);
            co_await NextFrame();
        }
        banner->GetOrAdd<CanvasGroup>()->SetAlpha(1);
        if (const Ref<UINodeScaleTween> popIn = banner->Get<UINodeScaleTween>())
            popIn->RunTween();
    }
    co_await Seconds(time);
    uINodeFadeTween->RunTween();
    co_await Seconds(FadeSeconds);
    Close();
}

} // namespace game::profile
