#pragma once

#include "engine/backend/desktop/gl/Gl.h"
#include "engine/render/Picture.h"

namespace game::gl {

/// Pixels on the graphics device. Like everything there, their colours are premultiplied by their alpha, so that
/// filtering leaves no dark fringes and a drawn surface can be drawn again.
struct Surface {
    Surface(int width, int height);

    void Write(int x, int y, Picture picture) const;

    TextureName name;
    int width;
    int height;
};

/// A surface that can be drawn into, with depth and stencil. It starts out transparent.
class Target {
public:
    Target(int width, int height);

    void Bind() const;
    /// `framebuffer` 0 is the window.
    void CopyTo(GLuint framebuffer) const;
    void CopyTo(const Target& other) const { CopyTo(other.framebuffer); }
    /// The picture as it looks over black.
    Picture Read() const;

    Surface surface;

private:
    Renderbuffer depthAndStencil;
    Framebuffer framebuffer;
};

} // namespace game::gl
