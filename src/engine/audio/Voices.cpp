#include "engine/audio/Voices.h"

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
    Ref<Voice> voice = TakeEnded();
    if (!voice)
        voice = New<Voice>();
    voice->source = &source;
    voice->sound = sound;
    voice->volumeScale = volumeScale;
    voice->oneShot = oneShot;
    voice->position = 0;
    voice->stopped = false;
    voices.Add(std::move(voice));
}

void Voices::Stop(const SoundSource& source, bool oneShotsToo) {
    for (const Ref<Voice>& voice : voices)
        voice->stopped = voice->source == &source && (oneShotsToo || !voice->oneShot);
    End([](const Ref<Voice>& voice) { return voice->stopped; });
}

void Voices::Advance() {
    // Those that the device let go of since.
    LetGoOfEnded();
    for (const Ref<Voice>& voice : voices) {
        voice->position += GameTime::unscaledDelta() * std::max(0.0f, voice->source->pitch);
        if (voice->loops() && voice->sound->length > 0)
            voice->position = std::fmod(voice->position, voice->sound->length);
    }
    End([](const Ref<Voice>& voice) { return voice->position >= voice->sound->length; });
}

template <class Predicate>
void Voices::End(Predicate matches) {
    // As DropWhere, but the voices that go wait among the ended ones.
    int kept = 0;
    for (int i = 0, count = voices.Count(); i < count; ++i)
        if (!matches(voices[i]) && kept++ != i)
            std::swap(voices[kept - 1], voices[i]);
    while (voices.Count() > kept && matches(voices.Last())) {
        ended.Add(std::move(voices.Last()));
        voices.RemoveLast();
    }
    LetGoOfEnded();
}

void Voices::LetGoOfEnded() {
    // By index: the last reference to a source may end it, and what that does may end more voices.
    for (int i = 0; i < ended.Count(); ++i) {
        Voice& voice = *ended[i];
        if (!voice.source.IsNull() && voice.IsUnshared()) {
            const Ref<SoundSource> source = std::move(voice.source);
            const Ref<Sound> sound = std::move(voice.sound);
        }
    }
}

Ref<Voice> Voices::TakeEnded() {
    for (int i = 0; i < ended.Count(); ++i)
        if (ended[i]->IsUnshared()) {
            Ref<Voice> voice = std::move(ended[i]);
            ended.RemoveAt(i);
            return voice;
        }
    return nullptr;
}

} // namespace game
