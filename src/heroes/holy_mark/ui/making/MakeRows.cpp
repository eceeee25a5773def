/*
 * Looks up a make row by level and mode, and compares one cost with what the player holds in money
 * or in the bag.
 */
#include "heroes/holy_mark/ui/making/MakeRows.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/reward/api/Rewards.h"
#include "heroes/holy_mark/Tables.h"
#include "shell/player/Player.h"

namespace game::holy_mark::making {

// Null while the table isn't there, so callers test the result before reading it.
Ref<makemark_ITEM> MakeRowOf(int lv, int mod) {
    const Ref<makemark_Table> makes = makemark_Table::singleton();
    return makes ? makes->GetMakeMarkItemByLvAndMod(lv, mod) : nullptr;
}

bool Covered(const MakeItem& cost, bool checkMoney) {
    const std::optional<Reward> kind = reward::TranslateRewardType(cost.type);
    if (!kind)
        return true;
    if (kind->mainType == eRewardType::Money) {
        // With checkMoney false a money cost passes unread, which lets a caller judge materials
        // alone.
        return !checkMoney ||
               GetPlayerLogic<money::IMoneyLogic>()->GetMoneyCount(money::Currency{cost.item}) >= cost.count;
    }
    if (kind->mainType == eRewardType::BackPack) {
        return GetPlayerLogic<backpack::IBackPackLogic>()->GetItemCount(cost.item, backpack::ItemType{kind->subType}) >=
               cost.count;
    }
    return true;
}

} // namespace game::holy_mark::making
