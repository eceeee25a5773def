#pragma once

#include "base/Format.h"
#include "tests/shell/support/FrameCheck.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

namespace game {

/// Changes of screen looked at frame by frame, at each of the two screen sizes.
class FramesTest : public GameTest, public testing::WithParamInterface<Vector2> {
protected:
    FramesTest() { backend.size = GetParam(); }

    /// One frame at a time until `done`, letting what is under way (a download, an answer) finish every 30 frames,
    /// in frames that the check sees too; fails the test after `limit` frames.
    void StepFramesUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int frame = 1; !done(); ++frame) {
            ASSERT_LT(frame, limit) << "still waiting";
            StepExactly(1);
            if (frame % 30 == 0)
                Settle();
        }
    }

    const Ref<FrameCheck> frames = New<FrameCheck>(backend);
};

inline std::string SizeName(const testing::TestParamInfo<Vector2>& info) {
    return Format("W{0}", info.param.x);
}

} // namespace game
