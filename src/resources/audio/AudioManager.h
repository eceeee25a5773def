#pragma once

#include "base/Callback.h"
#include "base/List.h"
#include "framework/Singleton.h"
#include "resources/audio/AudioHost.h"
#include "resources/audio/HeldSound.h"

namespace game {

struct SoundItem;

/// Plays effects and spoken lines by their id in the sound table; 0 or less means no sound. Effects overlap on one
/// source. The long sounds of ultimate skills get sources of their own, and duck each other and the music.
class AudioManager final : public Singleton<AudioManager> {
public:
    /// For SetSoundVolume: ends the ducking.
    static constexpr float Restore = -1;

    explicit AudioManager(const Ref<AudioHost>& host) : host(host) {}

    /// At the player's volume. An id plays at most once a frame.
    void PlayAudio(int resid);
    void PlayAudio(int resid, float bVolume);
    void PlayAudio(const Ref<Sound>& audio);
    void PlayAudio(const Ref<Sound>& audio, float fVolume, float bVolume);
    void StopAudio();
    void ActiveAudio(bool bActive);

    /// Replaces any other voice. The callback gets the length in seconds.
    void PlayVoice(int resid, Action<float> callback = {});
    void StopVoice(int resid);
    void StopVoice();

    /// Once a frame.
    void UpdateSoundVolume();
    /// Ducks the music and the older ultimate sounds by a factor.
    void SetSoundVolume(float v);
    float Volume() const { return m_CurVolume; }

    /// Filled by the scene manager: whether there is a current scene and it is not the battle.
    Event<bool()> isOutsideBattle;

private:
    /// Null without a host. Its pitch follows the time scale.
    Ref<SoundSource> EffectSource() const;
    bool IsVoicePlaying() const;
    float GetAudioVolume(const SoundItem& audio) const;
    void OnEffectLoaded(const Ref<BaseLoadInfo>& entry, int resid, const SoundItem& row, float bVolume);
    void PlayEffect(const Ref<Sound>& sound, const SoundItem& row, float bVolume);
    /// The kept clip of the id, now the one played last, or null.
    Ref<Sound> KeptClip(int resid);
    void ReleaseKeptClips();
    void OnVoiceLoaded(const Ref<BaseLoadInfo>& entry, const SoundItem& row, float bVolume,
                       const Action<float>& callback);
    void PlayUltAudio(const Ref<Sound>& audio, float fVolume, float bVolume);

    const Weak<AudioHost> host;
    const float m_CurVolume = 1;
    /// The effects' clips played last, each with one count on its load entry, so that playing one again loads nothing.
    static constexpr int KeptClips = 8;
    struct KeptClipEntry {
        int resid = 0;
        Ref<BaseLoadInfo> entry;
    };
    List<KeptClipEntry> keptClips; // the one played longest ago first
    HeldSound voiceresInfo;
    int lastVoiceResID = 0;
    List<int> frameResIDs; // the few of this frame; a list keeps its room from frame to frame

    List<Ref<SoundSource>> ultAudioPool;
    List<Ref<SoundSource>> ultAudioPlays;
    Ref<SoundSource> ultAudioPlayNow;
    float ultVolume = 1;
};

} // namespace game
