#include "engine/render/ParticleSystem.h"

#include "base/Class.h"
#include "engine/assets/Texture.h"
#include "engine/render/Material.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace game {

void ParticleSystem::Describe(Class<ParticleSystem>& c) {
    c.Base<Renderer>();
    c.Field<&ParticleSystem::playOnEnable>();
    c.Field<&ParticleSystem::loop>();
    c.Field<&ParticleSystem::duration>();
    c.Field<&ParticleSystem::rate>();
    c.Field<&ParticleSystem::burst>();
    c.Field<&ParticleSystem::maxParticles>();
    c.Field<&ParticleSystem::area>();
    c.Field<&ParticleSystem::spread>();
    c.Field<&ParticleSystem::startLifetime>();
    c.Field<&ParticleSystem::startSize>();
    c.Field<&ParticleSystem::startSpeed>();
    c.Field<&ParticleSystem::startSpeedMultiplier>();
    c.Field<&ParticleSystem::variation>();
    c.Field<&ParticleSystem::acceleration>();
    c.Field<&ParticleSystem::texture>();
    c.Field<&ParticleSystem::color>();
    c.Field<&ParticleSystem::sizeOverLife>();
    c.Field<&ParticleSystem::alphaOverLife>();
    c.Field<&ParticleSystem::lengthScale>();
    c.Field<&ParticleSystem::velocityScale>();
}

void ParticleSystem::Play() {
    if (std::exchange(paused, false) || emitting)
        return;
    emitting = true;
    clock = due = 0;
    // Room for as many as the emission keeps alive at once, so that the list does not grow while it plays.
    const float bursts = duration > 0 ? std::ceil(startLifetime / duration) + 1 : 1;
    const float alive = burst * bursts + std::ceil(rate * startLifetime) + 1;
    if (alive > 0)
        particles.Reserve(static_cast<int>(std::min<float>(alive, static_cast<float>(maxParticles))));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    seed += node()->id() * 2654435761u;
    if (playOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    emitting = paused = false;
    particles.Clear();
}

void ParticleSystem::OnUpdate() {
    const float seconds = GameTime::delta();
    if (!isPlaying() || seconds <= 0)
        return;
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity += acceleration * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Kept in place and cut from the end, which allocates nothing in a frame.
    int kept = 0;
    for (int i = 0; i < particles.Count(); ++i)
        if (particles[i].remainingLifetime > 0)
            particles[kept++] = particles[i];
    while (particles.Count() > kept)
        particles.RemoveLast();
    if (emitting)
        Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
    due += rate * seconds + (clock == 0 ? burst : 0);
    const float whole = std::floor(due);
    due -= whole;
    Spawn(whole);
    clock += seconds;
    if (clock >= duration) {
        clock = 0;
        emitting = loop;
    }
}

void ParticleSystem::Spawn(float count) {
    for (; count > 0 && particles.Count() < maxParticles; --count) {
        const float angle = Random(-spread, spread) * DegreesToRadians;
        const float speed = startSpeed * startSpeedMultiplier * Random(1 - variation, 1);
        const float lifetime = startLifetime * Random(1 - variation, 1);
        particles.Add({.position = area * Vector3{Random(-0.5f, 0.5f), Random(-0.5f, 0.5f), Random(-0.5f, 0.5f)},
                       .velocity = Vector3(std::sin(angle), std::cos(angle), 0) * speed,
                       .size = startSize * Random(1 - variation, 1),
                       .lifetime = lifetime,
                       .remainingLifetime = lifetime});
    }
}

// Its own generator, so that decoration never disturbs the game's random numbers.
float ParticleSystem::Random(float low, float high) {
    seed = seed * 1664525 + 1013904223;
    return LerpUnclamped(low, high, static_cast<float>(seed >> 8) / (1 << 24));
}

void ParticleSystem::Build(Geometry& geometry, const Quaternion& facing) const {
    const Matrix& toWorld = node()->localToWorld();
    const float scale = toWorld.TransformVector(Vector3::Right).Length();
    const Vector3 sight = facing * Vector3::Forward;
    const bool stretched = lengthScale != 1 || velocityScale != 0;
    geometry.texture = texture;
    // Its picture is rasterised for the largest particle it may have, at the node: each falls short of the start size
    // by its variation, and grows at most to its size curve's highest key.
    float grows = sizeOverLife.keys.IsEmpty() ? 1 : sizeOverLife.keys[0].value;
    for (const Curve::Key& key : sizeOverLife.keys)
        grows = std::max(grows, key.value);
    const Vector3 origin = toWorld.TransformPoint(Vector3::Zero);
    const Vector3 across = facing * Vector3::Right * (startSize * scale * grows / 2);
    geometry.sizing = std::pair(origin - across, origin + across);
    // A plain look multiplies the picture by the particle's colour, so without alpha it shows nothing, unless the
    // material is opaque. Such particles are left out: every one is born so, as it fades in.
    const Material* material = sharedMaterial() ? sharedMaterial().get() : nullptr;
    const bool fades = !material || !material->shader ||
                       (material->shader->look == Look::Plain && material->shader->blend != Blend::Opaque);

    for (const Particle& particle : particles) {
        const float age = InverseLerp(particle.lifetime, 0, particle.remainingLifetime);
        const float size = particle.size * scale * (sizeOverLife.keys.IsEmpty() ? 1 : sizeOverLife.Evaluate(age));
        const float alpha =
            alphaOverLife.keys.IsEmpty() ? std::min({1.0f, age * 10, (1 - age) * 2}) : alphaOverLife.Evaluate(age);
        if (fades && color.a * alpha <= 0)
            continue;
        const Vector3 velocity = toWorld.TransformVector(particle.velocity);
        Vector3 side = stretched ? Cross(velocity, sight).Normalized() : Vector3::Zero;
        if (side == Vector3::Zero)
            side = facing * Vector3::Right;
        const Vector3 right = side * size;
        const Vector3 up = Cross(sight, side) * (size * lengthScale + velocity.Length() * velocityScale);
        geometry.AddQuad(toWorld.TransformPoint(particle.position) - (right + up) / 2, right, up, {0, 0, 1, 1},
                         color.WithAlpha(color.a * alpha));
    }
}

} // namespace game
