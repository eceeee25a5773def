/*
 * Walks a timeline's events once and sorts the ids they name into effects and sounds, while other
 * events add nothing.
 */
#include "records/battle/skill/SkillActionData.h"

namespace game::battle {

void SkillActionData::GetEffectSoundIDs(List<int>& effectIDs, List<int>& soundIDs) const {
    for (const auto& event : m_Events) {
        if (const auto audio = As<AudioActionData>(event)) {
            if (audio->m_AudioId > 0)
                soundIDs.Add(audio->m_AudioId);
        } else if (const auto voices = As<PlayerSoundActionData>(event)) {
            // Which voice line plays is chosen at random later, so each candidate has to be
            // loaded.
            for (const auto& voice : voices->m_PlayerSoundIds)
                soundIDs.Add(voice->m_I);
        } else if (const auto effects = As<EffectActionData>(event)) {
            for (const auto& effect : effects->m_EffectIds)
                if (effect->m_I > 0)
                    effectIDs.Add(effect->m_I);
        }
    }
}

} // namespace game::battle
