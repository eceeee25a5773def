#pragma once

// Components that shape particle effects.

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

class ParticleSystem;

/// Scales its node, and the particles of every system below it by the length of that scale: √3 times `ScaleSize`.
class ScaleParticles final : public Component {
public:
    static void Describe(Class<ScaleParticles>& c);

    float ScaleSize = 1;

private:
    struct InitialSize {
        Ref<ParticleSystem> system;
        float startSize;
        float lengthScale;
        float velocityScale;
    };

    void OnCreate() override;
    void OnStart() override;

    List<InitialSize> initialSizes;
};

/// Tells a shader that places its particles itself how the node is scaled.
class ParticleScaler final : public Component {
    void OnCreate() override;
};

/// Swirls the particles of the system on its node about an axis through its origin.
class Vortex final : public Component {
public:
    static void Describe(Class<Vortex>& c);

    Vector3 direction = Vector3::Forward;
    float strength = 1;
    bool useCurve = false;
    Curve vortexOverLifetime; // from 0 at birth to 1

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<ParticleSystem> system;
};

} // namespace game
