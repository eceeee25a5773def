#pragma once

// The window that combines a main rune and two materials of its type and level into a rune of the next level, and
// the chooser of a single rune as a material.

#include "heroes/weapons/WeaponRecords.h"
#include "records/weapon/Enums.h"
#include "ui/windows/View.h"

namespace game {
class CanvasGroup;
class IEventHandle;
class PassClickTipsRootItem;
class UINodeEffects;
} // namespace game

namespace game::weapon {

class RuneBagItemUI;
class RuneItemUI;

class RuneCombinationUI final : public View {
public:
    static void Describe(Class<RuneCombinationUI>& c);

    static constexpr int NoMainTip = 3055;
    static constexpr int CountAtTopTip = 3056;
    static constexpr int MaterialMissingTip = 3057;
    static constexpr int MaterialAddedTip = 3058;
    static constexpr int MaterialReplacedTip = 3059;
    static constexpr int StateTextBase = 3960;
    static constexpr int PickedSingleText = 3990;
    static constexpr int MaySingleText = 3991;
    static constexpr int SuccessSound = 3029;

    void CreateImp(const Value& data) override;
    void CreateImp() override { CreateImp(Value()); }
    void RuneItemUICallBack(const Ref<RuneItemUI>& cell);
    void ChooseMainRuneItem(const Ref<RuneItem>& main);
    void UpdateMsg();
    void ShowCombinationRuneMsg();
    void UpdateChooseItem();
    void UpdateCountMsg();
    void InitCount();
    /// The single runes that no cell shows; nothing when there are none.
    std::optional<List<Ref<RuneItem>>> GetHeroRuneItems() const;
    void AddClick(const Ref<RuneItemUI>& cell);
    void ChangeClick(const Ref<RuneItemUI>& cell);
    void ShowHeroRuneUI();
    void OnClickRuneItemUI(const Ref<RuneItemUI>& cell);
    void ShowRuneTips(int index, const Ref<RuneItem>& rune);
    void LessCount();
    void AddCount();
    void OnClickCombintionBtn();
    Task<> SendMsg();
    void CloseSuc();
    void ClearTime();
    void OnClickClose() { Close(); }

    Ref<RuneBagItemUI> runeBagUI;
    Ref<RuneItemUI> mainRuneItem;
    Ref<RuneItemUI> runeItem1;
    Ref<RuneItemUI> runeItem2;
    Ref<RuneItemUI> newRuneItem;
    Ref<Label> count;
    Ref<Node> combinationBtn;
    Ref<Label> goldCount;
    Ref<Node> sucObj;
    Ref<RuneItemUI> sucItem;
    Ref<PassClickTipsRootItem> allTipsRoot;
    List<Ref<UINodeEffects>> effects;
    /// From the start of the effects to the success panel.
    float showSucDelay = 1;
    /// Fades the result cell in on a success.
    Ref<CanvasGroup> newCanvasGroup;
    Ref<Label> msg;

    Ref<RuneItem> _runeItem;
    Ref<RuneItem> _runeItem1;
    Ref<RuneItem> _runeItem2;
    List<Ref<RuneItemUI>> runes;
    float _startAlpha = 1;
    Ref<RuneItemUI> chooseRuneItemUI;
    CombinationRune _cType = CombinationRune::ItemIsNull;
    int64_t _cCount = 1;
    int64_t _cNowCount = 1;
    int64_t _oneMoney = 0;
    Ref<RuneItem> nextRune;
    bool materialEnough = false;
    List<Ref<RuneItem>> _singleItems;
    Ref<RuneItemUI> chooseItem;
    bool _showEffect = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void DestroyImp() override;
    void ShowBag();
    void Fill(const Ref<RuneItemUI>& cell, const Ref<RuneItem>& rune);
    void PickSingle(const Ref<RuneItem>& rune);
    void ShowSuccess();

    Ref<IEventHandle> time;
};

/// Picks one single rune as a material.
class RuneCombinationHeroRuneUI final : public View {
public:
    static void Describe(Class<RuneCombinationHeroRuneUI>& c);

    void CreateImp(const Value& data) override;
    void ItemClick(const Ref<RuneItemUI>& cell);
    void OkClick();
    void OnClickClose() { Close(); }

    Ref<Node> m_content;
    Ref<RuneItem> chooseItem;
    List<Ref<RuneItemUI>> runeItemUIs;
    Action<const Ref<RuneItem>&> onClickAction;
};

} // namespace game::weapon
