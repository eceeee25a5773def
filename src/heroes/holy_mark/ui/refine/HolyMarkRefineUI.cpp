/*
 * Runs the refine window: the current mark and a refined candidate side by side, one
 * HolyMarkRefineItem for each sub attribute. Init redraws everything and is called again after a
 * refine, a save and a drop. newDBHolyMarkData is the state the window turns on: while it is set,
 * the save button group replaces the refine one. Ticked lines go into lockList, which picks the
 * price, is sent with the refine request and keeps those lines out of the tweens. Results come
 * back through the logic's events, which are bound only while the window is enabled.
 */
#include "heroes/holy_mark/ui/refine/HolyMarkRefineUI.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/MoneyIconUI.h"
#include "engine/canvas/controls/Toggle.h"
#include "heroes/holy_mark/HolyMarkPublic.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/Values.h"
#include "heroes/holy_mark/api/IHolyMarkLogic.h"
#include "heroes/holy_mark/api/Windows.h"
#include "heroes/holy_mark/ui/tips/HolyMarkProsTemplate.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/tweens/groups/UINodeListTween.h"

#include <cstdlib>

namespace game::holy_mark {
namespace {

constexpr int NotEnoughGold = 616;
constexpr int TooManyLocks = 622;
constexpr int LeaveUnsaved = 623;
constexpr int DropBetter = 624;
constexpr int HelpText = 634;
constexpr int SaveWorse = 652;
constexpr int RefineReturnText = 6046;
// The one currency a refine doesn't offer to buy: a shortage of it ends in a tip.
constexpr int GoldCurrency = 1;
constexpr int PurpleQuality = 4;
constexpr const char* RowPath = "UI/HolyMark/HolyMarkRefineItem";

int64_t Owned(int currency) {
    return GetPlayerLogic<money::IMoneyLogic>()->GetMoneyCount(money::Currency{currency});
}

} // namespace

// One line.

void HolyMarkRefineItem::Describe(Class<HolyMarkRefineItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&HolyMarkRefineItem::newInfo>();
    c.Field<&HolyMarkRefineItem::oldInfo>();
    c.Field<&HolyMarkRefineItem::arrow>();
    c.Field<&HolyMarkRefineItem::toggle>();
    c.Field<&HolyMarkRefineItem::Select>();
    c.Field<&HolyMarkRefineItem::UnSelect>();
    c.Method<&HolyMarkRefineItem::ToggleChange>();
}

// Called for new and reused lines alike, each time the window redraws.
void HolyMarkRefineItem::InitSubPros(HolyMarkRefineUI& _root, int _pos, const Ref<DBHolyMarkData>& _oldDB,
                                     const Ref<DBHolyMarkData>& _newDB, Action<bool, int> _toggleAction, bool isFirst) {
    pos = _pos;
    root = &_root;
    // Kept from the first call only. The callback gets the index as an argument, so the first one
    // goes on working after later redraws.
    if (!toggleAction)
        toggleAction = std::move(_toggleAction);
    // A new line starts unticked, and a reused one keeps its tick only while its index is in
    // lockList, so locks last from one refine to the next. pos must be set before this test.
    if (toggle && (isFirst || !_root.lockList.Contains(pos)))
        toggle->SetOnSilently(false);
    oldDB = _oldDB;
    newDB = _newDB;
    Refresh();
}

void HolyMarkRefineItem::ShowLine(const Ref<Node>& pane, const Ref<DBHolyMarkData>& mark, bool isWenHao) {
    // A mark with fewer sub attributes than this index leaves the pane as it is.
    if (!pane || !mark || pos >= mark->prosList.Count())
        return;
    const Ref<SubAttrData>& line = mark->prosList[pos];
    // Fills the template already in the pane if there is one, so redraws don't pile up copies.
    if (pane->childCount() > 0)
        HolyMarkProsTemplate::SetSubData(*this, pane->children()[0], mark, line, isWenHao);
    else
        HolyMarkProsTemplate::AddSubData(*this, pane, mark, line, isWenHao);
}

void HolyMarkRefineItem::Refresh() {
    if (!oldDB || oldDB->prosList.IsEmpty())
        return;
    const bool locked = toggle && toggle->isOn();
    // Without a candidate the arrow marks a locked line; with one, every line has it.
    const bool arrowShown = newDB ? true : locked;
    SetActive(arrow, arrowShown);
    ShowLine(oldInfo, oldDB, false);
    if (newDB)
        ShowLine(newInfo, newDB, false);
    else
        ShowLine(newInfo, oldDB, !arrowShown);
}

void HolyMarkRefineItem::LockToggle(bool isLock) {
    SetInteractable(toggle, !isLock);
}

void HolyMarkRefineItem::ToggleChange(bool) {
    const Ref<HolyMarkRefineUI> screen = root.Lock();
    if (!screen || !toggleAction || !toggle)
        return;
    // The toggle is already on here, but its index isn't in lockList yet, so the count covers only
    // the other locks. At the limit the tick is taken back before the window hears of it.
    if (toggle->isOn() && screen->IsMaxLock()) {
        ShowTip(TooManyLocks);
        toggle->SetOnSilently(false);
        return;
    }
    // The window updates lockList and the price first, then the line redraws its arrow and new
    // side.
    toggleAction(toggle->isOn(), pos);
    Refresh();
}

// Read from the toggle each frame, so ticks changed silently by InitSubPros or ToggleChange show
// as well.
void HolyMarkRefineItem::OnLateUpdate() {
    SetActive(Select, toggle && toggle->isOn());
    if (Select && UnSelect)
        SetActive(UnSelect, !Select->active());
}

// The window.

void HolyMarkRefineUI::Describe(Class<HolyMarkRefineUI>& c) {
    c.Base<View>();
    c.Field<&HolyMarkRefineUI::subContent>();
    c.Field<&HolyMarkRefineUI::NumTextTween>();
    c.Field<&HolyMarkRefineUI::NumText2Tween>();
    c.Field<&HolyMarkRefineUI::UseNumText>();
    c.Field<&HolyMarkRefineUI::UseNumText2>();
    c.Field<&HolyMarkRefineUI::RefineObj>();
    c.Field<&HolyMarkRefineUI::SaveRefineObj>();
    c.Field<&HolyMarkRefineUI::MoneyIcon>();
    c.Field<&HolyMarkRefineUI::MoneyIcon2>();
    c.Field<&HolyMarkRefineUI::UseMoneyIcon>();
    c.Field<&HolyMarkRefineUI::UseMoneyIcon2>();
    c.Field<&HolyMarkRefineUI::nodeListTween>();
    c.Field<&HolyMarkRefineUI::SubProsNumText>();
    c.Field<&HolyMarkRefineUI::OldMainContent>();
    c.Field<&HolyMarkRefineUI::NewMainContent>();
    c.Field<&HolyMarkRefineUI::OldItemRoot>();
    c.Field<&HolyMarkRefineUI::NewItemRoot>();
    c.Field<&HolyMarkRefineUI::OldNameText>();
    c.Field<&HolyMarkRefineUI::NewNameText>();
    c.Field<&HolyMarkRefineUI::NewBattleObj>();
    c.Field<&HolyMarkRefineUI::NewBattleText>();
    c.Field<&HolyMarkRefineUI::NewBattleUp>();
    c.Field<&HolyMarkRefineUI::NewBattleDown>();
    c.Field<&HolyMarkRefineUI::NewBattleUpColor>();
    c.Field<&HolyMarkRefineUI::NewBattleDownColor>();
    c.Field<&HolyMarkRefineUI::functionTipTxt>();
    c.Method<&HolyMarkRefineUI::RefineBtnClick>();
    c.Method<&HolyMarkRefineUI::DontSaveBtnClick>();
    c.Method<&HolyMarkRefineUI::SaveBtnClick>();
    c.Method<&HolyMarkRefineUI::BuyBtnClick>();
    c.Method<&HolyMarkRefineUI::BuyBtn2Click>();
    c.Method<&HolyMarkRefineUI::Return>();
    c.Method<&HolyMarkRefineUI::HelpBtn>();
}

void HolyMarkRefineUI::CreateImp() {
    if (const Ref<RefineHolyMarkWindowData> data = Data<RefineHolyMarkWindowData>())
        Init(data->hero, data->guid);
}

void HolyMarkRefineUI::OnEnable() {
    View::OnEnable();
    const Ref<IHolyMarkLogic> logic = GetPlayerLogic<IHolyMarkLogic>();
    logic->RefineHolyMarkEvent.Add<&HolyMarkRefineUI::RefineMarkSucc>(this);
    logic->SaveRefineMarkSuccResult.Add<&HolyMarkRefineUI::SaveRefineMarkSucc>(this);
}

void HolyMarkRefineUI::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IHolyMarkLogic> logic = FindPlayerLogic<IHolyMarkLogic>()) {
        logic->RefineHolyMarkEvent.RemoveAll(this);
        logic->SaveRefineMarkSuccResult.RemoveAll(this);
    }
    View::OnDisable();
}

