#pragma once

// The rune bag: a recycled list of rune cells over the runes that its owner hands in, in one of three orders, with a
// rune-type filter and a category filter, one chosen cell and a callback to the owner on every click.

#include "base/Callback.h"
#include "base/Enum.h"
#include "heroes/weapons/WeaponRecords.h"
#include "heroes/weapons/api/IWeaponLogic.h"
#include "shell/player/Player.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class ALoopList;
class AToggle;
class Dropdown;
class PassClickTipsRootItem;
} // namespace game

namespace game::weapon {

class RuneItemUI;
struct RuneItemUIData;
struct RuneTypeItemData;
class RuneTypeItemUI;

GAME_ENUM(ERuneButtonAllType, Level = 1, Type = 2, Count = 3);

class RuneBagItemUI final : public UIItemWidget {
public:
    static void Describe(Class<RuneBagItemUI>& c);

    static constexpr int AllTypesText = 3923;
    static constexpr int OrderTexts[] = {3912, 3913, 3914};

    /// A new list and callback; the type filter is cleared, the category filter and the chosen rune stay.
    void ShowAndRefresh(Action<const Ref<RuneItemUI>&> callback, const List<Ref<RuneItem>>* runeList);
    void RefreshOrderRunesWithRuneList(const List<Ref<RuneItem>>* runeList);
    void RefreshOrderRunes();
    void SelectRuneType(ERuneButtonAllType order);
    void Sort();
    void SortHandle(int value);
    void OnClickRuneItemUI(const Ref<RuneItemUI>& cell);
    void UpdateChooseItem(const Ref<RuneItemUI>& cell);
    /// Between choosing and telling the owner.
    virtual void OnClickRuneItemUIImp(const Ref<RuneItemUI>& cell) {}
    /// Fills the inline type panel once.
    void AddTypeItems();
    void RefreshRuneItem(Guid runeID);
    List<Ref<RuneTypeItemData>> GetCurrentRuneTypeList() const;
    /// Free runes weigh most in the orders by level and count, worn ones in the order by type.
    static int GetRuneUIType(const RuneItem& rune, bool flag);

    void FilterCallBack(const Ref<AToggle>& toggle);
    void ClickTypeItem(const Ref<RuneTypeItemUI>& cell);
    void OnClickRuneTypeFilterBtn() { ShowFilterUI(); }
    void ShowFilterUI();
    void OnClickFilterItem(const Ref<RuneTypeItemUI>& cell);
    void OnClickDefultBtn();
    void CloseFilterUI();
    void RefreshFilterName();
    /// -1, 0 and 5 up keep all; 1 worn, 2 neither worn nor planned, 3 planned, 4 combinable.
    void OnClickFilterType(int t);
    void OnClickFilterAll() { OnClickFilterType(0); }
    void OnClickFilterWorn() { OnClickFilterType(1); }
    void OnClickFilterFree() { OnClickFilterType(2); }
    void OnClickFilterPlanned() { OnClickFilterType(3); }
    void OnClickFilterCombinable() { OnClickFilterType(4); }

    Ref<Label> filterNameText;
    Ref<Node> noRuneText;
    Ref<PassClickTipsRootItem> passClickTipsRoot;
    Ref<ALoopList> loopList;
    Ref<Dropdown> dropdown;
    Ref<Node> filterChooseObj;
    Ref<Node> filterRoot;
    Ref<Node> filterItemRoot;
    Ref<AToggle> filterAToggle;
    Ref<ALoopList> runeTypeItemList;

    Action<const Ref<RuneItemUI>&> onClickRuneItemCB;
    List<Ref<RuneItem>> mRuneList;
    List<Ref<RuneItemUIData>> mRuneItemUIDataList;
    Action<Guid> mRefreshRuneItemEvent;
    ERuneButtonAllType mRuneOrderType = ERuneButtonAllType::Level;
    Ref<RuneTypeItemData> currentRuneType;
    bool isNeedResetFilter = true;
    Ref<RuneItemUI> chooseItem;
    Ref<RuneItem> chooseData;
    int _filterType = -1;

private:
    void OnCreate() override;
    void OnStart() override;
    bool Keeps(const Ref<RuneItem>& rune, const IWeaponLogic::CombinationTotals* totals) const;
};

} // namespace game::weapon
