/*
 * Fills one banner's page, sends its draw and give-up requests and moves it between the front, the
 * orb and the third step. A draw goes from BuyClickGetClip through GetClip to the server, and the
 * result comes back as a SetData call that is not an initial one. Two flags carry the draw across
 * that gap: inSuipian makes the next step play the flight before the positions, and clickQiu makes
 * a Ten banner open the orb before its cards. Both must be set before the request leaves. Requests
 * are sent without touching the banner, so nothing on the page counts as drawn until SetData runs.
 */
#include "economy/summon/ui/GetCardUIItem.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/MoneyIconUI.h"
#include "economy/money/api/MoneyPublicPlugin.h"
#include "economy/money/api/MoneyTemplates.h"
#include "economy/summon/Banner.h"
#include "economy/summon/GetCardLogic.h"
#include "economy/summon/Values.h"
#include "economy/summon/api/SummonRules.h"
#include "economy/summon/api/Windows.h"
#include "economy/summon/ui/GetCardChooseItems.h"
#include "economy/summon/ui/GetCardRuleUI.h"
#include "economy/summon/ui/GetCardUI.h"
#include "engine/animation/Animation.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/tween/Tween.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "records/summon/Remote.h"
#include "resources/audio/AudioManager.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffect.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/red_points/RedPointParent.h"
#include "ui/text/ClientStringByID.h"
#include "ui/tweens/UITween.h"
#include "ui/tweens/nodes/FadeTweens.h"
#include "ui/widgets/input/MoveEventNode.h"
#include "ui/windows/UIMgr.h"

#include <charconv>

namespace game::summon {

namespace {

using Currency = money::MoneyEnum::TypeEnum;
using RedPointEnum::PointType;

// These are text ids. All but EnterChoose are formatted through ClientText; EnterChoose is set on
// the button's own ClientStringByID.
constexpr int NormalDrawLabel = 3610, TenDrawLabel = 3615, PoolsLeft = 3620, PoolsDealt = 3621, EnterChoose = 3636,
              RoundLabel = 3648;
constexpr int GiveUpMessage = 2801, PriceMessage = 2807;
// InStep2 plays the first, InStep3 the second, and SetData the third when drawn cards are about to
// be revealed.
constexpr int OrbSound = 3027, FlightSound = 3008, ResultSound = 3024;

// Reads the leading digits and ignores what follows, so "120x" gives 120. Empty text, text that
// starts with another character and a number too large for an int all give 0, which GetClip takes
// as no price to pay.
int ParsePrice(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} ? value : 0;
}

} // namespace

