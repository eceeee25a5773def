#pragma once

// The sound settings: volume, switch and mute of the music, the effects and the voices, and whether the home screen
// shows its community button. Everything lives in the main object's settings, stored on the device for all its
// players: switches at once, volumes when a slider is let go or a mute is pressed.

#include "ui/windows/View.h"

namespace game {
class Slider;
class Toggle;
} // namespace game

namespace game::game_wrapper {

class GameSettingUI final : public View {
public:
    static constexpr const char* UIName = "GameSettingUI";

    static void Describe(Class<GameSettingUI>& c);

    // A slider's position is the volume over GameMain::maxVolmue.
    void OnSoundChange(float soundVal);
    void OnAudioChange(float audioVal);
    void OnVoiceChange(float voicevalue);
    void OnSoundVolumeSave();
    void OnAudioVolumeSave();
    void OnVoiceVolumeSave();
    // The mutes leave the switches as they are.
    void OnSoundOff();
    void OnAudioOff();
    void OnVoiceOff();
    void OnSoundOpenChange(bool isOn);
    void OnAudioOpenChange(bool isOn);
    void OnVoiceOpenChange(bool isOn);
    /// Only a true `b` acts, and only when the button is hidden.
    void SetFanOn(bool b);
    /// Only a true `b` acts, and only when the button is shown.
    void SetFanOff(bool b);
    void OnClickClose();

private:
    /// The broadcast on which the home screen checks its community button again.
    static constexpr const char* FanBtnOpenFlg = "FanBtnOpenFlg";

    void CreateImp() override;
    void BindSlider(const Ref<Slider>& slider, void (GameSettingUI::*change)(float), void (GameSettingUI::*save)());
    static void SetFanBtnOpen(bool open);

    Ref<Slider> slider_sound;
    Ref<Slider> slider_audio;
    Ref<Slider> slider_voice;
    Ref<Toggle> toggle_fan;
    Ref<Toggle> toggleoff_fan;
    // The switches, which show the stored state.
    Ref<Toggle> toggle_sound;
    Ref<Toggle> toggle_audio;
    Ref<Toggle> toggle_voice;
};

} // namespace game::game_wrapper
