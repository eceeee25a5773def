/*
 * Lets the active graphic with the greatest depth choose the music, gathering changes to the list
 * into one check on the next frame.
 */
#include "resources/audio/SoundGraphicMgr.h"

#include "framework/time/TimeMgr.h"
#include "resources/audio/BackgroundAudioManager.h"

namespace game {

void SoundGraphicMgr::AddOrUpdateGraphic(const Ref<ISoundGraphic>& sg) {
    if (!soundImages.Contains(sg))
        soundImages.Add(sg);
    CheckGraphic();
}

void SoundGraphicMgr::RemoveGraphic(const Ref<ISoundGraphic>& sg) {
    soundImages.Remove(sg);
    CheckGraphic();
}

void SoundGraphicMgr::CheckGraphic() {
    // The flag stays set until ChangeGraphicMusic runs, so many calls in a frame schedule one
    // check.
    if (TimeMgr::singleton() && !std::exchange(frameCheckGraphic, true))
        TimeMgr::singleton()->NextFrame(Bind<&SoundGraphicMgr::ChangeGraphicMusic>(this));
}

void SoundGraphicMgr::ChangeGraphicMusic() {
    frameCheckGraphic = false;
    soundImages.Sort([](const auto& a, const auto& b) { return a->Depth() > b->Depth(); });
    const Ref<ISoundGraphic> top = soundImages.Find([](const auto& graphic) { return graphic->IsActiveAndEnabled(); });
    // When no graphic is left, the current track plays on and a queued change is dropped.
    if (!top && current)
        BackgroundAudioManager::singleton()->ResetNextSound();
    SetCurSoundGraphic(top);
}

void SoundGraphicMgr::SetCurSoundGraphic(const Ref<ISoundGraphic>& graphic) {
    // An id of 0 becomes NoTrack, because TrySetNextSound would ignore 0 and leave a queued change
    // standing.
    if (graphic && (!current || current->SoundId() != graphic->SoundId()))
        BackgroundAudioManager::singleton()->TrySetNextSound(graphic->SoundId() > 0 ? graphic->SoundId()
                                                                                    : BackgroundAudioManager::NoTrack);
    current = graphic;
}

} // namespace game
