#pragma once

// The twin pages of the rune factory that put a main rune and a material into two slots and spend the material on the
// main rune: the upgrade page raises its level, the refine page its energy. One page serves both; a rule says which
// quantity it raises, which runes may be the material, its tips, and whether a new main rune empties the material.

#include "base/Callback.h"
#include "base/Task.h"
#include "heroes/weapons/WeaponRecords.h"
#include "heroes/weapons/ui/factory/RuneOperSuccessItemUI.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class PassClickTipsRootItem;
}

namespace game::weapon {

class RuneFactoryViewUI;
class RuneItemUI;
class IWeaponLogic;

struct RunePageRule {
    /// The quantity raised, and its limit.
    int (*measure)(const backpack::ItemData& rune);
    int (*limit)();
    /// Whether the material is of the main rune's type (else of another type); it always has the main rune's measure.
    bool materialOfMainType;
    /// Whether a new main rune empties the material slot.
    bool newMainResetsMaterial;
    int (*needGold)(const backpack::ItemData& rune);
    Task<bool> (IWeaponLogic::*request)(Guid mainGuid, Guid materialGuid);
    ESuccessUIType successType;
    /// Whether the success display shows the bag's new record instead of the one held before the request.
    bool successShowsNewRecord;
    int mainAtLimitTip;
    int materialAtLimitTip;
    int noMainTip;
    int noMaterialTip;
};

class RunePageItemUI : public UIItemWidget {
public:
    static void Describe(Class<RunePageItemUI>& c);

    static constexpr int MaterialBeforeMainTip = 3043;
    static constexpr int MainBagTitle = 3918;
    static constexpr int MaterialBagTitle = 3919;
    static constexpr const char* RuneTipsPanel = "RuneTipsRoot";
    static constexpr const char* InsertTipPath = "UI/Weapon/RuneTipsItemUI2";

    explicit RunePageItemUI(const RunePageRule& rule) : rule(rule) {}

    void Init();
    void Show();
    void Close();
    void InsertMainRune(const Ref<RuneItem>& runeItem);
    void InsertMaterialRune(const Ref<RuneItem>& runeItem);
    void OnClickSelectMainBtn();
    void OnClickSelectMaterialBtn();
    void OnClickRuneToMain(const Ref<RuneItemUI>& runeItemUI);
    void OnClickRuneToMaterial(const Ref<RuneItemUI>& runeItemUI);
    void OnClickTakeOffMainBtn();
    void OnClickTakeOffMaterialBtn();
    void RefreshMainRune();
    void RefreshMaterialRune();
    void RefreshNeedGold();
    /// The runes that the material slot may take now.
    List<Ref<RuneItem>> MaterialChoices() const;

    Ref<RuneFactoryViewUI> runeFactoryUI;
    Ref<Node> mainSet;
    Ref<Node> mainAlready;
    Ref<Label> mainNameText;
    Ref<RuneItemUI> mainRuneItemUI;
    Ref<Node> materialSet;
    Ref<Node> materialAlready;
    Ref<Label> materialNameText;
    Ref<RuneItemUI> materialRuneItemUI;
    Ref<Label> needGoldCostText;
    Ref<RuneOperSuccessItemUI> upgradeSuccessPanel;
    Ref<PassClickTipsRootItem> passClickRoot;
    Ref<RuneItem> mainRune;
    Ref<RuneItem> materialRune;

protected:
    /// The page's button: sends the request and shows the success.
    Task<> OperateAsync();

private:
    void HideBag();
    void CloseTips();
    void Pick(const Ref<RuneItemUI>& cell, void (RunePageItemUI::*insert)(const Ref<RuneItem>&));
    static void RefreshSlot(const Ref<RuneItem>& rune, const Ref<Node>& set, const Ref<Node>& already,
                            const Ref<Label>& name, const Ref<RuneItemUI>& cell);

    const RunePageRule& rule;
};

/// Raises a rune's level with a material of another type and the same level.
class UpgradeRunePageItemUI final : public RunePageItemUI {
public:
    static void Describe(Class<UpgradeRunePageItemUI>& c);
    static const RunePageRule Rule;

    UpgradeRunePageItemUI() : RunePageItemUI(Rule) {}
    Task<> OnClickUpgradeBtnAsync() { return OperateAsync(); }
};

/// Raises a rune's energy with a material of the same type and energy.
class RefineRunePageItemUI final : public RunePageItemUI {
public:
    static void Describe(Class<RefineRunePageItemUI>& c);
    static const RunePageRule Rule;

    RefineRunePageItemUI() : RunePageItemUI(Rule) {}
    Task<> OnClickRefineBtnAsync() { return OperateAsync(); }
};

} // namespace game::weapon
