/*
 * Shows one mark with its buttons and passes their clicks on to the holy mark logic or the
 * selection window. SetSlotData and SetRefineData are the two ways in: each stores the mark and
 * its guid and then has InitGoods draw from those fields. Only SetSlotData supplies the hero and
 * the position that equipping, taking off and changing work with. The tab's tip is closed through
 * the ShowTips callback, with an empty guid and -1.
 */
#include "heroes/holy_mark/ui/tips/HolyMarkGridTipItem.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "framework/log/MyLog.h"
#include "heroes/holy_mark/HolyMarkPublic.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/api/IHolyMarkLogic.h"
#include "heroes/holy_mark/ui/selection/HolyMarkConfigUI.h"
#include "heroes/holy_mark/ui/tips/MarkTip.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::holy_mark {
namespace {

constexpr int PlayerLevelNeeded = 4109;

} // namespace

void HolyMarkGridTipItem::Describe(Class<HolyMarkGridTipItem>& c) {
    c.Base<View>();
    c.Field<&HolyMarkGridTipItem::mainProsContent>();
    c.Field<&HolyMarkGridTipItem::subProsContent>();
    c.Field<&HolyMarkGridTipItem::itemRoot>();
    c.Field<&HolyMarkGridTipItem::refineBtn>();
    c.Field<&HolyMarkGridTipItem::equipChangeObj>();
    c.Field<&HolyMarkGridTipItem::unequipBtn>();
    c.Field<&HolyMarkGridTipItem::changeBtn>();
    c.Field<&HolyMarkGridTipItem::nameText>();
    c.Field<&HolyMarkGridTipItem::lvText>();
    c.Field<&HolyMarkGridTipItem::tipObj>();
    c.Field<&HolyMarkGridTipItem::tipTxt>();
    c.Field<&HolyMarkGridTipItem::functionTipTxt>();
    c.Field<&HolyMarkGridTipItem::refineBubble>();
    c.Method<&HolyMarkGridTipItem::Refine>();
    c.Method<&HolyMarkGridTipItem::Equip>();
    c.Method<&HolyMarkGridTipItem::UnEquip>();
    c.Method<&HolyMarkGridTipItem::Change>();
    c.Method<&HolyMarkGridTipItem::OnClickMakeHolyMarkBtnAsync>();
}

void HolyMarkGridTipItem::OnEnable() {
    View::OnEnable();
    // The lock has no action, so the news of one changes nothing here.
    GetPlayerLogic<IHolyMarkLogic>()->ChangeLockHolyMarkSuccEvent.Add(this, [] {});
}

void HolyMarkGridTipItem::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IHolyMarkLogic> logic = FindPlayerLogic<IHolyMarkLogic>())
        logic->ChangeLockHolyMarkSuccEvent.RemoveAll(this);
    View::OnDisable();
}

void HolyMarkGridTipItem::SetSlotData(const Ref<hero::IHero>& hero, const Ref<DBHolyMarkData>& mark, int pos,
                                      Action<Guid, int> _ShowTips) {
    if (!mark) {
        MyLog::LogError("HolyMarkGridTipItem SetSlotData dBHolyMarkData==null");
        return;
    }
    // Only the first callback is kept; later calls change the mark but not the callback. It must
    // therefore stay valid for as long as the tip is used.
    if (!ShowTips)
        ShowTips = std::move(_ShowTips);
    if (!holymark_Table::Find(mark->templateID))
        return;
    // The guid and the mark have to be stored before InitGoods, which reads them from these
    // fields.
    m_guid = mark->UUID;
    m_dBHolyMarkData = mark;
    m_hero = hero;
    m_pos = pos;
    m_bEuqip = true;
    ShowHolyMarkTip(true, mark);
    InitGoods();
    const Ref<IHolyMarkLogic> logic = GetPlayerLogic<IHolyMarkLogic>();
    const bool refinable = HolyMarkPublic::IsCanRefine(mark, GetPlayerLogic<backpack::IBackPackLogic>().get());
    const Ref<HolyMarkDatas> saved = logic->Saved();
    SetActive(refineBtn, refinable);
    // The bubble goes by isOpenRefineUI, while the slot on the tab goes by isOpenRefineUIOut. With
    // no saved record it stays hidden.
    SetActive(refineBubble, refinable && saved && !saved->isOpenRefineUI);
    if (refinable)
        logic->RecordRefineUIStateOut();
    SetActive(equipChangeObj, true);
    SetActive(changeBtn, true);
    SetActive(unequipBtn, true);
}

