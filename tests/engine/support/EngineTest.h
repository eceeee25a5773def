#pragma once

#include "engine/assets/Assets.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "tests/support/Expect.h"

namespace game {

/// A headless engine whose clock moves only when the test steps it. The test fails on an error line that it has not
/// taken from `log`, and on any object that outlives the engine.
class EngineTest : public testing::Test {
protected:
    /// Films play, as in the client.
    EngineTest();

    /// Frames of `backend.frameSeconds`, a sixtieth unless changed.
    void Step(int frames = 1);
    /// As many frames as come nearest.
    void StepSeconds(double seconds);
    /// An instance of a template given as text.
    static Ref<Node> Build(std::string_view xml, const Ref<Node>& parent = {});

private:
    struct LeakGuard : LeakCheck {
        ~LeakGuard();
    } leaks; // first, so that it looks last

protected:
    LogWatch log;
    HeadlessBackend backend;
    Engine engine{backend};
};

/// EXPECT_TRUE(IsNear(node->position(), {1, 2, 3})), for vectors of two or three.
testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f);

void PrintTo(const Vector2& vector, std::ostream* out);
void PrintTo(const Vector3& vector, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);

} // namespace game
