#include "engine/backend/desktop/gl/Program.h"

#include "base/Error.h"
#include "engine/render/Material.h"

#include <cstring>

namespace game::gl {

namespace {

constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec3 inUvAndHeight;
layout(location = 2) in vec4 inColor;
layout(location = 3) in float inLight;
out vec2 uv;
out float height;
out vec4 color;
out float light;
void main() {
    gl_Position = inPosition;
    uv = inUvAndHeight.xy;
    height = inUvAndHeight.z;
    color = inColor;
    light = inLight;
})";

// A mesh kept on the device: skinned by up to four bones, placed, lit by the sun and coloured as the processor would
// have done it. With `hullWidth` above zero it is the mesh's outline hull instead, pushed out along the normals in one
// colour. A toon mesh whose triangles are each lit the same all over takes its two tones here: the tone found at a
// triangle's corners is the one that each of its pixels would find.
constexpr const char* MeshVertexSource = R"(#version 300 es
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec4 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec4 inBones;
layout(location = 5) in vec4 inWeights;
uniform mat4 worldToClip;
uniform mat4 pulls[BONES]; // and after the bones' the node's, for the vertices that no bone pulls
uniform vec4 tint;
uniform vec4 uvPlace;   // scale, then offset
uniform vec4 region;    // of the picture in its surface: corner, then size
uniform vec4 meshFlags; // light on every vertex, light in the colour, opaque, additive
uniform vec4 hullColor; // premultiplied
uniform float hullWidth;
#if TOON
uniform vec4 _RampThreshold, _RampSmooth, _SColor, _HColor;
#endif
out vec2 uv;
out float height;
out vec4 color;
out float light;
vec3 Normalized(vec3 v) {
    float length = length(v);
    return length > 1e-5 ? v / length : vec3(0.0);
}
void main() {
#if BONES_A_VERTEX == 0
    mat4 pull = pulls[0];
#elif BONES_A_VERTEX == 1
    mat4 pull = pulls[int(inBones.x)];
#else // the weights add up to one
    mat4 pull = pulls[int(inBones.x)] * inWeights.x + pulls[int(inBones.y)] * inWeights.y +
                pulls[int(inBones.z)] * inWeights.z + pulls[int(inBones.w)] * inWeights.w;
#endif
    vec3 position = (pull * vec4(inPosition, 1.0)).xyz;
    vec3 normal = Normalized(mat3(pull) * inNormal.xyz);
    if (hullWidth > 0.0) {
        position += normal * hullWidth;
        color = hullColor;
        light = 1.0;
    } else {
        bool lit = meshFlags.x > 0.0 || inNormal.w > 0.0;
        light = lit ? clamp(0.5 + 0.5 * dot(normal, vec3(-0.36, 0.8, -0.48)), 0.0, 1.0) : 1.0;
        vec4 c = inColor;
        if (lit && meshFlags.y > 0.0)
            c.rgb *= 0.4 + 0.6 * light;
        c *= tint;
        float alpha = meshFlags.z > 0.0 ? 1.0 : clamp(c.a, 0.0, 1.0);
        color = clamp(vec4(c.rgb * alpha, meshFlags.w > 0.0 ? 0.0 : alpha), 0.0, 1.0);
#if TOON
        float edge = max(_RampSmooth.x, 0.01) * 0.5;
        float tone = smoothstep(_RampThreshold.x - edge, _RampThreshold.x + edge, light);
        color.rgb *= mix(_SColor.rgb, _HColor.rgb, tone);
#endif
    }
    gl_Position = worldToClip * vec4(position, 1.0);
    uv = region.xy + (inUv * uvPlace.xy + uvPlace.zw) * region.zw;
    height = position.y;
})";

constexpr const char* FragmentHead = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in float height;
in vec4 color;
in float light;
out vec4 result;
)";

// A draw without a picture of its own has plain white, which every texel of it is exactly.
constexpr const char* ReadPicture = "vec4 Picture(vec2 at) { return texture(picture, at); }\n";
constexpr const char* WhitePicture = "vec4 Picture(vec2 at) { return vec4(1.0); }\n";

