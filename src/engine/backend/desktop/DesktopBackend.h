#pragma once

#include "engine/backend/Backend.h"
#include "engine/backend/desktop/DesktopInput.h"
#include "engine/backend/desktop/DesktopWindow.h"
#include "engine/backend/desktop/Speaker.h"
#include "engine/backend/desktop/gl/RenderThread.h"
#include "engine/render/Picture.h"

#include <memory>

namespace game {

class Device;
namespace gl {
class FrameDrawer;
}

/// A real window, drawing and sound. Throws NotSupported where there is no display. Minimising the window pauses the
/// application, and closing it asks the engine to quit. A frame is drawn and shown on a thread of its own while the
/// next one is made.
class DesktopBackend final : public Backend {
public:
    DesktopBackend(const std::string& title, int width, int height);
    ~DesktopBackend() override;

    /// Tells the device of the graphics hardware, and opens its addresses in the browser.
    void Connect(Device& device);
    /// The frame drawn last.
    Picture Capture() const;

    double Now() const override;
    Vector2 screenSize() const override { return size; }
    void PollEvents(Engine& engine) override;
    void Render(Engine& engine) override;
    Bytes ReadPixels(Texture& target) override;
    void WaitForNextFrame() override;

private:
    void Measure();
    void ReportWindowEvent(Engine& engine, int event);

    DesktopWindow window;
    mutable gl::RenderThread thread;
    std::unique_ptr<gl::FrameDrawer> drawer;
    DesktopInput input;
    Speaker speaker;
    Vector2 size;
    double nextFrame = 0;
    bool paused = false;
};

} // namespace game
