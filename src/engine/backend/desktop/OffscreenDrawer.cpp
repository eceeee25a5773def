/*
 * Draws the current engine through an offscreen window's context on a render thread, and reads the
 * result back as a picture.
 */
#include "engine/backend/desktop/OffscreenDrawer.h"

#include "engine/backend/desktop/gl/FrameDrawer.h"
#include "engine/scene/Engine.h"

namespace game {

OffscreenDrawer::OffscreenDrawer()
    : window(DesktopWindow::Mode::Offscreen, "", 1, 1),
      thread([this] { window.MakeContext(); }, [this] { window.DropContext(); }) {
    const gl::RenderThread::Recording recording(thread);
    drawer = std::make_unique<gl::FrameDrawer>();
}

OffscreenDrawer::~OffscreenDrawer() {
    const gl::RenderThread::Recording recording(thread);
    drawer.reset();
}

int OffscreenDrawer::Draw() {
    {
        const gl::RenderThread::Recording recording(thread);
        drawer->Draw(Engine::Current());
        // Recorded last, so that Wait returns only once the device has finished the drawing; the
        // recording is closed before waiting.
        gl::Later<::glFinish>();
    }
    thread.Wait();
    return drawer->drawCalls();
}

Picture OffscreenDrawer::Capture() {
    Draw();
    const gl::RenderThread::Recording recording(thread);
    return drawer->screen().Read();
}

} // namespace game
