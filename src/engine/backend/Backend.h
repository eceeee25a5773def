#pragma once

#include "base/Bytes.h"
#include "engine/math/Vector.h"

namespace game {

class Engine;
class Texture;

/// What the engine needs of the machine. The main loop is
///
///     while (!engine.hasQuit()) {
///         backend.WaitForNextFrame();
///         engine.RunFrame();
///     }
class Backend {
public:
    virtual ~Backend() = default;

    /// Seconds on a clock that never goes back.
    virtual double Now() const = 0;
    /// In pixels.
    virtual Vector2 screenSize() const = 0;
    /// Opens a frame: feeds the input and reports pause, focus and quit to the engine.
    virtual void PollEvents(Engine& engine) = 0;
    /// Draws `engine.cameras()`, raising each one's hooks.
    virtual void Render(Engine& engine) = 0;
    virtual void WaitForNextFrame() = 0;
    /// What cameras have drawn into a texture, in the form of its `pixels`; nothing where nothing is drawn.
    virtual Bytes ReadPixels(Texture&) { return {}; }
};

} // namespace game