// Registers the template's references, the tuning values and the bound methods; running state such
// as getCardDataItem is left out. OnStep2Click stands in for Step2OnClick, because the latter
// needs a node as its argument.
void GetCardUIItem::Describe(Class<GetCardUIItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&GetCardUIItem::m_step1>();
    c.Field<&GetCardUIItem::m_step2>();
    c.Field<&GetCardUIItem::m_step3>();
    c.Field<&GetCardUIItem::foreverOpenTxt>();
    c.Field<&GetCardUIItem::timeLimitTxt>();
    c.Field<&GetCardUIItem::m_des>();
    c.Field<&GetCardUIItem::m_step2MoneyIcon>();
    c.Field<&GetCardUIItem::m_step2MoneyNum>();
    c.Field<&GetCardUIItem::m_step2ClickTipText>();
    c.Field<&GetCardUIItem::m_step3Money>();
    c.Field<&GetCardUIItem::m_step3MoneyNum>();
    c.Field<&GetCardUIItem::m_step3MoneyNoNum>();
    c.Field<&GetCardUIItem::m_chipRoots>();
    c.Field<&GetCardUIItem::m_chipSmallParents>();
    c.Field<&GetCardUIItem::m_chipBigParents>();
    c.Field<&GetCardUIItem::m_chipSuipianParents>();
    c.Field<&GetCardUIItem::m_chipHeroFromImgs>();
    c.Field<&GetCardUIItem::m_chipHeroFromNameImgs>();
    c.Field<&GetCardUIItem::m_chipHeroFromBgImgs>();
    c.Field<&GetCardUIItem::m_chipHeroFromNames>();
    c.Field<&GetCardUIItem::m_chipHeroImgs>();
    c.Field<&GetCardUIItem::m_chipHeroBigImgs>();
    c.Field<&GetCardUIItem::m_chipHeroBigTxts>();
    c.Field<&GetCardUIItem::m_suipianItemParents>();
    c.Field<&GetCardUIItem::m_rewardObj>();
    c.Field<&GetCardUIItem::m_rewardParent>();
    c.Field<&GetCardUIItem::m_heroParent>();
    c.Field<&GetCardUIItem::m_rewardHeroBg>();
    c.Field<&GetCardUIItem::m_step2bgParent>();
    c.Field<&GetCardUIItem::m_step2OtherParent>();
    c.Field<&GetCardUIItem::m_giveUpBtn>();
    c.Field<&GetCardUIItem::m_overBtn>();
    c.Field<&GetCardUIItem::m_moveEvent>();
    c.Field<&GetCardUIItem::m_tenBtnText>();
    c.Field<&GetCardUIItem::m_oneRoot>();
    c.Field<&GetCardUIItem::m_oneMoneyNum>();
    c.Field<&GetCardUIItem::m_oneMoneyIcon>();
    c.Field<&GetCardUIItem::m_inGetCardBtn>();
    c.Field<&GetCardUIItem::m_inGetCardRedP>();
    c.Field<&GetCardUIItem::m_resetTimeText1>();
    c.Field<&GetCardUIItem::m_resetTimeText2>();
    c.Field<&GetCardUIItem::m_oneSkipObj>();
    c.Field<&GetCardUIItem::m_chooseParent>();
    c.Field<&GetCardUIItem::m_chooseBtn>();
    c.Field<&GetCardUIItem::m_chooseTextGroup>();
    c.Field<&GetCardUIItem::m_chooseLeftString>();
    c.Field<&GetCardUIItem::m_effectParent>();
    c.Field<&GetCardUIItem::m_step2DownRoot>();
    c.Field<&GetCardUIItem::m_activityLunObj>();
    c.Field<&GetCardUIItem::m_activityLunName>();
    c.Field<&GetCardUIItem::m_textYouhui>();
    c.Field<&GetCardUIItem::m_textYouhuiObj>();
    c.Field<&GetCardUIItem::m_ssrUpText>();
    c.Field<&GetCardUIItem::step1TemplateRoot>();
    c.Field<&GetCardUIItem::GMRoots>();
    c.Field<&GetCardUIItem::m_effectNode>();
    c.Field<&GetCardUIItem::m_tenAgainObj>();
    c.Field<&GetCardUIItem::m_tenAgainTween>();
    c.Field<&GetCardUIItem::m_againGetTenObj>();
    c.Field<&GetCardUIItem::m_againGetOneObj>();
    c.Field<&GetCardUIItem::m_again_oneMoneyNum>();
    c.Field<&GetCardUIItem::m_again_oneMoneyIcon>();
    c.Field<&GetCardUIItem::m_again_tenMoneyNum>();
    c.Field<&GetCardUIItem::m_again_tenMoneyIcon>();
    c.Field<&GetCardUIItem::m_again_textYouhui>();
    c.Field<&GetCardUIItem::m_again_textYouhuiObj>();
    c.Field<&GetCardUIItem::m_chooseTenLeaveTween>();
    c.Field<&GetCardUIItem::m_qiuTime>();
    c.Field<&GetCardUIItem::m_randomTime>();
    c.Field<&GetCardUIItem::m_xWidth>();
    c.Field<&GetCardUIItem::m_yHeight>();
    c.Field<&GetCardUIItem::m_centerPos>();
    c.Field<&GetCardUIItem::m_addAngle>();
    c.Field<&GetCardUIItem::m_dragScale>();
    c.Field<&GetCardUIItem::m_showRewardTime>();
    c.Field<&GetCardUIItem::m_showIdleTime>();
    c.Field<&GetCardUIItem::m_oneSkipTime>();
    c.Field<&GetCardUIItem::m_rangeW>();
    c.Field<&GetCardUIItem::m_rangeY>();
    c.Field<&GetCardUIItem::m_backMaxTime>();
    c.Method<&GetCardUIItem::InStep2>();
    c.Method<&GetCardUIItem::BuyClickGetClip>();
    c.Method<&GetCardUIItem::AgainBuyClickGetClip>();
    c.Method<&GetCardUIItem::OneSKip>();
    c.Method<&GetCardUIItem::Skip>();
    c.Method<&GetCardUIItem::GiveUp>();
    c.Method<&GetCardUIItem::RewardBack>();
    c.Method<&GetCardUIItem::ShowGetCardMsgPos>();
    c.Method<&GetCardUIItem::ShowChooseItems>();
    c.Method<&GetCardUIItem::OpenRuleUI>();
    c.Method<&GetCardUIItem::ShowActivityLun>();
    c.Method<&GetCardUIItem::OnStep2Click>();
}

