/*
 * Joins a desktop window, its input and its sound to the engine. GL work is recorded while a
 * RenderThread::Recording is in scope and belongs to `thread`, where the window's context is made
 * and dropped. PollEvents keeps the sizes current and passes events on, Render draws and presents
 * a frame, and WaitForNextFrame sets the pace.
 */
#include "engine/backend/desktop/DesktopBackend.h"

#include "base/Log.h"
#include "engine/audio/Voices.h"
#include "engine/backend/desktop/CaptureMicrophone.h"
#include "engine/backend/desktop/gl/FrameDrawer.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace game {

namespace {

std::string GraphicsText(GLenum name) {
    // glGetString gives null on an error, and a std::string must not be built from null.
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

int GraphicsLimit(GLenum name) {
    GLint limit = 0;
    glGetIntegerv(name, &limit);
    return limit;
}

void Present(DesktopWindow* window) {
    window->Present();
}

} // namespace

DesktopBackend::DesktopBackend(const std::string& title, int width, int height)
    : window(DesktopWindow::Mode::Shown, title, width, height),
      thread([this] { window.MakeContext(); }, [this] { window.DropContext(); }) {
    {
        const gl::RenderThread::Recording recording(thread);
        drawer = std::make_unique<gl::FrameDrawer>();
    }
    Measure();
    Microphone::Install(std::make_unique<CaptureMicrophone>());
}

DesktopBackend::~DesktopBackend() {
    Microphone::Install(nullptr);
    // The recording ends with this body, before the members are destroyed in reverse order:
    // `thread` goes before `window`, which its callbacks use.
    const gl::RenderThread::Recording recording(thread);
    drawer.reset();
}

void DesktopBackend::Connect(Device& device) {
    thread.Run([&] {
        device.graphics = {GraphicsText(GL_RENDERER), GraphicsText(GL_VENDOR), GraphicsText(GL_VERSION),
                           GraphicsLimit(GL_MAX_TEXTURE_SIZE), GraphicsLimit(GL_MAX_DRAW_BUFFERS)};
    });
    device.onOpenAddress.Add(&device, [](const std::string& address) {
        // The address becomes one argument of the desktop's opener; no shell reads it.
        if (SDL_OpenURL(address.c_str()) != 0)
            console::Warning("cannot open " + address + ": " + SDL_GetError());
    });
}

Picture DesktopBackend::Capture() const {
    const gl::RenderThread::Recording recording(thread);
    return drawer->screen().Read();
}

Bytes DesktopBackend::ReadPixels(Texture& target) {
    const gl::RenderThread::Recording recording(thread);
    return drawer->Read(target).pixels;
}

double DesktopBackend::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void DesktopBackend::Measure() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window.handle(), &width, &height);
    size = Vector2(std::clamp(width, 1, Picture::MaxSide), std::clamp(height, 1, Picture::MaxSide));
    SDL_GetWindowSize(window.handle(), &width, &height);
    input.SetSizes(Vector2(width, height), size);
}

void DesktopBackend::ReportWindowEvent(Engine& engine, int event) {
    if (event == SDL_WINDOWEVENT_FOCUS_GAINED || event == SDL_WINDOWEVENT_FOCUS_LOST)
        engine.SetFocused(event == SDL_WINDOWEVENT_FOCUS_GAINED);
    // "Restored" also means no longer maximised, and a minimised window may come back maximised.
    const bool hides = event == SDL_WINDOWEVENT_MINIMIZED;
    const bool shows = event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_MAXIMIZED;
    // `paused` holds the last state told, so the engine hears only of changes: maximising a
    // visible window exchanges false for false and sends nothing. Other events stop at the first
    // test and leave it alone.
    if ((hides || shows) && std::exchange(paused, hides) != hides)
        engine.SetPaused(hides);
}

void DesktopBackend::PollEvents(Engine& engine) {
    input.FollowTextEntry();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            engine.Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            // Measuring comes first, so that pointer events later in this loop are converted at
            // the new scale.
            Measure();
            ReportWindowEvent(engine, event.window.event);
        } else {
            input.Feed(event);
        }
    }
}

void DesktopBackend::Render(Engine& engine) {
    speaker.Follow(Engine::Service<Voices>().playing());
    {
        const gl::RenderThread::Recording recording(thread);
        drawer->Draw(engine);
        // A minimised window gets no copy and no swap, but its frame is still drawn, so Capture
        // can read it.
        if (!(SDL_GetWindowFlags(window.handle()) & SDL_WINDOW_MINIMIZED)) {
            drawer->screen().CopyTo(0);
            gl::Later<Present>(&window);
        }
    }
    thread.EndFrame();
}

void DesktopBackend::WaitForNextFrame() {
    // A late frame is not made up for by hurrying the next ones.
    const double now = Now();
    // At 60 frames a second, a last target of 10.000 s and a time of 10.005 s give 10.0167 s, a
    // sleep of 11.7 ms. At 10.050 s the target becomes the present moment, with no sleep. A rate
    // below 1 counts as 1.
    nextFrame = std::max(now, nextFrame + 1.0 / std::max(1, Device::Current().targetFrameRate));
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - now));
}

} // namespace game
