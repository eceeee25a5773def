/*
 * Drives the settings window through its controls and checks three places where a change can land:
 * the live values in the game's main object, the locally stored values, and calls to the server. A
 * slider runs from 0 to 1 and its volume is twice that, so the middle position stands for volume
 * 1. The community button also raises an event, which a small counting listener picks up.
 */
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "records/money/Remote.h"
#include "resources/config/ClientLocalUtil.h"
#include "shell/main/GameMain.h"
#include "social/game_wrapper/api/Windows.h"
#include "social/game_wrapper/ui/settings/GameSettingUI.h"
#include "tests/social/game_wrapper/GameWrapperTest.h"
#include "ui/windows/View.h"

namespace game::game_wrapper {
namespace {

// Counts how often the event reaches it, so that a test can tell a missing event from a repeated
// one.
struct Listener : Object {
    void Hear() { ++heard; }
    int heard = 0;
};

class SettingsUITest : public GameWrapperTest {
protected:
    // The game has to be entered before the window opens.
    Ref<GameSettingUI> OpenSettings() {
        EnterGame();
        return As<GameSettingUI>(Open(GameSettingUIName));
    }

    static float SliderAt(const std::string& id) { return At<Slider>("GameSettingUI/" + id)->value(); }
    static Ref<GameMain> main() { return GameMain::singleton(); }
};

TEST_F(SettingsUITest, VolumesChangeWhileDraggingAndAreStoredOnRelease) {
    const Ref<GameSettingUI> settings = OpenSettings();
    for (const char* id : {"slider_sound", "slider_audio", "slider_voice"})
        EXPECT_FLOAT_EQ(SliderAt(id), 0.5f) << id;
    EXPECT_TRUE(At<Toggle>("GameSettingUI/toggle_sound")->isOn());
    Screenshot("GameSettingUI");

    // The drag runs past the end of the track and the slider stops at 1, which gives a volume of 1
    // * 2 = 2.
    Drag("GameSettingUI/slider_sound/knob", {400, 0});
    EXPECT_FLOAT_EQ(SliderAt("slider_sound"), 1);
    EXPECT_FLOAT_EQ(main()->soundVolume, 2);
    // The fallback of -1 is no possible volume, so a value that was never stored cannot pass for a
    // stored one.
    EXPECT_FLOAT_EQ(ClientLocalUtil::GetFloat(LocalCost::soundVolume, -1), 2);

    // Calling the handler directly is a drag without a release: the live volume becomes 0.25 * 2 =
    // 0.5, while the stored one stays at 0.5 * 2 = 1.
    settings->OnVoiceChange(0.25f);
    EXPECT_FLOAT_EQ(main()->voiceVolume, 0.5f);
    EXPECT_FLOAT_EQ(ClientLocalUtil::GetFloat(LocalCost::voiceVolume, -1), 1) << "stored only on release";
    // Muting needs no release: the slider drops to 0 and the zero is stored at once.
    Tap("GameSettingUI/mute_voice");
    EXPECT_FLOAT_EQ(SliderAt("slider_voice"), 0);
    EXPECT_FLOAT_EQ(ClientLocalUtil::GetFloat(LocalCost::voiceVolume, -1), 0);
    EXPECT_TRUE(ClientLocalUtil::GetBool(LocalCost::voiceOpen, false)) << "a mute leaves the switch";

    Tap("GameSettingUI/toggle_audio");
    EXPECT_FALSE(main()->audioOpen);
    // The fallback is the opposite of the expected value, so this passes only if the switch was
    // really stored.
    EXPECT_FALSE(ClientLocalUtil::GetBool(LocalCost::audioOpen, true));

    Tap("GameSettingUI/Close");
    // A reopened window has to take its controls from the kept values, not from the layout's
    // defaults.
    Open(GameSettingUIName);
    EXPECT_FLOAT_EQ(SliderAt("slider_sound"), 1);
    EXPECT_FALSE(At<Toggle>("GameSettingUI/toggle_audio")->isOn());
}

TEST_F(SettingsUITest, TheCommunityButtonIsHiddenAndShownOnce) {
    const Ref<GameSettingUI> settings = OpenSettings();
    const Ref<Listener> listener = New<Listener>();
    settings->eventCore.addRMetaEventListener<&Listener::Hear>("FanBtnOpenFlg", listener.get());
    EXPECT_TRUE(At<Toggle>("GameSettingUI/toggle_fan")->isOn());

    // The button is already on, so both calls repeat the present state and must raise nothing.
    settings->SetFanOn(true);
    settings->SetFanOff(false);
    EXPECT_EQ(listener->heard, 0);
    Tap("GameSettingUI/toggleoff_fan");
    EXPECT_FALSE(main()->FanBtnOpen());
    EXPECT_FALSE(ClientLocalUtil::GetBool(LocalCost::fanBtnOpen, true));
    EXPECT_EQ(listener->heard, 1);
    // The same pair the other way round, now that the button is off: the count stays at 1.
    settings->SetFanOff(true);
    settings->SetFanOn(false);
    EXPECT_EQ(listener->heard, 1);
    Tap("GameSettingUI/toggle_fan");
    EXPECT_TRUE(main()->FanBtnOpen());
    EXPECT_EQ(listener->heard, 2);
}

TEST_F(SettingsUITest, SwitchesGoToTheCurrencyAndThePlayerSetting) {
    OpenSettings();
    EXPECT_EQ(TextOf("GameSettingUI/settingSwitch/switchName"), "Warn of runes in use");
    EXPECT_TRUE(At<Toggle>("GameSettingUI/settingSwitch/toggleOn")->isOn());
    EXPECT_TRUE(At<Toggle>("GameSettingUI/diamondSwitch/toggleOn")->isOn());

    Tap("GameSettingUI/diamondSwitch/toggleOff");
    // The two switches go to different servers: this one names its currency and the new state to
    // the money server, the other changes a player setting.
    EXPECT_THAT(gate.CallsOf(money::IMoneyServer::SyncMoneyBuyTip),
                ElementsAre(std::tuple(money::MoneyEnum::TypeEnum::SystemYB, false)));
    Tap("GameSettingUI/settingSwitch/toggleOff");
    EXPECT_THAT(gate.CallsOf(profile::IPlayerUserServer::SetPlayerSetting), ElementsAre(std::tuple(1, 0)));
}

} // namespace
} // namespace game::game_wrapper
