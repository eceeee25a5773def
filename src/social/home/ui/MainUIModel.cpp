// The player's display model on the hub: a click speaks a voice line and shows, for a short while, the buttons that
// switch the model and choose its mood.

#include "economy/profile/api/PlayerWidgets.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero_widgets/api/HeroSoundMgr.h"
#include "social/home/ui/MainUI.h"
#include "ui/windows/UIMgr.h"

namespace game::home {
namespace {

constexpr float TalkLonger = 3;
constexpr const char* ChangeModelName = "PlayerChangeModelUI";

} // namespace

/// The buttons' wait is a duration: a step of the device's clock neither ends it at once nor holds it back.
int MainUI::WaitSecond() {
    return TimeMgr::singleton()->runSecond();
}

void MainUI::ClickPlayerModel(const Ref<ICardModel>& tm) {
    ShowTalk(tm);
    if (modleSwitchEnd < 1) {
        SetActive(btnSwitchModel, true);
        SetActive(emotionObj, tm && tm->LihuiAnimAvailable());
    }
    modleSwitchEnd = WaitSecond() + modelDisappear;
}

Task<> MainUI::ShowTalk(Ref<ICardModel> tm) {
    if (!tm)
        co_return;
    TaskSource<float> started;
    // Without a voice of this kind the callback never comes, and the talk stays pending.
    const std::string msg = hero_widgets::HeroSoundMgr::Get()->PlayHeroSound(
        tm->ModelId(), hero::HeroSoundType::Mutually, [started](float length) mutable { started.SetResult(length); });
    const float length = co_await started.task();
    tm->ShowTalk(msg, length + TalkLonger, Bind<&MainUI::TalkOver>(this));
}

void MainUI::OnClickSwitch() {
    UIMgr::singleton()->OpenAsync(ChangeModelName);
}

void MainUI::OnSelectEmotionE(LihuiAnim_Enum emotion) {
    if (const auto model = As<profile::IPlayerModel>(playerModel.Lock()))
        model->SetModelAction(emotion);
    modleSwitchEnd = WaitSecond() + modelDisappear;
}

void MainUI::HideModelButtons() {
    SetActive(btnSwitchModel, false);
    SetActive(emotionObj, false);
    modleSwitchEnd = 0;
}

void MainUI::OnUpdate() {
    if (btnSwitchModel && btnSwitchModel->activeInTree() && modleSwitchEnd < WaitSecond())
        HideModelButtons();
}

} // namespace game::home
