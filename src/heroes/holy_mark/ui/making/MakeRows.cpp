#include "heroes/holy_mark/ui/making/MakeRows.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/reward/api/Rewards.h"
#include "heroes/holy_mark/HolyMarkLogic.h"
#include "heroes/holy_mark/Tables.h"

namespace game::holy_mark::making {

Ref<HolyMarkLogic> Logic() {
    return HolyMarkLogic::singleton();
}

Ref<makemark_ITEM> MakeRowOf(int lv, int mod) {
    const Ref<makemark_Table> makes = makemark_Table::singleton();
    return makes ? makes->GetMakeMarkItemByLvAndMod(lv, mod) : nullptr;
}

bool Covered(const MakeItem& cost, bool checkMoney) {
    const std::optional<Reward> kind = reward::TranslateRewardType(cost.type);
    const Ref<HolyMarkLogic> logic = Logic();
    if (!kind || !logic)
        return true;
    if (kind->mainType == eRewardType::Money)
        return !checkMoney || (logic->moneyClientLogic &&
                               logic->moneyClientLogic->GetMoneyCount(money::Currency{cost.item}) >= cost.count);
    if (kind->mainType == eRewardType::BackPack)
        return logic->backPackClientLogic &&
               logic->backPackClientLogic->GetItemCount(cost.item, backpack::ItemType{kind->subType}) >= cost.count;
    return true;
}

} // namespace game::holy_mark::making
