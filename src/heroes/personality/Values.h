#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "heroes/personality/api/ValueRows.h"
#include "records/money/Enums.h"
#include "tables/values/TuningValues.h"

namespace game::personality {

struct Values : TuningValues<Values> {
    money::MoneyEnum::TypeEnum UpgradePersonalitySpendMoneyType1 = money::MoneyEnum::TypeEnum::GodGridFaithGold;
    money::MoneyEnum::TypeEnum UpgradePersonalitySpendMoneyType2 = money::MoneyEnum::TypeEnum::Gold;
    /// The level of a newly unlocked personality, and the one shown for a locked one.
    int PersonalityDefaultLv = 1;
    /// The unlock of the personality window's red point.
    int SystemOpenId = 8;
    // Read in this order.
    std::string NewSkillUnlockBubble = String(5412, "");
    std::string HeroNoEquipBubble = String(5411, "");
    /// Minutes of countdown per unit of the quick-unlock price.
    float PersonalityUnlockCharge = Float(rows::PersonalityUnlockCharge, rows::UnlockChargeOtherwise);
    /// Hero quality to the slot positions open to it.
    Dict<int, List<int>> PersonalityQualityUnlockSlotDic{{5, Ints(rows::QualityUnlockSlots, "")},
                                                         {4, Ints(rows::QualityUnlockSlots + 1, "")},
                                                         {3, Ints(rows::QualityUnlockSlots + 2, "")}};
    /// Slot position to the personality qualities that it takes.
    Dict<int, List<int>> PersonalitySlotQualityDic{{1, Ints(rows::SlotQualities, "")},
                                                   {2, Ints(rows::SlotQualities + 1, "")},
                                                   {3, Ints(rows::SlotQualities + 2, "")}};

    static bool IsPersonalitySlotUnlock(int heroQuality, int pos);
    static bool CanEquipPersonalityToSlot(int pos, int personalityQuality);
};

} // namespace game::personality