void GetCardUIItem::OnCreate() {
    UIItemWidget::OnCreate();
    SetActive(m_activityLunObj, false);
    moneyLogic = GetPlayerLogic<money::IMoneyLogic>();
    // OnMoneyChanged ignores which currency changed and refreshes the costs through
    // SyncMoneyItemData.
    moneyLogic->ChangeMoneyAction.Add<&GetCardUIItem::OnMoneyChanged>(this);
    if (m_moveEvent) {
        // The offset is zeroed at both ends of a drag, so the last movement of one drag is not
        // carried into the time after it or into the next.
        m_moveEvent->onStart = [this](const PointerEvent&) {
            mouseMoveing = true;
            moveOffsetPos = {};
        };
        m_moveEvent->onEnd = [this](const PointerEvent&) {
            mouseMoveing = false;
            moveOffsetPos = {};
        };
        m_moveEvent->onMove = [this](Vector3 offset) { moveOffsetPos = offset; };
    }
    // The tuning values have to be in the carousel before Build runs on the chip roots. The two
    // ranges are read back afterwards, so the panel's fields agree with what the carousel holds.
    m_moveDatas.xWidth = m_xWidth;
    m_moveDatas.yHeight = m_yHeight;
    m_moveDatas.centerPos = m_centerPos;
    m_moveDatas.addAngle = m_addAngle;
    m_moveDatas.dragScale = m_dragScale;
    m_moveDatas.rangeW = m_rangeW;
    m_moveDatas.rangeY = m_rangeY;
    m_moveDatas.Build(m_chipRoots);
    m_rangeW = m_moveDatas.rangeW;
    m_rangeY = m_moveDatas.rangeY;
    // Zero seconds pass here: the call is for the starting layout, not for movement.
    UpdatePos(0);
    SetActive(m_activityLunName, false);
    SetActive(m_ssrUpText, false);
    SetActive(m_resetTimeText1, false);
    SetActive(m_resetTimeText2, false);
    SetActive(m_giveUpBtn, false);
    SetActive(m_overBtn, false);
    UpdateGMRoots();
}

// The background image sits two levels up. A missing parent, grandparent or image leaves viewImg
// null.
void GetCardUIItem::OnStart() {
    const Ref<Node> parent = node()->parent();
    const Ref<Node> grand = parent ? parent->parent() : nullptr;
    viewImg = grand ? grand->Get<Image>() : nullptr;
}

// Asks the window manager first and remembers what it finds; if it finds nothing, the last known
// window is used while it still exists. The result can be null, so callers test it.
Ref<GetCardUI> GetCardUIItem::getCardUI() {
    if (const Ref<UIMgr> windows = UIMgr::singleton())
        if (const Ref<GetCardUI> found = windows->FindView<GetCardUI>())
            ui = found;
    return ui.Lock();
}

// Without a banner this is false for every kind, so a negated test such as the one in InStep2 is
// then true.
bool GetCardUIItem::IsKind(GetType kind) const {
    return getCardDataItem && getCardDataItem->getCardType() == kind;
}

// The empty list is static so that a reference can be returned even without a banner. Otherwise
// the reference points into the banner's record and must not outlive it.
const List<Ref<ChipData>>& GetCardUIItem::Cards() const {
    static const List<Ref<ChipData>> none;
    return getCardDataItem ? getCardDataItem->record()->chipHeroIDs : none;
}

