/*
 * Fills the panels that lie over the main-line screen: the fast battle and its reward, the
 * collected booty, the idle earnings and a short tip. A fast battle passes the checks of
 * StartGetReward before Buy sends the request, and the reply fills the reward panel and closes the
 * tip. For the booty, ShowBooty holds the counters and asks the server, and Hide later acts on the
 * counts and the flag that the reply left behind. Both reply handlers hold their panel weakly,
 * because it may be gone when the answer comes.
 */
#include "modes/main_line/ui/Panels.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/MoneyIconUI.h"
#include "economy/money/api/MoneyPublicPlugin.h"
#include "economy/reward/api/IRewardLogic.h"
#include "framework/log/MyLog.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "modes/main_line/api/Values.h"
#include "modes/main_line/ui/MainLineUI.h"
#include "modes/main_line/ui/OnHookUI.h"
#include "modes/main_line/ui/RateText.h"
#include "records/main_line/Remote.h"
#include "records/money/IMoney.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/calendar/Refresh_Table.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/messages/MessgeBoxRequest.h"
#include "ui/widgets/progress/IProgress.h"

namespace game::main_line {
namespace {

using money::Currency;

constexpr int EarningText = 81;
constexpr int RuleText = 82;
constexpr int FreeText = 85;
constexpr int BootyCollectedText = 210;
constexpr int StageNameText = 223;
constexpr int CollectedMsg = 103;
constexpr int NoBuysLeftMsg = 109;
constexpr int NotEnoughMsg = 110;
constexpr int ConfirmPriceMsg = 112;
constexpr int FastBattleDoneMsg = 113;
constexpr int ShopSwitch = 2301;
constexpr float TipTime = 1.3f;

} // namespace

void MainLineFastBattleRewardUI::Describe(Class<MainLineFastBattleRewardUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MainLineFastBattleRewardUI::goldCount>();
    c.Field<&MainLineFastBattleRewardUI::expCount>();
    c.Field<&MainLineFastBattleRewardUI::gridRoot>();
    c.Method<&MainLineFastBattleRewardUI::HideSelf>();
}

// The panel is shown and its two counts set even without a grid root; only the reward grids need
// one.
void MainLineFastBattleRewardUI::SetData(const Ref<FetchRewardsBackData>& data) {
    ShowSelf();
    SetText(goldCount, data->goldCount);
    SetText(expCount, data->expCount);
    if (!gridRoot)
        return;
    // Walks a copy of the children, because deleting a node changes the list it came from.
    for (const Ref<Node>& old : List<Ref<Node>>(gridRoot->children()))
        DeleteInstance(old, true);
    GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(data->rewards, gridRoot, true);
}

void FastBattleTip::Describe(Class<FastBattleTip>& c) {
    c.Base<UIItemWidget>();
    c.Field<&FastBattleTip::costMoneyType>();
    c.Field<&FastBattleTip::costTxt>();
    c.Field<&FastBattleTip::CostNumberTxt>();
    c.Field<&FastBattleTip::earningDesc>();
    c.Field<&FastBattleTip::regularTxt>();
    c.Field<&FastBattleTip::BuyBtn>();
    c.Field<&FastBattleTip::rewardUI>();
    c.Field<&FastBattleTip::mainLineUI>();
    c.Method<&FastBattleTip::StartGetReward>();
}

void FastBattleTip::OnCreate() {
    UIItemWidget::OnCreate();
    // The configured time is divided by 60 for the text, so 120 is shown as 2.
    SetText(earningDesc, ClientText(EarningText, Values::Get().FastBattleEarningTime / 60));
    const Ref<money::IMoneyTemplate> row =
        money::MoneyPublicPlugin::GetMoneyTemplate(Currency::MainLineFastBattleNumber);
    const Ref<Refresh_TableItem> refresh =
        row ? TableMgr::singleton()->_Refresh_Table->GetItemByID(row->I_RefreshID()) : nullptr;
    // A missing money row shows 0 free battles, and a missing refresh row shows -1 as the hour.
    SetText(regularTxt, ClientText(RuleText, row ? row->I_FreeBuyNumber() : 0, refresh ? refresh->hour : -1));
}

void FastBattleTip::Refresh() {
    const auto money = GetPlayerLogic<money::IMoneyLogic>();
    const money::BuyMoneyNowData price = money->GetBuyMoneyData(Currency::MainLineFastBattleNumber);
    // With at least one fast battle in hand, the cost is that one and the text is 1. Otherwise the
    // current purchase price is shown with its own icon, and a price of 0 appears as the free
    // text.
    if (money->GetMoneyCount(Currency::MainLineFastBattleNumber) < 1) {
        if (costMoneyType)
            costMoneyType->ResetIcon(price.m_buyType);
        SetText(costTxt, price.m_buyMoneyCount == 0 ? ClientText(FreeText) : std::to_string(price.m_buyMoneyCount));
    } else {
        if (costMoneyType)
            costMoneyType->ResetIcon(Currency::MainLineFastBattleNumber);
        SetText(costTxt, "1");
    }
    const Ref<money::IMoneyDBData> bought = money->GetMoneyDBData(Currency::MainLineFastBattleNumber);
    const int64_t made = bought ? bought->I_buyNum() : 0;
    const int limit = bought ? bought->I_buyMoneyMaxNum() : 0;
    // Shows what is left of the limit: 2 bought of 5 gives 3/5. Without a record both numbers are
    // 0, which gives 0/0 and, as 0 >= 0, a grey button.
    SetText(CostNumberTxt, Format("{0}/{1}", limit - made, limit));
    if (BuyBtn)
        UIEffectMgr::singleton()->ShowGray(BuyBtn, made >= limit);
}

// The checks run from the cheapest outcome to the dearest: a battle in hand is used without
// asking, then comes a free purchase, and only a real price needs a confirmation.
Task<> FastBattleTip::StartGetReward() {
    const auto money = GetPlayerLogic<money::IMoneyLogic>();
    const Ref<money::IMoneyDBData> bought = money->GetMoneyDBData(Currency::MainLineFastBattleNumber);
    // The same limit that greys the button is tested again here, so the refusal does not depend on
    // how the button looks. It comes before the check for a battle in hand.
    if (!bought || bought->I_buyNum() >= bought->I_buyMoneyMaxNum()) {
        ShowTip(NoBuysLeftMsg);
        co_return;
    }
    if (money->GetMoneyCount(Currency::MainLineFastBattleNumber) >= 1) {
        Buy();
        co_return;
    }
    const money::BuyMoneyNowData price = money->GetBuyMoneyData(Currency::MainLineFastBattleNumber);
    // A price of 0 can never be short, even with an empty purse, and so reaches the free branch
    // below.
    if (money->GetMoneyCount(price.m_buyType) < price.m_buyMoneyCount) {
        const Ref<MessgeBoxRequest> box = MessageBoxMgr::singleton()->ShowReplaceMsgBox(NotEnoughMsg, true);
        if (!box)
            co_return;
        // Yes leads to the shop and leaves the tip open; no closes the tip. Neither answer buys
        // anything.
        const bool toShop = co_await box->Answer();
        if (toShop)
            SystemSwitchMgr::singleton()->SwitchToSystem(ShopSwitch);
        else if (mainLineUI)
            mainLineUI->HideFastBattleTip();
        co_return;
    }
    if (price.m_buyMoneyCount == 0) {
        Buy();
        co_return;
    }
    // The price goes into the text of the box, and only a yes sends the request.
    const Ref<MessgeBoxRequest> box =
        MessageBoxMgr::singleton()->ShowReplaceMsgBox(ConfirmPriceMsg, true, price.m_buyMoneyCount);
    if (!box) {
        MyLog::LogError("msg id : 112,is null");
        co_return;
    }
    if (co_await box->Answer())
        Buy();
}

void FastBattleTip::Buy() {
    Player::Me()
        ->SendR(IMainLineServer::FetchFastBattleReward)
        .SetCallback([self = Weak<FastBattleTip>(this)](bool ok, const Ref<FetchRewardsBackData>& back) {
            const Ref<FastBattleTip> tip = self.Lock();
            // After a failed or refused request the tip stays open and the reward panel untouched,
            // so the player can press again.
            if (!ok || !back || !back->status || !tip)
                return;
            if (tip->rewardUI) {
                tip->rewardUI->SetData(back);
                tip->rewardUI->AddReturnInstance(true);
            }
            ShowTip(FastBattleDoneMsg, back->expCount);
            if (const Ref<MainLineUI>& screen = tip->mainLineUI) {
                screen->HideFastBattleTip();
                screen->SuZhan();
                if (screen->expSlider)
                    screen->expSlider->StartChange();
            }
        });
}

void BootyUI::Describe(Class<BootyUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BootyUI::GridTarget>();
    c.Field<&BootyUI::onHookUI>();
    c.Field<&BootyUI::mainLineUI>();
    c.Field<&BootyUI::canvas>();
}

void BootyUI::ShowBooty() {
    // Tested before the counters are held, so that this early return leaves nothing to release.
    if (!FindPlayerLogic<reward::IRewardLogic>()) {
        MyLog::LogError("OffLineRewardUI-ShowReward-rewardLogic is null");
        return;
    }
    if (mainLineUI)
        mainLineUI->CloseGetRewardEventLister();
    // The counts are this collection's, never an earlier one's.
    goldCount = 0;
    expCount = 0;
    // Cleared for each opening and set only when the call itself fails. Hide reads it to tell a
    // failed collection from a finished one.
    unanswered = false;
    Player::Me()
        ->SendR(IMainLineServer::FetchReward, false)
        .SetCallback([self = Weak<BootyUI>(this)](bool ok, const Ref<FetchRewardsBackData>& back) {
            const Ref<BootyUI> booty = self.Lock();
            // Must come before the return below, which covers the failed call too and would leave
            // the flag unset.
            if (booty && !ok)
                booty->unanswered = true;
            if (!ok || !back || !back->status || !booty)
                return;
            booty->goldCount = back->goldCount;
            booty->expCount = back->expCount;
            if (!back->rewards) {
                MyLog::LogError("result.rewards is null");
                return;
            }
            booty->rewardSet = back->rewards;
            // The reply may come after a relogin took the player away.
            const auto rewards = FindPlayerLogic<reward::IRewardLogic>();
            if (!rewards || !booty->GridTarget)
                return;
            for (const Reward& reward : *back->rewards)
                rewards->CreateRewardGrid(reward, booty->GridTarget, true);
        });
}

void BootyUI::Hide() {
    // Nothing was collected: the icons wait where they lie, and only the counters are let go.
    if (unanswered) {
        if (mainLineUI)
            mainLineUI->OpenGetRewardEventLister();
        SetActive(node(), false);
        return;
    }
    // False, because ShowBooty has already asked the server; true would hold the counters and
    // request gold and experience once more.
    if (onHookUI)
        onHookUI->RecoveryAllReward(false);
    ShowTip(ClientText(BootyCollectedText));
    // The amounts get a second tip only if there are some: 120 gold with 0 experience shows both
    // tips, 0 and 0 just the first.
    if (goldCount != 0 || expCount != 0)
        ShowTip(CollectedMsg, goldCount, expCount);
    SetActive(node(), false);
}

// ShowBooty only appends grids, so the old ones have to go here, or the next opening would show
// them beside the new ones.
void BootyUI::OnDisable() {
    if (!GridTarget)
        return;
    const List<Ref<Node>> grids = GridTarget->children();
    for (int i = grids.Count() - 1; i >= 0; --i)
        grids[i]->Destroy();
}

void EarnningsUI::Describe(Class<EarnningsUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&EarnningsUI::CurrentLevel>();
    c.Field<&EarnningsUI::GoldEarnningsRateTxt>();
    c.Field<&EarnningsUI::ExpEarnningsRateTxt>();
    c.Field<&EarnningsUI::ScaleUI>();
    c.Field<&EarnningsUI::rewardRoot>();
}

// Everything shown comes from the row of the current idle stage. Without that row the panel keeps
// its earlier contents and only an error is logged.
void EarnningsUI::ShowEarning() {
    const Ref<onhook_ITEM> row = OnhookTable::Find(GetPlayerLogic<IMainLineLogic>()->OnHookStageID());
    if (!row) {
        MyLog::LogError("MainLineClient-EarnningsUI-OnEnable:item为空");
        return;
    }
    ShowReward(row->ShowRewards);
    // The stage name needs a second table, looked up by the row's stageid; if it is not found, the
    // label stays as it was while the rates are still set.
    if (CurrentLevel)
        if (const Ref<stage_s_ITEM> names = TableMgr::singleton()->_StageS->GetItemByID(row->stageid))
            SetText(CurrentLevel, ClientText(StageNameText, names->name));
    SetText(GoldEarnningsRateTxt, RateText(row->gold));
    SetText(ExpEarnningsRateTxt, RateText(row->exp));
}

// The old grids are removed first, since this runs at each opening and they would otherwise pile
// up.
void EarnningsUI::ShowReward(const List<int>& rewards) {
    if (!rewardRoot)
        return;
    const auto logic = GetPlayerLogic<reward::IRewardLogic>();
    for (const Ref<Node>& old : List<Ref<Node>>(rewardRoot->children()))
        DeleteInstance(old, true);
    for (const int id : rewards)
        logic->CreateRootRewardGrid(id, rewardRoot);
}

void MainlineTipUI::Describe(Class<MainlineTipUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MainlineTipUI::contentTxt>();
}

void MainlineTipUI::Show(const std::string& content) {
    SetText(contentTxt, content);
    SetActive(node(), true);
    // The node can be switched on and still be out of view because of a parent; then no hide is
    // planned.
    if (!node()->activeInTree())
        return;
    // An earlier countdown must not hide the newer text. Shown at 0 s and again at 1 s, the tip
    // would vanish at 1.3 s; restarted, it stays until 2.3 s.
    if (hiding)
        StopRoutine(hiding);
    hiding = StartRoutine(HideLater());
}

Routine MainlineTipUI::HideLater() {
    co_await Seconds(TipTime);
    SetActive(node(), false);
}

} // namespace game::main_line
