/*
 * Shows one rune, or an empty slot, in a cell, and the rates of a rune template in attribute rows.
 * InitOrRefresh stores the rune and then runs the Refresh methods, which read mRefRune, so it must
 * be set first; SetData is the entry for recycled lists and adds the selection and the callbacks
 * from the row data. Whether m_conent is active decides between filled and empty, and OnClick uses
 * that state to choose its callback. The smaller widgets draw energy pips, coloured energy markers
 * and the level over a backpack item.
 */
#include "heroes/weapons/ui/runes/RuneItemUI.h"

#include "base/Text.h"
#include "heroes/weapons/Values.h"
#include "heroes/weapons/WeaponRecords.h"
#include "heroes/weapons/api/IWeaponLogic.h"
#include "heroes/weapons/api/Windows.h"
#include "heroes/weapons/ui/tab/AttributeItemUI.h"
#include "heroes/weapons/ui/tips/RuneTipsViewUI.h"
#include "heroes/weapons/ui/tips/SkillSmallItemUI.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/windows/OpenView.h"
#include "ui/windows/View.h"

#include <cmath>

namespace game::weapon {

using battle::PlaceFightEnum::GetProMsg;
using battle::PlaceFightEnum::GetScalePro;
using battle::PlaceFightEnum::NoValue;

namespace {

/// A rate as a row shows it: a percentage times 100 with "%", an amount cut to a whole number.
void ShowRate(AttributeItemUI& row, ProType type, float rate) {
    // A rate of 0.125 shows as 12.5 with "%"; an amount of 37.9 shows as 37, not rounded up.
    const bool percent = GetScalePro(type);
    row.suffix = percent ? "%" : "";
    row.node()->SetActive(true);
    row.Init(RuneRowName(type), percent ? rate * 100.0 : std::trunc(rate), 0, false);
}

} // namespace

std::string RuneRowName(ProType type) {
    return TrimEnd(GetProMsg(type, NoValue));
}

void ShowRuneRateChange(const List<Ref<AttributeItemUI>>& rows, const rune_attribute_ITEM& before,
                        const rune_attribute_ITEM& after) {
    const Values& values = Values::Get();
    // Row i belongs to excelAttrTypes[i] and to growthRates[i]. Each row is hidden first, so a
    // reused row does not keep an old value when the loop skips it.
    for (int i = 0; i < rows.Count(); ++i) {
        if (!rows[i])
            continue;
        rows[i]->node()->SetActive(false);
        if (i >= static_cast<int>(values.excelAttrTypes.size()))
            continue;
        // A rate list that is too short counts as 0, so a rate gained by the change still shows.
        // For a percentage, 0 before and 0.25 after give 0 beside 25.
        const float old = i < before.growthRates.Count() ? before.growthRates[i] : 0;
        const float now = i < after.growthRates.Count() ? after.growthRates[i] : 0;
        if (old <= 0 && now <= 0)
            continue;
        const ProType type = values.excelAttrTypes[static_cast<size_t>(i)];
        const bool percent = GetScalePro(type);
        AttributeItemUI& row = *rows[i];
        row.suffix = percent ? "%" : "";
        row.node()->SetActive(true);
        row.Init(RuneRowName(type), percent ? old * 100.0 : std::trunc(old), percent ? now * 100.0 : std::trunc(now),
                 true);
    }
}

void ShowRuneRates(const List<Ref<AttributeItemUI>>& rows, const rune_attribute_ITEM& row) {
    const Values& values = Values::Get();
    // Rows keep their places: with rates 0 and 12.7, row 0 stays hidden and row 1 shows 12 if its
    // type is an amount. Rows are not moved up to fill the gap.
    for (int i = 0; i < rows.Count(); ++i) {
        if (!rows[i])
            continue;
        rows[i]->node()->SetActive(false);
        if (i < static_cast<int>(values.excelAttrTypes.size()) && i < row.growthRates.Count() && row.growthRates[i] > 0)
            ShowRate(*rows[i], values.excelAttrTypes[static_cast<size_t>(i)], row.growthRates[i]);
    }
}

void ShowSpecialAttribute(const Ref<AttributeItemUI>& special, const RuneItem& rune) {
    if (!special)
        return;
    const Ref<rune_attribute_ITEM> own = tmpItem(rune);
    const Ref<rune_attribute_Table> table = rune_attribute_Table::singleton();
    // Looks up the row of the same type and rarity at runeLevelMax. The value shown is that of the
    // top level even for a lower rune; without such a row the widget is hidden.
    const Ref<rune_attribute_ITEM> top =
        own && table ? table->GetRuneByLvType(own->rune_type_id, Values::Get().runeLevelMax, own->rarity) : nullptr;
    if (!top) {
        special->node()->SetActive(false);
        return;
    }
    special->node()->SetActive(true);
    special->Init(RuneRowName(ProType{top->specialAttType()}), top->attrvalue * 100.0, 0, false);
    special->node()->SetActive(true);
    // The rune counts as being at the top when both lookups give the same row. The call is made
    // either way, since the widget may have shown another rune before.
    if (const Ref<UIEffectMgr> effects = UIEffectMgr::singleton())
        effects->ShowGray(special->node(), top != own);
}

void RuneItemUI::Describe(Class<RuneItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Implements<ILoopItem>();
    c.Field<&RuneItemUI::nameText>();
    c.Field<&RuneItemUI::fightScoreText>();
    c.Field<&RuneItemUI::runeIcon>();
    c.Field<&RuneItemUI::qualityFrameimg>();
    c.Field<&RuneItemUI::rarityImg>();
    c.Field<&RuneItemUI::levelText>();
    c.Field<&RuneItemUI::levelBGImage>();
    c.Field<&RuneItemUI::energyIcon>();
    c.Field<&RuneItemUI::energyText>();
    c.Field<&RuneItemUI::select>();
    c.Field<&RuneItemUI::equip>();
    c.Field<&RuneItemUI::energyImgItemsRoot>();
    c.Field<&RuneItemUI::attributes>();
    c.Field<&RuneItemUI::m_lock>();
    c.Field<&RuneItemUI::m_conent>();
    c.Field<&RuneItemUI::m_powerUpObj>();
    c.Field<&RuneItemUI::m_powerDownObj>();
    c.Field<&RuneItemUI::m_powerUpText>();
    c.Field<&RuneItemUI::m_powerDownText>();
    c.Field<&RuneItemUI::m_countText>();
    c.Field<&RuneItemUI::heroHeadRoot>();
    c.Field<&RuneItemUI::changeFlagObj>();
    c.Field<&RuneItemUI::specialAtt>();
    c.Field<&RuneItemUI::plainFlagObj>();
    c.Field<&RuneItemUI::m_lvMsg>();
    c.Field<&RuneItemUI::m_skillSmallItemUI>();
    c.Field<&RuneItemUI::itemIndex>();
    c.Field<&RuneItemUI::showTip>();
    c.Field<&RuneItemUI::addObj>();
    c.Field<&RuneItemUI::replaceObj>();
    c.Method<&RuneItemUI::OnClick>();
    c.Method<&RuneItemUI::AddClick>();
    c.Method<&RuneItemUI::ChangeClick>();
}

void RuneItemUI::OnCreate() {
    UIItemWidget::OnCreate();
    SetActive(m_powerUpObj, false);
    SetActive(m_powerDownObj, false);
    InitShow();
}

void RuneItemUI::OnDisable() {
    UIItemWidget::OnDisable();
    mRefreshRuneItemEvent = nullptr;
}

void RuneItemUI::InitShow() {
    // With m_conent hidden the cell counts as an empty slot, which is what OnClick tests.
    SetActive(m_conent, false);
    SetActive(changeFlagObj, false);
    SetActive(plainFlagObj, false);
    SetActive(addObj, false);
    SetActive(replaceObj, false);
}

void RuneItemUI::InitOrRefresh(const Ref<RuneItem>& rune, Action<const Ref<RuneItemUI>&> clickAction) {
    mRefRune = rune;
    mClickAction = std::move(clickAction);
    if (!rune) {
        SetActive(m_conent, false);
        return;
    }
    SetActive(m_conent, true);
    SetText(nameText, RuneName(rune->templateID));
    RefreshEquip();
    RefreshLevel();
    RefreshEnergy();
    SetSelect(false);
    RefreshFightScore();
    RefreshAttribute();
    SetText(m_countText, Format("x{0}", rune->count));
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    const bool worn = logic->GetRuneEquipWeapon(rune->UUID) != nullptr;
    // The planned flag gives way to the worn state, so a rune that is both shows only as worn.
    ShowPlainFlag(!worn && logic->GetRunePlainPosMsg(rune->UUID));
    if (m_skillSmallItemUI)
        m_skillSmallItemUI->InitOrRefresh(GetWeaponSkillData(rune), nullptr);
}

void RuneItemUI::SetData(const Value& data, int) {
    SetActive(m_conent, true);
    mRuneItemUIData = data.Is<Ref<RuneItemUIData>>() ? data.Get<Ref<RuneItemUIData>>() : nullptr;
    // Data of any other type, or a null row, throws here, before the cell takes a rune from it.
    if (!mRuneItemUIData)
        throw Error("a rune cell is bound to something other than rune cell data");
    InitOrRefresh(mRuneItemUIData->runeItem, mRuneItemUIData->clickAction);
    // Must follow InitOrRefresh, which clears the marker.
    SetSelect(mRuneItemUIData->isSelected);
    const Action<Guid> listEvent = mRuneItemUIData->refreshRuneItemEvent;
    // The list's event is called first, then the cell refreshes itself if the ID is its own. The
    // cell owns this action, so a strong reference to itself inside would keep it alive for good.
    mRefreshRuneItemEvent = [listEvent, self = Weak<RuneItemUI>(this)](Guid id) {
        if (listEvent)
            listEvent(id);
        if (const Ref<RuneItemUI> cell = self.Lock())
            cell->OnRefreshAction(id);
    };
    // The cell holds the row and the row holds this action; the weak reference keeps the two from
    // forming a cycle.
    mRuneItemUIData->selectChangeAction = [self = Weak<RuneItemUI>(this)](bool b) {
        if (const Ref<RuneItemUI> cell = self.Lock())
            cell->SetSelect(b);
    };
    SetActive(m_skillSmallItemUI, true);
}

void RuneItemUI::SetSelect(bool isSelect) {
    if (!select)
        return;
    mIsSelect = isSelect;
    if (select->active() != isSelect)
        select->SetActive(isSelect);
}

// A partial redraw for the same rune: the name, the count and the skill are set only by
// InitOrRefresh.
void RuneItemUI::RefreshCurrent() {
    RefreshEnergy();
    RefreshEquip();
    RefreshLevel();
    RefreshFightScore();
    RefreshAttribute();
}

void RuneItemUI::OnRefreshAction(Guid id) {
    if (mRefRune && mRefRune->UUID == id)
        RefreshCurrent();
}

void RuneItemUI::RefreshHero(const Ref<RuneItem>& rune) {
    if (!heroHeadRoot)
        return;
    // Heads are added as children, so the old ones must go first or each refresh would add one
    // more. A rune that no weapon wears leaves the root empty.
    ClearChildren(heroHeadRoot);
    const Ref<RuneItem> shown = rune ? rune : mRefRune;
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (shown && logic->GetRuneEquipWeapon(shown->UUID))
        logic->AddHeroHead(shown, heroHeadRoot, resources());
}

void RuneItemUI::RefreshEquip() {
    RefreshHero(mRefRune);
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    SetActive(equip, mRefRune && logic->GetRuneEquipWeapon(mRefRune->UUID));
}

void RuneItemUI::RefreshLevel() {
    if (!levelText || !mRefRune)
        return;
    const int level = RuneLevel(*mRefRune);
    SetText(levelText, Format("{0}{1}", m_lvMsg, level));
    // Level 1 hides the badge.
    ShowLevel(level != 1);
}

void RuneItemUI::RefreshEnergy() {
    const Ref<rune_attribute_ITEM> row = mRefRune ? tmpItem(*mRefRune) : nullptr;
    if (!row)
        return;
    SetPicture(runeIcon, IconPath(row->iconset, row->iconimg));
    // The energy icon comes from the same set, under the rune icon's name with energrySuffix
    // added.
    SetPicture(energyIcon, IconPath(row->iconset, row->iconimg + Values::Get().energrySuffix));
    SetPicture(qualityFrameimg,
               Format("{0}item_quality_bg_{1}", UIResourceMgr::QUALITY_ITEM_PATH, ToNumber(row->I_qlty())));
    SetActive(rarityImg, row->rarity > 1);
    SetText(energyText, row->rune_energy_lv);
    if (energyImgItemsRoot)
        EnergyImageItem::CreateEnergyImageItems(mRefRune, energyImgItemsRoot, *this);
}

void RuneItemUI::RefreshFightScore() {
    if (mRefRune)
        SetText(fightScoreText, GetPlayerLogic<IWeaponLogic>()->fightScore(*mRefRune));
}

void RuneItemUI::RefreshAttribute() {
    // A cell with no attribute rows does not refresh specialAtt either.
    if (attributes.IsEmpty() || !mRefRune)
        return;
    ShowSpecialAttribute(specialAtt, *mRefRune);
    if (const Ref<rune_attribute_ITEM> row = tmpItem(*mRefRune))
        ShowRuneRates(attributes, *row);
}

void RuneItemUI::CompareFightScore(const Ref<RuneItem>& other) {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!mRefRune)
        return;
    // A missing rune to compare with scores 0, so the whole score counts as a gain. Scores of 1200
    // against 1500 give -300, shown as 300 under the down marker; equal scores hide both markers.
    const int64_t difference = logic->fightScore(*mRefRune) - (other ? logic->fightScore(*other) : 0);
    SetActive(m_powerUpObj, difference > 0);
    SetActive(m_powerDownObj, difference < 0);
    if (difference > 0)
        SetText(m_powerUpText, difference);
    else if (difference < 0)
        SetText(m_powerDownText, -difference);
}

