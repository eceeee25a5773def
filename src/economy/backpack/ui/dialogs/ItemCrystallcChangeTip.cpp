#include "economy/backpack/ui/dialogs/ItemCrystallcChangeTip.h"

#include "economy/backpack/Values.h"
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
    const bool isLow = ChildTypeOf(*data) == ItemChildType::JueXingLow;
    const int cost = isLow ? values.HeroJinPianNum : values.HeroJieJinNum;
    const int changeItemID = isLow ? values.JinPianID : values.JieJinID;
    changeCount = isLow ? values.JinPianNum : values.JieJinNum;
    oneCostCount = std::max(cost, 1);
    maxCount = Owned() / oneCostCount;

    SetText(msg, ClientText(isLow ? LowRateText : HighRateText, cost, changeCount));
    chooseBtn->SetEnable(maxCount >= 1);
    ShowBareCell(data, itemRoot);
    ShowBareCell(GetPlayerLogic<IBackPackLogic>()->GeBackPackItem(changeItemID, 1, ItemType::Item_Normal),
                 itemChangeRoot);
    CheckCount(changeCount);
}

int ItemCrystallcChangeTip::Owned() const {
    return GetPlayerLogic<IBackPackLogic>()->GetItemCount(_item->I_templateID(), _item->I_itemType());
}

int ItemCrystallcChangeTip::Most() const {
    // In 64 bits, since both factors come from the tables; the count itself goes out as an int.
    return static_cast<int>(std::clamp<int64_t>(int64_t{maxCount} * changeCount, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

void ItemCrystallcChangeTip::CheckCount(int64_t now) {
    const int most = Most();
    _nowCount = most == 0 ? 0 : now > most ? most : now < 2 ? 1 : static_cast<int>(now);
    // Any count may be chosen: it costs its share of the exchanges' crystals, rounded down, as the server charges it.
    SetText(itemCount, changeCount == 0 ? 0 : int64_t{oneCostCount} * _nowCount / changeCount);
    SetText(itemMaxCount, Format("/{0}", Owned()));
    SetText(itemChangeCount, _nowCount);
}

void ItemCrystallcChangeTip::SendOK() {
    if (_nowCount > 0 && _nowCount <= Most())
        Player::Me()->SendR(IBackPackServer::CrystallcChangeItem, _item->I_UUID(), _nowCount);
    Close();
}

} // namespace game::backpack
