/*
 * Drives a headless engine frame by frame for the tests and prints engine values readably when an
 * expectation fails. Time passes only through Step, to which StepSeconds converts, and the leak
 * guard counts what is left once the engine is gone.
 */
#include "tests/engine/support/EngineTest.h"

#include "engine/films/VideoDecoder.h"
#include "engine/templates/Template.h"

namespace game {

EngineTest::LeakGuard::~LeakGuard() {
    // Waiting tasks may still hold references, so they go first; otherwise Report would count what
    // they hold as leaked.
    DestroyWaitingTasks();
    EXPECT_EQ(Report(), "") << "these objects outlived the engine";
}

EngineTest::EngineTest() {
    UseVideoDecoder();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        backend.WaitForNextFrame();
        engine.RunFrame();
    }
}

void EngineTest::StepSeconds(double seconds) {
    // Rounds because the quotient may fall just below a whole number; 2 seconds at 0.125 make 16
    // frames.
    Step(static_cast<int>(std::lround(seconds / backend.frameSeconds)));
}

Ref<Node> EngineTest::Build(std::string_view xml, const Ref<Node>& parent) {
    return Template::Parse(xml)->Instantiate(parent);
}

testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance) {
    // A NaN distance compares false and so fails.
    if (Distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not "
                                       << testing::PrintToString(expected);
}

void PrintTo(const Vector2& vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ')';
}

void PrintTo(const Vector3& vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '(' << rect.x << ", " << rect.y << ") " << rect.width << " x " << rect.height;
}

void PrintTo(const Color& color, std::ostream* out) {
    *out << '#' << color.ToHex();
}

} // namespace game
