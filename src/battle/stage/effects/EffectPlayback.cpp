/*
 * Applies one pause or one speed to all the particle systems and clip states it is given.
 */
#include "battle/stage/effects/EffectPlayback.h"

#include "engine/animation/Animation.h"
#include "engine/render/ParticleSystem.h"

namespace game::stage {

void SetClipSpeed(const Ref<Animation>& anime, float speed) {
    if (anime)
        for (const Ref<ClipState>& state : anime->states())
            state->speed = speed;
}

void PauseParticlesAndClips(const List<Ref<ParticleSystem>>& particles, const Ref<Animation>& anime) {
    for (const Ref<ParticleSystem>& system : particles)
        system->Pause();
    // Speed 0 holds each clip at its present time; to play on, the speed must be set again.
    SetClipSpeed(anime, 0);
}

} // namespace game::stage
