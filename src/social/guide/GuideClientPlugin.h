#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::guide {

/// The tutorial: its tables and windows, and the frame step of its manager.
class GuideClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
    Task<> Start() override;
    void Update(const FrameTimer& ft) override;
};

} // namespace game::guide
