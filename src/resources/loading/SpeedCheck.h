#pragma once

#include "framework/log/TestSpeed.h"
#include "resources/config/GameConfig.h"

#include <optional>

namespace game {

/// A timing scope that exists only while the configuration asks for speed checks.
class SpeedCheck {
public:
    explicit SpeedCheck(std::string name, double slowSeconds = 0.02) {
        if (GameConfig::Current().isOutPutCheckSpeed)
            scope.emplace(std::move(name), slowSeconds);
    }

private:
    std::optional<TestSpeed> scope;
};

} // namespace game
