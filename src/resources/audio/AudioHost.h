#pragma once

#include "engine/scene/Component.h"

namespace game {

class SoundSource;

/// What the audio managers need of the main object, which derives from this: the player's settings, and a node that
/// carries the sources.
class AudioHost : public Component {
public:
    // Each is added on first use.
    Ref<SoundSource> uiAudioSource() { return Ensure(mUIAudioSource); }
    Ref<SoundSource> voiceSource() { return Ensure(mVoiceSource); }
    Ref<SoundSource> backgroundAudioSource() { return Ensure(mBackgroundAudioSource); }
    Ref<SoundSource> AddSource();

    // "Sound" is the music and "audio" the effects.
    bool soundOpen = false;
    bool audioOpen = false;
    bool voiceOpen = false;
    float soundVolume = 1;
    float audioVolume = 1;
    float voiceVolume = 1;

private:
    Ref<SoundSource> Ensure(Weak<SoundSource>& source);

    Weak<SoundSource> mUIAudioSource;
    Weak<SoundSource> mVoiceSource;
    Weak<SoundSource> mBackgroundAudioSource;
};

} // namespace game
