/*
 * Hosts three rune pages, for upgrade, refining and trans, around one shared bag panel and a card
 * model. CreateImp reads the wanted page and an optional rune from the window data, prepares the
 * pages and goes through Show, which keeps one page open at a time. The bag is opened with the
 * caller's own click callback and rune list, so its content depends on who asked last. The model
 * loads separately from OnStart.
 */
#include "heroes/weapons/ui/factory/RuneFactoryViewUI.h"

#include "economy/money/api/ITopMoneyTitle.h"
#include "heroes/weapons/WeaponRecords.h"
#include "heroes/weapons/api/IWeaponLogic.h"
#include "heroes/weapons/ui/factory/RunePageItemUI.h"
#include "heroes/weapons/ui/factory/TransRunePageItemUI.h"
#include "heroes/weapons/ui/runes/RuneBagItemUI.h"
#include "shell/player/Player.h"
#include "ui/widgets/cards/CardModel.h"

namespace game::weapon {

void RuneFactoryViewUI::Describe(Class<RuneFactoryViewUI>& c) {
    c.Base<View>();
    c.Field<&RuneFactoryViewUI::moneyTitleRoot>();
    c.Field<&RuneFactoryViewUI::upgradeRunePage>();
    c.Field<&RuneFactoryViewUI::refineRunePage>();
    c.Field<&RuneFactoryViewUI::transRunePage>();
    c.Field<&RuneFactoryViewUI::titleText>();
    c.Field<&RuneFactoryViewUI::runeBagUI>();
    c.Field<&RuneFactoryViewUI::bagPanel>();
    c.Field<&RuneFactoryViewUI::cardModel>();
    c.Method<&RuneFactoryViewUI::OnClickUpgradeRuneBtn>();
    c.Method<&RuneFactoryViewUI::OnClickRefineRuneBtn>();
    c.Method<&RuneFactoryViewUI::OnClickTransRuneBtn>();
    c.Method<&RuneFactoryViewUI::OnClickHideBagBtn>();
    c.Method<&RuneFactoryViewUI::Return>();
}

void RuneFactoryViewUI::CreateImp(const Value& data) {
    // Data of another type is an error of the caller and throws, while no data at all opens the
    // upgrade page without a rune.
    if (!data.IsNull() && !data.Is<Ref<RuneFactoryViewData>>())
        throw Error("the rune factory opens with its own window data or none");
    runeFactoryViewData = data.IsNull() ? nullptr : data.Get<Ref<RuneFactoryViewData>>();
    const EOpenType page = runeFactoryViewData ? runeFactoryViewData->eType : EOpenType::Rune_Upgrade;
    for (const Ref<RunePageItemUI>& each : {Ref<RunePageItemUI>(upgradeRunePage), Ref<RunePageItemUI>(refineRunePage)})
        if (each)
            each->Init();
    if (transRunePage)
        transRunePage->Init();
    // The pages are initialised before one of them is shown, and the rune goes in only after that,
    // into a page that is already open. A rune given together with the trans page is not used.
    Show(page);

    const Ref<RuneItem> rune = runeFactoryViewData ? runeFactoryViewData->runeItem : nullptr;
    if (rune && page == EOpenType::Rune_Refine && refineRunePage) {
        refineRunePage->InsertMainRune(rune);
    } else if (rune && page == EOpenType::Rune_Upgrade) {
        if (upgradeRunePage)
            upgradeRunePage->InsertMainRune(rune);
        // Waits there, unchecked, until the refine page is next shown.
        if (refineRunePage)
            refineRunePage->mainRune = rune;
    }

    if (moneyTitleRoot)
        topMoneyTitle = GetPlayerLogic<IWeaponLogic>()->CreateTopMoneyTitle(
            resources(), moneyTitleRoot, ClientText(TitleText), Bind<&RuneFactoryViewUI::Return>(this));
}

void RuneFactoryViewUI::OnStart() {
    View::OnStart();
    LoadModel(ModelName);
}

// All pages close before the wanted one opens, so callers need not know which was open. The bag is
// hidden at the end, because its list and callback belong to the page just left.
void RuneFactoryViewUI::Show(EOpenType openType) {
    if (upgradeRunePage)
        upgradeRunePage->Close();
    if (refineRunePage)
        refineRunePage->Close();
    if (transRunePage)
        transRunePage->Close();
    switch (openType) {
    case EOpenType::Rune_Upgrade:
        if (upgradeRunePage)
            upgradeRunePage->Show();
        break;
    case EOpenType::Rune_Refine:
        if (refineRunePage)
            refineRunePage->Show();
        break;
    case EOpenType::Trans_Rune:
        if (transRunePage)
            transRunePage->Show();
        break;
    }
    HideRuneBag();
}

// The list is passed on by address and the callback is moved, so the caller's callback object
// should not be used afterwards.
void RuneFactoryViewUI::ShowRuneBag(Action<const Ref<RuneItemUI>&> clickItemCB, const List<Ref<RuneItem>>& runeList) {
    if (!runeBagUI)
        return;
    SetActive(runeBagUI, true);
    SetActive(bagPanel, true);
    runeBagUI->ShowAndRefresh(std::move(clickItemCB), &runeList);
}

void RuneFactoryViewUI::HideRuneBag() {
    SetActive(runeBagUI, false);
    SetActive(bagPanel, false);
}

void RuneFactoryViewUI::RefreshOrderRunes() {
    if (runeBagUI)
        runeBagUI->RefreshOrderRunes();
}

void RuneFactoryViewUI::RefreshOrderRunesWithRuneList(const List<Ref<RuneItem>>& runeList) {
    if (runeBagUI)
        runeBagUI->RefreshOrderRunesWithRuneList(&runeList);
}

// The name is taken by value, so the coroutine owns its text while it waits for the model. The
// result is false when there is no cardModel, otherwise what ChangeModel reports.
Task<bool> RuneFactoryViewUI::LoadModel(std::string modelName) {
    if (!cardModel)
        co_return false;
    const bool shown = co_await cardModel->ChangeModel(modelName);
    // The window may be gone once the model has loaded, and then no routine is started on it.
    if (node())
        StartRoutine(CheckDepth());
    co_return shown;
}

Routine RuneFactoryViewUI::CheckDepth() {
    // The depth check waits for the end of the frame, and cardModel is tested again because it can
    // disappear in that time.
    co_await EndOfFrame();
    if (cardModel)
        cardModel->CheckCanvasDepth();
}

} // namespace game::weapon
