#pragma once

// A look at every frame that the engine draws while a screen changes, as a player sees it one frame at a time. A test
// makes one before the change, steps it with StepExactly(1) (a tap and Settle run frames too, and each is looked at),
// and expects no fault:
//
//     const Ref<FrameCheck> frames = New<FrameCheck>(backend);
//     Tap("fight");
//     StepFramesUntil([&] { return IsOpen(BattleUIName); });
//     EXPECT_THAT(frames->faults(), IsEmpty());
//
// It reads the drawn scene, not pixels: the cameras that draw to the screen in depth order, the root canvases each
// draws, and the graphics on them. Something counts as seen when its graphic runs, is not wholly faded, lies on the
// screen inside its clips, and nothing drawn later hides all of it: a camera that clears the screen, an opaque quad of
// a canvas (as its draw list marks it), or a world picture that fills a quarter of the screen or more (a ground, a
// sky; a figure hides nothing). A frame is at fault when it shows
//   - a white picture: an image or raw image drawn without its picture, near white (an empty raw image draws white);
//   - a head of the fight's HUD while the HUD's content is hidden, at the corner where the heads are parked, or on its
//     way from there;
//   - anything drawn for a window (on its canvas, or by its cameras, as its guide bubbles are) under a full-screen
//     window that stands above it and is not closing.

#include "base/Object.h"

#include <string>
#include <vector>

namespace game {

class Engine;
class HeadlessBackend;
class Node;

class FrameCheck final : public Object {
public:
    /// Looks at each frame that `backend` draws from now on, until it is dropped.
    explicit FrameCheck(HeadlessBackend& backend);

    /// "frame 3: white picture ActivityBigImageUI/bigImage at (200, 110) 880x500", oldest first, at most one line for
    /// a node and a kind of fault in a frame, and at most `MaxFaults` lines in all.
    const std::vector<std::string>& faults() const { return found; }
    /// The frames looked at.
    int frames() const { return looked; }

    static constexpr size_t MaxFaults = 40;

    /// The faults of the frame as it is drawn now, without a frame number. Heads parked in an earlier frame are
    /// remembered in `parked`.
    static std::vector<std::string> FaultsOf(Engine& engine, std::vector<Weak<Node>>& parked);

private:
    void Look();

    std::vector<std::string> found;
    std::vector<Weak<Node>> parked;
    int looked = 0;
};

} // namespace game
