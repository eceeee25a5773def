/*
 * Ties a pair of toggles to one switch, reached through the player's wrapper. The value of
 * `settingConnect` decides on which of two paths the caption, the reading and the writing go, so
 * the layout must assign it before OnCreate runs.
 */
#include "social/game_wrapper/ui/settings/SettingSwitchUI.h"

#include "economy/profile/api/PlayerUserPublicPlugin.h"
#include "engine/canvas/controls/Toggle.h"
#include "shell/player/Player.h"
#include "social/game_wrapper/api/IGameWrapperClientLogic.h"

namespace game::game_wrapper {

void SettingSwitchUI::Describe(Class<SettingSwitchUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&SettingSwitchUI::switchName>();
    c.Field<&SettingSwitchUI::toggleOn>();
    c.Field<&SettingSwitchUI::toggleOff>();
    c.Field<&SettingSwitchUI::moneyType>();
    c.Field<&SettingSwitchUI::settingConnect>();
    c.Field<&SettingSwitchUI::settingConnectVal>();
}

void SettingSwitchUI::OnCreate() {
    UIItemWidget::OnCreate();
    // A currency switch keeps the caption from its layout, as does a setting whose template is not
    // found.
    if (settingConnect == profile::SettingConnectEnum::Invalid)
        return;
    if (const auto row = profile::PlayerUserPublicPlugin::GetPlayerSettingTemplate(settingConnect, settingConnectVal))
        SetText(switchName, ClientText(row->I_name()));
}

void SettingSwitchUI::OnStart() {
    UIItemWidget::OnStart();
    // The initial state is set silently and before the listener is added, so showing the widget
    // sends nothing.
    if (SettingSwitch())
        toggleOn->SetOnSilently(true);
    else
        toggleOff->SetOnSilently(true);
    // Only toggleOn is listened to, and its false value is what switches the setting off.
    toggleOn->onValueChanged.Add<&SettingSwitchUI::OnOpenToggleChange>(this);
}

bool SettingSwitchUI::SettingSwitch() const {
    const Ref<IGameWrapperClientLogic> wrapper = GetPlayerLogic<IGameWrapperClientLogic>();
    if (settingConnect == profile::SettingConnectEnum::Invalid)
        return wrapper->GetSettingSwitch(moneyType);
    // Settings are numbers: anything above 0 reads as on. The setter writes just 1 or 0.
    return wrapper->GetSettingSwitch(settingConnect, settingConnectVal) > 0;
}

void SettingSwitchUI::SettingSwitch(bool value) {
    const Ref<IGameWrapperClientLogic> wrapper = GetPlayerLogic<IGameWrapperClientLogic>();
    if (settingConnect == profile::SettingConnectEnum::Invalid)
        wrapper->SetSettingSwitch(moneyType, value);
    else
        wrapper->SetSettingSwitch(settingConnect, settingConnectVal, value ? 1 : 0);
}

void SettingSwitchUI::OnOpenToggleChange(bool bOpen) {
    SettingSwitch(bOpen);
}

} // namespace game::game_wrapper
