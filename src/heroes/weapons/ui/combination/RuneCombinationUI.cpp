/*
 * Combines a main rune with two materials into the next rune, and lets the player pick single
 * runes by hand when the stacked ones do not suffice. ChooseMainRuneItem is the centre: it resets
 * the window, finds the materials, the result and the price, and leaves the outcome in _cType,
 * which the button, the hint and the price colour all read. The button leads to SendMsg, whose
 * success starts the effects and a timer that ends in ShowSuccess. The chooser window returns its
 * rune through onClickAction to PickSingle, which fills the cell remembered in chooseRuneItemUI.
 */
#include "heroes/weapons/ui/combination/RuneCombinationUI.h"

#include "economy/money/api/IMoneyLogic.h"
#include "engine/canvas/CanvasGroup.h"
#include "framework/time/TimeMgr.h"
#include "heroes/weapons/WeaponRecords.h"
#include "heroes/weapons/api/IWeaponLogic.h"
#include "heroes/weapons/api/Windows.h"
#include "heroes/weapons/ui/runes/RuneBagItemUI.h"
#include "heroes/weapons/ui/runes/RuneItemUI.h"
#include "heroes/weapons/ui/tips/RuneTipsItemUI.h"
#include "resources/audio/AudioManager.h"
#include "shell/player/Player.h"
#include "ui/effects/UINodeEffects.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pointer/PassClickTipsRootItem.h"
#include "ui/tweens/UITween.h"
#include "ui/windows/OpenView.h"

#include <algorithm>

namespace game::weapon {
namespace {

constexpr const char* RuneTipsPanel = "RuneTipsRoot";
constexpr const char* ChoiceCellPath = "UI/Weapon/RuneBgItemUI";

void Tip(int message) {
    MessageBoxMgr::singleton()->ShowTipMsg(message);
}

} // namespace

void RuneCombinationUI::Describe(Class<RuneCombinationUI>& c) {
    c.Base<View>();
    c.Field<&RuneCombinationUI::runeBagUI>();
    c.Field<&RuneCombinationUI::mainRuneItem>();
    c.Field<&RuneCombinationUI::runeItem1>();
    c.Field<&RuneCombinationUI::runeItem2>();
    c.Field<&RuneCombinationUI::newRuneItem>();
    c.Field<&RuneCombinationUI::count>();
    c.Field<&RuneCombinationUI::combinationBtn>();
    c.Field<&RuneCombinationUI::goldCount>();
    c.Field<&RuneCombinationUI::sucObj>();
    c.Field<&RuneCombinationUI::sucItem>();
    c.Field<&RuneCombinationUI::allTipsRoot>();
    c.Field<&RuneCombinationUI::effects>();
    c.Field<&RuneCombinationUI::showSucDelay>();
    c.Field<&RuneCombinationUI::newCanvasGroup>();
    c.Field<&RuneCombinationUI::msg>();
    c.Method<&RuneCombinationUI::LessCount>();
    c.Method<&RuneCombinationUI::AddCount>();
    c.Method<&RuneCombinationUI::OnClickCombintionBtn>();
    c.Method<&RuneCombinationUI::CloseSuc>();
    c.Method<&RuneCombinationUI::OnClickClose>();
}

void RuneCombinationUI::OnCreate() {
    View::OnCreate();
    // The alpha set up for the result cell is kept here, because a success fades the cell in and
    // ShowSuccess has to put the old value back.
    _startAlpha = newCanvasGroup ? newCanvasGroup->alpha() : 1;
    runes = {mainRuneItem, runeItem1, runeItem2, newRuneItem};
    // Only the two material cells get the add and change actions. PickSingle relies on this when
    // it treats a cell other than runeItem1 as runeItem2.
    for (const Ref<RuneItemUI>& cell : {runeItem1, runeItem2}) {
        if (!cell)
            continue;
        cell->addClickAction = [self = Weak<RuneCombinationUI>(this)](const Ref<RuneItemUI>& clicked) {
            if (const Ref<RuneCombinationUI> window = self.Lock())
                window->AddClick(clicked);
        };
        cell->changeClickAction = [self = Weak<RuneCombinationUI>(this)](const Ref<RuneItemUI>& clicked) {
            if (const Ref<RuneCombinationUI> window = self.Lock())
                window->ChangeClick(clicked);
        };
    }
}

void RuneCombinationUI::DestroyImp() {
    View::DestroyImp();
    // A pending success event must not call ShowSuccess on a window that is gone.
    ClearTime();
}

void RuneCombinationUI::CreateImp(const Value& data) {
    const Ref<RuneItem> main = data.Is<Ref<RuneItem>>() ? data.Get<Ref<RuneItem>>() : nullptr;
    ShowBag();
    ChooseMainRuneItem(main);
}

void RuneCombinationUI::ShowBag() {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!runeBagUI)
        return;
    const List<Ref<RuneItem>> all = logic->GetAllRuneItems();
    runeBagUI->ShowAndRefresh(
        [self = Weak<RuneCombinationUI>(this)](const Ref<RuneItemUI>& cell) {
            if (const Ref<RuneCombinationUI> window = self.Lock())
                window->RuneItemUICallBack(cell);
        },
        &all);
}

