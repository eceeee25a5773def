/*
 * Connects the sliders and toggles to the settings held by GameMain. CreateImp first copies the
 * stored state into the controls without raising their events, and only then attaches the slider
 * listeners, so opening the window changes and saves nothing. From then on a slider's movement
 * updates the volume in memory, and letting go of it saves that volume. The view keeps no copy of
 * the settings; each handler goes to GameMain directly.
 */
#include "social/game_wrapper/ui/settings/GameSettingUI.h"

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "resources/audio/BackgroundAudioManager.h"
#include "shell/main/GameMain.h"
#include "ui/pointer/PassEvents.h"
#include "ui/windows/UIMgr.h"

namespace game::game_wrapper {

void GameSettingUI::Describe(Class<GameSettingUI>& c) {
    c.Base<View>();
    c.Field<&GameSettingUI::slider_sound>();
    c.Field<&GameSettingUI::slider_audio>();
    c.Field<&GameSettingUI::slider_voice>();
    c.Field<&GameSettingUI::toggle_fan>();
    c.Field<&GameSettingUI::toggleoff_fan>();
    c.Field<&GameSettingUI::toggle_sound>();
    c.Field<&GameSettingUI::toggle_audio>();
    c.Field<&GameSettingUI::toggle_voice>();
    c.Method<&GameSettingUI::OnSoundOff>();
    c.Method<&GameSettingUI::OnAudioOff>();
    c.Method<&GameSettingUI::OnVoiceOff>();
    c.Method<&GameSettingUI::OnSoundOpenChange>();
    c.Method<&GameSettingUI::OnAudioOpenChange>();
    c.Method<&GameSettingUI::OnVoiceOpenChange>();
    c.Method<&GameSettingUI::SetFanOn>();
    c.Method<&GameSettingUI::SetFanOff>();
    c.Method<&GameSettingUI::OnClickClose>();
}

void GameSettingUI::CreateImp() {
    const Ref<GameMain> main = GameMain::singleton();
    slider_sound->SetValueSilently(main->soundVolume / GameMain::maxVolmue);
    slider_audio->SetValueSilently(main->audioVolume / GameMain::maxVolmue);
    slider_voice->SetValueSilently(main->voiceVolume / GameMain::maxVolmue);
    // These three toggles are optional in the layout, hence the null check; the sliders and the
    // fan toggles are used without one and must be assigned.
    for (const auto& [toggle, on] : {std::pair{toggle_sound, main->soundOpen}, std::pair{toggle_audio, main->audioOpen},
                                     std::pair{toggle_voice, main->voiceOpen}})
        if (toggle)
            toggle->SetOnSilently(on);
    // The two fan toggles show one flag between them, so just the one that matches it is turned
    // on.
    if (main->FanBtnOpen())
        toggle_fan->SetOnSilently(true);
    else
        toggleoff_fan->SetOnSilently(true);
    BindSlider(slider_sound, &GameSettingUI::OnSoundChange, &GameSettingUI::OnSoundVolumeSave);
    BindSlider(slider_audio, &GameSettingUI::OnAudioChange, &GameSettingUI::OnAudioVolumeSave);
    BindSlider(slider_voice, &GameSettingUI::OnVoiceChange, &GameSettingUI::OnVoiceVolumeSave);
}

// The two events are kept apart on purpose: the value changes many times during a drag, while the
// save runs when the pointer is lifted. Saving on each change would write the setting over and
// over. The member pointers let the three sliders share this wiring.
void GameSettingUI::BindSlider(const Ref<Slider>& slider, void (GameSettingUI::*change)(float),
                               void (GameSettingUI::*save)()) {
    slider->node()->GetOrAdd<PassUpEvent>()->upAct.Add(this, [this, save](const Ref<Node>&) { (this->*save)(); });
    slider->onValueChanged.Add(this, [this, change](float value) { (this->*change)(value); });
}

// Of the three volumes, this is the one that is also applied here, so music already playing
// follows the slider. The manager may be null, and then only the stored number changes.
void GameSettingUI::OnSoundChange(float soundVal) {
    GameMain::singleton()->soundVolume = GameMain::maxVolmue * soundVal;
    if (const Ref<BackgroundAudioManager> music = BackgroundAudioManager::singleton())
        music->ApplyVolume();
}

void GameSettingUI::OnAudioChange(float audioVal) {
    GameMain::singleton()->audioVolume = GameMain::maxVolmue * audioVal;
}

void GameSettingUI::OnVoiceChange(float voicevalue) {
    GameMain::singleton()->voiceVolume = GameMain::maxVolmue * voicevalue;
}

void GameSettingUI::OnSoundVolumeSave() {
    GameMain::singleton()->SaveSoundVolume();
}

void GameSettingUI::OnAudioVolumeSave() {
    GameMain::singleton()->SaveAudioVolume();
}

void GameSettingUI::OnVoiceVolumeSave() {
    GameMain::singleton()->SaveVoiceVolume();
}

// The slider is moved silently, so its listener does not run, and no pointer is lifted over it
// either. Both steps of a drag, changing and saving, are therefore called by hand; without them
// the slider would stand at 0 while the volume stayed as it was.
void GameSettingUI::OnSoundOff() {
    slider_sound->SetValueSilently(0);
    OnSoundChange(0);
    OnSoundVolumeSave();
}

void GameSettingUI::OnAudioOff() {
    slider_audio->SetValueSilently(0);
    OnAudioChange(0);
    OnAudioVolumeSave();
}

void GameSettingUI::OnVoiceOff() {
    slider_voice->SetValueSilently(0);
    OnVoiceChange(0);
    OnVoiceVolumeSave();
}

// Besides storing the switch, this turns the running music on or off at once; the volume is not
// touched.
void GameSettingUI::OnSoundOpenChange(bool isOn) {
    GameMain::singleton()->SetSoundOpen(isOn);
    if (const Ref<BackgroundAudioManager> music = BackgroundAudioManager::singleton())
        music->ActiveSound(isOn);
}

void GameSettingUI::OnAudioOpenChange(bool isOn) {
    GameMain::singleton()->SetAudioOpen(isOn);
}

void GameSettingUI::OnVoiceOpenChange(bool isOn) {
    GameMain::singleton()->SetVoiceOpen(isOn);
}

// A toggle reports being turned off as well as on, and the `b` test drops the former. The second
// test avoids a needless save and broadcast: with the button already shown, SetFanOn(true) does
// nothing.
void GameSettingUI::SetFanOn(bool b) {
    if (b && !GameMain::singleton()->FanBtnOpen())
        SetFanBtnOpen(true);
}

void GameSettingUI::SetFanOff(bool b) {
    if (b && GameMain::singleton()->FanBtnOpen())
        SetFanBtnOpen(false);
}

void GameSettingUI::SetFanBtnOpen(bool open) {
    // Stored before the broadcast, because those who receive it read the flag again and would
    // otherwise find the old value.
    GameMain::singleton()->SetFanBtnOpen(open);
    UIMgr::singleton()->BoradCast(FanBtnOpenFlg);
}

void GameSettingUI::OnClickClose() {
    UIMgr::singleton()->Close(UIName);
}

} // namespace game::game_wrapper