// isInit separates the first fill, which stays on the front, from a later push, which moves on to
// the flight, the positions or the reveal when there are cards. The banner and its table row are
// stored first because IsKind and the helpers called below read them from the fields.
void GetCardUIItem::SetData(const Ref<Banner>& data, const Ref<GetCardUI>& window, bool isInit) {
    ui = window;
    getCardDataItem = data;
    getCardItem = data ? data->tmp() : nullptr;
    if (!data)
        return;
    const Ref<GetCardDataItem>& record = data->record();
    const GetCardValues& values = GetCardValues::Get();
    // The round display needs an activity with at least one round unit and a row with an activity
    // address. The label counts from one: getCardNum 2 shows round 3.
    const bool rounds = data->activity() && data->activity()->roundUnitList.Count() > 0 && getCardItem &&
                        !getCardItem->activityLunUrl.empty();
    SetActive(m_activityLunObj, rounds);
    SetActive(m_activityLunName, rounds);
    if (rounds)
        SetText(m_activityLunName, ClientText(RoundLabel, record->getCardNum + 1));
    ShowOpenConditionText();
    if (isInit)
        InitChooseItems();
    // After GetClip has set clickQiu, a push for a Ten banner ends here: InStep2 takes over and
    // the reveal below is not started. The new record is already stored, and the round label and
    // open condition are already up to date.
    if (IsKind(GetType::Ten) && clickQiu) {
        InStep2();
        return;
    }
    RefillRandomTimes();
    heroLogic = GetPlayerLogic<hero::IHeroLogic>();

    SetActive(m_rewardHeroBg, false);
    // Has to be read before the next line turns the front on, or it would no longer tell whether
    // the front was already showing.
    const bool frontWasShown = m_step1 && m_step1->active();
    SetActive(m_step1, true);
    SetActive(m_step3, false);
    SetActive(m_rewardObj, false);
    SetActive(m_effectNode, true);
    showTenEffect = false;

    getCardsItem = getCardItem ? getCard_s_Table::Find(getCardItem->id) : nullptr;
    // The background is loaded only into an empty root, so once it is in place later pushes do not
    // add another copy.
    if (getCardItem && !getCardItem->bgName.empty() && step1TemplateRoot && step1TemplateRoot->children().Count() == 0)
        AddGameInstanceAsync(getCardItem->bgName, step1TemplateRoot, {});
    if (m_des && getCardsItem)
        SetText(m_des, getCardsItem->des.str());
    SyncMoneyItemData(nullptr);
    // Collects whether the orb's root must stay visible. It is applied once at the very end, so a
    // branch that calls InStep3 must set it, or the last line would hide the orb again in the
    // middle of the flight.
    bool stage2 = false;

    switch (data->getCardType()) {
    case GetType::Normal:
        // SetData runs many times on one panel, so the red point is added only when the node has
        // none yet.
        if (m_inGetCardRedP && !m_inGetCardRedP->Get<RedPointParent>())
            m_inGetCardRedP->Add<RedPointParent>()->SetPointType(PointType::GetCardNormalBtn);
        SetText(m_tenBtnText, ClientText(NormalDrawLabel));
        SetActive(m_oneRoot, false);
        if (record->chipHeroIDs.Count() == 0) {
            // With no cards yet, a price below 1 offers the enter button and any other price the
            // cost buttons. A missing table row counts as not free.
            const bool free = getCardItem && getCardItem->moneyValue < 1;
            SetActive(m_inGetCardBtn, free);
            SetActive(m_step2OtherParent, !free);
        } else {
            // Positions run from 1 to 5 while the dictionary keys run from 0 to 4, so position 1
            // is stored under key 0.
            for (int position = 1; position <= 5; ++position)
                allRandomHeroIDs.Set(position - 1, data->GetPosRandomHeroID(position));
            // Cards left from earlier do not open the positions when the page is built; the player
            // enters them from the front. On a push, inSuipian tells a fresh draw, which plays the
            // flight first, from an update that shows the positions directly.
            if (isInit) {
                SetActive(m_inGetCardBtn, true);
                SetActive(m_step2OtherParent, false);
            } else {
                SetActive(m_step1, false);
                if (inSuipian) {
                    InStep3();
                    stage2 = true;
                } else {
                    ShowStep3();
                }
            }
            UpdateChipMsg(-1);
        }
        break;
    case GetType::Ten:
        SetText(m_tenBtnText, ClientText(TenDrawLabel));
        if (record->chipHeroIDs.Count() > 0) {
            if (const Ref<AudioManager> audio = AudioManager::singleton())
                audio->PlayAudio(ResultSound);
            // A reveal still running from an earlier draw has to end before the new one starts, or
            // both would work on the same views.
            StopAllRoutines();
            SetActive(m_step1, false);
            showTenEffect = true;
            SetActive(m_tenAgainObj, false);
            StartRoutine(ShowTenEffect(record->chipHeroIDs));
            StartRoutine(ShowClipHeros(0));
            stage2 = true;
        }
        break;
    case GetType::ChooseTen: {
        if (m_chooseTenLeaveTween)
            SetActive(m_chooseTenLeaveTween->node(), false);
        // On the first fill the page offers only the enter button, relabelled for choosing. A
        // later push is the answer to a request and goes straight to showing cards.
        if (isInit) {
            if (m_inGetCardRedP && !m_inGetCardRedP->Get<RedPointParent>())
                m_inGetCardRedP->Add<RedPointParent>()->SetPointType(PointType::GetCardChooseTenBtn);
            SetActive(m_inGetCardBtn, true);
            SetActive(m_step2OtherParent, false);
            SetActive(m_chooseBtn, true);
            if (m_inGetCardBtn)
                if (const Ref<ClientStringByID> label = m_inGetCardBtn->GetBelow<ClientStringByID>(Search::All))
                    label->SetID(EnterChoose);
            // Does nothing if the call near the top has already made the choose screen; otherwise
            // it is a second try.
            InitChooseItems();
        } else {
            if (m_getCardChooseItems)
                m_getCardChooseItems->CheckReceive(data, -1);
            if (const Ref<AudioManager> audio = AudioManager::singleton())
                audio->PlayAudio(ResultSound);
            StopAllRoutines();
            SetActive(m_chooseParent, false);
            SetActive(m_step1, false);
            // An empty card list means that the cards to show are in the pools: the last pool is
            // displayed, and the choose screen follows through ShowChooseAddCards. Once the record
            // has cards of its own, they are revealed as for a Ten banner.
            if (record->chipHeroIDs.Count() == 0) {
                if (m_getCardChooseItems) {
                    const auto& pools = record->chipHeroIDPools;
                    StartRoutine(
                        ShowTenEffect(pools.Count() > 0 && pools.Last() ? pools.Last()->list : record->chipHeroIDs));
                    StartRoutine(ShowChooseAddCards());
                }
            } else {
                showTenEffect = true;
                StartRoutine(ShowTenEffect(record->chipHeroIDs));
                StartRoutine(ShowClipHeros(0));
            }
            stage2 = true;
        }
        // Counts the pools dealt so far. With a maximum of 10 and 3 pools, the texts get 3 and 10
        // for dealt, 7 and 10 for left.
        const int n = record->chipHeroIDPools.Count();
        const int left = values.chooseTenMaxNum - n;
        if (!MayDeal(n, values.chooseTenMaxNum))
            StartRoutine(ChangeEffectCamera());
        SetText(m_chooseTextGroup, ClientText(PoolsDealt, n, values.chooseTenMaxNum));
        const std::string leftText = ClientText(PoolsLeft, left, values.chooseTenMaxNum);
        if (m_chooseLeftString)
            m_chooseLeftString->SetString(leftText);
        // The choose screen has its own copy of this label, so the same text is written to both to
        // keep them in step.
        if (m_getCardChooseItems && m_getCardChooseItems->m_chooseLeftString)
            m_getCardChooseItems->m_chooseLeftString->SetString(leftText);
        break;
    }
    }
    // The value is a fraction: 0.05 is shown as 5.00%. Zero or less hides the label.
    const float up = data->GetOrangeScaleUp();
    SetActive(m_ssrUpText, up > 0);
    if (up > 0)
        SetText(m_ssrUpText, ClientText(3649, Format("{0:N2}", up * 100) + "%"));
    if (!frontWasShown)
        DoStartTween();
    SetActive(m_step2, stage2);
}