void RuneCombinationUI::RuneItemUICallBack(const Ref<RuneItemUI>& cell) {
    if (cell)
        ChooseMainRuneItem(cell->refRune());
}

void RuneCombinationUI::Fill(const Ref<RuneItemUI>& cell, const Ref<RuneItem>& rune) {
    if (cell)
        cell->InitOrRefresh(rune, [self = Weak<RuneCombinationUI>(this)](const Ref<RuneItemUI>& clicked) {
            if (const Ref<RuneCombinationUI> window = self.Lock())
                window->OnClickRuneItemUI(clicked);
        });
}

// Puts the price at 0 and both counts at 1, so that nothing of the previous main rune remains if
// ChooseMainRuneItem stops early.
void RuneCombinationUI::InitCount() {
    _oneMoney = 0;
    _cCount = 1;
    _cNowCount = 1;
    UpdateCountMsg();
}

// Makes a rune the main one and works out again all that depends on it; null empties the window.
// The order matters: the materials decide whether a result is sought, the result gives the price,
// and the price with the gold decides _cType and the highest count.
void RuneCombinationUI::ChooseMainRuneItem(const Ref<RuneItem>& main) {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    InitCount();
    _runeItem = main;
    _runeItem1 = nullptr;
    _runeItem2 = nullptr;
    nextRune = nullptr;
    for (const Ref<RuneItemUI>& cell : {runeItem1, runeItem2})
        if (cell) {
            cell->ShowAddObj(false);
            cell->ShowReplaceObj(false);
        }
    SetText(msg, "");
    Fill(mainRuneItem, main);
    const auto emptyAll = [&](bool mainToo) {
        if (mainToo)
            Fill(mainRuneItem, nullptr);
        Fill(runeItem1, nullptr);
        Fill(runeItem2, nullptr);
        Fill(newRuneItem, nullptr);
    };
    // This path returns before any tip, so opening the window without a rune, or emptying it after
    // a success, stays quiet.
    if (!main) {
        emptyAll(false);
        _cType = CombinationRune::ItemIsNull;
        UpdateCountMsg();
        return;
    }
    List<Ref<RuneItem>> stacked, singles;
    const IWeaponLogic::CombinationCount counts = logic->GetRuneCombintionMaterials(*main, &stacked, &singles);
    if (GetRuneLvIsMax(*main)) {
        _cType = CombinationRune::MaxLevel;
        emptyAll(true);
    } else if (counts.count + counts.sCount < 2) {
        emptyAll(false);
        _cType = CombinationRune::ItemCountNotEnough;
    } else {
        materialEnough = false;
        // With two or more stacked materials both cells take the first stack and the player has
        // nothing to pick. With one, it goes into the first cell and the second shows its add
        // mark; with none, both cells show it and wait for single runes.
        if (counts.count >= 2) {
            materialEnough = true;
            _runeItem1 = stacked[0];
            _runeItem2 = stacked[0];
        } else {
            _singleItems = singles;
            _runeItem1 = counts.count == 1 ? stacked[0] : nullptr;
            if (runeItem1)
                runeItem1->ShowAddObj(_runeItem1 == nullptr);
            if (runeItem2)
                runeItem2->ShowAddObj(true);
        }
        Fill(runeItem1, _runeItem1);
        Fill(runeItem2, _runeItem2);
        nextRune = GetNextRuneItem(*main);
        Fill(newRuneItem, nextRune);
        if (newRuneItem)
            newRuneItem->RefreshHero(main);
        if (nextRune) {
            const Ref<rune_attribute_ITEM> row = tmpItem(*nextRune);
            const int cost = row ? row->gold : 0;
            // The price is at least 1 because it is the divisor for the highest count below.
            _oneMoney = std::max(cost, 1);
            const int64_t gold = GetPlayerLogic<money::IMoneyLogic>()->GetMoneyCount(money::Currency::Gold);
            if (gold < cost) {
                _cCount = 1;
                _cType = CombinationRune::MoneyNotEnough;
            } else {
                _cType = CombinationRune::Success;
                // Each combination uses two materials and one price. With 7 stacked materials, 500
                // gold and a price of 200 the limit is min(7 / 2, 500 / 200) = min(3, 2) = 2. A
                // single main rune, or materials picked by hand, allow one combination at a time.
                _cCount = main->single || !materialEnough ? 1 : std::min<int64_t>(counts.count / 2, gold / _oneMoney);
            }
            // The hint depends on _cType and materialEnough, so it is refreshed only after both
            // are settled.
            UpdateMsg();
        } else {
            emptyAll(true);
            _cType = GetRuneLvIsMax(*main) ? CombinationRune::MaxLevel : CombinationRune::ItemIsNull;
        }
    }
    ShowCombinationRuneMsg();
    if (chooseItem) {
        chooseItem = nullptr;
        UpdateChooseItem();
    }
    // InitCount already drew the labels, but with a price of 0 and the previous _cType; this call
    // shows the new price and its colour.
    UpdateCountMsg();
}

