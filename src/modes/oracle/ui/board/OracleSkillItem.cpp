/*
 * Shows a skill item with its count and carries a use from the click to the rules. A click opens
 * the confirming tip and gives it the item's id and a callback; the tip's sure button closes the
 * tip and runs the callback, which ends in Use. There the item's type decides: Medicine and Cross
 * go to the callback that Init received, other types go straight to the oracle logic. The star
 * widget at the end is independent of this path.
 */
#include "modes/oracle/ui/board/OracleSkillItem.h"

#include "framework/log/MyLog.h"
#include "framework/text/StringExt.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/rules/Tables.h"
#include "shell/helpers/autoplay/SystemAIMgr.h"
#include "shell/player/Player.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/windows/UIMgr.h"

namespace game::oracle {

using OracleEnum::OracleItemSkillType;

void OracleSkillItem::Describe(Class<OracleSkillItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&OracleSkillItem::iconImg>();
    c.Field<&OracleSkillItem::countTxt>();
    c.Field<&OracleSkillItem::countObj>();
    c.Field<&OracleSkillItem::aButton>();
    c.Method<&OracleSkillItem::OnClickUseSkillItemBtn>();
}

void OracleSkillItem::Init(int id, int count, Action<const Ref<Oracle_item_effect>&> openReplyHeroHp) {
    itemId = id;
    // The id and count are set before the table lookups, so an item without a row still shows its
    // number and only lacks its icon.
    SetCount(count);
    openReplyHeroHpUI = std::move(openReplyHeroHp);
    const Ref<Oracle_item_effect> row = Oracle_effect_Table::Find(id);
    const Ref<Oracle_item_effect_s> text = Oracle_effect_s_Table::Find(id);
    if (!row || !text) {
        MyLog::LogError("OracleSkillItem Init oracleItem == null, id:{0}", id);
        return;
    }
    LoadImage(iconImg, text->iconset + text->iconimg);
}

void OracleSkillItem::SetCount(int count) {
    itemCount = count;
    ResetShowCount();
}

// Changes the label alone and leaves itemCount as it is: with 5 held and a sub of 2 it shows 3,
// and ResetShowCount brings back 5.
void OracleSkillItem::ShowSubCount(int sub) {
    SetText(countTxt, itemCount - sub);
}

void OracleSkillItem::ResetShowCount() {
    SetText(countTxt, itemCount);
}

void OracleSkillItem::OnlyShowIcon(int id) {
    // The count and the button are switched off before the lookup, so the widget is a passive
    // picture even when the text row is missing. itemId is not set here.
    SetActive(countObj, false);
    EnableButton(false);
    const Ref<Oracle_item_effect_s> text = Oracle_effect_s_Table::Find(id);
    if (!text) {
        MyLog::LogError("OracleSkillItem OnlyShowIcon oracleItem == null, id:{0}", id);
        return;
    }
    LoadImage(iconImg, text->iconset + text->iconimg);
}

void OracleSkillItem::EnableButton(bool enable) {
    if (aButton)
        aButton->SetEnable(enable);
}

void OracleSkillItem::OnClickUseSkillItemBtn() {
    const auto data = New<OracleUseSkillItemWindowData>();
    data->skillID = itemId;
    data->OnClickAction = Bind(this, [this] { Use(); });
    UIMgr::singleton()->OpenAsync(OracleUseSkillItemTipName, data);
}

Task<> OracleSkillItem::Use() {
    const Ref<Oracle_item_effect> row = Oracle_effect_Table::Find(itemId);
    if (!row) {
        MyLog::LogError("OracleSkillItem OnClickUseSkillItemBtn Oracle_item_effect==null, id:{0}", itemId);
        co_return;
    }
    const OracleItemSkillType type = row->skillType();
    // These two need a hero chosen first, so the row is only handed on and nothing is used yet.
    // Without a callback the use ends here.
    if (type == OracleItemSkillType::Medicine || type == OracleItemSkillType::Cross) {
        if (openReplyHeroHpUI)
            openReplyHeroHpUI(row);
        co_return;
    }
    co_await GetPlayerLogic<IOracleLogic>()->UseItemSkill(row, Guid{});
}

void OracleUseSkillItemTip::Describe(Class<OracleUseSkillItemTip>& c) {
    c.Base<View>();
    c.Field<&OracleUseSkillItemTip::Title>();
    c.Field<&OracleUseSkillItemTip::ItemName>();
    c.Field<&OracleUseSkillItemTip::ItemDesc>();
    c.Field<&OracleUseSkillItemTip::FuncMsg>();
    c.Field<&OracleUseSkillItemTip::ItemCount>();
    c.Field<&OracleUseSkillItemTip::ItemIcon>();
    c.Field<&OracleUseSkillItemTip::SureBtn>();
    c.Method<&OracleUseSkillItemTip::OnClickSureBtn>();
    c.Method<&OracleUseSkillItemTip::OnClickCloseBtn>();
}

void OracleUseSkillItemTip::CreateImp() {
    const Ref<OracleUseSkillItemWindowData> data = Data<OracleUseSkillItemWindowData>();
    // Taken before Init, which may return early on a missing row. Without window data the action
    // stays empty, and the sure button then only closes the tip.
    OnClickAction = data ? data->OnClickAction : Action<>();
    Init(data ? data->skillID : 0);
}

void OracleUseSkillItemTip::Init(int skillID) {
    const Ref<Oracle_item_effect> row = Oracle_effect_Table::Find(skillID);
    if (!row) {
        MyLog::LogError("OracleUseSkillItemTip Init Oracle_item_effect==null, skillID:{0}", skillID);
        return;
    }
    const Ref<Oracle_item_effect_s> text = Oracle_effect_s_Table::Find(skillID);
    if (!text) {
        MyLog::LogError("OracleUseSkillItemTip Init Oracle_item_effect_s==null, skillID:{0}", skillID);
        return;
    }
    SetText(ItemName, text->name);
    SetText(Title, text->name);
    SetText(ItemDesc, text->des);
    // The row's suc_weight is the argument for the text's placeholder.
    SetText(FuncMsg, StringExt::SafeFormat(text->funcTips, row->suc_weight));
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    const Ref<FightDataTemp> run = logic->serverFightData();
    // There may be no run, or the run may not list the item; the label then keeps the text it had.
    if (run && run->getItemDic.ContainsKey(skillID))
        SetText(ItemCount, run->GetItemCount(skillID));
    LoadImage(ItemIcon, text->iconset + text->iconimg);
    // An item that cannot be used by hand still gets its description, but no button to confirm.
    SetActive(SureBtn, row->CanUse());
}

void OracleUseSkillItemTip::Show() {
    View::Show();
    InvokeAutoPlay(node());
}

void OracleUseSkillItemTip::OnClickSureBtn() {
    // The tip goes first, because the action may open the next window, the one that asks for a
    // hero.
    UIMgr::singleton()->Close(OracleUseSkillItemTipName);
    if (OnClickAction)
        OnClickAction();
}

void OracleUseSkillItemTip::OnClickCloseBtn() {
    UIMgr::singleton()->Close(OracleUseSkillItemTipName);
}

void OracleStarItem::Describe(Class<OracleStarItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&OracleStarItem::bgObj>();
    c.Field<&OracleStarItem::starObj>();
}

// The two nodes are switched as opposites, so a star is drawn either lit or as its background.
void OracleStarItem::SetLight(bool light) {
    SetActive(starObj, light);
    SetActive(bgObj, !light);
}

} // namespace game::oracle
