/*
 * Declares the client's statistics plugin, which extends the public plugin's Create.
 */
#pragma once

#include "social/statistics/api/StatisticsPublicPlugin.h"

namespace game::statistics {

class StatisticsClientPlugin final : public StatisticsPublicPlugin {
public:
    Task<> Create() override;
};

} // namespace game::statistics