void GetCardUIItem::UpdateGMRoots() {
    const bool visible = GetPlayerLogic<IGetCardClientLogic>()->GetCardEffectUIVisible();
    for (const Ref<Node>& root : GMRoots)
        SetActive(root, visible);
}

// True only while the front is showing with nothing over it. In any other stage the page goes back
// to the front and returns false, so closing from the orb takes two requests: one to return and
// one to leave.
bool GetCardUIItem::CheckClose() {
    if (m_step1 && m_step1->active() && !(m_step2 && m_step2->active()) && !(m_step3 && m_step3->active()) &&
        !(m_rewardObj && m_rewardObj->active()))
        return true;
    InStep1();
    return false;
}

// Draw requests

Task<> GetCardUIItem::BuyClickGetClip(int pos) {
    // Stays empty for a draw that needs no question here, such as a fragment position; GetClip
    // then runs at once. For a Ten banner, pos 0 is the ten-draw and pos -1 the single draw, and
    // the price is taken from the label so the question quotes what the page shows.
    std::string price;
    std::string name;
    if (const Ref<money::IMoneySTemplate> diamonds = money::MoneyPublicPlugin::GetMoneySTemplate(Currency::SystemYB))
        name = diamonds->I_name();
    // -1 keeps the default currency name set above; otherwise the name follows the currency that
    // the matching icon shows.
    int currency = -1;
    if (IsKind(GetType::Ten) && pos == 0) {
        price = m_step2MoneyNum ? m_step2MoneyNum->text() : "";
        currency = tenCurrency;
    } else if (IsKind(GetType::Ten) && pos == -1) {
        price = m_oneMoneyNum ? m_oneMoneyNum->text() : "";
        currency = oneCurrency;
    }
    if (currency >= 0)
        if (const Ref<money::IMoneySTemplate> shown =
                money::MoneyPublicPlugin::GetMoneySTemplate(static_cast<Currency>(currency)))
            name = shown->I_name();
    if (price.empty()) {
        GetClip(pos);
        co_return;
    }
    const bool ok = co_await Confirm(PriceMessage, price, name);
    // The page can be destroyed while the question is open, so the node is tested again after the
    // wait.
    if (ok && node())
        GetClip(pos);
}