// Each look defines Shade(), in premultiplied colours. Every property is a vec4; a number is its x.
const char* LookSource(Look look) {
    switch (look) {
    case Look::Plain:
        break;
    case Look::ColorAdjust:
        return R"(
            uniform vec4 _Brightness, _Saturation, _Contrast;
            vec4 Shade() {
                vec4 c = Picture(uv) * color;
                vec3 rgb = c.rgb * _Brightness.x;
                rgb = mix(vec3(dot(rgb, vec3(0.299, 0.587, 0.114))), rgb, _Saturation.x);
                return vec4(mix(vec3(0.5 * c.a), rgb, _Contrast.x), c.a);
            })";
    case Look::ColorCull:
        return R"(
            uniform vec4 _MainColor;
            vec4 Shade() {
                vec4 c = Picture(uv);
                return c * smoothstep(0.01, 0.04, distance(c.rgb, _MainColor.rgb * _MainColor.a));
            })";
    case Look::Blur: // taps on a golden-angle spiral cover a disc evenly
        return R"(
            uniform vec4 _Distance;
            vec4 Shade() {
                vec4 sum = vec4(0.0);
                for (float i = 0.5; i < 12.0; ++i)
                    sum += Picture(uv + vec2(cos(i * 2.4), sin(i * 2.4)) * sqrt(i / 12.0) * _Distance.x);
                return sum / 12.0 * color;
            })";
    case Look::EdgeFade: // the four limits are in half pictures: left and bottom from 0, right and top from the middle
        return R"(
            uniform vec4 _AlphaLX, _AlphaRX, _AlphaTY, _AlphaBY, _AlphaPower;
            vec4 Shade() {
                vec4 inside = vec4(uv, 1.0 - uv) * 2.0;
                vec4 width = vec4(_AlphaLX.x, _AlphaBY.x, 1.0 - _AlphaRX.x, 1.0 - _AlphaTY.x);
                vec4 ramp = clamp(inside / max(width, 1e-5), 1e-5, 1.0);
                return Picture(uv) * color * pow(ramp.x * ramp.y * ramp.z * ramp.w, _AlphaPower.x);
            })";
    case Look::Masked:
        return R"(
            uniform sampler2D mask;
            uniform vec4 _MaskTex;
            vec4 Shade() { return Picture(uv) * color * texture(mask, uv * _MaskTex.xy + _MaskTex.zw).r; })";
    case Look::Sweep:
        return R"(
            uniform vec4 _ShowHeight;
            vec4 Shade() { return Picture(uv) * color * step(_ShowHeight.x, height); })";
    case Look::Toon: // the light is cut into two tones, softened over _RampSmooth
        return R"(
            uniform vec4 _RampThreshold, _RampSmooth, _SColor, _HColor;
            vec4 Shade() {
                vec4 c = Picture(uv) * color;
                float edge = max(_RampSmooth.x, 0.01) * 0.5;
                float lit = smoothstep(_RampThreshold.x - edge, _RampThreshold.x + edge, light);
                return vec4(c.rgb * mix(_SColor.rgb, _HColor.rgb, lit), c.a);
            })";
    case Look::Dark: // a darkened body whose shadowed side smoulders with the fire picture
        return R"(
            uniform sampler2D mask;
            uniform vec4 _Specular, _FireTexST;
            vec4 Shade() {
                vec4 c = Picture(uv) * color;
                float fire = texture(mask, uv * _FireTexST.xy + _FireTexST.zw).r * (1.0 - light);
                return vec4(c.rgb + _Specular.rgb * fire * c.a, c.a);
            })";
    case Look::Ripple: // the ring's phase follows its distance, so the look needs no clock
        return R"(
            uniform vec4 _distanceFactor, _timeFactor, _totalFactor, _waveWidth, _curWaveDis, _startPos;
            vec4 Shade() {
                vec2 size = vec2(textureSize(picture, 0));
                vec2 away = (uv - _startPos.xy) * vec2(size.x / size.y, 1.0);
                float radius = max(length(away), 1e-5);
                float wave = sin(radius * _distanceFactor.x + _curWaveDis.x * _timeFactor.x);
                float ring = clamp(_waveWidth.x - abs(_curWaveDis.x - radius), 0.0, 1.0);
                return Picture(uv + away / radius * wave * ring * _totalFactor.x * 0.01);
            })";
    }
    return "vec4 Shade() { return Picture(uv) * color; }";
}

