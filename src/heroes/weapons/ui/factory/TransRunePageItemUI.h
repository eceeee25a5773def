#pragma once

// The transformation page of the rune factory: the runes that nobody wears become chips, and chips buy three tiers of
// draws. The player selects runes one by one or by level group, narrowed to a level range, watches the chips fill the
// three tier bars, and converts; each tier has its draw button and the card of the rune it gave last.

#include "base/Dict.h"
#include "base/Enum.h"
#include "base/Task.h"
#include "heroes/weapons/WeaponRecords.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class ALoopList;
class AToggle;
class PassClickTipsRootItem;
class Slider;
} // namespace game

namespace game::weapon {

class RuneItemUI;
struct RuneItemUIData;
class RuneShowItemUI;

GAME_ENUM(ETransSelectRuneType, None = 0, Level0_3 = 1, Level4_7 = 2, Level8_9 = 3);

class TransRunePageItemUI final : public UIItemWidget {
public:
    static void Describe(Class<TransRunePageItemUI>& c);

    static constexpr int CapReachedTip = 3038;
    static constexpr int NothingSelectedTip = 3048;
    static constexpr int OvershootBox = 3049;
    static constexpr const char* ConditionPanel = "RuneConditionRoot";

    void Init();
    void Show();
    void Close();
    void RefreshView();
    void RefreshTrans1();
    void RefreshTrans2();
    void RefreshTrans3();
    void RefreshProgress();
    void SelectRuneType(ETransSelectRuneType runeType);
    void RefreshRuneList();
    bool IsChipFull() const;
    List<Ref<RuneItem>> selectRunes() const { return mSelectRunes.Values(); }
    void OnClickRuneItemUI(const Ref<RuneItemUI>& runeItemUI);
    void OnToggleChange(int index);
    void OnClickPrepareOrderBtn();
    void OnClickSelectEnergy0_3Btn() { SelectRuneType(ETransSelectRuneType::Level0_3); }
    void OnClickSelectEnergy4_7Btn() { SelectRuneType(ETransSelectRuneType::Level4_7); }
    void OnClickSelectEnergy8_9Btn() { SelectRuneType(ETransSelectRuneType::Level8_9); }
    Task<> OnClickTransChipBtnAsync();
    Task<> OnClickGetTrans1RuneBtnAsync() { return DrawAsync(1); }
    Task<> OnClickGetTrans2RuneBtnAsync() { return DrawAsync(2); }
    Task<> OnClickGetTrans3RuneBtnAsync() { return DrawAsync(3); }
    void OnClickShowCondition();

    /// The level group of the toggles, 0 to 2.
    static int GroupOf(const RuneItem& rune);
    static bool Lists(ETransSelectRuneType range, const RuneItem& rune);

    Ref<Label> trans1NeedChipsText;
    Ref<Label> trans2NeedChipsText;
    Ref<Label> trans3NeedChipsText;
    Ref<Label> curChipsText;
    Ref<Label> curMaxChipsText;
    Ref<Slider> trans1Progress;
    Ref<Slider> trans2Progress;
    Ref<Slider> trans3Progress;
    Ref<Node> trans1UnGetIcon;
    Ref<Node> trans2UnGetIcon;
    Ref<Node> trans3UnGetIcon;
    Ref<RuneShowItemUI> trans1RuneItemUI;
    Ref<RuneShowItemUI> trans2RuneItemUI;
    Ref<RuneShowItemUI> trans3RuneItemUI;
    Ref<Node> selectRunesViewRoot;
    Ref<ALoopList> loopList;
    Ref<PassClickTipsRootItem> passClickTipsRootItem;
    List<Ref<AToggle>> toggles;
    List<Ref<Label>> labels;

    Dict<Guid, Ref<RuneItem>> mSelectRunes;
    List<Ref<RuneItem>> mRuneList;
    List<Ref<RuneItemUIData>> mRuneItemUIDataList;
    ETransSelectRuneType mRuneOrderType = ETransSelectRuneType::None;
    int mCurRealChip = 0;
    int mCurTempChip = 0;

private:
    void RefreshTrans(const Ref<RuneItemShownData>& shown, const Ref<Node>& unGetIcon, const Ref<RuneShowItemUI>& cell);
    void Select(const Ref<RuneItem>& rune, bool on);
    Ref<RuneItemUIData> DataOf(const Ref<RuneItem>& rune) const;
    Task<> ConvertAsync(List<Guid> runes);
    Task<> DrawAsync(int tier);
};

} // namespace game::weapon
