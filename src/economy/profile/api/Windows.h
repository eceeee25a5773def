#pragma once

namespace game::profile {

// All but the last are opened with OpenAsync and without data.
constexpr const char* UIChangeNameName = "UIChangeName";
constexpr const char* HeadSettingUIName = "HeadSettingUI";
constexpr const char* PlayerLevelUpName = "PlayerLevelUp";
constexpr const char* UIRiskerDescriptionName = "UIRiskerDescription";
/// Opened with Open, and the PlayerInfo as its value.
constexpr const char* PlayerUserInfoUIName = "PlayerUserInfoUI";

} // namespace game::profile
