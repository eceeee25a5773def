#pragma once

// Plays a hero's voice lines and gives back the subtitle of the line it started, for the caller's speech bubble:
//
//     bubble->Show(HeroSoundMgr::Get()->PlayHeroSound(heroID, HeroSoundType::Daily));
//
// One voice is tracked at a time: StopPlayHeroSound stops only the line this manager started last, so another
// feature's voice on the channel plays on. Every call gives the empty string when the hero, the kind or the position
// has no line.

#include "base/Callback.h"
#include "framework/Singleton.h"
#include "heroes/hero/api/HeroEnum.h"

#include <string>

namespace game::hero_widgets {

using hero::HeroSoundType;

class HeroSoundMgr final : public Singleton<HeroSoundMgr> {
public:
    /// Made on first use.
    static Ref<HeroSoundMgr> Get();

    /// A random line of the kind; for Mutually the line of the hero's relation stage. The callback gets the clip's
    /// length once it starts.
    std::string PlayHeroSound(int heroID, HeroSoundType heroSoundType, Action<float> callback = {});
    /// A random line; `soundID` gets the sound played, 0 for none.
    std::string PlayHeroSound(int heroID, HeroSoundType heroSoundType, int& soundID);
    /// Nothing outside the list.
    std::string PlayHeroSoundByIndex(int heroID, HeroSoundType heroSoundType, int playIndex);
    std::string GetSoundTextByIndex(int heroID, HeroSoundType heroSoundType, int index) const;
    void StopPlayHeroSound();

    /// The sound last started; -1 when none.
    int playingSoundID = -1;

private:
    std::string PlayHeroSoundImpl(int heroID, HeroSoundType heroSoundType, int soundID, int playIndex,
                                  Action<float> callback);
};

} // namespace game::hero_widgets
