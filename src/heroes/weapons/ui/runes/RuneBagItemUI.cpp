/*
 * Turns a list of runes into the rows of a scrolling bag and handles the clicks on it. A change of
 * list, order, type filter or category filter stores its new state in a member and then goes
 * through RefreshOrderRunes, which sorts mRuneList in place, filters it and builds fresh row data
 * for the loop list. So the state must be set before that call. A click on a cell comes back
 * through the row's clickAction, moves the selection and then reaches the owner's callback.
 * Selection lives in chooseData and the rows, because cells are reused.
 */
#include "heroes/weapons/ui/runes/RuneBagItemUI.h"

#include "engine/canvas/controls/Dropdown.h"
#include "heroes/weapons/ui/runes/RuneItemUI.h"
#include "heroes/weapons/ui/tips/RuneTypeItemUI.h"
#include "ui/pointer/PassClickTipsRootItem.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/widgets/buttons/AToggle.h"
#include "ui/widgets/lists/ALoopList.h"

namespace game::weapon {
namespace {

constexpr const char* FilterTipsPanel = "RuneFilterTipsRoot";
constexpr const char* FilterTipsPath = "UI/Weapon/RuneFilterTipsUI";
// The weights put a rune's state above its type, level or count in one sort key. The bands stay
// apart while the added value is from 0 to below 10000000, the gap between two weights.
constexpr int FreeWeight = 30000000;
constexpr int PlannedWeight = 20000000;
constexpr int WornWeight = 10000000;

bool IsWorn(const RuneItem& rune) {
    return GetPlayerLogic<IWeaponLogic>()->GetRuneEquipWeapon(rune.UUID) != nullptr;
}

bool IsPlanned(const RuneItem& rune) {
    return GetPlayerLogic<IWeaponLogic>()->GetRunePlainPosMsg(rune.UUID) != nullptr;
}

} // namespace

void RuneBagItemUI::Describe(Class<RuneBagItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RuneBagItemUI::filterNameText>();
    c.Field<&RuneBagItemUI::noRuneText>();
    c.Field<&RuneBagItemUI::passClickTipsRoot>();
    c.Field<&RuneBagItemUI::loopList>();
    c.Field<&RuneBagItemUI::dropdown>();
    c.Field<&RuneBagItemUI::filterChooseObj>();
    c.Field<&RuneBagItemUI::filterRoot>();
    c.Field<&RuneBagItemUI::filterItemRoot>();
    c.Field<&RuneBagItemUI::filterAToggle>();
    c.Field<&RuneBagItemUI::runeTypeItemList>();
    c.Method<&RuneBagItemUI::Sort>();
    c.Method<&RuneBagItemUI::OnClickRuneTypeFilterBtn>();
    c.Method<&RuneBagItemUI::OnClickDefultBtn>();
    c.Method<&RuneBagItemUI::OnClickFilterAll>();
    c.Method<&RuneBagItemUI::OnClickFilterWorn>();
    c.Method<&RuneBagItemUI::OnClickFilterFree>();
    c.Method<&RuneBagItemUI::OnClickFilterPlanned>();
    c.Method<&RuneBagItemUI::OnClickFilterCombinable>();
}

void RuneBagItemUI::OnCreate() {
    UIItemWidget::OnCreate();
    SetActive(filterChooseObj, false);
    if (filterAToggle) {
        filterAToggle->clickCallBack.Add<&RuneBagItemUI::FilterCallBack>(this);
        filterAToggle->SetOn(false);
    }
    SetActive(filterRoot, false);
}

void RuneBagItemUI::OnStart() {
    UIItemWidget::OnStart();
    if (!dropdown)
        return;
    List<std::string> options;
    for (const int text : OrderTexts)
        options.Add(ClientText(text));
    dropdown->SetOptions(options);
}

void RuneBagItemUI::ShowAndRefresh(Action<const Ref<RuneItemUI>&> callback, const List<Ref<RuneItem>>* runeList) {
    mRuneList = runeList ? *runeList : List<Ref<RuneItem>>{};
    // Cleared before RefreshFilterName and the rebuild, which both read it.
    currentRuneType = nullptr;
    RefreshFilterName();
    isNeedResetFilter = true;
    CloseFilterUI();
    onClickRuneItemCB = std::move(callback);
    SelectRuneType(mRuneOrderType);
}

// Unlike ShowAndRefresh, this keeps the click callback and the type filter, so a chosen type that
// the new list lacks gives an empty bag with noRuneText shown.
void RuneBagItemUI::RefreshOrderRunesWithRuneList(const List<Ref<RuneItem>>* runeList) {
    mRuneList = runeList ? *runeList : List<Ref<RuneItem>>{};
    isNeedResetFilter = true;
    CloseFilterUI();
    RefreshOrderRunes();
}

void RuneBagItemUI::SelectRuneType(ERuneButtonAllType order) {
    mRuneOrderType = order;
    RefreshOrderRunes();
}

void RuneBagItemUI::Sort() {
    if (dropdown)
        SortHandle(dropdown->value());
}

void RuneBagItemUI::SortHandle(int value) {
    // The dropdown index follows the order of OrderTexts, so the two must change together. Any
    // other index leaves the order and the rows as they are.
    if (value == 0)
        SelectRuneType(ERuneButtonAllType::Level);
    else if (value == 1)
        SelectRuneType(ERuneButtonAllType::Type);
    else if (value == 2)
        SelectRuneType(ERuneButtonAllType::Count);
}

// Worn is tested first, so a rune that is both worn and planned sorts as worn. The flag swaps the
// outer weights for the ascending order by type, so both directions list free runes first, then
// planned, then worn.
int RuneBagItemUI::GetRuneUIType(const RuneItem& rune, bool flag) {
    if (IsWorn(rune))
        return flag ? FreeWeight : WornWeight;
    if (IsPlanned(rune))
        return PlannedWeight;
    return flag ? WornWeight : FreeWeight;
}

// Each category asks the logic on its own, so a rune both worn and planned passes 1 and 3 although
// it sorts as worn.
bool RuneBagItemUI::Keeps(const Ref<RuneItem>& rune, const IWeaponLogic::CombinationTotals* totals) const {
    switch (_filterType) {
    case 1:
        return IsWorn(*rune);
    case 2:
        return !IsWorn(*rune) && !IsPlanned(*rune);
    case 3:
        return IsPlanned(*rune);
    case 4: {
        return totals && GetPlayerLogic<IWeaponLogic>()->GetRuneCombintion(rune, *totals);
    }
    default:
        return true;
    }
}

void RuneBagItemUI::RefreshOrderRunes() {
    try {
        const ERuneButtonAllType order = mRuneOrderType;
        mRuneList.Sort([order](const Ref<RuneItem>& a, const Ref<RuneItem>& b) {
            int64_t keyA = 0, keyB = 0;
            if (order == ERuneButtonAllType::Type) {
                // Ascending: a free rune of type 5 gets 10000005 and stands before a worn one of
                // type 2 with 30000002.
                keyA = GetRuneUIType(*a, true) + RuneType(*a);
                keyB = GetRuneUIType(*b, true) + RuneType(*b);
                if (keyA != keyB)
                    return keyA < keyB;
            } else {
                const bool byCount = order == ERuneButtonAllType::Count;
                // Descending: a free rune of level 3 gets 30000003 and stands before a worn one of
                // level 12 with 10000012.
                keyA = GetRuneUIType(*a, false) + (byCount ? a->count : RuneLevel(*a));
                keyB = GetRuneUIType(*b, false) + (byCount ? b->count : RuneLevel(*b));
                if (keyA != keyB)
                    return keyA > keyB;
            }
            return a->templateID > b->templateID;
        });
    } catch (const Error&) {
        // The list keeps the order it reached.
    }
    mRuneItemUIDataList.Clear();
    const int chosenType = currentRuneType ? currentRuneType->type() : -1;
    // The combinable filter weighs every rune against the whole bag: count the bag once.
    std::optional<IWeaponLogic::CombinationTotals> totals;
    if (_filterType == 4)
        totals = GetPlayerLogic<IWeaponLogic>()->GetRuneCombinationTotals();
    for (const Ref<RuneItem>& rune : mRuneList) {
        if (currentRuneType && RuneType(*rune) != chosenType)
            continue;
        if (!Keeps(rune, totals ? &*totals : nullptr))
            continue;
        const Ref<RuneItemUIData> data = mRuneItemUIDataList.Add(New<RuneItemUIData>());
        data->runeItem = rune;
        // Weak, so that row data kept by the list does not keep the bag alive; a click after the
        // bag is gone does nothing.
        data->clickAction = [self = Weak<RuneBagItemUI>(this)](const Ref<RuneItemUI>& cell) {
            if (const Ref<RuneBagItemUI> bag = self.Lock())
                bag->OnClickRuneItemUI(cell);
        };
        data->refreshRuneItemEvent = mRefreshRuneItemEvent;
        // Filters do not clear chooseData, so a chosen rune that a filter hides is marked again
        // when a later rebuild lets it through.
        data->isSelected = rune == chooseData;
    }
    if (loopList) {
        loopList->SetData(mRuneItemUIDataList, true);
        if (const Ref<UINodeChildsTween> tween = loopList->node()->Get<UINodeChildsTween>())
            if (loopList->node()->activeInTree())
                tween->RunTween();
    }
    // Tested after filtering, so a filter that matches nothing shows the text just as an empty bag
    // does.
    SetActive(noRuneText, mRuneItemUIDataList.IsEmpty());
}

// Clears the old choice in the cell and in the rows before it sets the new one, so at most one row
// is marked and a null cell simply deselects.
void RuneBagItemUI::UpdateChooseItem(const Ref<RuneItemUI>& cell) {
    chooseData = nullptr;
    if (chooseItem)
        chooseItem->SetSelect(false);
    chooseItem = cell;
    for (const Ref<RuneItemUIData>& data : mRuneItemUIDataList)
        data->isSelected = false;
    if (!cell)
        return;
    // The row's flag is needed besides the cell's marker: a cell sets its marker from the flag
    // each time it is bound, so without it the choice would vanish on scrolling. If no row holds
    // the cell's rune, chooseData stays null.
    for (const Ref<RuneItemUIData>& data : mRuneItemUIDataList)
        if (data->runeItem == cell->refRune()) {
            chooseData = data->runeItem;
            data->isSelected = true;
            cell->SetSelect(true);
            break;
        }
}

void RuneBagItemUI::OnClickRuneItemUI(const Ref<RuneItemUI>& cell) {
    UpdateChooseItem(cell);
    OnClickRuneItemUIImp(cell);
    if (onClickRuneItemCB)
        onClickRuneItemCB(cell);
}

void RuneBagItemUI::RefreshRuneItem(Guid runeID) {
    if (mRefreshRuneItemEvent)
        mRefreshRuneItemEvent(runeID);
}

// Counts over the whole mRuneList, not the filtered rows. Runes of type 2 with counts 3 and 4 and
// one of type 1 with count 5 give type 1 with 5, then type 2 with 7.
List<Ref<RuneTypeItemData>> RuneBagItemUI::GetCurrentRuneTypeList() const {
    List<Ref<RuneTypeItemData>> types;
    Dict<int, Ref<RuneTypeItemData>> byType;
    for (const Ref<RuneItem>& rune : mRuneList) {
        const int type = RuneType(*rune);
        // byType and types hold the same entry, so adding here also changes the listed one. The
        // entry keeps the templateID of the first rune met.
        if (Ref<RuneTypeItemData>* present = byType.Find(type)) {
            (*present)->number += rune->count;
            continue;
        }
        const Ref<RuneTypeItemData> entry = New<RuneTypeItemData>();
        entry->runeID = rune->templateID;
        entry->runeTypeID = type;
        entry->number = rune->count;
        byType.Set(type, entry);
        types.Add(entry);
    }
    types.Sort(
        [](const Ref<RuneTypeItemData>& a, const Ref<RuneTypeItemData>& b) { return a->runeTypeID < b->runeTypeID; });
    // Added after the sort, so types that the bag lacks follow the owned ones in the table's own
    // order, with no number set here.
    if (const Ref<rune_attribute_Table> table = rune_attribute_Table::singleton())
        for (const Ref<rune_attribute_ITEM>& row : table->sortTypeItems)
            if (!byType.ContainsKey(row->rune_type_id)) {
                const Ref<RuneTypeItemData> entry = types.Add(New<RuneTypeItemData>());
                entry->runeID = row->id;
                entry->runeTypeID = row->rune_type_id;
            }
    return types;
}

void RuneBagItemUI::FilterCallBack(const Ref<AToggle>& toggle) {
    if (toggle && toggle->isOn()) {
        SetActive(filterRoot, true);
        AddTypeItems();
        return;
    }
    SetActive(filterRoot, false);
    currentRuneType = nullptr;
    RefreshOrderRunes();
}

void RuneBagItemUI::AddTypeItems() {
    if (!filterItemRoot || filterItemRoot->childCount() > 0 || !runeTypeItemList)
        return;
    List<Ref<RuneTypeItemUIData>> entries;
    for (const Ref<RuneTypeItemData>& type : GetCurrentRuneTypeList()) {
        const Ref<RuneTypeItemUIData> entry = entries.Add(New<RuneTypeItemUIData>());
        entry->runeTypeData = type;
        entry->callback = [self = Weak<RuneBagItemUI>(this)](const Ref<RuneTypeItemUI>& cell) {
            if (const Ref<RuneBagItemUI> bag = self.Lock())
                bag->ClickTypeItem(cell);
        };
    }
    runeTypeItemList->SetData(entries, true);
}

void RuneBagItemUI::ClickTypeItem(const Ref<RuneTypeItemUI>& cell) {
    // An entry whose number is not positive cannot be picked, and the panel then stays open.
    if (!cell || !cell->refRuneTypeData || cell->refRuneTypeData->number <= 0)
        return;
    SetActive(filterRoot, false);
    currentRuneType = cell->refRuneTypeData;
    RefreshOrderRunes();
}

void RuneBagItemUI::ShowFilterUI() {
    if (!passClickTipsRoot)
        return;
    if (passClickTipsRoot->IsShowPassClickTips(FilterTipsPanel)) {
        passClickTipsRoot->ClosePassClickTips();
        return;
    }
    const Ref<Node> panel = passClickTipsRoot->ShowPassClickTips(FilterTipsPanel);
    if (!panel)
        return;
    const auto fill = [&](const Ref<RuneTypeFilterTipsItemUI>& tips) {
        if (tips)
            tips->InitOrReset(GetCurrentRuneTypeList(), [self = Weak<RuneBagItemUI>(this)](const auto& cell) {
                if (const Ref<RuneBagItemUI> bag = self.Lock())
                    bag->OnClickFilterItem(cell);
            });
    };
    // An empty panel gets a new tips widget. A panel that still has one is refilled only after a
    // new rune list has been set, since its counts come from that list; otherwise it is shown as
    // it was.
    if (panel->childCount() == 0)
        fill(AddWidget<RuneTypeFilterTipsItemUI>(FilterTipsPath, panel));
    else if (isNeedResetFilter)
        fill(panel->children()[0]->GetBelow<RuneTypeFilterTipsItemUI>(Search::All));
    isNeedResetFilter = false;
}

void RuneBagItemUI::OnClickFilterItem(const Ref<RuneTypeItemUI>& cell) {
    const Ref<RuneTypeItemData> entry = cell ? cell->refRuneTypeData : nullptr;
    // An entry with type -1 stands for all types, as a null cell does.
    currentRuneType = entry && entry->runeTypeID != -1 ? entry : nullptr;
    CloseFilterUI();
    RefreshFilterName();
    RefreshOrderRunes();
}

void RuneBagItemUI::OnClickDefultBtn() {
    currentRuneType = nullptr;
    CloseFilterUI();
    RefreshFilterName();
    RefreshOrderRunes();
}

void RuneBagItemUI::CloseFilterUI() {
    if (passClickTipsRoot)
        passClickTipsRoot->ClosePassClickTips();
}

void RuneBagItemUI::RefreshFilterName() {
    if (!filterNameText)
        return;
    SetText(filterNameText, currentRuneType ? currentRuneType->name() : ClientText(AllTypesText));
    SetActive(filterChooseObj, currentRuneType != nullptr);
}

void RuneBagItemUI::OnClickFilterType(int t) {
    _filterType = t;
    RefreshOrderRunes();
}

} // namespace game::weapon
