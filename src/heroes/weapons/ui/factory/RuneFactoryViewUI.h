#pragma once

// The rune factory: three pages behind tabs (upgrade, refine, transformation), one rune bag that the first two pick
// from, the model in the background and the title bar. Opened as "RuneFactoryUI", with RuneFactoryViewData or nothing.

#include "base/Callback.h"
#include "base/Enum.h"
#include "heroes/weapons/WeaponRecords.h"
#include "ui/windows/View.h"

namespace game {
class CardModel;
}

namespace game::money {
class ITopMoneyTitle;
}

namespace game::weapon {

class RefineRunePageItemUI;
class RuneBagItemUI;
class RuneItemUI;
class TransRunePageItemUI;
class UpgradeRunePageItemUI;

/// The pages.
GAME_ENUM(EOpenType, Rune_Upgrade = 0, Rune_Refine = 1, Trans_Rune = 2);

/// The page to open on, and a rune for its main slot.
struct RuneFactoryViewData : Object {
    EOpenType eType = EOpenType::Rune_Upgrade;
    Ref<RuneItem> runeItem;
};

class RuneFactoryViewUI final : public View {
public:
    static void Describe(Class<RuneFactoryViewUI>& c);

    static constexpr int TitleText = 3920;
    static constexpr const char* ModelName = "Radada";

    void CreateImp(const Value& data) override;
    void CreateImp() override {}
    using View::Show;
    void Show(EOpenType openType);
    void OnClickUpgradeRuneBtn() { Show(EOpenType::Rune_Upgrade); }
    void OnClickRefineRuneBtn() { Show(EOpenType::Rune_Refine); }
    void OnClickTransRuneBtn() { Show(EOpenType::Trans_Rune); }
    void ShowRuneBag(Action<const Ref<RuneItemUI>&> clickItemCB, const List<Ref<RuneItem>>& runeList);
    void HideRuneBag();
    void OnClickHideBagBtn() { HideRuneBag(); }
    void SetRuneBagTitle(const std::string& title) { SetText(titleText, title); }
    void RefreshOrderRunes();
    void RefreshOrderRunesWithRuneList(const List<Ref<RuneItem>>& runeList);
    void Return() { Close(); }
    /// Whether the model was shown.
    Task<bool> LoadModel(std::string modelName);
    Routine CheckDepth();

    Ref<Node> moneyTitleRoot;
    Ref<UpgradeRunePageItemUI> upgradeRunePage;
    Ref<RefineRunePageItemUI> refineRunePage;
    Ref<TransRunePageItemUI> transRunePage;
    Ref<Label> titleText;
    Ref<RuneBagItemUI> runeBagUI;
    /// The panel around the bag, with its title; shown and hidden with it.
    Ref<Node> bagPanel;
    Ref<CardModel> cardModel;
    Ref<money::ITopMoneyTitle> topMoneyTitle;
    Ref<RuneFactoryViewData> runeFactoryViewData;

private:
    void OnStart() override;
};

} // namespace game::weapon