// Tells the player why a combination is not possible. The text number is StateTextBase plus the
// number of _cType, so the texts must follow the order of that enum; a state with an empty text
// shows nothing.
void RuneCombinationUI::ShowCombinationRuneMsg() {
    if (!_runeItem) {
        Tip(NoMainTip);
        return;
    }
    if (_cType == CombinationRune::Success)
        return;
    const std::string text = ClientText(StateTextBase + ToNumber(_cType));
    if (!text.empty())
        MessageBoxMgr::singleton()->ShowTipMsg(text);
}

// The hint about single runes appears only while the materials need picking and some single rune
// is still free. It changes its wording once a cell holds a single rune.
void RuneCombinationUI::UpdateMsg() {
    const bool open = !materialEnough &&
                      (_cType == CombinationRune::Success || _cType == CombinationRune::MoneyNotEnough) &&
                      GetHeroRuneItems().has_value();
    if (!open) {
        SetText(msg, "");
        return;
    }
    const bool pickedSingle = (_runeItem1 && _runeItem1->single) || (_runeItem2 && _runeItem2->single);
    SetText(msg, ClientText(pickedSingle ? PickedSingleText : MaySingleText));
}

void RuneCombinationUI::UpdateCountMsg() {
    SetText(count, _cNowCount);
    SetText(goldCount, _cNowCount * _oneMoney);
    SetColor(goldCount, _cType == CombinationRune::MoneyNotEnough ? Color::Red : Color::White);
}

void RuneCombinationUI::UpdateChooseItem() {
    for (const Ref<RuneItemUI>& cell : runes)
        if (cell)
            cell->SetSelect(cell == chooseItem);
}

// Runes are compared by reference with the main rune and both materials, so one placed in a cell
// is not offered for the other. A replaced rune becomes free again by itself, as no separate list
// of used ones is kept.
std::optional<List<Ref<RuneItem>>> RuneCombinationUI::GetHeroRuneItems() const {
    List<Ref<RuneItem>> left;
    for (const Ref<RuneItem>& rune : _singleItems)
        if (rune != _runeItem && rune != _runeItem1 && rune != _runeItem2)
            left.Add(rune);
    if (left.IsEmpty())
        return std::nullopt;
    return left;
}

void RuneCombinationUI::AddClick(const Ref<RuneItemUI>& cell) {
    chooseRuneItemUI = cell;
    ShowHeroRuneUI();
}

