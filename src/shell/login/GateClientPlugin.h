#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game {

/// The gate's place in the order of the plugins. It has no steps: LoginNet does the talking.
class GateClientPlugin final : public Singleton<GateClientPlugin, FeaturePlugin> {};

} // namespace game
