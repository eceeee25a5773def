/*
 * Plays a voice line of a hero for a given kind and returns the text that belongs to it. Sound ids
 * and texts sit in two tables and are matched by position, so the index chosen for the sound also
 * picks the text. Every play ends in PlayHeroSoundImpl, which remembers the id that
 * StopPlayHeroSound later stops.
 */
#include "heroes/hero_widgets/api/HeroSoundMgr.h"

#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero/api/VoiceTables.h"
#include "resources/audio/AudioManager.h"
#include "shell/player/Player.h"

namespace game::hero_widgets {

namespace {

/// The sound ids of a kind; null for none.
const List<int>* SoundsOf(int heroID, HeroSoundType type) {
    const Ref<hero::hero_sound_ITEM> row = hero::hero_sound_Table::Find(heroID);
    if (!row)
        return nullptr;
    // The result points into the table row, so it is valid only while the table keeps that row. An
    // empty list is turned into null, so callers may rely on at least one entry.
    const List<int>* sounds = row->heroTypeSounds.Find(type);
    return sounds && !sounds->IsEmpty() ? sounds : nullptr;
}

int RandomIndex(const List<int>& sounds) {
    return BaseRandom::Next(0, sounds.Count());
}

} // namespace

Ref<HeroSoundMgr> HeroSoundMgr::Get() {
    if (const Ref<HeroSoundMgr> made = singleton())
        return made;
    return New<HeroSoundMgr>();
}

// The callback goes no further when the hero has no sounds of this kind.
std::string HeroSoundMgr::PlayHeroSound(int heroID, HeroSoundType heroSoundType, Action<float> callback) {
    const List<int>* sounds = SoundsOf(heroID, heroSoundType);
    if (!sounds)
        return {};
    // The relation's line draws nothing from the shared generator.
    int index = 0;
    if (heroSoundType == HeroSoundType::Mutually) {
        index = GetPlayerLogic<hero::IHeroLogic>()->GetHeroSound(heroID);
        // An index outside the list falls back to the first line: with 3 sounds, 5 becomes 0.
        if (index < 0 || index >= sounds->Count())
            index = 0;
    } else {
        index = RandomIndex(*sounds);
    }
    return PlayHeroSoundImpl(heroID, heroSoundType, (*sounds)[index], index, std::move(callback));
}

// soundID is 0 when nothing is found. The draw is random for every kind here, Mutually included.
std::string HeroSoundMgr::PlayHeroSound(int heroID, HeroSoundType heroSoundType, int& soundID) {
    soundID = 0;
    const List<int>* sounds = SoundsOf(heroID, heroSoundType);
    if (!sounds)
        return {};
    const int index = RandomIndex(*sounds);
    soundID = (*sounds)[index];
    return PlayHeroSoundImpl(heroID, heroSoundType, soundID, index, {});
}

// An index out of range plays nothing, without falling back to the first line.
std::string HeroSoundMgr::PlayHeroSoundByIndex(int heroID, HeroSoundType heroSoundType, int playIndex) {
    const List<int>* sounds = SoundsOf(heroID, heroSoundType);
    if (!sounds || playIndex < 0 || playIndex >= sounds->Count())
        return {};
    return PlayHeroSoundImpl(heroID, heroSoundType, (*sounds)[playIndex], playIndex, {});
}

std::string HeroSoundMgr::GetSoundTextByIndex(int heroID, HeroSoundType heroSoundType, int index) const {
    const Ref<hero::hero_sound_s_ITEM> row = hero::hero_sound_s_Table::Find(heroID);
    const List<std::string>* texts = row ? row->heroTypeSoundsText.Find(heroSoundType) : nullptr;
    // The text list may be shorter than the sound list; the text is then empty.
    if (!texts || index < 0 || index >= texts->Count())
        return {};
    return (*texts)[index];
}

std::string HeroSoundMgr::PlayHeroSoundImpl(int heroID, HeroSoundType heroSoundType, int soundID, int playIndex,
                                            Action<float> callback) {
    // An id of 0 or less is not played, but its text is still returned.
    if (soundID > 0) {
        playingSoundID = soundID;
        if (const Ref<AudioManager> audio = AudioManager::singleton())
            audio->PlayVoice(soundID, std::move(callback));
    }
    std::string text = GetSoundTextByIndex(heroID, heroSoundType, playIndex);
    if (text.empty())
        MyLog::LogWarning("PlayHeroSoundImpl:heroId-{0},herosoundtype-{1},soundID-{2},playIndex-{3}", heroID,
                          static_cast<int>(heroSoundType), soundID, playIndex);
    return text;
}

void HeroSoundMgr::StopPlayHeroSound() {
    if (playingSoundID < 1)
        return;
    if (const Ref<AudioManager> audio = AudioManager::singleton())
        audio->StopVoice(playingSoundID);
    // Makes a second stop do nothing.
    playingSoundID = -1;
}

} // namespace game::hero_widgets