// Rates `mark` for the hero with `other` handed on as the mark to compare with; without a hero the
// result is 0. Callers pass the current mark as `other` both times, so the two results can be
// compared.
int64_t HolyMarkRefineUI::Battle(const Ref<DBHolyMarkData>& mark, const Ref<DBHolyMarkData>& other) const {
    return hero ? HolyMarkPublic::ComputeHolyMarkBattle(hero.get(), mark, other) : 0;
}

// Must stand being run again and again: it reads the mark anew by guid, reuses the grids and lines
// it made before, and shows the candidate if newDBHolyMarkData is set. It stops early when the
// mark or its table rows can't be found.
void HolyMarkRefineUI::Init(const Ref<hero::IHero>& _hero, Guid guid) {
    hero = _hero;
    const Ref<IHolyMarkLogic> logic = GetPlayerLogic<IHolyMarkLogic>();
    dbHolyMarkData = logic->GetHolyMarkData(guid);
    if (!dbHolyMarkData)
        return;
    const Ref<holymark_ITEM> row = holymark_Table::Find(dbHolyMarkData->templateID);
    const Ref<holymark_s_ITEM> texts = holymark_s_Table::Find(dbHolyMarkData->templateID);
    if (!row || !texts)
        return;
    SetText(SubProsNumText, row->rare_count);
    const Ref<backpack::IBackPackLogic> bag = GetPlayerLogic<backpack::IBackPackLogic>();
    const Ref<backpack::IItem> item = bag->GetIItem(guid);
    // Both sides show the same bag item, and only an empty place gets a grid, so redraws add none.
    for (const Ref<Node>& place : {OldItemRoot, NewItemRoot})
        if (place && place->childCount() == 0 && item)
            if (const Ref<backpack::IItemGrid> grid = bag->CreatGrid(item, place)) {
                grid->SetTipsVisible(true);
                grid->SetCountVisible(false);
            }
    SetText(OldNameText, texts->name);
    SetText(NewNameText, texts->name);
    const int64_t before = Battle(dbHolyMarkData, dbHolyMarkData);
    SetActive(NewBattleObj, newDBHolyMarkData != nullptr);
    if (newDBHolyMarkData) {
        const int64_t after = Battle(newDBHolyMarkData, dbHolyMarkData);
        // The text shows the size of the change, and the arrow and colour its direction. From 1200
        // to 1150 it reads 50 with battleDown true; an equal result reads 0 and counts as up.
        // SaveBtnClick reads battleDown later to decide whether to ask.
        battleDown = after < before;
        SetText(NewBattleText, std::llabs(after - before));
        SetColor(NewBattleText, battleDown ? NewBattleDownColor : NewBattleUpColor);
        SetActive(NewBattleDown, battleDown);
        SetActive(NewBattleUp, !battleDown);
    }
    HolyMarkProsTemplate::SetData(*this, OldMainContent, nullptr, dbHolyMarkData);
    // The new side's main attributes also come from the current mark; only the sub attribute lines
    // read the candidate.
    HolyMarkProsTemplate::SetData(*this, NewMainContent, nullptr, dbHolyMarkData);
    for (int i = 0; i < dbHolyMarkData->prosList.Count(); ++i) {
        Ref<HolyMarkRefineItem> line;
        bool isNew = false;
        if (subContent)
            if (const Ref<Node> found = subContent->FindBelow(std::to_string(i)))
                line = found->Get<HolyMarkRefineItem>();
        if (!line && subContent) {
            line = AddWidget<HolyMarkRefineItem>(RowPath, subContent);
            line->node()->SetName(std::to_string(i));
            isNew = true;
        }
        if (!line)
            continue;
        line->InitSubPros(
            *this, i, dbHolyMarkData, newDBHolyMarkData, [this](bool on, int index) { ToggleAction(on, index); },
            isNew);
        // Bound during the first full pass only. Binding at each redraw would call LockToggle
        // several times for one raise.
        if (isInit)
            lockTogAct.Add<&HolyMarkRefineItem::LockToggle>(line);
        // PlayPanes looks the lines up here by index.
        allHoleMarkDic.Set(i, line);
    }
    RefreshConsumeMoney(true);
    SetActive(SaveRefineObj, newDBHolyMarkData != nullptr);
    if (functionTipTxt) {
        // The return text appears from quality 4 upward, with an amount the logic works out from
        // the mark and its level.
        const bool returns = static_cast<int>(dbHolyMarkData->quality) >= PurpleQuality;
        SetActive(functionTipTxt, returns);
        if (returns)
            SetText(functionTipTxt,
                    ClientText(RefineReturnText, logic->GetRefineMoneyReturnCount(dbHolyMarkData, row->level)));
    }
    // Cleared only after the loop, so that each line of the first pass gets bound.
    isInit = false;
}

