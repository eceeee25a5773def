#include "engine/audio/Voices.h"

#include "engine/scene/DropWhere.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <cmath>

namespace game {

void Voices::OnConstructed() {
    // At the start of a frame, so that a voice is never charged the time before it began.
    Engine::Current().onInput.Add<&Voices::Advance>(this);
}

void Voices::Start(SoundSource& source, const Ref<Sound>& sound, float volumeScale, bool oneShot) {
    if (!sound || !source.running())
        return;
    Voice& voice = *voices.Add(New<Voice>());
    voice.source = &source;
    voice.sound = sound;
    voice.volumeScale = volumeScale;
    voice.oneShot = oneShot;
}

void Voices::Stop(const SoundSource& source, bool oneShotsToo) {
    for (const Ref<Voice>& voice : voices)
        voice->stopped = voice->source == &source && (oneShotsToo || !voice->oneShot);
    DropWhere(voices, [](const Ref<Voice>& voice) { return voice->stopped; });
}

void Voices::Advance() {
    for (const Ref<Voice>& voice : voices) {
        voice->position += GameTime::unscaledDelta() * std::max(0.0f, voice->source->pitch);
        if (voice->loops() && voice->sound->length > 0)
            voice->position = std::fmod(voice->position, voice->sound->length);
    }
    DropWhere(voices, [](const Ref<Voice>& voice) { return voice->position >= voice->sound->length; });
}

} // namespace game
