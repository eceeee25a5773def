#include "engine/backend/desktop/gl/Surface.h"

#include <algorithm>
#include <cstring>

namespace game::gl {

namespace {

// The device counts rows from the bottom.
void Flip(Picture& picture) {
    const size_t rowSize = static_cast<size_t>(picture.width) * 4;
    Bytes flipped(picture.pixels.size());
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(&picture.pixels[y * rowSize], rowSize, &flipped[(picture.height - 1 - y) * rowSize]);
    picture.pixels.swap(flipped);
}

// With the context: whether the device samples blue-first textures and can draw into one.
bool DrawsBlueFirst() {
    GLint count = 0;
    ::glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    bool known = false;
    for (GLint i = 0; i < count && !known; ++i) {
        const auto* name = reinterpret_cast<const char*>(::glGetStringi(GL_EXTENSIONS, i));
        known = name && std::strcmp(name, "GL_EXT_texture_format_BGRA8888") == 0;
    }
    if (!known)
        return false;
    GLint boundTexture = 0;
    GLint boundFramebuffer = 0;
    ::glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
    ::glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundFramebuffer);
    GLuint texture = 0;
    GLuint framebuffer = 0;
    ::glGenTextures(1, &texture);
    ::glBindTexture(GL_TEXTURE_2D, texture);
    ::glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, 1, 1, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    ::glGenFramebuffers(1, &framebuffer);
    ::glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    ::glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = ::glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    ::glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(boundFramebuffer));
    ::glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(boundTexture));
    ::glDeleteFramebuffers(1, &framebuffer);
    ::glDeleteTextures(1, &texture);
    return complete;
}

GLenum DeviceFormat() {
    static const GLenum format = [] {
        bool blueFirst = false;
        Immediately([&] { blueFirst = DrawsBlueFirst(); });
        return blueFirst ? GL_BGRA_EXT : GL_RGBA;
    }();
    return format;
}

int MaxSamples() {
    static const int most = [] {
        GLint samples = 1;
        Immediately([&] { ::glGetIntegerv(GL_MAX_SAMPLES, &samples); });
        return std::max(1, static_cast<int>(samples));
    }();
    return most;
}

} // namespace

Surface::Surface(int width, int height) : Surface(width, height, DeviceFormat()) {}

Surface::Surface(int width, int height, GLenum format) : width(width), height(height), format(format) {
    glBindTexture(GL_TEXTURE_2D, name);
    if (format == GL_BGRA_EXT)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    else
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Surface::Write(int x, int y, Picture picture) const {
    Flip(picture);
    uint8_t* const end = picture.pixels.data() + picture.pixels.size();
    const bool blueFirst = format == GL_BGRA_EXT;
    for (uint8_t* pixel = picture.pixels.data(); pixel < end; pixel += 4) {
        const unsigned alpha = pixel[3];
        for (int channel = 0; alpha < 255 && channel < 3; ++channel)
            pixel[channel] = static_cast<uint8_t>((pixel[channel] * alpha + 127) / 255);
        if (blueFirst)
            std::swap(pixel[0], pixel[2]);
    }
    glBindTexture(GL_TEXTURE_2D, name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, picture.width, picture.height, format, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
}

Target::Target(int width, int height, int samples)
    : surface(width, height, std::min(samples, MaxSamples()) > 1 ? GL_RGBA : DeviceFormat()),
      samples(std::clamp(samples, 1, MaxSamples())) {
    glBindRenderbuffer(GL_RENDERBUFFER, depthAndStencil);
    if (multisampled()) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, this->samples, GL_DEPTH24_STENCIL8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, samplesColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, this->samples, GL_RGBA8, width, height);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    }
    const auto attachColor = [&] {
        if (multisampled())
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, samplesColor);
        else
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.name, 0);
    };
    Bind();
    attachColor();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthAndStencil);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    BindColorOnly();
    attachColor();
    if (multisampled()) {
        glBindFramebuffer(GL_FRAMEBUFFER, resolved);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.name, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    Bind();
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void Target::BindColorOnly() const {
    glBindFramebuffer(GL_FRAMEBUFFER, colorOnly);
}

void Target::Resolve() const {
    if (!multisampled())
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    glBlitFramebuffer(0, 0, surface.width, surface.height, 0, 0, surface.width, surface.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

GLuint Target::ReadFramebuffer() const {
    Resolve();
    return multisampled() ? static_cast<GLuint>(resolved) : static_cast<GLuint>(framebuffer);
}

void Target::CopyTo(GLuint other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, ReadFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other);
    glBlitFramebuffer(0, 0, surface.width, surface.height, 0, 0, surface.width, surface.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void Target::CopyTo(const Target& other, int x, int y, int width, int height, GLbitfield buffers) const {
    // A multisampled target takes no copy: nothing copies into one. Out of one comes its resolved colour alone.
    if (other.multisampled())
        return;
    if (multisampled())
        buffers &= GL_COLOR_BUFFER_BIT;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, ReadFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    glBlitFramebuffer(x, y, x + width, y + height, x, y, x + width, y + height, buffers, GL_NEAREST);
}

Picture Target::Read() const {
    Picture picture{surface.width, surface.height, Bytes(static_cast<size_t>(surface.width) * surface.height * 4)};
    Resolve();
    Immediately([&] {
        ::glBindFramebuffer(GL_FRAMEBUFFER,
                            multisampled() ? static_cast<GLuint>(resolved) : static_cast<GLuint>(framebuffer));
        ::glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    });
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4)
        picture.pixels[alpha] = 255;
    Flip(picture);
    return picture;
}

} // namespace game::gl