void GetCardUIItem::GetClip(int pos) {
    // Drops further clicks until ReleaseClipLock has run, so a double click sends one request.
    if (getClip)
        return;
    getClipPos = pos;
    if (getCardDataItem) {
        if (pos == 0 || pos == -1) {
            // These flags are set before PlayEnd sends the request, because SetData reads them
            // when the answer arrives: inSuipian chooses the flight, clickQiu the orb.
            nowShowIdleTime = 0;
            inSuipian = true;
            clickQiu = true;
            SetActive(m_step2ClickTipText, true);
            PlayEnd(pos);
        } else {
            // A fragment position takes its price from the label of the third step. "30" parses to
            // 30 and goes through a purchase first; an empty label parses to 0 and the request is
            // sent directly.
            const int price = ParsePrice(m_step3MoneyNum ? m_step3MoneyNum->text() : "");
            const Guid id = getCardDataItem->record()->id;
            if (price < 1) {
                Player::Me()->SendR(IGetCardServer::GetClipData, id, pos);
            } else {
                // The request waits for the purchase to succeed. The callback captures the id and
                // position by value and not the panel, so it still works if the page is gone by
                // then.
                moneyLogic->BuyMoney(Currency::YinShi, 1, Currency::SystemYB, price, true, [id, pos](bool ok) {
                    if (ok)
                        Player::Me()->SendR(IGetCardServer::GetClipData, id, pos);
                });
            }
        }
    }
    getClip = true;
    StartRoutine(ReleaseClipLock());
}

// Holds the lock through the rest of this frame and the whole of the next one. It does not wait
// for the server's answer.
Routine GetCardUIItem::ReleaseClipLock() {
    co_await EndOfFrame();
    co_await NextFrame();
    co_await EndOfFrame();
    getClip = false;
}

// Sends the request without waiting for its completion; the result reaches the page through
// SetData.
Task<> GetCardUIItem::PlayEnd(int pos) {
    if (getCardDataItem)
        Player::Me()->SendR(IGetCardServer::GetClipData, getCardDataItem->record()->id, pos);
    co_return;
}

// Asks no question and leaves clickQiu as it is. If that flag is clear, the push for a Ten banner
// goes directly to the new cards instead of through the orb.
Task<> GetCardUIItem::AgainBuyClickGetClip(int pos) {
    if (getCardDataItem)
        co_await Player::Me()->SendR(IGetCardServer::GetClipData, getCardDataItem->record()->id, pos);
}

Task<> GetCardUIItem::GiveUp() {
    // With no reward pending there is nothing to give up on the server, so the page only closes
    // the result view.
    if (!GetIsReward()) {
        RewardBack();
        co_return;
    }
    const bool ok = co_await Confirm(GiveUpMessage);
    if (ok && getCardDataItem)
        Player::Me()->SendR(IGetCardServer::GiveUpData, getCardDataItem->record()->id);
}

