#pragma once

#include "engine/backend/desktop/gl/Gl.h"
#include "engine/render/Shader.h"

#include <string>
#include <vector>

namespace game {
class Material;
}

namespace game::gl {

/// A cut-out program drops the pixels whose alpha is below this.
constexpr float CutOutAlpha = 0.1f;

/// The device's program for one look. Its uniforms are named after the material properties that feed them.
class Program {
public:
    /// A cut-out program leaves transparent pixels alone, for the sake of the depth and stencil buffers. A `white` one
    /// takes the picture to be plain white and reads none.
    Program(Look look, bool cutOut, bool white);
    ~Program();
    Program(const Program&) = delete;

    void Use(const Material* material) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
    };

    GLuint program;
    std::vector<Uniform> uniforms;
};

} // namespace game::gl