void RuneItemUI::OnClick() {
    const Ref<RuneItemUI> self(this);
    // A cell with no m_conent at all counts as filled. An empty slot reports its itemIndex, to
    // lockClick while the lock shows and otherwise to holeClick; a locked slot without a lockClick
    // does not fall through to holeClick.
    if (!m_conent || m_conent->active()) {
        if (mClickAction)
            mClickAction(self);
    } else if (m_lock && m_lock->active()) {
        if (lockClick)
            lockClick(itemIndex);
    } else if (holeClick) {
        holeClick(itemIndex);
    }
    // Opened after the callback and for any state of the cell, empty or locked as well.
    if (showTip)
        if (const Ref<RuneTipsViewUI> view = OpenView<RuneTipsViewUI>(RuneTipsViewUIName))
            view->SetData(self);
}

void RuneItemUI::AddClick() {
    if (addClickAction)
        addClickAction(Ref<RuneItemUI>(this));
}

void RuneItemUI::ChangeClick() {
    if (changeClickAction)
        changeClickAction(Ref<RuneItemUI>(this));
}

void EnergyImageItem::Describe(Class<EnergyImageItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&EnergyImageItem::iconImage>();
}

void EnergyImageItem::SetData(const Ref<RuneItem>& item) {
    if (const Ref<rune_attribute_ITEM> row = item ? tmpItem(*item) : nullptr)
        SetPicture(iconImage, IconPath(row->iconset, row->iconimg + Values::Get().energrySuffix));
}

