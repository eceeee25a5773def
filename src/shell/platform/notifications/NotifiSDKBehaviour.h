#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Clears the device's pending notifications when the game starts, pauses or resumes.
class NotifiSDKBehaviour final : public Component {
private:
    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
};

} // namespace game
