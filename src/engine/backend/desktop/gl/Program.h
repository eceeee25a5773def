#pragma once

#include "engine/backend/desktop/gl/Gl.h"
#include "engine/backend/desktop/gl/MeshCache.h"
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
    /// takes the picture to be plain white and reads none. One with `bonesAVertex` 0, 1 or 4 draws a mesh kept on the
    /// device, with its vertices pulled by that many bones each; a toon one `tonedByVertex` finds the tones at the
    /// corners, for a mesh whose triangles are each lit the same all over. A `rim` one draws a canvas rim in one pass.
    Program(Look look, bool cutOut, bool white, int bonesAVertex = -1, bool tonedByVertex = false, bool rim = false);
    ~Program();
    Program(const Program&) = delete;

    void Use(const Material* material) const;

    /// Of a mesh program.
    struct MeshUniforms {
        GLint worldToClip = -1, pulls = -1, tint = -1, uvPlace = -1, region = -1, flags = -1, hullColor = -1,
              hullWidth = -1;
    };
    const MeshUniforms& mesh() const { return meshUniforms; }

private:
    struct Uniform {
        std::string name;
        GLint location;
    };

    GLuint program;
    std::vector<Uniform> uniforms;
    MeshUniforms meshUniforms;
};

} // namespace game::gl
