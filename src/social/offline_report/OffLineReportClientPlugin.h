#pragma once

#include "shell/plugins/FeaturePlugin.h"

namespace game::offline_report {

/// The offline report: its value, its logic and its window.
class OffLineReportClientPlugin final : public FeaturePlugin {
public:
    static void DeclareClasses();

    Task<> ReadyResources() override;
    Task<> Create() override;
};

} // namespace game::offline_report
