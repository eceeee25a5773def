/*
 * Passes a component's play and stop calls to the Voices service, which holds the list of what
 * sounds. The source keeps no playing state of its own, so isPlaying searches that list.
 */
#include "engine/audio/SoundSource.h"

#include "base/Class.h"
#include "engine/audio/Voices.h"
#include "engine/scene/Engine.h"

namespace game {

void SoundSource::Describe(Class<SoundSource>& c) {
    c.Base<Component>();
    c.Field<&SoundSource::sound>();
    c.Field<&SoundSource::volume>();
    c.Field<&SoundSource::pitch>();
    c.Field<&SoundSource::loop>();
    c.Field<&SoundSource::playOnEnable>();
    c.Field<&SoundSource::ignoreListenerVolume>();
}

void SoundSource::Play() {
    Voices& voices = Engine::Service<Voices>();
    // Must precede Start, or it would stop the new voice too. One-shots play on.
    voices.Stop(*this, false);
    voices.Start(*this, sound, 1, false);
}

void SoundSource::PlayOneShot(const Ref<Sound>& shot, float volumeScale) {
    // Nothing is stopped first, so one-shots overlap.
    Engine::Service<Voices>().Start(*this, shot, volumeScale, true);
}

void SoundSource::Stop() {
    Engine::Service<Voices>().Stop(*this, true);
}

bool SoundSource::isPlaying() const {
    return Engine::Service<Voices>().playing().Exists(
        [this](const Ref<Voice>& voice) { return voice->source == this; });
}

void SoundSource::OnEnable() {
    if (playOnEnable)
        Play();
}

} // namespace game
