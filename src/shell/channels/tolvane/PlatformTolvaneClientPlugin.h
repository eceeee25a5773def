#pragma once

#include "shell/platform/PlatformClientPlugin.h"

namespace game {

/// The Tolvane channel, which only logs in and out.
class PlatformTolvaneClientPlugin final : public PlatformClientPlugin {
public:
    PlatformTolvaneClientPlugin();
};

} // namespace game
