#pragma once

// The steps that the effects of a fight share to pause their particle systems and clips and set their speed.

#include "base/List.h"
#include "base/Object.h"

namespace game {
class Animation;
class ParticleSystem;
} // namespace game

namespace game::stage {

/// Sets every clip state of `anime` to `speed`; takes null.
void SetClipSpeed(const Ref<Animation>& anime, float speed);
/// Pauses the particle systems and holds the clips where they are.
void PauseParticlesAndClips(const List<Ref<ParticleSystem>>& particles, const Ref<Animation>& anime);

} // namespace game::stage
