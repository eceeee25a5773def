#pragma once

#include <string>

struct SDL_Window;

namespace game {

/// A window and its OpenGL ES 3 context, which is made on the thread that draws. Throws NotSupported where there is no
/// display or window.
class DesktopWindow {
public:
    enum class Mode {
        Shown,
        Offscreen, // needs no display
    };

    DesktopWindow(Mode mode, const std::string& title, int width, int height);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;

    /// Makes the context, current on this thread. Throws NotSupported where there is none.
    void MakeContext();
    /// On the thread that made it, as that thread's last call to SDL.
    void DropContext();
    /// Waits for the display where the driver can.
    void Present();
    SDL_Window* handle() const { return window; }

private:
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace game
