/*
 * Trades awakening crystals for material in whole exchanges. SetData picks the terms by the
 * crystal's child type and works out how many exchanges can be paid; the buttons then move the
 * choice by one exchange's yield at a time. The choice, _nowCount, counts pieces of material and
 * not crystals, and the crystals it costs are derived from it for display. SendOK sends the choice
 * to the server and closes the window.
 */
#include "economy/backpack/ui/dialogs/ItemCrystallcChangeTip.h"

#include "economy/backpack/Values.h"
#include "economy/backpack/api/BackPackRules.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "records/backpack/Remote.h"
#include "shell/player/Player.h"
#include "ui/widgets/buttons/AButton.h"

namespace game::backpack {
namespace {

constexpr int LowRateText = 6032;
constexpr int HighRateText = 6040;

void ShowBareCell(const Ref<IItem>& item, const Ref<Node>& root) {
    const Ref<IItemGrid> grid = GetPlayerLogic<IBackPackLogic>()->CreatGrid(item, root);
    grid->SetTipsVisible(false);
    grid->SetCountVisible(false);
}

} // namespace

void ItemCrystallcChangeTip::Describe(Class<ItemCrystallcChangeTip>& c) {
    c.Base<View>();
    c.Field<&ItemCrystallcChangeTip::itemRoot>();
    c.Field<&ItemCrystallcChangeTip::itemChangeRoot>();
    c.Field<&ItemCrystallcChangeTip::itemCount>();
    c.Field<&ItemCrystallcChangeTip::itemMaxCount>();
    c.Field<&ItemCrystallcChangeTip::itemChangeCount>();
    c.Field<&ItemCrystallcChangeTip::msg>();
    c.Field<&ItemCrystallcChangeTip::chooseBtn>();
    c.Method<&ItemCrystallcChangeTip::AddCount>();
    c.Method<&ItemCrystallcChangeTip::LessCount>();
    c.Method<&ItemCrystallcChangeTip::SendOK>();
}

void ItemCrystallcChangeTip::SetData(const Ref<IItem>& data) {
    _item = data;
    if (!data || !TextsOf(*data) || !ChildTypeOf(*data))
        return;
    const Values& values = Values::Get();
    // Low crystals take one set of values, and every other child type takes the high set.
    const bool isLow = ChildTypeOf(*data) == ItemChildType::JueXingLow;
    const int cost = isLow ? values.HeroJinPianNum : values.HeroJieJinNum;
    const int changeItemID = isLow ? values.JinPianID : values.JieJinID;
    const CrystalExchange exchange = ExchangeOf(cost, isLow ? values.JinPianNum : values.JieJinNum);
    // These two fields must be filled before CheckCount, which puts them together again through
    // Exchange.
    oneCostCount = exchange.paid;
    changeCount = exchange.gained;
    // Worked out once, when the window is filled. CheckCount and SendOK go by this number, while
    // the label of owned crystals is read anew at each change.
    maxCount = ExchangesHeld(exchange, Owned());

    SetText(msg, ClientText(isLow ? LowRateText : HighRateText, cost, changeCount));
    // The button stays off unless at least one whole exchange can be paid.
    chooseBtn->SetEnable(maxCount >= 1);
    ShowBareCell(data, itemRoot);
    ShowBareCell(GetPlayerLogic<IBackPackLogic>()->GeBackPackItem(changeItemID, 1, ItemType::Item_Normal),
                 itemChangeRoot);
    // Starts with the yield of one exchange, the same step that AddCount and LessCount use.
    CheckCount(changeCount);
}

// Counts by template and type, not by the UUID of the item that the window was opened with.
int ItemCrystallcChangeTip::Owned() const {
    return GetPlayerLogic<IBackPackLogic>()->GetItemCount(_item->I_templateID(), _item->I_itemType());
}

// CrystalExchange is only forward-declared in the header and cannot be a member there, so its two
// numbers are kept as ints and joined here.
CrystalExchange ItemCrystallcChangeTip::Exchange() const {
    return {.paid = oneCostCount, .gained = changeCount};
}

int ItemCrystallcChangeTip::Most() const {
    return MostMaterial(maxCount, Exchange());
}

void ItemCrystallcChangeTip::CheckCount(int64_t now) {
    // The result is in pieces of material: if the most is 6, a request for 8 becomes 6.
    _nowCount = ChosenMaterial(now, Most());
    SetText(itemCount, CrystalsFor(Exchange(), _nowCount));
    SetText(itemMaxCount, Format("/{0}", Owned()));
    SetText(itemChangeCount, _nowCount);
}

void ItemCrystallcChangeTip::SendOK() {
    // With nothing chosen no request goes out, but the window still closes.
    if (_nowCount > 0 && _nowCount <= Most())
        Player::Me()->SendR(IBackPackServer::CrystallcChangeItem, _item->I_UUID(), _nowCount);
    Close();
}

} // namespace game::backpack
