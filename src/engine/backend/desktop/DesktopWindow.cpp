#include "engine/backend/desktop/DesktopWindow.h"

#include "base/Error.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace game {

namespace {

// The software GL driver of Debian 12 (Mesa 22.3) can free a fence while one of its raster threads is still
// signalling it: that thread's unlock then writes four zero bytes into the freed block, and about one window run in
// two hundred corrupted the heap and crashed later in the allocator. Without raster threads the driver draws on the
// thread that calls it and cannot race with itself; a play takes as long, with less processor time.
//
// The driver reads LP_NUM_THREADS once, as it makes its screen. That happens when SDL loads the GL library for the
// window, before the game's context exists, so the setting has to be in place before SDL starts. Which driver will be
// loaded is not known before then: a machine with a graphics card still gets the software one on a virtual display,
// over a remote display, or when the environment asks for it. Only the software rasteriser reads the variable and every
// hardware driver ignores it, so setting it whenever it is unset costs a hardware driver nothing and needs no guess. A
// program that the game starts, such as the desktop's opener of an address, inherits it, with the same effect there. A
// value that the user set wins, an empty one too.
void DrawSoftwareOnTheCallingThread() {
    setenv("LP_NUM_THREADS", "0", false);
}

void StartVideo(DesktopWindow::Mode mode) {
    DrawSoftwareOnTheCallingThread();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL falls back on a driver that shows nothing, and the player would wait for a window for ever.
    // The environment can still ask for that driver.
    if (mode == DesktopWindow::Mode::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started)
        Throw(ErrorKind::NotSupported, "no display");
}

// Closing the last window unloads the graphics driver, and a leak checker would then report all that the driver's
// globals held; the race checker cannot tell the driver's own threads apart once it is gone.
[[maybe_unused]] void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            static_cast<std::vector<std::string>*>(found)->push_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

} // namespace

DesktopWindow::DesktopWindow(Mode mode, const std::string& title, int width, int height) {
    StartVideo(mode);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // the window only receives finished frames
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        const std::string reason = SDL_GetError();
        Close();
        Throw(ErrorKind::NotSupported, "no OpenGL ES 3 (" + reason + ")");
    }
}

void DesktopWindow::MakeContext() {
    context = SDL_GL_CreateContext(window);
    if (!context)
        Throw(ErrorKind::NotSupported, std::string("no OpenGL ES 3 (") + SDL_GetError() + ")");
    SDL_GL_SetSwapInterval(1);
}

void DesktopWindow::DropContext() {
    SDL_GL_MakeCurrent(window, nullptr);
    SDL_GL_DeleteContext(std::exchange(context, nullptr));
    // What SDL keeps for the thread would outlive it.
    SDL_TLSCleanup();
}

DesktopWindow::~DesktopWindow() {
    Close();
}

void DesktopWindow::Present() {
    SDL_GL_SwapWindow(window);
}

void DesktopWindow::Close() {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    KeepLibrariesLoaded();
#endif
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace game