void RuneCombinationUI::ChangeClick(const Ref<RuneItemUI>& cell) {
    chooseRuneItemUI = cell;
    ShowHeroRuneUI();
}

// The clicked cell must already be in chooseRuneItemUI, since the chooser hands back a rune
// without saying where it belongs. With no free single rune no chooser opens.
void RuneCombinationUI::ShowHeroRuneUI() {
    const std::optional<List<Ref<RuneItem>>> choices = GetHeroRuneItems();
    if (!choices)
        return;
    const Ref<RuneCombinationHeroRuneUI> chooser =
        OpenView<RuneCombinationHeroRuneUI>(RuneCombinationHeroRuneUIName, Value(*choices));
    if (chooser)
        chooser->onClickAction = [self = Weak<RuneCombinationUI>(this)](const Ref<RuneItem>& rune) {
            if (const Ref<RuneCombinationUI> window = self.Lock())
                window->PickSingle(rune);
        };
}

void RuneCombinationUI::PickSingle(const Ref<RuneItem>& rune) {
    if (chooseRuneItemUI && rune) {
        // The wording depends on whether the cell already shows a rune, so it is decided before
        // Fill puts the new one in.
        Tip(chooseRuneItemUI->refRune() && chooseRuneItemUI->m_conent && chooseRuneItemUI->m_conent->active()
                ? MaterialReplacedTip
                : MaterialAddedTip);
        Fill(chooseRuneItemUI, rune);
        chooseRuneItemUI->ShowReplaceObj(true);
        chooseRuneItemUI->ShowAddObj(false);
        (chooseRuneItemUI == runeItem1 ? _runeItem1 : _runeItem2) = rune;
        // Once no single rune is free there is nothing to swap in, so both replace marks go. With
        // two singles in all this happens after the second pick.
        if (!GetHeroRuneItems())
            for (const Ref<RuneItemUI>& cell : {runeItem1, runeItem2})
                if (cell)
                    cell->ShowReplaceObj(false);
    }
    UpdateMsg();
}

void RuneCombinationUI::OnClickRuneItemUI(const Ref<RuneItemUI>& cell) {
    chooseItem = cell;
    if (cell)
        ShowRuneTips(0, cell->refRune());
    UpdateChooseItem();
}

// Shows the tips of a rune, or closes them for null. The tip widget is created on the first
// showing and found again as the first child of the panel afterwards.
void RuneCombinationUI::ShowRuneTips(int index, const Ref<RuneItem>& rune) {
    if (!allTipsRoot)
        return;
    if (!rune) {
        allTipsRoot->ClosePassClickTips();
        return;
    }
    const Ref<Node> panel = allTipsRoot->ShowPassClickTips(RuneTipsPanel);
    if (!panel)
        return;
    const Ref<RuneTipsItemUI> tip = panel->childCount() == 0 ? AddWidget<RuneTipsItemUI>(RuneTipsItemUI::Path, panel)
                                                             : panel->children()[0]->Get<RuneTipsItemUI>();
    if (tip)
        tip->Show(nullptr, index, rune, nullptr);
}

void RuneCombinationUI::LessCount() {
    if (_cNowCount > 1) {
        --_cNowCount;
        UpdateCountMsg();
    }
}

void RuneCombinationUI::AddCount() {
    if (_cNowCount < _cCount) {
        ++_cNowCount;
        UpdateCountMsg();
    } else {
        Tip(CountAtTopTip);
    }
}

// The message comes first, so a press in a state other than Success explains itself before the
// method returns. _showEffect ignores further presses while a request or its effects run, which
// keeps one combination from being sent twice.
void RuneCombinationUI::OnClickCombintionBtn() {
    ShowCombinationRuneMsg();
    if (_cType != CombinationRune::Success || _showEffect)
        return;
    if (_runeItem1 && _runeItem2)
        SendMsg();
    else
        Tip(MaterialMissingTip);
}

