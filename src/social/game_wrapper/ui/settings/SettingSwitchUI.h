#pragma once

#include "economy/profile/api/Enums.h"
#include "records/money/Enums.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Toggle;
}

namespace game::game_wrapper {

/// An on/off pair that a layout places wherever a player setting, or whether buying a currency asks first, is to be
/// switched. It stores nothing: the player's wrapper hands the value to the profile or the currencies, which tell the
/// server. With `settingConnect` Invalid it switches the currency `moneyType`.
class SettingSwitchUI final : public UIItemWidget {
public:
    static void Describe(Class<SettingSwitchUI>& c);

    bool SettingSwitch() const;
    void SettingSwitch(bool value);
    void OnOpenToggleChange(bool bOpen);

    Ref<Label> switchName;
    Ref<Toggle> toggleOn;
    Ref<Toggle> toggleOff;
    money::MoneyEnum::TypeEnum moneyType = {};
    profile::SettingConnectEnum settingConnect = profile::SettingConnectEnum::Invalid;
    int settingConnectVal = 0;

private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace game::game_wrapper
