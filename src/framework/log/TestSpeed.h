#pragma once

#include "base/TimeSpan.h"

#include <optional>

namespace game {

/// A stopwatch for a scope. It writes a line to the default log when the scope took at least its threshold.
class TestSpeed {
public:
    explicit TestSpeed(std::string name, double max_speed = 0.05);
    [[nodiscard]] static TestSpeed Begin(std::string name, double max_speed = 0.01);
    TestSpeed(const TestSpeed&) = delete;
    ~TestSpeed();

    /// Seconds so far, or until End.
    double elapsed() const;
    /// Stops the watch, and tells whether the threshold was reached.
    bool End();
    void Log(std::string_view content = {});
    /// End, and Log once if the threshold was reached.
    bool EndAndAotuLog(std::string_view content = {});
    void Dispose() { EndAndAotuLog(); }

private:
    std::string name;
    double MaxSpeed;
    TimeSpan began;
    std::optional<double> use_time;
    bool hasWrite = false;
};

} // namespace game