bool HolyMarkRefineUI::IsMaxLock() const {
    return dbHolyMarkData && lockList.Count() >= dbHolyMarkData->prosList.Count() - 1;
}

void HolyMarkRefineUI::ToggleAction(bool bCheck, int index) {
    // The Contains tests keep each index in the list once, which matters because the list's count
    // picks the price.
    if (bCheck && !lockList.Contains(index))
        lockList.Add(index);
    else if (!bCheck && lockList.Contains(index))
        lockList.Remove(index);
    // The number of locks has changed, so the price may have too.
    RefreshConsumeMoney(true);
    SetActive(RefineObj, newDBHolyMarkData == nullptr);
}

// `b` is the outcome of a purchase: after a failed one nothing is redrawn. Other callers pass
// true.
void HolyMarkRefineUI::RefreshConsumeMoney(bool b) {
    if (!b || !dbHolyMarkData)
        return;
    const Ref<holymark_ITEM> row = holymark_Table::Find(dbHolyMarkData->templateID);
    const Ref<markshape_Table> shapes = markshape_Table::singleton();
    if (!row || !shapes)
        return;
    const Ref<markshape_ITEM> shape = shapes->GetMarkShapeByLevel(row->level);
    // With five or more locks the last price stays.
    if (shape && static_cast<size_t>(lockList.Count()) < shape->MakeShapeConsumeItems.size()) {
        // The number of locks is the index of the price: no locks take entry 0, two locks entry 2.
        // mConsume is kept, because the refine and buy buttons charge by it.
        mConsume = shape->MakeShapeConsumeItems[static_cast<size_t>(lockList.Count())];
        const std::array<int, 4>& c = Values::Get().RefineConsumeMoneyIDs;
        const std::array<int, 4>& m = mConsume->moneyNum;
        // The first display takes the first currency with a positive price, and the second always
        // takes the fourth. With prices {0, 20, 0, 5} the first shows 20 of c[1] and the second 5
        // of c[3].
        for (size_t i = 0; i < m.size(); ++i)
            if (m[i] > 0) {
                if (MoneyIcon)
                    MoneyIcon->ResetIcon(money::Currency{c[i]});
                if (UseMoneyIcon)
                    UseMoneyIcon->ResetIcon(money::Currency{c[i]});
                SetText(NumTextTween, Owned(c[i]));
                SetText(UseNumText, m[i]);
                break;
            }
        if (MoneyIcon2)
            MoneyIcon2->ResetIcon(money::Currency{c[3]});
        if (UseMoneyIcon2)
            UseMoneyIcon2->ResetIcon(money::Currency{c[3]});
        SetText(NumText2Tween, Owned(c[3]));
        SetText(UseNumText2, m[3]);
    }
    // Hidden while a candidate waits, so it must be saved or dropped before the next refine.
    SetActive(RefineObj, newDBHolyMarkData == nullptr);
}

