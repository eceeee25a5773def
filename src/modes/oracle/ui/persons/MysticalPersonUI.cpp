/*
 * Drives the window of a person met on the board: CreateImp picks the person class for the tile's
 * type, connects its events to this window and starts the opening talk with its menu or shop. The
 * logic's answer to a choice arrives in MysticalPersonInteractResult, which refreshes the tile and
 * passes the result to the person; the person can then call back through ShowInteractResultUIEvent
 * to have it displayed. Timed routines show the result and go on to another round or to the
 * departure. Window and person each hold a reference to the tile, and the two must be kept in
 * step. The shop tiles buy their goods on their own and report back through a callback.
 */
#include "modes/oracle/ui/persons/MysticalPersonUI.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "framework/log/MyLog.h"
#include "framework/text/StringExt.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "modes/oracle/api/OracleRules.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/rules/BaseSceneLogic.h"
#include "modes/oracle/rules/GridRules.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/rules/Values.h"
#include "shell/player/Player.h"
#include "ui/tweens/nodes/FadeTweens.h"
#include "ui/tweens/nodes/PlaceTweens.h"
#include "ui/tweens/values/UINodeSliderTextTween.h"
#include "ui/widgets/text/MillionText.h"

namespace game::oracle {

using OracleEnum::eOracleGridType;
using OracleEnum::MysticalPersonType;

namespace {

constexpr float MerchantAgainSeconds = 2;
constexpr float DivinerTalkSeconds = 1;
constexpr float CacodemonLeaveSeconds = 2;
// Where the small reward is put before its move tween runs, so that the animation of a repeated
// trade starts from the same place as the first.
const Vector2 MerchantSmallStart{-216, 35};

// The current run's data. The callers test the result for null before they use it.
Ref<FightDataTemp> Run() {
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    return logic->serverFightData();
}

int64_t Diamonds() {
    return GetPlayerLogic<money::IMoneyLogic>()->GetMoneyCount(money::MoneyEnum::TypeEnum::SystemYB);
}

} // namespace

// Registers the window's members by pointer. Registration does not promise that a widget is
// present, and much of the code below tests for null before it uses one.
void MysticalPersonUI::Describe(Class<MysticalPersonUI>& c) {
    c.Base<View>();
    c.Field<&MysticalPersonUI::bg>();
    c.Field<&MysticalPersonUI::InteractingSlider>();
    c.Field<&MysticalPersonUI::InteractingName>();
    c.Field<&MysticalPersonUI::MerchantReward>();
    c.Field<&MysticalPersonUI::MerchantBigReward>();
    c.Field<&MysticalPersonUI::MerchantBigRewardItemIcon>();
    c.Field<&MysticalPersonUI::MerchantBigRewardItemName>();
    c.Field<&MysticalPersonUI::MerchantSmallReward>();
    c.Field<&MysticalPersonUI::MerchantSmallRewardMoveTween>();
    c.Field<&MysticalPersonUI::MerchantSmallRewardFadeTween>();
    c.Field<&MysticalPersonUI::DivinerReward>();
    c.Field<&MysticalPersonUI::MonsterReward>();
    c.Field<&MysticalPersonUI::BoxReward>();
    c.Field<&MysticalPersonUI::CacodemonObj>();
    c.Field<&MysticalPersonUI::CacodemonSkillItemIcon>();
    c.Field<&MysticalPersonUI::CacodemonMoveTween>();
    c.Field<&MysticalPersonUI::CacodemonFadeTween>();
    c.Field<&MysticalPersonUI::shopObj>();
    c.Field<&MysticalPersonUI::shopMoneyTxt>();
    c.Field<&MysticalPersonUI::shopMoneyIcon>();
    c.Field<&MysticalPersonUI::shopItemRoot>();
    c.Method<&MysticalPersonUI::ShowFareWellTalkAndLeave>();
}

// The order matters: the result panels are hidden first, then the person is made and its events
// are connected, and only then do the talk and the menu start, since a choice may use those
// events.
void MysticalPersonUI::CreateImp() {
    if (InteractingSlider)
        InteractingSlider->m_time = static_cast<float>(Values::Get().MysticalPersonInteractTime);
    SetActive(MerchantReward, false);
    SetActive(DivinerReward, false);
    SetActive(CacodemonObj, false);
    SetActive(shopObj, false);

    // Missing window data, a missing grid or a grid without person data all end in type None,
    // which the switch below answers by returning with mysticalPerson still null. That is why the
    // other methods test mysticalPerson.
    const Ref<OracleMysticalPersonWindowData> data = Data<OracleMysticalPersonWindowData>();
    oracleMapGrid = data ? data->oracleMapGrid : nullptr;
    const Ref<MysticalData> person = oracleMapGrid ? As<MysticalData>(oracleMapGrid->gridData) : nullptr;
    mysticalPersonType = person ? person->type : MysticalPersonType::None;
    const auto interacting = Bind<&MysticalPersonUI::ShowInteracting>(this);

    switch (mysticalPersonType) {
    case MysticalPersonType::Challenge:
        mysticalPerson = New<MysticalPersonChallenge>(oracleMapGrid);
        break;
    case MysticalPersonType::Cacodemon:
        mysticalPerson = New<MysticalPersonCacodemon>(oracleMapGrid);
        // This person gets a result handler but no ShowInteractingEvent, so no progress bar is
        // connected for it. The merchant and the diviner get both.
        mysticalPerson->ShowInteractResultUIEvent = Bind<&MysticalPersonUI::ShowCacodemonInteractResult>(this);
        break;
    case MysticalPersonType::Merchant:
        mysticalPerson = New<MysticalPersonMerchant>(oracleMapGrid);
        mysticalPerson->ShowInteractingEvent = interacting;
        mysticalPerson->ShowInteractResultUIEvent = Bind<&MysticalPersonUI::ShowMerchantReward>(this);
        break;
    case MysticalPersonType::Diviner:
        mysticalPerson = New<MysticalPersonDiviner>(oracleMapGrid);
        mysticalPerson->ShowInteractingEvent = interacting;
        mysticalPerson->ShowInteractResultUIEvent = Bind<&MysticalPersonUI::ShowDivinerReward>(this);
        break;
    case MysticalPersonType::Mystical:
        mysticalPerson = New<MysticalPersonMystical>(oracleMapGrid);
        break;
    case MysticalPersonType::Shop:
        mysticalPerson = New<MysticalPersonShop>(oracleMapGrid);
        break;
    default:
        return;
    }
    // Comes before the row test because CreateBg copes with a missing row by itself.
    mysticalPerson->CreateBg(bg, resources());
    if (!mysticalPerson->OracleMysteriousManItem) {
        // Nobody to talk with: the person stays on the board for another visit.
        mysticalPerson->LeaveTemporarily();
        return;
    }
    // The tasks returned by CreateOption are not awaited, so CreateImp does not wait for a menu to
    // appear. The merchant and the diviner pass values for the first menu text; the others pass an
    // empty list.
    switch (mysticalPersonType) {
    case MysticalPersonType::Challenge:
    case MysticalPersonType::Mystical:
        mysticalPerson->ShowStartTalk();
        mysticalPerson->CreateOption(true, {});
        break;
    case MysticalPersonType::Cacodemon:
        mysticalPerson->ShowStartTalk();
        mysticalPerson->CreateOption(false, {});
        break;
    case MysticalPersonType::Merchant:
        mysticalPerson->ShowStartTalk();
        mysticalPerson->CreateOption(true, MerchantArgs(true));
        break;
    case MysticalPersonType::Diviner:
        mysticalPerson->ShowStartTalk();
        // The person is non-null in this case, because the Diviner type was read from it above.
        mysticalPerson->CreateOption(true, {std::to_string(person->divCount)});
        break;
    case MysticalPersonType::Shop:
        // Not awaited either: the opening talk does not wait for the goods to arrive.
        InitMysticalPersonShopUI();
        mysticalPerson->ShowStartTalk();
        break;
    default:
        break;
    }
}

// Once shown, the window listens until it is destroyed, also while a talk covers it: the talk windows are full screen
// and hide it, and a choice's answer may come before the talk that sent it is gone.
void MysticalPersonUI::Show() {
    View::Show();
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    // Show may run more than once for the same window. Without the flag a second run would add a
    // second handler, and one answer would be processed twice.
    if (!listening) {
        logic->MysticalPersonInteractResultEvent.Add<&MysticalPersonUI::MysticalPersonInteractResult>(this);
        listening = true;
    }
}

// The two values for the merchant's menu text, in this order: the price of the next trade and the
// diamonds owned. The price is worked out anew from the tile's data on each call, so after a trade
// it must be called once the tile has been refreshed. With shortened set, the diamonds go through
// MillionText; otherwise they are written out in full.
MysticalOptionArgs MysticalPersonUI::MerchantArgs(bool shortened) const {
    const Ref<MysticalData> person = oracleMapGrid ? As<MysticalData>(oracleMapGrid->gridData) : nullptr;
    const int64_t price = person ? GetCostRmb(*person) : 0;
    const int64_t diamonds = Diamonds();
    return {std::to_string(price), shortened ? MillionText::GetMillionValue(diamonds) : std::to_string(diamonds)};
}

void MysticalPersonUI::MysticalPersonInteractResult(const oracle::MysticalPersonInteractResult& result) {
    const Ref<FightDataTemp> run = Run();
    Ref<OracleMapGrid> grid;
    // The answer may have changed the tile, so it is fetched again from the run by the current
    // layer and the old position. This has to come before SelectOptionAResult, because the next
    // round reads its price or divCount from the tile. If the lookup fails, the earlier tile stays
    // in use.
    if (run && run->curPos && oracleMapGrid && run->TryGetOracleMapGrid(run->curPos->layer, oracleMapGrid->pos, grid)) {
        oracleMapGrid = grid;
        if (mysticalPerson)
            mysticalPerson->UpdateOracleMapGrid(grid);
    }
    if (mysticalPerson)
        mysticalPerson->SelectOptionAResult(result);
}

// Restarts the progress bar for one interaction. The callback is stored and the value set back to
// 0 before the tween starts, so the bar runs from 0 to 1 and finds the callback of this
// interaction when it is full. How long that takes was set in CreateImp.
void MysticalPersonUI::ShowInteracting(const std::string& interactName, Action<int> fullCallBack) {
    SetText(InteractingName, interactName);
    if (!InteractingSlider)
        return;
    SetActive(InteractingSlider->node(), true);
    InteractingSlider->fullCallBack = std::move(fullCallBack);
    InteractingSlider->SliderValue(0);
    InteractingSlider->RunTween(1);
}

// Results

void MysticalPersonUI::ShowMerchantReward(const oracle::MysticalPersonInteractResult& result) {
    // The row is looked up before a widget is touched, so an unknown id leaves the window as it
    // was.
    const Ref<Oracle_merchant_item> row = Oracle_merchant_Table::Find(result.oracleMerchantID);
    if (!row) {
        MyLog::LogError("MysticalPersonUI ShowMerchantReward Oracle_merchant_item==null, id:{0}",
                        result.oracleMerchantID);
        return;
    }
    if (InteractingSlider)
        SetActive(InteractingSlider->node(), false);
    SetActive(MerchantReward, true);
    // The row decides between two displays: a reward grid built from item_reward, or an oracle
    // item shown by name and icon. The two panels are switched as a pair, so one from an earlier
    // trade does not remain beside the other.
    const bool small = row->IsReward();
    SetActive(MerchantSmallReward, small);
    SetActive(MerchantBigReward, !small);
    if (small) {
        if (MerchantSmallReward) {
            // Clears the grid of the previous trade, which would otherwise stay under the same
            // parent.
            DestroySubTrans(MerchantSmallReward, true);
            GetPlayerLogic<reward::IRewardLogic>()->CreateSimpleRewardGrid({row->item_reward}, MerchantSmallReward);
        }
        if (MerchantSmallRewardMoveTween && MerchantSmallReward) {
            MerchantSmallReward->SetAnchoredPosition(MerchantSmallStart);
            MerchantSmallRewardMoveTween->RunTween();
        }
        if (MerchantSmallRewardFadeTween)
            MerchantSmallRewardFadeTween->RunTween();
        // Only the small reward goes on to another round from here; the oracle item stays on
        // display.
        StartRoutine(MerchantAgain());
        return;
    }
    const Ref<Oracle_item_effect_s> text = Oracle_effect_s_Table::Find(row->if_oracle_item);
    if (!text) {
        MyLog::LogError("MysticalPersonUI ShowMerchantReward Oracle_item_effect_s==null, id:{0}", row->if_oracle_item);
        return;
    }
    SetText(MerchantBigRewardItemName, text->name);
    LoadImage(MerchantBigRewardItemIcon, text->iconset + text->iconimg);
}

// Shows the small reward for 2 seconds, then plays the again talk and opens the again menu when
// that talk ends. The person is tested once more inside the callback, since it runs later than the
// test outside.
Routine MysticalPersonUI::MerchantAgain() {
    co_await Seconds(MerchantAgainSeconds);
    SetActive(MerchantSmallReward, false);
    if (mysticalPerson)
        mysticalPerson->ShowAgainTalk(Bind(this, [this] {
            // The arguments are built when the talk has ended, not when the reward arrived, and so
            // use the tile and the diamonds of that moment.
            if (mysticalPerson)
                mysticalPerson->CreateAgainOption(true, MerchantArgs(false));
        }));
}

void MysticalPersonUI::ShowDivinerReward(const oracle::MysticalPersonInteractResult& result) {
    // Only the grid type is handed over, by value. The routine goes on after this call has
    // returned, when the result reference may no longer be valid.
    StartRoutine(DivinerSequence(result.oracleGridType));
}

// Shows what was foretold, waits 1 second and plays the matching talk, with CloseDivReward as its
// end. A monster leads to the second result talk and everything else to the first. For a type that
// is neither Monster nor Box, both pictures stay hidden.
Routine MysticalPersonUI::DivinerSequence(eOracleGridType type) {
    if (InteractingSlider)
        SetActive(InteractingSlider->node(), false);
    SetActive(DivinerReward, true);
    SetActive(MonsterReward, type == eOracleGridType::Monster);
    SetActive(BoxReward, type == eOracleGridType::Box);
    co_await Seconds(DivinerTalkSeconds);
    if (!mysticalPerson)
        co_return;
    const auto close = Bind<&MysticalPersonUI::CloseDivReward>(this);
    if (type == eOracleGridType::Monster)
        mysticalPerson->ShowResult2Talk(close);
    else
        mysticalPerson->ShowResult1Talk(close);
}

// Tells whether another divination can be offered. The tile is read afresh from the run, and the
// scene of the current layer must have its logicScene. DivinationOffered then decides from the
// layer's grids and the number of divinations so far. If something is missing the answer is false,
// which makes CloseDivReward leave.
bool MysticalPersonUI::CanDivineAgain() const {
    const Ref<FightDataTemp> run = Run();
    if (!run || !run->curPos || !oracleMapGrid)
        return false;
    Ref<BaseScene> scene;
    if (!run->TryGetSceneByLayer(run->curPos->layer, scene) || !scene->logicScene)
        return false;
    Ref<OracleMapGrid> grid;
    const Ref<MysticalData> person = run->TryGetOracleMapGrid(run->curPos->layer, oracleMapGrid->pos, grid)
                                         ? As<MysticalData>(grid->gridData)
                                         : nullptr;
    return person && DivinationOffered(scene->allGridDic, person->divCount);
}

// Runs as the end of a result talk and picks one of two ways on: another round if one can be
// offered, otherwise the final departure.
void MysticalPersonUI::CloseDivReward() {
    SetActive(DivinerReward, false);
    if (CanDivineAgain()) {
        StartRoutine(DivinerAgain());
        return;
    }
    if (mysticalPerson)
        mysticalPerson->Leave();
}

Routine MysticalPersonUI::DivinerAgain() {
    // CloseDivReward is called from the end of a talk. Waiting a frame means the next talk is
    // opened after that callback has returned, not from inside it.
    co_await NextFrame();
    if (!mysticalPerson)
        co_return;
    mysticalPerson->ShowAgainTalk(Bind(this, [this] {
        const Ref<MysticalData> person = oracleMapGrid ? As<MysticalData>(oracleMapGrid->gridData) : nullptr;
        // divCount is read when the talk ends, from the tile that the last answer refreshed, so
        // the menu shows the current number.
        if (mysticalPerson)
            mysticalPerson->CreateAgainOption(true, {std::to_string(person ? person->divCount : 0)});
    }));
}

void MysticalPersonUI::ShowCacodemonInteractResult(const oracle::MysticalPersonInteractResult& result) {
    SetActive(CacodemonObj, true);
    // A missing row costs only the icon. Unlike in ShowMerchantReward the method goes on, because
    // the routine started at its end is what makes the person leave.
    if (const Ref<Oracle_item_effect_s> text = Oracle_effect_s_Table::Find(result.cacodemonItemID))
        LoadImage(CacodemonSkillItemIcon, text->iconset + text->iconimg);
    else
        MyLog::LogError("MysticalPersonUI ShowCacodemonInteractResult Oracle_item_effect_s==null, id:{0}",
                        result.cacodemonItemID);
    if (CacodemonMoveTween)
        CacodemonMoveTween->RunTween();
    if (CacodemonFadeTween)
        CacodemonFadeTween->RunTween();
    StartRoutine(CacodemonSequence());
}

// Leaves 2 seconds for the tweens to be seen, then departs for good; this person has no second
// round.
Routine MysticalPersonUI::CacodemonSequence() {
    co_await Seconds(CacodemonLeaveSeconds);
    if (mysticalPerson)
        mysticalPerson->Leave();
}

// The shop

Task<> MysticalPersonUI::InitMysticalPersonShopUI() {
    SetActive(shopObj, true);
    RefreshShopMoneyCount();
    const int money = Values::Get().MysteriousBuyItemId;
    const Ref<Oracle_item_effect_s> text = Oracle_effect_s_Table::Find(money);
    if (!text) {
        MyLog::LogError("MysticalPersonUI InitMysticalPersonShopUI Oracle_effect_s_Table not find id={0}", money);
        co_return;
    }
    LoadImage(shopMoneyIcon, text->iconset + text->iconimg);
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    if (!oracleMapGrid)
        co_return;
    // Copied before the wait, so that the tiles buy from the same position the goods were
    // requested for, even if oracleMapGrid is replaced meanwhile.
    const int pos = oracleMapGrid->pos;
    const List<int> goods = co_await logic->ShopRandomItem(pos);
    // The window may have lost its node while the goods were on their way; there is then nothing
    // to attach the tiles to.
    if (!node() || !shopItemRoot)
        co_return;
    for (const int id : goods)
        AddWidget<MysticalPersonShopSkillItem>(ShopItemPath, shopItemRoot)
            ->Init(pos, id, Bind<&MysticalPersonUI::RefreshShopMoneyCount>(this));
}

// Reads the count from the run's items, or shows 0 when there is no run. It serves both the first
// display and the refresh after a purchase.
void MysticalPersonUI::RefreshShopMoneyCount() {
    const Ref<FightDataTemp> run = Run();
    SetText(shopMoneyTxt, run ? run->GetItemCount(Values::Get().MysteriousBuyItemId) : 0);
}

// Departure hangs on the end of the farewell talk. ShowTalk runs that end at once if the talk does
// not exist, so the person leaves in that case too.
void MysticalPersonUI::ShowFareWellTalkAndLeave() {
    if (mysticalPerson)
        mysticalPerson->ShowFareWellTalk(Bind<&MysticalPersonBase::Leave>(mysticalPerson.get()));
}

void MysticalPersonShopSkillItem::Describe(Class<MysticalPersonShopSkillItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MysticalPersonShopSkillItem::ItemName>();
    c.Field<&MysticalPersonShopSkillItem::ItemDesc>();
    c.Field<&MysticalPersonShopSkillItem::FuncMsg>();
    c.Field<&MysticalPersonShopSkillItem::ItemIcon>();
    c.Field<&MysticalPersonShopSkillItem::BuyBtn>();
    c.Field<&MysticalPersonShopSkillItem::HasBuyObj>();
    c.Field<&MysticalPersonShopSkillItem::ItemPrice>();
    c.Method<&MysticalPersonShopSkillItem::OnClickBuyBtn>();
}

// Prepares one tile of the shop. Both rows are fetched before the labels are set, as price and
// suc_weight come from one and the texts and icon from the other; if either is missing, the tile
// keeps the look it had.
void MysticalPersonShopSkillItem::Init(int shopPos, int id, Action<> refresh) {
    pos = shopPos;
    skillID = id;
    refreshShopMoneyCountEvent = std::move(refresh);
    const Ref<Oracle_item_effect> row = Oracle_effect_Table::Find(id);
    if (!row) {
        MyLog::LogError("MysticalPersonShopSkillItem Init Oracle_item_effect==null, skillID:{0}", id);
        return;
    }
    const Ref<Oracle_item_effect_s> text = Oracle_effect_s_Table::Find(id);
    if (!text) {
        MyLog::LogError("MysticalPersonShopSkillItem Init Oracle_item_effect_s==null, skillID:{0}", id);
        return;
    }
    SetActive(HasBuyObj, false);
    SetText(ItemName, text->name);
    SetText(ItemDesc, text->des);
    // The text row holds the pattern and the effect row the number, so the displayed value follows
    // the table entry.
    SetText(FuncMsg, StringExt::SafeFormat(text->funcTips, row->suc_weight));
    SetText(ItemPrice, row->price);
    LoadImage(ItemIcon, text->iconset + text->iconimg);
}

// Buys the tile's item. The buying flag is set before the wait, so two quick taps send one
// purchase: the second finds it set and returns.
Task<> MysticalPersonShopSkillItem::OnClickBuyBtn() {
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    if (buying)
        co_return;
    buying = true;
    const bool bought = co_await logic->ShopBuyItem(pos, skillID);
    // Reset before the result is examined, so that a refused purchase can be tried again.
    buying = false;
    if (!bought || !node())
        co_return;
    // Only a successful purchase gets here. The window updates its currency count, and the button
    // gives way to the bought mark, so the tile offers its item once.
    Invoke(refreshShopMoneyCountEvent);
    SetActive(BuyBtn, false);
    SetActive(HasBuyObj, true);
}

} // namespace game::oracle
