/*
 * Drives one looping source whose volume is the product of the player's volume, the track's, the
 * fade and the ducking. Queued tracks wait in m_NextAudioID until PlayNextSound runs in the next
 * frame, so the last request wins. UpdateSoundVolume has to be called every frame, or fades stand
 * still and AudioManager is not stepped.
 */
#include "resources/audio/BackgroundAudioManager.h"

#include "engine/audio/Sound.h"
#include "engine/audio/SoundSource.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "resources/_ResourceMgr.h"
#include "resources/audio/AudioManager.h"
#include "resources/audio/SoundRows.h"

namespace game {

namespace {

/// For each frame, however long it is.
constexpr float volumeChangeOffset = 0.02f;

} // namespace

void BackgroundAudioManager::PlaySound(int resid) {
    if (resid < 1 || !IsSwitchedOn())
        return;
    const Ref<SoundItem> row = FindSound(resid);
    if (!row) {
        MyLog::LogError("not find sound id={0}", resid);
        return;
    }
    if (resid == m_CurAudioID) {
        if (const Ref<Sound> current = bgResInfo.sound())
            PlaySound(current, row->volume);
        return;
    }
    _ResourceMgr::singleton()->ResourceLoadAsync(
        row->sound, Bind(this, [=, this](const auto& entry) {
            // Takes over the load's count and gives back the previous track's, even if this load
            // brought no sound.
            const Ref<Sound> track = bgResInfo.Replace(entry);
            if (!track) {
                MyLog::LogError("ResourceMgr.singleton.AddResourceAsync  loadInfo.GetResObject()==null,path=" +
                                row->sound);
                return;
            }
            PlaySound(track, row->volume);
            // Set after PlaySound, which resets it to NoTrack.
            m_CurAudioID = resid;
        }));
}

void BackgroundAudioManager::PlaySound(const Ref<Sound>& audio, float fVolume) {
    if (!IsSwitchedOn())
        return;
    m_CurVolume = fVolume;
    // A sound handed in directly has no id; the overload with an id fills it in afterwards.
    m_CurAudioID = NoTrack;
    soundStatus = Fade::In;
    volumeScale = 0;
    const Ref<SoundSource> source = host->backgroundAudioSource();
    source->sound = audio;
    source->loop = true;
    source->pitch = 1;
    // Starts silent, matching volumeScale, and StepFade raises it from the next step on.
    source->volume = 0;
    source->Play();
}

void BackgroundAudioManager::PlaySound() {
    if (IsSwitchedOn())
        host->backgroundAudioSource()->Play();
}

void BackgroundAudioManager::StopSound() {
    // The source plays on until StepFade reaches 0 and stops it. The id is forgotten at once, so
    // the same track can be started again during the fade.
    soundStatus = Fade::Out;
    m_CurAudioID = NoTrack;
}

void BackgroundAudioManager::ActiveSound(bool bActive) {
    if (host)
        host->backgroundAudioSource()->SetEnabled(bActive);
}

void BackgroundAudioManager::SetNextSound(int nextSound) {
    m_NextAudioID = nextSound;
    TimeMgr::singleton()->NextFrame(Bind<&BackgroundAudioManager::PlayNextSound>(this));
}

void BackgroundAudioManager::TrySetNextSound(int audioId) {
    if (audioId > 0)
        SetNextSound(audioId);
    else if (audioId == NoTrack)
        ResetNextSound();
}

void BackgroundAudioManager::PlayNextSound() {
    // Each SetNextSound schedules a call, but the first one takes the id and the rest find
    // NoTrack. Queuing 12 and then 15 in a frame plays 15. The current id is skipped, which is how
    // ResetNextSound cancels a change.
    const int next = std::exchange(m_NextAudioID, NoTrack);
    if (next != NoTrack && next != m_CurAudioID)
        PlaySound(next);
}

void BackgroundAudioManager::UpdateSoundVolume() {
    if (soundStatus != Fade::None && host)
        StepFade();
    if (const auto effects = AudioManager::singleton())
        effects->UpdateSoundVolume();
}

void BackgroundAudioManager::StepFade() {
    // At 0.02 a frame, a full fade takes about 50 frames.
    volumeScale += soundStatus == Fade::In ? volumeChangeOffset : -volumeChangeOffset;
    if (soundStatus == Fade::In && volumeScale >= 1) {
        volumeScale = 1;
        soundStatus = Fade::None;
    } else if (soundStatus == Fade::Out && volumeScale <= 0) {
        volumeScale = 0;
        soundStatus = Fade::None;
        host->backgroundAudioSource()->Stop();
    }
    SetSoundVolume(AudioManager::Restore);
}

void BackgroundAudioManager::SetSoundVolume(float v) {
    // For example, 0.5 for the player, 0.8 for the track, a finished fade and a factor of 0.6 give
    // 0.24.
    if (host)
        host->backgroundAudioSource()->volume =
            host->soundVolume * m_CurVolume * volumeScale * (v == AudioManager::Restore ? 1 : v);
}

void BackgroundAudioManager::ApplyVolume() {
    if (soundStatus == Fade::None)
        SetSoundVolume(AudioManager::Restore);
}

} // namespace game