// Leaves m_hero and m_pos alone, so on a tip that never had slot data Equip and UnEquip send
// nothing and Change opens nothing. With showTip false the description keeps its present state.
void HolyMarkGridTipItem::SetRefineData(const Ref<DBHolyMarkData>& mark, Action<> a, bool showTip) {
    if (!mark || !holymark_Table::Find(mark->templateID))
        return;
    m_guid = mark->UUID;
    m_dBHolyMarkData = mark;
    m_bEuqip = false;
    if (showTip)
        ShowHolyMarkTip(true, mark);
    if (!refineAction)
        refineAction = std::move(a);
    InitGoods();
    SetActive(refineBtn, false);
    SetActive(equipChangeObj, false);
}

void HolyMarkGridTipItem::ShowHolyMarkTip(bool show, const Ref<DBHolyMarkData>& mark) {
    SetActive(tipObj, show);
    if (show)
        ShowMarkDescription(mark, tipTxt, functionTipTxt);
}

void HolyMarkGridTipItem::InitGoods() {
    ShowMarkHead(*this, {itemRoot, nameText, lvText, mainProsContent, subProsContent}, m_dBHolyMarkData, m_guid);
}

void HolyMarkGridTipItem::CloseTabTip() {
    // ShowTips is unset when the tip was filled through SetRefineData alone, and then there is no
    // tab tip to close.
    if (ShowTips)
        ShowTips(Guid{}, -1);
}

void HolyMarkGridTipItem::Refine() {
    CloseTabTip();
    GetPlayerLogic<IHolyMarkLogic>()->EnterRefine(m_hero, m_guid);
    // Runs last, after the tab's tip was closed and the logic was asked to enter refining.
    if (refineAction)
        refineAction();
}

void HolyMarkGridTipItem::Equip() {
    if (m_hero)
        GetPlayerLogic<IHolyMarkLogic>()->EquipHolyMark(m_hero->guid(), m_pos, m_guid);
    // The tip closes even when there is no hero and so no request was sent.
    CloseTabTip();
}

// Takes off by hero and slot, so the mark's guid is not needed. Unlike Equip, it does not close
// the tip itself.
void HolyMarkGridTipItem::UnEquip() {
    if (m_hero)
        GetPlayerLogic<IHolyMarkLogic>()->UnEquipHolyMark(m_hero->guid(), m_pos);
}

void HolyMarkGridTipItem::Change() {
    // Comes before the checks, so the tip closes even if the table row or the hero is missing. The
    // selection then opens for the type of the mark shown and for its slot.
    CloseTabTip();
    const Ref<holymark_ITEM> row = m_dBHolyMarkData ? holymark_Table::Find(m_dBHolyMarkData->templateID) : nullptr;
    if (!row || !m_hero)
        return;
    HolyMarkConfigUI::OpenFor(m_hero, row->type, m_pos);
}

Task<> HolyMarkGridTipItem::OnClickMakeHolyMarkBtnAsync() {
    const Ref<holymark_ITEM> row = m_dBHolyMarkData ? holymark_Table::Find(m_dBHolyMarkData->templateID) : nullptr;
    const Ref<makemark_Table> makes = makemark_Table::singleton();
    if (!row || !makes)
        co_return;
    // The row for the lowest making level and this mark's type decides which player level is
    // needed.
    const Ref<makemark_ITEM> make = makes->GetMakeMarkItemByLvAndMod(makes->GetMinMakeLv(), row->type);
    if (!make)
        co_return;
    // With a player_lv of 40, a player of level 39 gets the message naming 40 and goes no further,
    // while level 40 passes.
    if (Player::Me()->baseInfo()->level < make->player_lv) {
        ShowTip(ClientText(PlayerLevelNeeded, make->player_lv));
        co_return;
    }
    // No member of this object is used after the wait.
    co_await GetPlayerLogic<IHolyMarkLogic>()->EnterMake(row->type, 0, true);
}

} // namespace game::holy_mark