// The picture under the offsets of a rim of eight shifted copies, those of Outline.cpp, each laid over the ones before
// as the copies would be drawn: so one pass gives their picture. The offsets' length comes in the light and height.
constexpr const char* RimSource = R"(
    const vec2 Directions[8] = vec2[8](vec2(1.0, 0.0), vec2(0.0, 1.0), vec2(-1.0, 0.0), vec2(0.0, -1.0),
                                       vec2(0.7, 0.7), vec2(0.7, -0.7), vec2(-0.7, 0.7), vec2(-0.7, -0.7));
    vec4 Shade() {
        vec2 step = vec2(light, height);
        vec4 sum = vec4(0.0);
        for (int i = 0; i < 8; ++i) {
            vec4 c = Picture(uv - Directions[i] * step) * color;
            sum = c + sum * (1.0 - c.a);
        }
        return sum;
    })";

void Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

Program::Program(Look look, bool cutOut, bool white, int bonesAVertex, bool tonedByVertex, bool rim)
    : program(glCreateProgram()) {
    const bool mesh = bonesAVertex >= 0;
    // Such a mesh has its tones in its colour, and its pixels are shaded plainly.
    const bool toneInVertex = mesh && tonedByVertex && look == Look::Toon;
    std::string meshSource = MeshVertexSource;
    meshSource.insert(meshSource.find('\n') + 1, "#define BONES " +
                                                     std::to_string(bonesAVertex == 0 ? 1 : DeviceBones + 1) +
                                                     "\n#define BONES_A_VERTEX " + std::to_string(bonesAVertex) +
                                                     "\n#define TOON " + (toneInVertex ? "1" : "0") + "\n");
    Attach(program, GL_VERTEX_SHADER, mesh ? meshSource : VertexSource);
    Attach(program, GL_FRAGMENT_SHADER,
           std::string(FragmentHead) + (white ? WhitePicture : ReadPicture) +
               (rim ? RimSource : LookSource(toneInVertex ? Look::Plain : look)) +
               "\nvoid main() { result = Shade(); " +
               (cutOut ? "if (result.a < " + std::to_string(CutOutAlpha) + ") discard; }" : "}"));
    glLinkProgram(program);

    char text[512] = "";
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        glDeleteProgram(program);
        Throw(ErrorKind::NotSupported, std::string("the graphics driver refused a shader: ") + text);
    }

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof text, nullptr, &size, &type, text);
        // The materials' properties all begin so; the rest are the program's own.
        if (type == GL_FLOAT_VEC4 && text[0] == '_')
            uniforms.push_back({text, glGetUniformLocation(program, text)});
    }
    for (const Uniform& uniform : uniforms)
        locations.push_back(uniform.location);
    none.assign(uniforms.size() * 4, 0.0f);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "mask"), 1);
    if (mesh)
        meshUniforms = {.worldToClip = glGetUniformLocation(program, "worldToClip"),
                        .pulls = glGetUniformLocation(program, "pulls"),
                        .tint = glGetUniformLocation(program, "tint"),
                        .uvPlace = glGetUniformLocation(program, "uvPlace"),
                        .region = glGetUniformLocation(program, "region"),
                        .flags = glGetUniformLocation(program, "meshFlags"),
                        .hullColor = glGetUniformLocation(program, "hullColor"),
                        .hullWidth = glGetUniformLocation(program, "hullWidth")};
}

Program::~Program() {
    glDeleteProgram(program);
}

namespace {

/// Materials come and go: past this many known, those known are forgotten.
constexpr size_t MostKnown = 256;

} // namespace

const std::vector<float>& Program::ValuesOf(const Material* material) const {
    if (!material)
        return none;
    const auto found = known.find(material);
    if (found != known.end() && found->second.revision == material->revision() &&
        found->second.shader == material->shader.get())
        return found->second.values;
    if (found == known.end() && known.size() >= MostKnown)
        known.clear();
    Known& entry = known[material];
    entry.revision = material->revision();
    entry.shader = material->shader.get();
    entry.values.clear();
    for (const Uniform& uniform : uniforms) {
        const Vector4 value = material->GetVector(uniform.name);
        entry.values.insert(entry.values.end(), {value.x, value.y, value.z, value.w});
    }
    return entry.values;
}

void Program::Use(const Material* material) const {
    glUseProgram(program);
    if (uniforms.empty())
        return;
    const std::vector<float>& values = ValuesOf(material);
    // Compared bit for bit: a zero of the other sign, or another NaN, may shade otherwise.
    if (held.size() == values.size() && std::memcmp(held.data(), values.data(), values.size() * sizeof(float)) == 0)
        return;
    held = values;
    glUniform4fvEach(locations, values.data());
}

} // namespace game::gl
