#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::plot_playback {

/// What every end of plot playback shares; its steps do nothing of their own. It loads no tables: the stages and the
/// main line's chain belong to their features.
class PlotPlayBackPublicPlugin : public Singleton<PlotPlayBackPublicPlugin, FeaturePlugin> {};

/// Registers the logic and the playback window.
class PlotPlayBackClientPlugin final : public PlotPlayBackPublicPlugin {
public:
    static void DeclareClasses();

    Task<> Create() override;
};

} // namespace game::plot_playback
