#pragma once

// The windows of the profile, the settings and the GM console that other features open by name.

#include "records/player/PlayerInfo.h"
#include "ui/windows/WindowData.h"

namespace game::game_wrapper {

/// The own profile; opened with PlayerPersonalWindowData, empty for the own player.
constexpr const char* PlayerPersonalUIName = "PlayerPersonalUI";
/// Another player's team and figures; opened with PlayerUserTeamInfoWindowData.
constexpr const char* PlayerUserTeamInfoUIName = "PlayerUserTeamInfoUI";
// Opened without data.
constexpr const char* PlayerChangeModelUIName = "PlayerChangeModelUI";
constexpr const char* GameSettingUIName = "GameSettingUI";
/// The GM console, which the wrapper opens and closes with the player's permission.
constexpr const char* CheatUIName = "CheatUI";

class PlayerPersonalWindowData final : public WindowData {
public:
    static void Describe(Class<PlayerPersonalWindowData>& c);

    /// Null for the own player.
    Ref<PlayerInfo> info;
};

class PlayerUserTeamInfoWindowData final : public WindowData {
public:
    static void Describe(Class<PlayerUserTeamInfoWindowData>& c);

    Ref<PlayerInfo> info;
};

} // namespace game::game_wrapper
