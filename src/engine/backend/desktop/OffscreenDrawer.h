#pragma once

#include "engine/backend/desktop/DesktopWindow.h"
#include "engine/backend/desktop/gl/RenderThread.h"
#include "engine/render/Picture.h"

#include <memory>

namespace game {

namespace gl {
class FrameDrawer;
}

/// Real drawing without a display, for screenshots and tests of an engine that runs headless. Throws NotSupported
/// where there is no OpenGL ES 3.
class OffscreenDrawer {
public:
    OffscreenDrawer();
    ~OffscreenDrawer();

    /// Draws the running engine as it is now, raising the cameras' hooks, and waits until that is done. Gives the
    /// number of draw calls.
    int Draw();
    /// Draws, and gives the picture.
    Picture Capture();

private:
    DesktopWindow window;
    gl::RenderThread thread;
    std::unique_ptr<gl::FrameDrawer> drawer;
};

} // namespace game
