/*
 * Fills the price ladder window, the notice about a new step and the list of past payments. The
 * ladder and the payment list each load one row per record and hand it its data, while the notice
 * only sets two labels. Each screen reads its data once, when it is created, and stays blank if
 * there is none.
 */
#include "economy/shop/ui/chips/ChipScreens.h"

#include "economy/reward/api/RewardPublicPlugin.h"
#include "economy/shop/ShopClientLogic.h"
#include "economy/shop/Tables.h"
#include "economy/shop/api/Goods.h"
#include "economy/shop/api/Windows.h"
#include "engine/canvas/controls/ScrollView.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "shell/player/Player.h"

namespace game::shop {

constexpr const char* ChipRow = "UI/Shop/UIShopChipItem";
constexpr const char* RecordRow = "UI/Public/RechargeItemUI";

void ShopChipDescription::Describe(Class<ShopChipDescription>& c) {
    c.Base<View>();
    c.Field<&ShopChipDescription::itemRoot>();
    c.Field<&ShopChipDescription::scroll>();
}

void ShopChipDescription::CreateImp() {
    // Opened without a ladder, it shows nothing.
    const Ref<ShopChipDesWindowData> data = Data<ShopChipDesWindowData>();
    if (!data || data->chipId < 1)
        return;
    const Ref<shop_chip_table_item> ladder = shop_chip_table::Find(data->chipId);
    if (!ladder)
        return MyLog::LogError("ShopChipDescription Open with chip id ={0} error", data->chipId);
    // A step stores only its upper bound, so the bound of the step before is carried along. Steps
    // of 5, 10 and -1 give rows that start at 1, 6 and 11, the last without an end.
    int previous = 0;
    for (const Ref<ShopChip>& step : ladder->shopChipTemplate) {
        const Ref<Node> made = resources()->AddGameInstanceAsSubObject(ChipRow, itemRoot);
        if (!made) {
            MyLog::LogError("{0}:ShopChipDescription-CreateImp-Gameobject-UIShopChipItem is null", ToString());
        } else if (const Ref<UIShopChipItem> row = made->Get<UIShopChipItem>()) {
            row->SetData(previous, step->chipCount, step->chipCost);
        } else {
            MyLog::LogError("{0}:ShopChipDescription-CreateImp-o上不存在UIShopChipItem", ToString());
        }
        // Carried on even when a row could not be made, so the next row still starts at the right
        // number.
        previous = step->chipCount;
    }
}

void ShopChipDescription::OnStart() {
    View::OnStart();
    DelayShow();
}

// OnStart does not wait for this task. Two frames pass before the scroll position is set, which
// gives the new rows time to be laid out; set at once, it could be worked out from the old content
// size.
Task<> ShopChipDescription::DelayShow() {
    co_await TimeMgr::singleton()->NextFrameAsync();
    co_await TimeMgr::singleton()->NextFrameAsync();
    // The window may have been closed during the two frames, so this is tested after the last
    // wait.
    if (scroll && !IsDestroyed())
        scroll->SetNormalizedPosition(1, 1);
}

void UIShopChipItem::Describe(Class<UIShopChipItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UIShopChipItem::chipMin>();
    c.Field<&UIShopChipItem::chipMax>();
    c.Field<&UIShopChipItem::chipCost>();
}

// min is the last purchase of the step before, hence the + 1: min 5 and max 10 show as 6 and 10. A
// negative max leaves the upper label blank.
void UIShopChipItem::SetData(int min, int max, int cost) {
    SetText(chipMin, Format("{0}", min + 1));
    // The last step is open-ended.
    SetText(chipMax, max < 0 ? std::string() : Format("{0}", max));
    SetText(chipCost, Format("{0}", cost));
}

void ShopChipUpdate::Describe(Class<ShopChipUpdate>& c) {
    c.Base<View>();
    c.Field<&ShopChipUpdate::cardDesc>();
    c.Field<&ShopChipUpdate::price>();
}

void ShopChipUpdate::CreateImp() {
    const Ref<ShopChipUpdateWindowData> data = Data<ShopChipUpdateWindowData>();
    if (!data || !data->pic)
        return;
    const auto notice = ShopClientLogic::ChipUpdateText(*data->pic);
    // With no notice for this purchase both labels keep what the layout gave them.
    if (!notice)
        return;
    SetText(cardDesc, notice->first);
    SetText(price, Format("x{0}", notice->second));
}

void PayRecordRootUI::Describe(Class<PayRecordRootUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PayRecordRootUI::recordRoot>();
}

void PayRecordRootUI::OnCreate() {
    UIItemWidget::OnCreate();
    const Ref<IShopClientLogic> logic = GetPlayerLogic<IShopClientLogic>();
    // PayRecords can be empty of any list at all, not just of entries; either way no rows are
    // made. Rows are built only here, so records that arrive later do not show in a list already
    // open.
    if (!logic->PayRecords || !recordRoot)
        return;
    for (const Ref<ShopRecord>& record : *logic->PayRecords)
        if (const Ref<Node> made = resources()->AddGameInstanceAsSubObject(RecordRow, recordRoot))
            if (const Ref<PayRecordItemUI> row = made->Get<PayRecordItemUI>())
                row->SetData(record);
}

void PayRecordItemUI::Describe(Class<PayRecordItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PayRecordItemUI::moneth>();
    c.Field<&PayRecordItemUI::day>();
    c.Field<&PayRecordItemUI::cost>();
    c.Field<&PayRecordItemUI::get>();
    c.Field<&PayRecordItemUI::eWaiGet>();
}

void PayRecordItemUI::SetData(const Ref<ShopRecord>& record) {
    data = record;
    SetText(moneth, record->time.month());
    SetText(day, record->time.day());
    SetText(cost, record->cost);
    if (!record->reward)
        return;
    // The first reward entry is the main amount and the second goes to the extra label: counts of
    // 60 and 6 fill get with 60 and eWaiGet with 6. Further entries are not shown, and a label
    // without an entry is left alone.
    if (record->reward->Count() >= 1)
        SetText(get, (*record->reward)[0].count);
    if (record->reward->Count() > 1)
        SetText(eWaiGet, (*record->reward)[1].count);
}

} // namespace game::shop