void EnergyImageItem::CreateEnergyImageItems(const Ref<RuneItem>& item, const Ref<Node>& parent, UIItemWidget& owner) {
    if (!item || !parent)
        return;
    // Old pips go first, so a repeated refresh does not pile them up. An energy of 3 makes three
    // pips, 0 makes none; a null rune returns above and leaves the pips as they are.
    ClearChildren(parent);
    for (int point = 0; point < RuneEnergy(*item); ++point)
        owner.AddWidget<EnergyImageItem>(Path, parent)->SetData(item);
}

void EnergyItemUI::Describe(Class<EnergyItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&EnergyItemUI::normalImage>();
    c.Field<&EnergyItemUI::normalColor>();
    c.Field<&EnergyItemUI::increaseColor>();
    c.Field<&EnergyItemUI::decreaseColor>();
}

void EnergyItemUI::SetType(EEnergyType energyType) {
    if (!normalImage)
        return;
    switch (energyType) {
    // The background kind hides the image and leaves its colour, which each of the other kinds
    // sets again when it shows the image.
    case EEnergyType::Energy_Background:
        SetActive(normalImage, false);
        break;
    case EEnergyType::Energy_Normal:
        SetActive(normalImage, true);
        SetColor(normalImage, normalColor);
        break;
    case EEnergyType::Energy_Increase:
        SetActive(normalImage, true);
        SetColor(normalImage, increaseColor);
        break;
    case EEnergyType::Energy_Decrease:
        SetActive(normalImage, true);
        SetColor(normalImage, decreaseColor);
        break;
    }
}

