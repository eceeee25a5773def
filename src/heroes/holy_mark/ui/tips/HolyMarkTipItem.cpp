/*
 * Fills one tip with a mark and acts on it. Given a mark whose table row exists, each setter
 * stores the mark, its guid and the hero in members, then draws through InitGoods and
 * ShowHolyMarkTip; the two that offer equipping also record the slot and run InitLimitLevel. Equip
 * and Refine take no arguments and act on whatever the last setter left in those members. The
 * mark's own look is drawn by the shared ShowMarkHead and ShowMarkDescription, while the battle
 * comparison and the level limit are decided here.
 */
#include "heroes/holy_mark/ui/tips/HolyMarkTipItem.h"

#include "framework/log/MyLog.h"
#include "heroes/holy_mark/HolyMarkPublic.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/api/IHolyMarkLogic.h"
#include "heroes/holy_mark/ui/tips/MarkTip.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"

#include <cstdlib>

namespace game::holy_mark {
namespace {

constexpr int HeroLevelTooLow = 645;

} // namespace

void HolyMarkTipItem::Describe(Class<HolyMarkTipItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&HolyMarkTipItem::root>();
    c.Field<&HolyMarkTipItem::Content>();
    c.Field<&HolyMarkTipItem::mainProsContent>();
    c.Field<&HolyMarkTipItem::subProsContent>();
    c.Field<&HolyMarkTipItem::itemRoot>();
    c.Field<&HolyMarkTipItem::nameText>();
    c.Field<&HolyMarkTipItem::lvText>();
    c.Field<&HolyMarkTipItem::battleObj>();
    c.Field<&HolyMarkTipItem::battleText>();
    c.Field<&HolyMarkTipItem::battleUp>();
    c.Field<&HolyMarkTipItem::battleDown>();
    c.Field<&HolyMarkTipItem::equipBtn>();
    c.Field<&HolyMarkTipItem::levelLimit>();
    c.Field<&HolyMarkTipItem::levelLimitObj>();
    c.Field<&HolyMarkTipItem::tipObj>();
    c.Field<&HolyMarkTipItem::tipTxt>();
    c.Field<&HolyMarkTipItem::functionTipTxt>();
    c.Field<&HolyMarkTipItem::battleUpColor>();
    c.Field<&HolyMarkTipItem::battleDownColor>();
    c.Method<&HolyMarkTipItem::Equip>();
    c.Method<&HolyMarkTipItem::Refine>();
}

void HolyMarkTipItem::OnCreate() {
    UIItemWidget::OnCreate();
    // The limit starts hidden; InitLimitLevel, which runs only for the two equipping setters,
    // decides whether it appears.
    SetActive(levelLimitObj, false);
}

// Null stands for an empty slot and hides both the description and `root`. A mark without a table
// row returns before anything on the tip changes.
void HolyMarkTipItem::SetEquipedData(const Ref<hero::IHero>& hero, const Ref<DBHolyMarkData>& mark) {
    if (mark) {
        if (!holymark_Table::Find(mark->templateID))
            return;
        m_guid = mark->UUID;
        m_dBHolyMarkData = mark;
        m_hero = hero;
        InitGoods(false);
    }
    ShowHolyMarkTip(mark != nullptr, mark);
    SetActive(equipBtn, false);
    SetActive(root, mark != nullptr);
}

void HolyMarkTipItem::SetEquipData(const Ref<hero::IHero>& hero, const Ref<DBHolyMarkData>& mark, int pos) {
    SetActive(Content, mark != nullptr);
    if (mark) {
        if (!holymark_Table::Find(mark->templateID))
            return;
        m_guid = mark->UUID;
        m_pos = pos;
        m_dBHolyMarkData = mark;
        m_hero = hero;
        // This mode compares with nothing, so a mark left by an earlier SetReplaceData is dropped.
        m_OtherDBHolyMarkData = nullptr;
        InitGoods(false);
    }
    ShowHolyMarkTip(mark != nullptr, mark);
    SetActive(equipBtn, true);
    InitLimitLevel();
}

void HolyMarkTipItem::SetReplaceData(const Ref<hero::IHero>& hero, const Ref<DBHolyMarkData>& other, int pos,
                                     Guid guid) {
    SetActive(Content, true);
    // The chosen mark is looked up by guid, and `other` is the one it is compared with. The
    // members are set once the mark and its row are found, and before InitGoods and
    // InitLimitLevel, which read them.
    const Ref<DBHolyMarkData> mark = GetPlayerLogic<IHolyMarkLogic>()->GetHolyMarkData(guid);
    if (!mark || !holymark_Table::Find(mark->templateID))
        return;
    m_hero = hero;
    m_guid = guid;
    m_pos = pos;
    m_dBHolyMarkData = mark;
    m_OtherDBHolyMarkData = other;
    InitGoods(true);
    SetActive(equipBtn, true);
    InitLimitLevel();
    ShowHolyMarkTip(true, mark);
}

void HolyMarkTipItem::SetRefineData(const Ref<hero::IHero>& hero, const Ref<DBHolyMarkData>& mark, Action<> a) {
    m_hero = hero;
    SetActive(Content, true);
    if (!mark || !holymark_Table::Find(mark->templateID))
        return;
    m_guid = mark->UUID;
    m_dBHolyMarkData = mark;
    // The first callback given is kept: a later call changes the mark but not `refineAction`.
    if (!refineAction)
        refineAction = std::move(a);
    InitGoods(false);
    SetActive(equipBtn, false);
    ShowHolyMarkTip(true, mark);
}

void HolyMarkTipItem::InitGoods(bool bCompare) {
    if (!ShowMarkHead(*this, {itemRoot, nameText, lvText, mainProsContent, subProsContent}, m_dBHolyMarkData, m_guid))
        return;

    const int64_t b = HolyMarkPublic::ComputeHolyMarkBattle(m_hero.get(), m_dBHolyMarkData,
                                                            bCompare ? m_OtherDBHolyMarkData : nullptr);
    SetActive(battleObj, bCompare);
    if (!bCompare) {
        SetActive(battleUp, true);
        SetActive(battleDown, false);
        SetColor(battleText, battleUpColor);
        SetText(battleText, std::llabs(b));
        return;
    }
    // The other mark is computed against itself as the baseline, so both results share the same
    // third argument. With b = 1200 and d = 1000 the tip shows 200 and battleUp; with b = 900 it
    // shows 100 and battleDown.
    const int64_t d = HolyMarkPublic::ComputeHolyMarkBattle(m_hero.get(), m_OtherDBHolyMarkData, m_OtherDBHolyMarkData);
    SetActive(battleUp, b > d);
    SetActive(battleDown, b < d);
    if (!battleText)
        return;
    if (b > d) {
        SetColor(battleText, battleUpColor);
        SetText(battleText, b - d);
    } else if (b == d) {
        // A tie hides both battleUp and battleDown, and the dash keeps the colour the label
        // already has.
        SetText(battleText, "\u2014");
    } else {
        SetColor(battleText, battleDownColor);
        SetText(battleText, d - b);
    }
}

void HolyMarkTipItem::ShowHolyMarkTip(bool show, const Ref<DBHolyMarkData>& mark) {
    SetActive(tipObj, show);
    if (show)
        ShowMarkDescription(mark, tipTxt, functionTipTxt);
}

void HolyMarkTipItem::InitLimitLevel() {
    if (!m_dBHolyMarkData)
        return;
    const Ref<holymark_ITEM> row = holymark_Table::Find(m_dBHolyMarkData->templateID);
    if (!row) {
        MyLog::Log("HolyMarkTipItem InitLimitLevel not find holymark_ITEM id={0}", m_dBHolyMarkData->templateID);
        return;
    }
    // A hero exactly at the required level passes: with hero_lv 30, level 29 greys the button and
    // level 30 does not. Without a hero nothing is greyed here, but Equip still refuses.
    const bool tooLow = m_hero && m_hero->dbHero()->dbLevel() < row->hero_lv;
    if (equipBtn)
        UIEffectMgr::singleton()->ShowGray(equipBtn, tooLow);
    SetActive(levelLimitObj, tooLow);
    SetText(levelLimit, row->hero_lv);
}

void HolyMarkTipItem::Equip() {
    if (!m_dBHolyMarkData)
        return;
    const Ref<holymark_ITEM> row = holymark_Table::Find(m_dBHolyMarkData->templateID);
    if (!row) {
        MyLog::Log("HolyMarkTipItem Equip InitLimitLevel not find holymark_ITEM id={0}", m_dBHolyMarkData->templateID);
        return;
    }
    // The level is tested again on the click, so the refusal does not depend on the grey look. A
    // missing hero gets the same message, and testing it first keeps dbHero() from being called on
    // null.
    if (!m_hero || m_hero->dbHero()->dbLevel() < row->hero_lv) {
        ShowTip(HeroLevelTooLow);
        return;
    }
    // `m_pos` comes from SetEquipData or SetReplaceData; the other two setters hide the button
    // instead of setting a slot.
    GetPlayerLogic<IHolyMarkLogic>()->EquipHolyMark(m_hero->guid(), m_pos, m_guid);
}

void HolyMarkTipItem::Refine() {
    // EnterRefine gets the hero and guid before the optional callback runs, so the callback can
    // count on that call having been made.
    GetPlayerLogic<IHolyMarkLogic>()->EnterRefine(m_hero, m_guid);
    if (refineAction)
        refineAction();
}

} // namespace game::holy_mark
