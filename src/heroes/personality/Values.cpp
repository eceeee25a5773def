/*
 * Answers both slot rules from the tuning dictionaries; a key without an entry, such as hero
 * quality 2, gives false.
 */
#include "heroes/personality/Values.h"

namespace game::personality {

bool Values::IsPersonalitySlotUnlock(int heroQuality, int pos) {
    const List<int>* slots = Get().PersonalityQualityUnlockSlotDic.Find(heroQuality);
    return slots && slots->Contains(pos);
}

bool Values::CanEquipPersonalityToSlot(int pos, int personalityQuality) {
    const List<int>* qualities = Get().PersonalitySlotQualityDic.Find(pos);
    return qualities && qualities->Contains(personalityQuality);
}

} // namespace game::personality
