/*
 * Adjusts particle effects in three separate ways: by enlarging the sizes that systems start with,
 * by handing a node's scale to its material, and by rewriting particle velocities every frame. The
 * first two do their work once, during setup, while the last goes on for as long as its system
 * plays.
 */
#include "ui/behaviours/Particles.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"

namespace game {

void ScaleParticles::Describe(Class<ScaleParticles>& c) {
    c.Base<Component>();
    c.Field<&ScaleParticles::ScaleSize>();
}

// Only takes the sizes down. OnStart multiplies these records, not whatever the systems hold by
// then.
void ScaleParticles::OnCreate() {
    for (const Ref<ParticleSystem>& system : node()->GetAllBelow<ParticleSystem>(Search::All))
        initialSizes.Add({system, system->startSize, system->lengthScale, system->velocityScale});
}

void ScaleParticles::OnStart() {
    node()->SetLocalScale(Vector3::One * ScaleSize);
    // A `ScaleSize` of 2 gives a scale of (2, 2, 2), whose length of about 3.46 is the factor. A
    // length has no sign, so a negative `ScaleSize` still enlarges the particles by a positive
    // factor.
    const float factor = node()->localScale().Length();
    // The exchange leaves the member empty, so the references to the systems are let go after this
    // loop.
    for (const InitialSize& initial : std::exchange(initialSizes, {})) {
        initial.system->startSize = initial.startSize * factor;
        initial.system->lengthScale = initial.lengthScale * factor;
        initial.system->velocityScale = initial.velocityScale * factor;
    }
}

void ParticleScaler::OnCreate() {
    const auto renderer = node()->Get<Renderer>();
    const Ref<Material> shared = renderer ? renderer->sharedMaterial() : nullptr;
    if (!shared || !shared->Has("_Position") || !shared->Has("_Scale"))
        return;
    MyLog::LogDebug("ParticleScaler {0}", node()->name());
    const Vector3 local = node()->localScale();
    const Vector3 world = node()->worldScale();
    // y and z are the local scale, negated where the world scale is below zero: a local 2 that is
    // -2 in the world is sent as -2. x is -1 whatever the scale.
    renderer->material()->SetVector("_Scale",
                                    {-1, world.y < 0 ? -local.y : local.y, world.z < 0 ? -local.z : local.z, 0});
}

void Vortex::Describe(Class<Vortex>& c) {
    c.Base<Component>();
    c.Field<&Vortex::direction>();
    c.Field<&Vortex::strength>();
    c.Field<&Vortex::useCurve>();
    c.Field<&Vortex::vortexOverLifetime>();
}

void Vortex::OnStart() {
    system = node()->Get<ParticleSystem>();
}

void Vortex::OnLateUpdate() {
    if (!system || !system->isPlaying() || strength == 0)
        return;
    const Vector3 axis = direction.Normalized();
    for (ParticleSystem::Particle& particle : system->particles) {
        // At the origin there is no direction to swirl in, so the particle keeps its velocity.
        if (particle.position == Vector3::Zero)
            continue;
        // The swirl is faster further out: at distance 3 a strength of 2 gives 6.
        float speed = particle.position.Length() * strength;
        // With 1.5 of 2 seconds remaining, the curve is read at 0.25.
        if (useCurve)
            speed *= vortexOverLifetime.Evaluate(1 - particle.remainingLifetime / particle.lifetime);
        // Perpendicular to both the axis and the particle's position, so it points along a circle
        // around the axis.
        const Vector3 around = Cross(particle.position.Normalized(), axis).Normalized();
        // Keeps only the motion along the axis and replaces the rest, so the swirl does not build
        // up from frame to frame.
        particle.velocity = axis * Dot(particle.velocity, axis) + around * speed;
    }
}

} // namespace game