// Stages

void GetCardUIItem::InStep1() {
    if (const Ref<AudioManager> audio = AudioManager::singleton())
        audio->StopAudio();
    if (const Ref<GetCardUI> window = getCardUI())
        SetActive(window->topTransform, true);
    SetActive(m_step1, true);
    SetActive(m_step2, false);
    SetActive(m_step3, false);
    SetActive(m_rewardObj, false);
    SetActive(m_chooseParent, false);
    if (m_step1)
        UITween::FadeIn(m_step1, 0.4f);
    // The enter button replaces the cost buttons for a choose-ten banner, and for a Normal banner
    // that is free or has a reward pending. A Ten banner therefore keeps its cost buttons.
    const bool enter = (IsKind(GetType::Normal) && ((getCardItem && getCardItem->moneyValue == 0) || GetIsReward())) ||
                       IsKind(GetType::ChooseTen);
    SetActive(m_inGetCardBtn, enter);
    SetActive(m_step2OtherParent, !enter);
}

// Has three outcomes. A pending reward goes to the third step; a paid banner shows the idle orb; a
// free Normal banner draws at once if positions may be dealt, and otherwise also goes to the third
// step.
void GetCardUIItem::InStep2() {
    const Ref<GetCardUI> window = getCardUI();
    if (window)
        SetActive(window->topTransform, false);
    if (!GetIsReward()) {
        // Every kind other than Normal counts as paid, whatever its row says; a Normal banner
        // needs a price above zero.
        const bool paid = !IsKind(GetType::Normal) || (getCardItem && getCardItem->moneyValue > 0);
        if (paid) {
            SetActive(m_step2ClickTipText, true);
            SetActive(m_step1, false);
            SetActive(m_step3, false);
            SetActive(m_rewardObj, false);
            SetActive(m_step2, true);
            if (m_effectNode) {
                SetActive(m_effectNode, true);
                m_effectNode->PlayAnimator("ChouKa_Idle");
                nowShowIdleTime = 0;
                if (IsKind(GetType::ChooseTen))
                    SetActive(m_chooseBtn, true);
                if (const Ref<Animation> player = m_effectNode->animation())
                    player->node()->SetActive(true);
            }
            if (const Ref<AudioManager> audio = AudioManager::singleton())
                audio->PlayAudio(OrbSound);
            // When no further pool may be dealt, a choose-ten banner has nothing left to draw from
            // the orb, so the choose screen opens over it right away.
            if (getCardDataItem &&
                !MayDeal(getCardDataItem->record()->chipHeroIDPools.Count(), GetCardValues::Get().chooseTenMaxNum) &&
                IsKind(GetType::ChooseTen))
                ShowChooseItems();
            StartRoutine(ChangeEffectCamera());
            return;
        }
        // The free draw needs no click on the orb. The title bar stays hidden here, and the answer
        // in SetData leads on to the flight.
        if (getCardDataItem &&
            MayDealPositions(getCardItem ? getCardItem->moneyValue : 0, getCardDataItem->record()->resetSecond)) {
            GetClip(0);
            return;
        }
        // Undoes the hiding at the top of this method, as no orb was shown; InStep3 hides the bar
        // again if a flight follows.
        if (window)
            SetActive(window->topTransform, true);
    }
    GoToStep3();
}

void GetCardUIItem::GoToStep3() {
    SetActive(m_rewardObj, false);
    SetActive(m_step2, false);
    SetActive(m_step1, false);
    if (inSuipian)
        InStep3();
    else
        ShowStep3();
}

