#pragma once

// Emits, moves and draws small quads that face the camera; it is its own renderer. Particles live in the node's space,
// so inside a window sizes and speeds are in design pixels. They follow game time.

#include "engine/math/Curve.h"
#include "engine/render/Renderer.h"

namespace game {

class ParticleSystem final : public Renderer {
public:
    static void Describe(Class<ParticleSystem>& c);

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float size = 0;
        float lifetime = 0;
        float remainingLifetime = 0;
    };

    /// Goes on after Pause; otherwise starts emitting anew, unless it still emits.
    void Play();
    void Pause() { paused = true; }
    /// Ends the emission; the particles live out their time.
    void Stop() { emitting = false; }
    bool isPlaying() const { return !paused && (emitting || !particles.IsEmpty()); }

    void Build(Geometry& geometry, const Quaternion& facing) const override;

    List<Particle> particles;

    bool playOnEnable = true;
    bool loop = true;
    float duration = 1;
    float rate = 10; // particles a second
    int burst = 0;   // particles at the start of each loop
    int maxParticles = 200;
    Vector3 area;       // the size of the box they start in
    float spread = 180; // degrees to either side of the y axis, in the x-y plane

    float startLifetime = 1;
    float startSize = 1;
    float startSpeed = 1;
    float startSpeedMultiplier = 1;
    float variation = 0.3f; // each of lifetime, size and speed falls short by up to this share
    Vector3 acceleration;

    Ref<Texture> texture; // null: the material's
    Color color = Color::White;
    Curve sizeOverLife;  // 1 without keys
    Curve alphaOverLife; // without keys they fade in quickly and out slowly
    /// Along its way a particle is `lengthScale` times its size long, plus `velocityScale` times its speed.
    float lengthScale = 1;
    float velocityScale = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Emit(float seconds);
    void Spawn(float count);
    float Random(float low, float high);

    float clock = 0;
    float due = 0;
    uint32_t seed = 0;
    bool emitting = false;
    bool paused = false;
};

} // namespace game
