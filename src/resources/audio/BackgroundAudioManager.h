#pragma once

#include "framework/Singleton.h"
#include "resources/audio/AudioHost.h"
#include "resources/audio/HeldSound.h"

namespace game {

/// Plays one looping track at a time, by its id in the sound table. A new track replaces the old one at once and fades
/// in. Screens only queue their track, so that several that open in one frame settle on one.
class BackgroundAudioManager final : public Singleton<BackgroundAudioManager> {
public:
    static constexpr int NoTrack = -1;

    explicit BackgroundAudioManager(const Ref<AudioHost>& host) : host(host) {}

    void PlaySound(int resid);
    void PlaySound(const Ref<Sound>& audio, float fVolume);
    /// Plays again whatever the source has.
    void PlaySound();
    /// Fades out.
    void StopSound();
    void ActiveSound(bool bActive);

    /// Queues a track for the next frame.
    void SetNextSound(int nextSound);
    void ResetNextSound() { SetNextSound(m_CurAudioID); }
    /// A track is queued, NoTrack cancels a queued change, and anything else is ignored.
    void TrySetNextSound(int audioId);

    /// Once a frame. Steps the effects too.
    void UpdateSoundVolume();
    /// Ducks by a factor, or ends that with AudioManager::Restore.
    void SetSoundVolume(float v);
    /// The track's own volume.
    float Volume() const { return m_CurVolume; }
    /// Takes up a change of the player's volume. A fade does so by itself.
    void ApplyVolume();

private:
    enum class Fade { Out = -1, None, In };

    bool IsSwitchedOn() const { return host && host->soundOpen; }
    void PlayNextSound();
    void StepFade();

    const Weak<AudioHost> host;
    HeldSound bgResInfo;
    int m_CurAudioID = NoTrack;
    int m_NextAudioID = NoTrack;
    float m_CurVolume = 1;
    Fade soundStatus = Fade::None;
    float volumeScale = 0;
};

} // namespace game
