#pragma once

// The battle replay's plugin: it registers the entry point, the battle scene's creator and the field's classes, and
// drives the field every frame with the frame's time times the engine's time scale, which is how a battle speeds up.

#include "shell/plugins/FeaturePlugin.h"

namespace game::replay {

class BattlePlugin final : public FeaturePlugin {
public:
    static void RequestPlugin(PluginRequests& requests);
    static void DeclareClasses();

    Task<> Create() override;
    void Update(const FrameTimer& ft) override;
    Task<> Destroy() override;
    /// The scene's fixed step, without the field.
    void FixUpdate();
};

} // namespace game::replay