// _showEffect stays set from the request until ShowSuccess. A refused result or an Error has to
// clear it here, or the button would stay dead in an open window.
Task<> RuneCombinationUI::SendMsg() {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!_runeItem || !_runeItem1 || !_runeItem2)
        co_return;
    _showEffect = true;
    CombinationRune result = CombinationRune::ItemAddFaile;
    try {
        result = co_await logic->RequestCombinationRune(_runeItem->UUID, _runeItem1->UUID, _runeItem2->UUID,
                                                        static_cast<int>(_cNowCount));
    } catch (const Error&) {
        _showEffect = false;
        throw;
    }
    if (!node())
        co_return;
    if (result != CombinationRune::Success) {
        _showEffect = false;
        co_return;
    }
    if (const Ref<AudioManager> audio = AudioManager::singleton())
        audio->PlayAudio(SuccessSound);
    for (const Ref<UINodeEffects>& list : effects)
        if (list)
            list->DoEffect();
    if (newCanvasGroup)
        UITween::FadeInSync(newCanvasGroup->node(), 1);
    // The used runes vanish from their cells while the effects play; the result cell stays, as it
    // is the one fading in.
    Fill(mainRuneItem, nullptr);
    Fill(runeItem1, nullptr);
    Fill(runeItem2, nullptr);
    // An event left from before is cancelled, so that only the newest one can fire.
    ClearTime();
    time = TimeMgr::singleton()->AddOnceEvent(showSucDelay, Bind<&RuneCombinationUI::ShowSuccess>(this));
}

void RuneCombinationUI::ShowSuccess() {
    time = nullptr;
    if (newCanvasGroup)
        newCanvasGroup->SetAlpha(_startAlpha);
    // The panel shows how many runes were made. This must come before ChooseMainRuneItem(nullptr),
    // which clears nextRune and sets _cNowCount back to 1.
    if (nextRune)
        nextRune->count = static_cast<int>(_cNowCount);
    SetActive(sucObj, true);
    Fill(sucItem, nextRune);
    ShowBag();
    ChooseMainRuneItem(nullptr);
    _showEffect = false;
}

void RuneCombinationUI::CloseSuc() {
    SetActive(sucObj, false);
}

void RuneCombinationUI::ClearTime() {
    if (time)
        time->Cancle();
    time = nullptr;
}

// Nothing tells this window when the tips close, so each update looks at their node and removes
// the highlight from the cell once it is inactive.
void RuneCombinationUI::OnUpdate() {
    if (chooseItem && allTipsRoot && !allTipsRoot->node()->active()) {
        chooseItem = nullptr;
        UpdateChooseItem();
    }
}

void RuneCombinationHeroRuneUI::Describe(Class<RuneCombinationHeroRuneUI>& c) {
    c.Base<View>();
    c.Field<&RuneCombinationHeroRuneUI::m_content>();
    c.Method<&RuneCombinationHeroRuneUI::OkClick>();
    c.Method<&RuneCombinationHeroRuneUI::OnClickClose>();
}

void RuneCombinationHeroRuneUI::CreateImp(const Value& data) {
    if (!data.Is<List<Ref<RuneItem>>>() || !m_content)
        return;
    for (const Ref<RuneItem>& rune : data.Get<List<Ref<RuneItem>>>()) {
        const Ref<RuneItemUI> cell = AddWidget<RuneItemUI>(ChoiceCellPath, m_content);
        cell->InitOrRefresh(rune, [self = Weak<RuneCombinationHeroRuneUI>(this)](const Ref<RuneItemUI>& clicked) {
            if (const Ref<RuneCombinationHeroRuneUI> window = self.Lock())
                window->ItemClick(clicked);
        });
        runeItemUIs.Add(cell);
    }
    // The first rune is selected at once, so that OK has something to return even without a click.
    if (!runeItemUIs.IsEmpty())
        ItemClick(runeItemUIs[0]);
}

void RuneCombinationHeroRuneUI::ItemClick(const Ref<RuneItemUI>& cell) {
    for (const Ref<RuneItemUI>& each : runeItemUIs)
        each->SetSelect(each == cell);
    chooseItem = cell ? cell->refRune() : nullptr;
}

// With no cells chooseItem is null; the callback still runs, and PickSingle then leaves the
// material cells as they are.
void RuneCombinationHeroRuneUI::OkClick() {
    if (onClickAction)
        onClickAction(chooseItem);
    Close();
}

} // namespace game::weapon
