#pragma once

#include "engine/backend/desktop/gl/Calls.h"

#include <utility>

namespace game::gl {

/// Owns the name of one GL object. It must go while its context is current or its thread records.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &name); }
    Name(Name&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~Name() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace game::gl
