#pragma once

#include "engine/backend/desktop/gl/Gl.h"
#include "engine/render/Picture.h"

namespace game::gl {

/// Pixels on the graphics device. Like everything there, their colours are premultiplied by their alpha, so that
/// filtering leaves no dark fringes and a drawn surface can be drawn again. Where the device takes it, a texel keeps
/// blue first: a software device draws flat, unlit pictures into such surfaces on a much faster path.
struct Surface {
    Surface(int width, int height);
    /// With `format` GL_RGBA, whatever the device prefers.
    Surface(int width, int height, GLenum format);

    void Write(int x, int y, Picture picture) const;

    TextureName name;
    int width;
    int height;
    /// GL_BGRA_EXT or GL_RGBA.
    GLenum format;
};

/// A surface that can be drawn into, with depth and stencil. It starts out transparent. With more than one sample per
/// pixel it is drawn into a multisampled buffer, and `Resolve` brings that into the surface, which then keeps the
/// plain GL_RGBA that a resolve needs; what reads it (copies, `Read`) resolves it first.
class Target {
public:
    /// `samples` beyond what the device takes are as many as it takes.
    Target(int width, int height, int samples = 1);

    void Bind() const;
    /// Without depth and stencil, for what neither tests nor writes them: a software device keeps its fast 2D path
    /// for a target that has none.
    void BindColorOnly() const;
    /// `framebuffer` 0 is the window.
    void CopyTo(GLuint framebuffer) const;
    void CopyTo(const Target& other) const { CopyTo(other.framebuffer); }
    /// The pixels of a rectangle, into the same place of `other`, which has the same format.
    void CopyTo(const Target& other, int x, int y, int width, int height,
                GLbitfield buffers = GL_COLOR_BUFFER_BIT) const;
    /// Of its colour with depth and stencil, for a copy recorded by hand.
    GLuint framebufferName() const { return framebuffer; }
    /// The picture as it looks over black.
    Picture Read() const;
    /// Brings what was drawn into the surface, when the target is multisampled.
    void Resolve() const;
    bool multisampled() const { return samples > 1; }

    Surface surface;

private:
    /// What a copy reads from: the surface, resolved.
    GLuint ReadFramebuffer() const;

    int samples;
    Renderbuffer depthAndStencil;
    Framebuffer framebuffer;
    Framebuffer colorOnly;
    // When multisampled
    Renderbuffer samplesColor;
    Framebuffer resolved;
};

} // namespace game::gl
