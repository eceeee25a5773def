#pragma once

#include "engine/assets/Assets.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "resources/config/GameConfig.h"
#include "tests/framework/support/FrameworkTest.h"

namespace game {

/// The engine and the framework, stepped together, with the resource layer over the sample content. The test fails on
/// an error line that it has not taken from `log`, and on any object that is left at its end.
class ResourceTest : public testing::Test {
protected:
    ResourceTest();
    ~ResourceTest() override;

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// Steps until other threads have made `done` true. Throws after a minute of real time.
    void StepUntil(const std::function<bool()>& done);
    /// Loads the shared sample tables, which many tests do without.
    void LoadTables();

    static Config& config() { return GameConfig::singleton()->config; }

    TestApp framework; // first, so that its leak check looks last
    LogWatch& log = framework.log;
    HeadlessBackend backend;
    Engine engine{backend};
};

/// Writes a bundle of (path, content) files.
void WriteBundle(const std::string& file, const List<std::pair<std::string, std::string>>& assets);

} // namespace game
