/*
 * Captures the engine's picture off screen and writes it as a PNG, so that a person can look at
 * what a test built.
 */
#include "tests/engine/shots/Shot.h"

#include "base/File.h"
#include "engine/backend/desktop/OffscreenDrawer.h"

#include <gtest/gtest.h>

namespace game {

void SaveShot(std::string_view name) {
    const char* folder = std::getenv("DOZIV_SHOTS");
    if (!folder || !*folder)
        return;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // Unnamed, a call inside TEST_F(TweenTest, X) gives "TweenTest.X.png".
    const std::string stem = name.empty() ? std::string(test.test_suite_name()) + "." + test.name() : std::string(name);
    SavePng(OffscreenDrawer().Capture(), Path::Combine(folder, stem + ".png"));
}

} // namespace game
