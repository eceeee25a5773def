#include "engine/backend/desktop/OffscreenDrawer.h"

#include "engine/backend/desktop/gl/FrameDrawer.h"
#include "engine/scene/Engine.h"

namespace game {

OffscreenDrawer::OffscreenDrawer()
    : window(DesktopWindow::Mode::Offscreen, "", 1, 1), drawer(std::make_unique<gl::FrameDrawer>()) {}

OffscreenDrawer::~OffscreenDrawer() {
    window.MakeCurrent();
}

int OffscreenDrawer::Draw() {
    window.MakeCurrent();
    drawer->Draw(Engine::Current());
    glFinish();
    return drawer->drawCalls();
}

Picture OffscreenDrawer::Capture() {
    Draw();
    return drawer->screen().Read();
}

} // namespace game