void GetCardUIItem::InStep3() {
    StartRoutine(ChangeEffectCamera());
    if (const Ref<GetCardUI> window = getCardUI())
        SetActive(window->topTransform, false);
    if (const Ref<AudioManager> audio = AudioManager::singleton())
        audio->PlayAudio(FlightSound);
    // Cleared as the flight starts, so one draw plays it once and a later GoToStep3 shows the
    // positions directly.
    inSuipian = false;
    SetActive(m_step2, true);
    SetActive(m_step3, false);
    if (m_effectNode) {
        SetActive(m_step2ClickTipText, false);
        m_effectNode->PlayAnimator("ChouKa_Go");
        nowShowIdleTime = 0;
    }
    if (!m_effectParent)
        return;
    const Vector3 at = m_effectParent->localPosition();
    // Start and end are the same point, so nothing moves: the tween serves as a timer of
    // m_qiuTime, 2 seconds by default, while the animation plays. Its end swaps the orb for the
    // positions. step3tween holds the tween meanwhile.
    step3tween = UITween::MoveInLocal(m_effectParent, at, at, m_qiuTime, [this] {
        step3tween = nullptr;
        if (const Ref<GetCardUI> window = getCardUI())
            SetActive(window->topTransform, true);
        SetActive(m_step2, false);
        SetActive(m_step3, true);
        // Scale and opacity go back to full while the orb is hidden, so the next one starts from a
        // normal state.
        if (m_step2bgParent)
            m_step2bgParent->SetLocalScale({1, 1, 1});
        if (m_effectNode) {
            m_effectNode->node()->SetLocalScale({1, 1, 1});
            m_effectNode->Alpha(1);
        }
        if (m_step3)
            UITween::FadeIn(m_step3, 0.4f);
    });
}

// Shows the positions without a flight and ends the current draw by clearing clickQiu. The end of
// the flight does its own switch and does not come through here.
void GetCardUIItem::ShowStep3() {
    if (const Ref<GetCardUI> window = getCardUI())
        SetActive(window->topTransform, true);
    clickQiu = false;
    SetActive(m_step2ClickTipText, true);
    SetActive(m_step3, true);
    SetActive(m_step1, false);
    SetActive(m_step2, false);
}

// Side windows

void GetCardUIItem::OpenRuleUI() {
    const Ref<UIMgr> windows = UIMgr::singleton();
    if (!windows || !getCardDataItem)
        return;
    // The rule window is opened without an argument and given its banner afterwards, unlike the
    // activity window, which receives it in the open call.
    if (const Ref<GetCardRuleUI> rules = As<GetCardRuleUI>(windows->Open(GetCardRuleUIName, Value())))
        rules->SetData(getCardDataItem);
}

void GetCardUIItem::ShowActivityLun() {
    if (const Ref<UIMgr> windows = UIMgr::singleton(); windows && getCardDataItem)
        windows->Open(GetCardActivityUIName, Value(getCardDataItem));
}

// Choose-ten hooks

void GetCardUIItem::InitChooseItems() {
    // Makes the choose screen once per page, and only for a choose-ten banner. The window is
    // required because it creates the instance; if creation fails, the field stays null and a
    // later call tries again.
    const Ref<GetCardUI> window = getCardUI();
    if (m_getCardChooseItems || !window || !IsKind(GetType::ChooseTen) || !m_chooseParent)
        return;
    const Ref<Node> made = window->AddGameInstance("UI/GetCard/FiveGroup_ChooseUI", m_chooseParent);
    m_getCardChooseItems = made ? made->Get<GetCardChooseItems>() : nullptr;
    if (m_getCardChooseItems)
        m_getCardChooseItems->SetData(window, Ref<GetCardUIItem>(this), getCardDataItem);
}

void GetCardUIItem::ShowChooseItems() {
    SetActive(m_chooseParent, true);
    if (m_getCardChooseItems)
        m_getCardChooseItems->ShowAllCards();
}

Routine GetCardUIItem::ShowChooseAddCards() {
    // SetData hides the choose screen and starts the card display together with this routine; the
    // wait gives those cards m_showRewardTime, 1 second by default, before the screen covers them.
    co_await Seconds(m_showRewardTime);
    SetActive(m_chooseParent, true);
    if (m_getCardChooseItems)
        m_getCardChooseItems->ShowAddCards(getCardDataItem);
}

void GetCardUIItem::ShowChooseTenLeave() {
    if (!m_chooseTenLeaveTween)
        return;
    SetActive(m_chooseTenLeaveTween->node(), true);
    m_chooseTenLeaveTween->RunTween();
    // The text changes only when more cards are kept than chooseTenBuyNum: with a limit of 3,
    // keeping 3 gives text 3658 and keeping 4 gives 3657. Without a banner the count is 0.
    const int kept = getCardDataItem ? getCardDataItem->record()->chooseIndexs.Count() : 0;
    if (const Ref<Label> label = m_chooseTenLeaveTween->node()->GetBelow<Label>(Search::All))
        SetText(label, ClientText(kept > GetCardValues::Get().chooseTenBuyNum ? 3657 : 3658));
}

} // namespace game::summon
