/*
 * Lets the player turn runes into chips and draw a rune from each of three chip tiers. RefreshView
 * loads everything from the weapon logic and runs on Show and after each successful request.
 * Between those, clicks and toggles only change the local selection: mSelectRunes holds the chosen
 * runes and mCurTempChip the chips they would bring, and both must change together. The bars show
 * stored and expected chips as one sum, so the player sees the outcome before converting.
 */
#include "heroes/weapons/ui/factory/TransRunePageItemUI.h"

#include "engine/canvas/controls/Slider.h"
#include "heroes/weapons/Values.h"
#include "heroes/weapons/WeaponRecords.h"
#include "heroes/weapons/api/IWeaponLogic.h"
#include "heroes/weapons/ui/runes/RuneItemUI.h"
#include "heroes/weapons/ui/tips/RuneShowItemUI.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pointer/PassClickTipsRootItem.h"
#include "ui/widgets/buttons/AToggle.h"
#include "ui/widgets/lists/ALoopList.h"

#include <algorithm>

namespace game::weapon {
namespace {

// Each bar covers its own stretch of the chip scale, so its values are chip totals and not shares
// of the bar.
void SetRange(const Ref<Slider>& bar, int low, int high) {
    if (!bar)
        return;
    bar->SetMinValue(static_cast<float>(low));
    bar->SetMaxValue(static_cast<float>(high));
}

} // namespace

void TransRunePageItemUI::Describe(Class<TransRunePageItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TransRunePageItemUI::trans1NeedChipsText>();
    c.Field<&TransRunePageItemUI::trans2NeedChipsText>();
    c.Field<&TransRunePageItemUI::trans3NeedChipsText>();
    c.Field<&TransRunePageItemUI::curChipsText>();
    c.Field<&TransRunePageItemUI::curMaxChipsText>();
    c.Field<&TransRunePageItemUI::trans1Progress>();
    c.Field<&TransRunePageItemUI::trans2Progress>();
    c.Field<&TransRunePageItemUI::trans3Progress>();
    c.Field<&TransRunePageItemUI::trans1UnGetIcon>();
    c.Field<&TransRunePageItemUI::trans2UnGetIcon>();
    c.Field<&TransRunePageItemUI::trans3UnGetIcon>();
    c.Field<&TransRunePageItemUI::trans1RuneItemUI>();
    c.Field<&TransRunePageItemUI::trans2RuneItemUI>();
    c.Field<&TransRunePageItemUI::trans3RuneItemUI>();
    c.Field<&TransRunePageItemUI::selectRunesViewRoot>();
    c.Field<&TransRunePageItemUI::loopList>();
    c.Field<&TransRunePageItemUI::passClickTipsRootItem>();
    c.Field<&TransRunePageItemUI::toggles>();
    c.Field<&TransRunePageItemUI::labels>();
    c.Method<&TransRunePageItemUI::OnToggleChange>();
    c.Method<&TransRunePageItemUI::OnClickPrepareOrderBtn>();
    c.Method<&TransRunePageItemUI::OnClickSelectEnergy0_3Btn>();
    c.Method<&TransRunePageItemUI::OnClickSelectEnergy4_7Btn>();
    c.Method<&TransRunePageItemUI::OnClickSelectEnergy8_9Btn>();
    c.Method<&TransRunePageItemUI::OnClickTransChipBtnAsync>();
    c.Method<&TransRunePageItemUI::OnClickGetTrans1RuneBtnAsync>();
    c.Method<&TransRunePageItemUI::OnClickGetTrans2RuneBtnAsync>();
    c.Method<&TransRunePageItemUI::OnClickGetTrans3RuneBtnAsync>();
    c.Method<&TransRunePageItemUI::OnClickShowCondition>();
}

// Sorts levels into the groups that the count labels and the toggles use: level 3 is in group 0,
// levels 4 and 7 in group 1, level 8 in group 2. The result serves as an index into three
// counters, so it has to stay within 0 to 2.
int TransRunePageItemUI::GroupOf(const RuneItem& rune) {
    const int level = RuneLevel(rune);
    return level < 4 ? 0 : level <= 7 ? 1 : 2;
}

bool TransRunePageItemUI::Lists(ETransSelectRuneType range, const RuneItem& rune) {
    const int level = RuneLevel(rune);
    switch (range) {
    case ETransSelectRuneType::Level0_3:
        return level <= 4;
    case ETransSelectRuneType::Level4_7:
        return level >= 5 && level <= 8;
    case ETransSelectRuneType::Level8_9:
        return level >= 9;
    default:
        return true;
    }
}

// The three bars join end to end. With tier limits of 100, 300 and 600, for example, they run 0 to
// 100, 100 to 300 and 300 to 600. RefreshProgress relies on these ranges, so Init has to run
// before the bars mean anything.
void TransRunePageItemUI::Init() {
    const Values& values = Values::Get();
    SetText(trans1NeedChipsText, values.transChipMax1);
    SetText(trans2NeedChipsText, values.transChipMax2);
    SetText(trans3NeedChipsText, values.transChipMax3);
    SetRange(trans1Progress, 0, values.transChipMax1);
    SetRange(trans2Progress, values.transChipMax1, values.transChipMax2);
    SetRange(trans3Progress, values.transChipMax2, values.transChipMax3);
}

void TransRunePageItemUI::Show() {
    SetActive(node(), true);
    RefreshView();
}

void TransRunePageItemUI::Close() {
    SetActive(node(), false);
}

// Starts over from the logic's data. The selection and its expected chips are dropped together,
// since runes chosen earlier may no longer exist after a conversion.
void TransRunePageItemUI::RefreshView() {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    mCurRealChip = logic->GetTotalChips();
    mCurTempChip = 0;
    mSelectRunes.Clear();
    mRuneList = logic->GetAllUnEquipRuneItemsWithExcept(nullptr);
    // Highest level first, and higher energy first within a level: level 9 with energy 1 comes
    // before level 5 with energy 3. Equal runes compare false both ways, as a sort needs.
    mRuneList.Sort([](const Ref<RuneItem>& a, const Ref<RuneItem>& b) {
        if (RuneLevel(*a) != RuneLevel(*b))
            return RuneLevel(*a) > RuneLevel(*b);
        return RuneEnergy(*a) > RuneEnergy(*b);
    });
    // Counted over all loaded runes, so the labels don't change with the range picked later.
    std::array<int, 3> counts{};
    for (const Ref<RuneItem>& rune : mRuneList)
        ++counts[static_cast<size_t>(GroupOf(*rune))];
    for (int group = 0; group < 3 && group < labels.Count(); ++group)
        SetText(labels[group], Format("x{0}", counts[static_cast<size_t>(group)]));
    RefreshTrans1();
    RefreshTrans2();
    RefreshTrans3();
    RefreshProgress();
    // None lets every rune through the filter. The call also builds the list and closes the range
    // chooser, so it comes after mRuneList is filled and the selection is cleared.
    SelectRuneType(ETransSelectRuneType::None);
}

// A tier without a rune to show has its icon in place of the cell, and the cell isn't refreshed
// with null.
void TransRunePageItemUI::RefreshTrans(const Ref<RuneItemShownData>& shown, const Ref<Node>& unGetIcon,
                                       const Ref<RuneShowItemUI>& cell) {
    SetActive(unGetIcon, !shown);
    SetActive(cell, static_cast<bool>(shown));
    if (shown && cell)
        cell->InitOrRefresh(shown, {});
}

void TransRunePageItemUI::RefreshTrans1() {
    RefreshTrans(GetPlayerLogic<IWeaponLogic>()->GetTransRune1(), trans1UnGetIcon, trans1RuneItemUI);
}

void TransRunePageItemUI::RefreshTrans2() {
    RefreshTrans(GetPlayerLogic<IWeaponLogic>()->GetTransRune2(), trans2UnGetIcon, trans2RuneItemUI);
}

void TransRunePageItemUI::RefreshTrans3() {
    RefreshTrans(GetPlayerLogic<IWeaponLogic>()->GetTransRune3(), trans3UnGetIcon, trans3RuneItemUI);
}

void TransRunePageItemUI::RefreshProgress() {
    if (!trans1Progress || !trans2Progress || !trans3Progress || !curChipsText || !curMaxChipsText)
        return;
    const Values& values = Values::Get();
    // Only the displayed total is cut at the last tier's limit. The members keep the full sum,
    // which the overshoot question in OnClickTransChipBtnAsync needs.
    const int total = std::min(mCurRealChip + mCurTempChip, values.transChipMax3);
    SetText(curChipsText, total);
    const auto fill = [](const Ref<Slider>& bar, int value) { bar->SetValue(static_cast<float>(value)); };
    // The bar of the current tier gets the total, those before it their maximum and those after it
    // their minimum. With limits of 100, 300 and 600, a total of 250 sets the bars to 100, 250 and
    // 300 and shows 300 as the next goal. A total of exactly 100 still belongs to the first tier.
    if (total <= values.transChipMax1) {
        fill(trans1Progress, total);
        fill(trans2Progress, values.transChipMax1);
        fill(trans3Progress, values.transChipMax2);
        SetText(curMaxChipsText, values.transChipMax1);
    } else if (total <= values.transChipMax2) {
        fill(trans1Progress, values.transChipMax1);
        fill(trans2Progress, total);
        fill(trans3Progress, values.transChipMax2);
        SetText(curMaxChipsText, values.transChipMax2);
    } else {
        fill(trans1Progress, values.transChipMax1);
        fill(trans2Progress, values.transChipMax2);
        fill(trans3Progress, total);
        SetText(curMaxChipsText, values.transChipMax3);
    }
}

// The range has to be stored before the refresh, which filters by it.
void TransRunePageItemUI::SelectRuneType(ETransSelectRuneType runeType) {
    mRuneOrderType = runeType;
    RefreshRuneList();
    SetActive(selectRunesViewRoot, false);
}

// Builds new row data for the runes in the chosen range. Runes that stay listed keep their
// selection.
void TransRunePageItemUI::RefreshRuneList() {
    mRuneItemUIDataList.Clear();
    for (const Ref<RuneItem>& rune : mRuneList) {
        if (Lists(mRuneOrderType, *rune)) {
            const Ref<RuneItemUIData> data = New<RuneItemUIData>();
            data->runeItem = rune;
            data->clickAction = Bind<&TransRunePageItemUI::OnClickRuneItemUI>(this);
            data->isSelected = mSelectRunes.ContainsKey(rune->UUID);
            mRuneItemUIDataList.Add(data);
        } else if (mSelectRunes.Remove(rune->UUID)) {
            mCurTempChip -= piecesValue;
        }
    }
    if (loopList)
        loopList->SetData(mRuneItemUIDataList, true);
    RefreshProgress();
}

// Expected chips count as well, so the selection alone can reach the cap before anything is
// converted.
bool TransRunePageItemUI::IsChipFull() const {
    return mCurRealChip + mCurTempChip >= Values::Get().transChipMax3;
}

// Null when the rune isn't in the range now listed.
Ref<RuneItemUIData> TransRunePageItemUI::DataOf(const Ref<RuneItem>& rune) const {
    for (const Ref<RuneItemUIData>& data : mRuneItemUIDataList)
        if (data->runeItem == rune)
            return data;
    return nullptr;
}

// The one place where clicks and toggles change the selection. Asking for the state a rune already
// has does nothing: when a group of three with one rune selected is switched on, piecesValue is
// added twice, not three times.
void TransRunePageItemUI::Select(const Ref<RuneItem>& rune, bool on) {
    if (on == mSelectRunes.ContainsKey(rune->UUID))
        return;
    if (on) {
        mSelectRunes.Add(rune->UUID, rune);
        mCurTempChip += piecesValue;
    } else {
        mSelectRunes.Remove(rune->UUID);
        mCurTempChip -= piecesValue;
    }
}

void TransRunePageItemUI::OnClickRuneItemUI(const Ref<RuneItemUI>& runeItemUI) {
    if (!runeItemUI || !runeItemUI->refRune())
        return;
    const Ref<RuneItem> rune = runeItemUI->refRune();
    const bool on = !runeItemUI->isSelect();
    // The cap only stops further selecting; a rune can still be deselected when it is reached. The
    // test looks at the sum before this rune, so with a cap of 600 and 590 reached, one more rune
    // is accepted even if it goes past 600.
    if (on && IsChipFull()) {
        MessageBoxMgr::singleton()->ShowTipMsg(CapReachedTip);
        return;
    }
    // The row data, the cell and mSelectRunes each hold the selected state, so all three are set
    // here. The conversion reads only mSelectRunes.
    if (const Ref<RuneItemUIData> data = DataOf(rune))
        data->isSelected = on;
    runeItemUI->SetSelect(on);
    Select(rune, on);
    RefreshProgress();
}

// Gives the whole group the toggle's state, but only among the runes now listed. An index without
// a toggle is ignored.
void TransRunePageItemUI::OnToggleChange(int index) {
    if (index < 0 || index >= toggles.Count() || !toggles[index])
        return;
    const bool on = toggles[index]->isOn();
    for (const Ref<RuneItemUIData>& data : mRuneItemUIDataList) {
        if (GroupOf(*data->runeItem) != index)
            continue;
        data->isSelected = on;
        // A row without this callback has only its data changed.
        if (data->selectChangeAction)
            data->selectChangeAction(on);
        // The cap does not hold back a whole group.
        Select(data->runeItem, on);
    }
    RefreshProgress();
}

void TransRunePageItemUI::OnClickPrepareOrderBtn() {
    SetActive(selectRunesViewRoot, true);
}

Task<> TransRunePageItemUI::OnClickTransChipBtnAsync() {
    if (mSelectRunes.IsEmpty()) {
        MessageBoxMgr::singleton()->ShowTipMsg(NothingSelectedTip);
        co_return;
    }
    // The runes are taken before the question is shown, so the answer applies to the selection as
    // it was at the click.
    List<Guid> runes = mSelectRunes.Keys();
    // Asks only when the chips beyond the last tier exceed the allowance. With 550 stored, 100
    // expected and a limit of 600, the excess is 50: an allowance of 50 converts without asking,
    // one of 49 asks. No box or a refusal sends nothing and keeps the selection.
    if (mCurRealChip + mCurTempChip - Values::Get().transChipMax3 > Values::Get().overTransLimit) {
        const Ref<MessgeBoxRequest> box = MessageBoxMgr::singleton()->ShowSimpleMsgbox(OvershootBox, true);
        if (!box || !co_await box->Answer())
            co_return;
    }
    co_await ConvertAsync(std::move(runes));
}

Task<> TransRunePageItemUI::ConvertAsync(List<Guid> runes) {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    // The page may have been closed for good during the request, hence the node check. A failed
    // request leaves the selection in place.
    if (co_await logic->RequestTransChip(std::move(runes)) && node())
        RefreshView();
}

// Any tier other than 1 or 2 draws from the third. A successful draw reloads the whole page, which
// also clears the current selection.
Task<> TransRunePageItemUI::DrawAsync(int tier) {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    const bool drawn = tier == 1   ? co_await logic->RequestGetTrans1Rune()
                       : tier == 2 ? co_await logic->RequestGetTrans2Rune()
                                   : co_await logic->RequestGetTrans3Rune();
    if (drawn && node())
        RefreshView();
}

void TransRunePageItemUI::OnClickShowCondition() {
    if (passClickTipsRootItem)
        passClickTipsRootItem->ShowPassClickTips(ConditionPanel);
}

} // namespace game::weapon
