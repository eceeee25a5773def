#pragma once

#include "base/Format.h"
#include "tests/shell/support/FrameCheck.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/Window.h"

#include <gmock/gmock.h>

#include <source_location>

namespace game {

/// Changes of screen looked at frame by frame, at each of the two screen sizes, over the fixture of a feature's tests.
template <class Fixture = GameTest>
class FramesTestOf : public Fixture, public testing::WithParamInterface<Vector2> {
protected:
    FramesTestOf() { this->backend.size = this->GetParam(); }

    /// One frame at a time until `done`, letting what is under way (a download, an answer) finish every 30 frames,
    /// in frames that the check sees too; fails the test after `limit` frames.
    void StepFramesUntil(const std::function<bool()>& done, int limit = 1200,
                         std::source_location caller = std::source_location::current()) {
        for (int frame = 1; !done(); ++frame) {
            ASSERT_LT(frame, limit) << "still waiting at line " << caller.line() << ", with " << OpenWindows();
            this->StepExactly(1);
            if (frame % 30 == 0)
                this->Settle();
        }
    }

    static std::string OpenWindows() {
        std::string names;
        for (const Ref<Window>& window : UIMgr::singleton()->windows())
            names += window->name() + (window->isClosing() ? " (closing) " : " ");
        return names;
    }

    /// From the start of the test; one made anew looks from then on.
    Ref<FrameCheck> frames = New<FrameCheck>(this->backend);
};

using FramesTest = FramesTestOf<>;

inline std::string SizeName(const testing::TestParamInfo<Vector2>& info) {
    return Format("W{0}", info.param.x);
}

} // namespace game
