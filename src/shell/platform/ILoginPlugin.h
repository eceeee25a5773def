#pragma once

#include "base/Enum.h"
#include "base/Task.h"
#include "base/Value.h"

#include <optional>

namespace game {

GAME_ENUM(LoginState, None, InitLocalData, Uncompressing, CheckDownloading, DownLoading, LoadLocalResource,
          AccountCheckStart, AccountCheck, SDKLogin, GameLogin);

/// The login plugin as a channel sees it.
class ILoginPlugin {
public:
    virtual ~ILoginPlugin() = default;

    virtual void SetLoginState(LoginState state, const Value& param = {}) = 0;

    /// Only listed accounts may log in, so the player has to type one.
    bool whiteListOn = false;
    /// Set by a channel that waits for that account; the login window completes it.
    std::optional<TaskSource<std::string>> sdkLoginTask;
};

} // namespace game