// Checks the four prices in order and sends the refine only when all are covered. The first
// shortage ends the run, either with a tip or with an offer to buy what is missing.
Task<> HolyMarkRefineUI::RefineBtnClick() {
    if (!dbHolyMarkData)
        co_return;
    if (mConsume) {
        const std::array<int, 4>& c = Values::Get().RefineConsumeMoneyIDs;
        for (size_t i = 0; i < c.size(); ++i) {
            const int need = mConsume->moneyNum[i];
            if (need <= 0 || Owned(c[i]) >= need)
                continue;
            if (c[i] == GoldCurrency) {
                ShowTip(NotEnoughGold);
                co_return;
            }
            const Ref<money::IMoneyLogic> wallet = GetPlayerLogic<money::IMoneyLogic>();
            const money::BuyMoneyNowData price = wallet->GetBuyMoneyData(money::Currency{c[i]});
            // Only the missing part is bought. With 500 needed and 320 owned the shortfall is 180;
            // if 10 units cost 20, each costs 2 and the purchase 360.
            const int shortfall = need - static_cast<int>(Owned(c[i]));
            // The test for zero avoids a division by zero when the price data names no amount.
            const int each = price.m_buyMoneySucAddCount == 0 ? 0 : price.m_buyMoneyCount / price.m_buyMoneySucAddCount;
            wallet->BuyMoney(money::Currency{c[i]}, shortfall, price.m_buyType, shortfall * each, false,
                             [this](bool bought) {
                                 // The owned amount is redrawn first, then the click runs again
                                 // from the top, so a second currency that is short gets its own
                                 // offer.
                                 RefreshConsumeMoney(bought);
                                 if (bought)
                                     RefineBtnClick();
                             });
            co_return;
        }
    }
    GetPlayerLogic<IHolyMarkLogic>()->RefineHolyMark(dbHolyMarkData->UUID, lockList, [this] { RefineTween(); });
    // Frozen until a save or a drop, whatever the server says.
    lockTogAct.Raise(true);
}