void RuneItemGridInfoUI::Describe(Class<RuneItemGridInfoUI>& c) {
    c.Base<UIItemWidget>();
    c.Implements<backpack::IItemGridTip>();
    c.Field<&RuneItemGridInfoUI::rarityImg>();
    c.Field<&RuneItemGridInfoUI::levelText>();
}

void RuneItemGridInfoUI::SetData(const Ref<backpack::IItem>& data) {
    // The row is found by template ID, so the level is the template's. An item without a row in
    // the rune table leaves the earlier text in place.
    const Ref<rune_attribute_ITEM> row = data ? rune_attribute_Table::Find(data->I_templateID()) : nullptr;
    if (!row)
        return;
    SetText(levelText, Format("{0}", row->rune_lv));
    SetActive(rarityImg, row->rarity > 1);
}

Ref<Node> RuneItemUI::rect() {
    if (!_rect)
        _rect = node();
    return _rect.Lock();
}

Ref<Canvas> RuneItemUI::canvas() {
    // A canvas is stored only when a view is found above the cell; until then the call gives null
    // and the search runs again next time.
    if (!_canvas)
        if (const Ref<View> view = node()->GetAbove<View>())
            _canvas = view->RootCanvas();
    return _canvas.Lock();
}

} // namespace game::weapon
