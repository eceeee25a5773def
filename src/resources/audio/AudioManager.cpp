/*
 * Turns a sound id into a playing source. An effect goes from its table row to a kept clip or an
 * asynchronous load, then through PlayEffect to the shared source or, for an ultimate skill, to a
 * source from the pool. The kept clips and the current voice each own one count on their load
 * entry, which has to go back to _ResourceMgr. UpdateSoundVolume must run once a frame: it lets
 * ids play again and ends the ducking.
 */
#include "resources/audio/AudioManager.h"

#include "engine/audio/Sound.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/GameTime.h"
#include "framework/log/MyLog.h"
#include "resources/_ResourceMgr.h"
#include "resources/audio/BackgroundAudioManager.h"
#include "resources/audio/SoundRows.h"

namespace game {

namespace {

// The factor for the music and the older ultimate sounds when a new ultimate sound starts.
constexpr float DuckedVolume = 0.6f;
/// What an older ultimate sound comes back to when the ducking ends.
constexpr float OlderUltVolume = 0.5f;

void ReportNoSound(const SoundItem& row) {
    MyLog::LogError("ResourceMgr.singleton.AddResourceAsync loadInfo.GetResObject()=null,path=" + row.sound);
}

} // namespace

Ref<SoundSource> AudioManager::EffectSource() const {
    if (!host)
        return nullptr;
    const Ref<SoundSource> source = host->uiAudioSource();
    // Refreshed whenever the source is asked for, not once a frame.
    source->pitch = GameTime::scale();
    return source;
}

// A row with volume 0.8 and scale 0.5 gives 0.4 outside battle and 0.8 in it.
float AudioManager::GetAudioVolume(const SoundItem& audio) const {
    return isOutsideBattle.Raise() ? audio.volume * audio.noFightVolumeScale : audio.volume;
}

// Drops an id below 1 or a switched-off effect silently, where the overload with a volume logs an
// error.
void AudioManager::PlayAudio(int resid) {
    if (resid > 0 && host && host->audioOpen)
        PlayAudio(resid, host->audioVolume);
}

void AudioManager::PlayAudio(int resid, float bVolume) {
    if (!host)
        return;
    if (resid < 1 || !host->audioOpen) {
        MyLog::LogError("sound resid is -1");
        return;
    }
    const Ref<SoundItem> row = FindSound(resid);
    if (!row)
        MyLog::LogDebugError("sound not find id={0}", resid);
    else if (!frameResIDs.Contains(resid)) {
        // Marked before the clip is ready, so a second request in this frame starts neither a load
        // nor another play.
        frameResIDs.Add(resid);
        // The callback copies the row reference and the volume, so both last until the load ends
        // and the volume is the one at the time of the request.
        if (const Ref<Sound> kept = KeptClip(resid))
            PlayEffect(kept, *row, bVolume);
        else
            _ResourceMgr::singleton()->ResourceLoadAsync(
                row->sound, Bind(this, [=, this](const auto& entry) { OnEffectLoaded(entry, resid, *row, bVolume); }));
    }
}

// Moves a hit to the end of the list: with 5, 7 and 9 kept, asking for 5 leaves 7, 9, 5.
Ref<Sound> AudioManager::KeptClip(int resid) {
    for (int i = 0; i < keptClips.Count(); ++i)
        if (keptClips[i].resid == resid) {
            // The one played last goes last, the one played longest ago first.
            KeptClipEntry clip = keptClips.RemoveAt(i);
            const Ref<Sound> sound = As<Sound>(clip.entry->GetResObject());
            // An entry that no longer has its sound stays out of the list and its count goes back;
            // the null result makes PlayAudio load it again.
            if (sound)
                keptClips.Add(std::move(clip));
            else if (const auto manager = _ResourceMgr::singleton())
                manager->UnLoadResource(clip.entry);
            return sound;
        }
    return nullptr;
}

void AudioManager::ReleaseKeptClips() {
    const auto manager = _ResourceMgr::singleton();
    for (const KeptClipEntry& clip : keptClips)
        if (manager)
            manager->UnLoadResource(clip.entry);
    keptClips.Clear();
}

// Also runs after a failed load, when `entry` may be null or hold no sound. On each path the
// load's count is either kept in the list or given back.
void AudioManager::OnEffectLoaded(const Ref<BaseLoadInfo>& entry, int resid, const SoundItem& row, float bVolume) {
    const auto manager = _ResourceMgr::singleton();
    const Ref<Sound> sound = entry ? As<Sound>(entry->GetResObject()) : nullptr;
    if (!sound) {
        if (manager)
            manager->UnLoadResource(entry);
        return ReportNoSound(row);
    }
    // The clip keeps the count of its load while it is kept; a second load of it in flight gives its own back.
    if (KeptClip(resid)) {
        if (manager)
            manager->UnLoadResource(entry);
    } else {
        // With eight clips kept, a ninth id pushes out the first, the one played longest ago.
        if (keptClips.Count() >= KeptClips) {
            if (manager)
                manager->UnLoadResource(keptClips.First().entry);
            keptClips.RemoveAt(0);
        }
        keptClips.Add({resid, entry});
    }
    PlayEffect(sound, row, bVolume);
}

void AudioManager::PlayEffect(const Ref<Sound>& sound, const SoundItem& row, float bVolume) {
    const float volume = GetAudioVolume(row);
    // Leaves before PlayUltAudio, so a silent ultimate sound ducks nothing.
    if (volume <= 0)
        return;
    if (row.isUlt < 1)
        PlayAudio(sound, volume, bVolume);
    else
        PlayUltAudio(sound, volume, bVolume);
}

void AudioManager::PlayAudio(const Ref<Sound>& audio) {
    if (host && host->audioOpen)
        PlayAudio(audio, 1, host->audioVolume);
}

void AudioManager::PlayAudio(const Ref<Sound>& audio, float fVolume, float bVolume) {
    if (const auto source = EffectSource())
        source->PlayOneShot(audio, fVolume * bVolume * m_CurVolume);
}

void AudioManager::PlayUltAudio(const Ref<Sound>& audio, float fVolume, float bVolume) {
    if (!host)
        return;
    // Also sets how loud the older ultimate sounds are while they are ducked.
    ultVolume = fVolume;
    ultAudioPlayNow = ultAudioPool.IsEmpty() ? host->AddSource() : ultAudioPool.RemoveLast();
    ultAudioPlays.Add(ultAudioPlayNow);
    ultAudioPlayNow->sound = audio;
    ultAudioPlayNow->volume = fVolume * bVolume * m_CurVolume;
    ultAudioPlayNow->Play();
    // Has to come last: it skips ultAudioPlayNow, which must already be the new source, and it
    // uses the new ultVolume.
    SetSoundVolume(DuckedVolume);
}

void AudioManager::StopAudio() {
    // Stops the source before the clips give back their counts.
    if (const auto source = EffectSource())
        source->Stop();
    ReleaseKeptClips();
}

void AudioManager::ActiveAudio(bool bActive) {
    if (const auto source = EffectSource())
        source->SetEnabled(bActive);
}

bool AudioManager::IsVoicePlaying() const {
    return host && host->voiceOpen && host->voiceSource()->isPlaying();
}

void AudioManager::PlayVoice(int resid, Action<float> callback) {
    // A line that is still sounding is not restarted by its own id; another id goes through and
    // replaces it once loaded.
    if (resid < 1 || !host || !host->voiceOpen || (IsVoicePlaying() && resid == lastVoiceResID))
        return;
    if (const Ref<SoundItem> row = FindSound(resid))
        _ResourceMgr::singleton()->ResourceLoadAsync(
            row->sound, Bind(this, [=, this, volume = host->voiceVolume](const auto& entry) {
                OnVoiceLoaded(entry, *row, volume, callback);
            }));
    else
        MyLog::LogError("sound not find id={0}", resid);
    lastVoiceResID = resid;
}

void AudioManager::OnVoiceLoaded(const Ref<BaseLoadInfo>& entry, const SoundItem& row, float bVolume,
                                 const Action<float>& callback) {
    const Ref<SoundSource> source = host ? host->voiceSource() : nullptr;
    if (source)
        source->Stop();
    // Runs without a source too, since the load's count needs an owner. The old voice is stopped
    // first because its count goes back here, even if the new load failed.
    const Ref<Sound> sound = voiceresInfo.Replace(entry);
    if (!sound)
        return ReportNoSound(row);
    if (!source)
        return;
    Invoke(callback, sound->length);
    source->PlayOneShot(sound, bVolume * row.volume * m_CurVolume);
}

void AudioManager::StopVoice(int resid) {
    // Leaves the voice alone if another id was asked for since.
    if (resid > 0 && resid == lastVoiceResID)
        StopVoice();
}

void AudioManager::StopVoice() {
    if (IsVoicePlaying())
        host->voiceSource()->Stop();
}

void AudioManager::UpdateSoundVolume() {
    if (ultAudioPlayNow && !ultAudioPlayNow->isPlaying()) {
        ultAudioPool.Add(ultAudioPlayNow);
        // Becomes null before the ducking ends, so SetSoundVolume treats the sources still in the
        // list as older ones.
        ultAudioPlays.Remove(std::exchange(ultAudioPlayNow, nullptr));
        SetSoundVolume(Restore);
    }
    if (!frameResIDs.IsEmpty())
        frameResIDs.Clear();
}

void AudioManager::SetSoundVolume(float v) {
    if (!host)
        return;
    // With the player's volume at 1, a new sound of 0.8 and a factor of 0.6 put the older ones at
    // 0.48, and Restore puts them at 0.5. Restore is -1, so it must be told apart before anything
    // is multiplied by it.
    for (const Ref<SoundSource>& source : ultAudioPlays)
        if (source != ultAudioPlayNow)
            source->volume = host->audioVolume * m_CurVolume * (v == Restore ? OlderUltVolume : ultVolume * v);
    if (const auto music = BackgroundAudioManager::singleton())
        music->SetSoundVolume(v);
}

} // namespace game
