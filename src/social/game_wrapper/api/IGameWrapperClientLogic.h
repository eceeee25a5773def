#pragma once

// The client's part of the player's wrapper, for the profile windows, the settings' switches and the GM console:
//
//     const Ref<PlayerUserData> figures = GetPlayerLogic<IGameWrapperClientLogic>()->GetPlayerUserData();
//
// Main thread only.

#include "base/Task.h"
#include "economy/profile/api/Enums.h"
#include "records/money/Enums.h"

#include <string>

namespace game {
class PlayerInfo;
}

namespace game::profile {
class PlayerUnionInfo;
class PlayerUserDefaultData;
} // namespace game::profile

namespace game::game_wrapper {

/// The own player's profile figures, computed on the client. The hero and keepsake ratios are percentages, the mission
/// ratio a fraction of 1.
class PlayerUserData final : public Object {
public:
    int heroCount = 0;
    float heroCollectRatio = 0;
    int missionCount = 0;
    float missionCollectRatio = 0;
    int keepSakeCount = 0;
    float keepSakeCollectRatio = 0;
    int popular = 0;
    int arenaRank = 0;
};

class IGameWrapperClientLogic {
public:
    virtual ~IGameWrapperClientLogic() = default;

    /// Another player's summary from the server; null when the call fails or gives nothing.
    virtual Task<Ref<profile::PlayerUserDefaultData>> GetPlayerUserDefaultData(Ref<PlayerInfo> info) = 0;
    /// A new snapshot at every call.
    virtual Ref<PlayerUserData> GetPlayerUserData() const = 0;
    /// The name of the player's guild, unset without one.
    virtual Ref<profile::PlayerUnionInfo> GetPlayerUnionInfo() const = 0;
    /// Asks the server to show that hero as the player's model; the answer comes as a push of the profile.
    virtual void ChangePlayerModel(int resID) = 0;
    /// Sends a command of the GM console; a refusal shows a tip.
    virtual void CheckGM(const std::string& cmd, const std::string& param) = 0;

    // The switches of the settings: a player setting, stored by the server, or whether buying a currency asks first.
    virtual void SetSettingSwitch(profile::SettingConnectEnum settingEnum, int connectVal, int val) = 0;
    virtual int GetSettingSwitch(profile::SettingConnectEnum settingEnum, int connectVal) const = 0;
    virtual void SetSettingSwitch(money::MoneyEnum::TypeEnum settingEnum, bool on) = 0;
    virtual bool GetSettingSwitch(money::MoneyEnum::TypeEnum settingEnum) const = 0;
};

} // namespace game::game_wrapper
