#pragma once

#include "engine/backend/desktop/gl/Gl.h"
#include "engine/backend/desktop/gl/MeshCache.h"
#include "engine/render/Shader.h"

#include <string>
#include <unordered_map>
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

    /// Binds the program with the material's values in its uniforms. A material's values are read by name once for each
    /// revision of it, and sent only where they differ from those that the program holds.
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

    /// A material's values for the uniforms, four each, as of its revision and shader: a material at the same address
    /// with the same revision and shader holds the same values.
    struct Known {
        uint64_t revision = 0;
        const Shader* shader = nullptr;
        std::vector<float> values;
    };
    const std::vector<float>& ValuesOf(const Material* material) const;

    GLuint program;
    std::vector<Uniform> uniforms;
    std::vector<GLint> locations; // of the uniforms, in their order
    MeshUniforms meshUniforms;
    std::vector<float> none; // without a material
    mutable std::unordered_map<const Material*, Known> known;
    /// What the uniforms hold, once they were given.
    mutable std::vector<float> held;
};

} // namespace game::gl