// The candidate is set before Init, which reads it for the rating, the new side and the buttons.
void HolyMarkRefineUI::RefineMarkSucc(const Ref<backpack::IItem>& item) {
    newDBHolyMarkData = As<DBHolyMarkData>(item);
    if (dbHolyMarkData)
        Init(hero, dbHolyMarkData->UUID);
}

// Plays the tween over the new or the old panes of the unlocked lines. Locked lines don't change,
// so they are left out.
void HolyMarkRefineUI::PlayPanes(bool candidate) {
    if (!nodeListTween || !dbHolyMarkData)
        return;
    // The tween's node list is shared by refine and save, so the last run's panes must go first.
    nodeListTween->m_nodes.Clear();
    for (int i = 0; i < dbHolyMarkData->prosList.Count(); ++i)
        if (!lockList.Contains(i))
            if (const Ref<HolyMarkRefineItem>* line = allHoleMarkDic.Find(i))
                if (const Ref<Node> pane = candidate ? (*line)->newInfo : (*line)->oldInfo)
                    nodeListTween->m_nodes.Add(pane);
    nodeListTween->RunTween();
}

void HolyMarkRefineUI::RefineTween() {
    PlayPanes(true);
}

void HolyMarkRefineUI::SaveTween() {
    PlayPanes(false);
}

