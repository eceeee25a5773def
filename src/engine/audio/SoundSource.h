#pragma once

// A source plays its own sound and any number of one-shots over it. Its volume and pitch apply to all of them, also
// while they play. Sounds take their real time whatever the game's time scale, and with or without a sound device.
// A source that is not running is silent: disabling it stops everything.

#include "engine/scene/Component.h"

namespace game {

class Sound;

class SoundSource final : public Component {
public:
    static void Describe(Class<SoundSource>& c);

    /// Plays `sound` from its beginning.
    void Play();
    void PlayOneShot(const Ref<Sound>& shot, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    /// True for one-shots too.
    bool isPlaying() const;

    Ref<Sound> sound;
    float volume = 1;
    float pitch = 1;   // 2 is an octave higher and twice as fast
    bool loop = false; // `sound` only
    bool playOnEnable = true;
    /// Plays at its own volume, whatever `listenerVolume` is.
    bool ignoreListenerVolume = false;

    /// Scales every source that does not ignore it; 1 at start.
    static inline float listenerVolume = 1;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

} // namespace game
