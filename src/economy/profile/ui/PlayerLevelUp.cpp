#include "economy/profile/ui/PlayerLevelUp.h"

#include "framework/log/MyLog.h"
#include "ui/tweens/nodes/FadeTweens.h"
#include "ui/widgets/numbers/ANumberImgUI.h"
#include "ui/windows/UIMgr.h"

namespace game::profile {
namespace {

constexpr float FadeSeconds = 0.4f;
constexpr float DigitScale = 0.6f;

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
    co_await Seconds(time);
    uINodeFadeTween->RunTween();
    co_await Seconds(FadeSeconds);
    Close();
}

} // namespace game::profile