bool HolyMarkRefineUI::Tweening() const {
    return nodeListTween && nodeListTween->effectIng();
}

Task<> HolyMarkRefineUI::SaveBtnClick() {
    const Ref<IHolyMarkLogic> logic = GetPlayerLogic<IHolyMarkLogic>();
    // A click during the tween is dropped, so the result can't be saved while its panes are still
    // playing.
    if (Tweening())
        co_return;
    // A candidate rated lower than the current mark needs a yes from the player first.
    if (battleDown && !co_await Confirm(SaveWorse))
        co_return;
    logic->SaveRefineHolyMark([this] { SaveTween(); });
    // Lifts the freeze that RefineBtnClick put on the toggles.
    lockTogAct.Raise(false);
}

void HolyMarkRefineUI::SaveRefineMarkSucc() {
    if (!dbHolyMarkData)
        return;
    // Set to null before Init, so the redraw shows a mark without a candidate and brings the
    // refine button back.
    newDBHolyMarkData = nullptr;
    Init(hero, dbHolyMarkData->UUID);
}

Task<> HolyMarkRefineUI::DontSaveBtnClick() {
    if (Tweening() || !dbHolyMarkData)
        co_return;
    lockTogAct.Raise(false);
    // Asks only when the candidate rates strictly higher; an equal or lower one is dropped without
    // a question.
    if (newDBHolyMarkData && Battle(newDBHolyMarkData, dbHolyMarkData) > Battle(dbHolyMarkData, dbHolyMarkData)) {
        if (!co_await Confirm(DropBetter))
            co_return;
    }
    // Dropped by setting null, never by clearing: a worn view may hold that record.
    newDBHolyMarkData = nullptr;
    Init(hero, dbHolyMarkData->UUID);
}

// `index` is a place in RefineConsumeMoneyIDs, from 0 to 3, and not a currency id. A finished
// purchase redraws the amounts.
void HolyMarkRefineUI::Buy(int index) {
    GetPlayerLogic<money::IMoneyLogic>()->BuyMoney(
        money::Currency{Values::Get().RefineConsumeMoneyIDs[static_cast<size_t>(index)]},
        [this](bool bought) { RefreshConsumeMoney(bought); });
}

void HolyMarkRefineUI::BuyBtnClick() {
    if (!mConsume)
        return;
    // Takes the first positive price, the same choice RefreshConsumeMoney makes for the first
    // display, so the button buys the currency shown there.
    for (int i = 0; i < 4; ++i)
        if (mConsume->moneyNum[static_cast<size_t>(i)] > 0) {
            Buy(i);
            return;
        }
}

void HolyMarkRefineUI::BuyBtn2Click() {
    // The third currency, though the second display shows the fourth.
    if (mConsume && mConsume->moneyNum[2] > 0)
        Buy(2);
}

Task<> HolyMarkRefineUI::Return() {
    // Asks only while a candidate is unsaved; a no keeps the window open.
    if (newDBHolyMarkData && !co_await Confirm(LeaveUnsaved))
        co_return;
    Close();
}

void HolyMarkRefineUI::HelpBtn() {
    ShowMessage(HelpText);
}

} // namespace game::holy_mark
