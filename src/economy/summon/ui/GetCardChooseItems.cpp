/*
 * Shows the pools of a choose-ten banner in two views: one deals new pools with an animation, the
 * other pages through those dealt so that one can be taken. Both draw on the banner's record, and
 * the pages under `m_content` double as the count of pools already shown. `SetData` has to come
 * first, since it supplies the panel and window that later steps reach through weak references.
 * Leaving the dealing view runs a fly-in, a short pause and then the hiding of the screen, with
 * `_back`, `_again` and `flownIn` keeping repeated presses and double endings apart. Taking a pool
 * ends in a request to the server.
 */
#include "economy/summon/ui/GetCardChooseItems.h"

#include "economy/summon/Banner.h"
#include "economy/summon/GetCardLogic.h"
#include "economy/summon/Values.h"
#include "economy/summon/ui/GetCardUI.h"
#include "economy/summon/ui/GetCardUIItem.h"
#include "records/summon/Remote.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientStringByID.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/widgets/lists/PageList.h"

namespace game::summon {

namespace {

constexpr int PoolsDealt = 3621, Take = 3618, Taken = 300041, FurtherPoolTip = 3661;
// `PoolsMissing` is filled with the number of pools still to deal and `TakeFurther` with the
// price, so their texts must keep a place for it.
constexpr int PoolsMissing = 2805, AlreadyTaken = 2809, TakeFirst = 2804, TakeFurther = 2808;
constexpr float CloseDelay = 0.5f;
// Added to the computed flight time so that the tween's own end normally comes before the timed
// one.
constexpr float FlightSlack = 0.2f;

} // namespace

void GetCardChooseItem::Describe(Class<GetCardChooseItem>& c) {
    c.Base<Component>();
    c.Field<&GetCardChooseItem::m_content>();
}

void GetCardChooseItems::Describe(Class<GetCardChooseItems>& c) {
    c.Base<UIItemWidget>();
    c.Field<&GetCardChooseItems::m_allRoot>();
    c.Field<&GetCardChooseItems::m_addRoot>();
    c.Field<&GetCardChooseItems::m_item>();
    c.Field<&GetCardChooseItems::m_pageList>();
    c.Field<&GetCardChooseItems::m_content>();
    c.Field<&GetCardChooseItems::m_addContent>();
    c.Field<&GetCardChooseItems::m_receiveBtn>();
    c.Field<&GetCardChooseItems::childsTween>();
    c.Field<&GetCardChooseItems::m_cardGroupBtn>();
    c.Field<&GetCardChooseItems::m_childsMoveTween>();
    c.Field<&GetCardChooseItems::m_chooseTextGroup>();
    c.Field<&GetCardChooseItems::noFullObj>();
    c.Field<&GetCardChooseItems::noFullChildObj>();
    c.Field<&GetCardChooseItems::tween1>();
    c.Field<&GetCardChooseItems::tween2>();
    c.Field<&GetCardChooseItems::m_backGetCardBtn>();
    c.Field<&GetCardChooseItems::m_backBtn>();
    c.Field<&GetCardChooseItems::m_chooseLeftString>();
    c.Field<&GetCardChooseItems::m_chooseTipTxt>();
    c.Field<&GetCardChooseItems::m_buyObj>();
    c.Field<&GetCardChooseItems::m_buyCostTxt>();
    c.Method<&GetCardChooseItems::ReceiveCards>();
    c.Method<&GetCardChooseItems::Back>();
    c.Method<&GetCardChooseItems::AgainGetTen>();
    c.Method<&GetCardChooseItems::AllBack>();
}

// The end callback holds the screen weakly and also checks its node, because the tween may end
// after the screen has gone.
void GetCardChooseItems::OnCreate() {
    UIItemWidget::OnCreate();
    if (m_childsMoveTween)
        m_childsMoveTween->AddOneEndCallBack(
            [self = Weak<GetCardChooseItems>(Ref<GetCardChooseItems>(this))](const Ref<Node>&) {
                if (const Ref<GetCardChooseItems> screen = self.Lock(); screen && screen->node())
                    screen->OnFlownIn();
            });
    // The page is taken from the callback's argument rather than from `CurrentPage()`, so the
    // button follows the page being turned to.
    if (m_pageList)
        m_pageList->startChangePageCallback = [this](int page) { CheckReceive(nullptr, page); };
}

int GetCardChooseItems::PoolCount() const {
    return m_getCardDataItem ? m_getCardDataItem->record()->chipHeroIDPools.Count() : 0;
}

Ref<ResourceSet> GetCardChooseItems::WindowResources() const {
    const Ref<GetCardUI> window = getCardUI.Lock();
    return window ? window->resources() : nullptr;
}

// Builds a page for each pool the record already holds, without sound or dealing animation;
// `ShowAddCards` then deals only what comes after these.
void GetCardChooseItems::SetData(const Ref<GetCardUI>& ui, const Ref<GetCardUIItem>& uiItem, const Ref<Banner>& data) {
    getCardUI = ui;
    getCardUIItem = uiItem;
    m_getCardDataItem = data;
    if (data)
        for (const Ref<ChipDatas>& pool : data->record()->chipHeroIDPools)
            if (pool)
                AddContentItem(pool->list);
    // -1 stands for the page the list is on.
    CheckReceive(nullptr, -1);
}

// With five pools to deal, this is false at four and true at five; without a banner it is false.
bool GetCardChooseItems::GetCardIsOver() const {
    return m_getCardDataItem && !MayDeal(PoolCount(), GetCardValues::Get().chooseTenMaxNum);
}

bool GetCardChooseItems::GetIsBuy() const {
    return m_getCardDataItem && m_getCardDataItem->record()->chooseIndexs.Count() >= 1;
}

// Appends one page, and none once `m_content` holds as many as the banner deals.
void GetCardChooseItems::AddContentItem(const List<Ref<ChipData>>& cards) {
    if (!m_content || !m_item || !MayDeal(m_content->children().Count(), GetCardValues::Get().chooseTenMaxNum))
        return;
    const Ref<Node> copy = m_item->node()->Clone(m_content);
    copy->SetActive(true);
    const Ref<GetCardChooseItem> pageItem = copy->Get<GetCardChooseItem>();
    const Ref<Node> holder = pageItem ? pageItem->m_content : nullptr;
    if (!holder)
        return;
    const Ref<IGetCardClientLogic> logic = GetPlayerLogic<IGetCardClientLogic>();
    logic->AddCards(cards, holder, WindowResources(), false);
    logic->ShowAllCardFruitEffect(holder);
}

// Pages count from 1 and pools from 0, so page 3 asks for index 2. The banner must be set, as it
// is read unchecked.
PoolTake GetCardChooseItems::TakeOf(int page) const {
    const Ref<GetCardDataItem> record = m_getCardDataItem->record();
    const GetCardValues& values = GetCardValues::Get();
    return {.dealt = PoolCount(),
            .maxPools = values.chooseTenMaxNum,
            .taken = record->chooseIndexs.Count(),
            .buyNum = values.chooseTenBuyNum,
            .index = page - 1,
            .indexTaken = record->chooseIndexs.ContainsKey(page - 1)};
}

int GetCardChooseItems::CurrentPage() const {
    return m_pageList ? m_pageList->nowPage() : 1;
}

// A null `data` keeps the present banner. Until every pool is dealt only the take button's show
// state is updated; its label and the price are left as they are.
void GetCardChooseItems::CheckReceive(const Ref<Banner>& data, int checkP) {
    if (data)
        m_getCardDataItem = data;
    const bool over = GetCardIsOver();
    if (m_receiveBtn)
        m_receiveBtn->SetShowEnable(over);
    if (!over || !m_getCardDataItem)
        return;
    // A pool taken already says so; one beyond what may be taken keeps its label, and neither may be taken.
    const TakeRefusal refusal = RefusalOf(TakeOf(checkP == -1 ? CurrentPage() : checkP));
    const bool enabled = refusal == TakeRefusal::None;
    if (m_receiveBtn) {
        m_receiveBtn->SetEnable(enabled);
        m_receiveBtn->SetText(ClientText(refusal == TakeRefusal::AlreadyTaken ? Taken : Take));
    }
    // The price appears only after a first pool has been taken, as that one is free, and is hidden
    // again on a page whose pool cannot be taken.
    if (m_buyObj) {
        SetActive(m_buyObj, GetIsBuy());
        if (m_chooseTipTxt)
            m_chooseTipTxt->SetID(FurtherPoolTip);
        const Ref<getCard_ITEM> row = m_getCardDataItem->tmp();
        SetText(m_buyCostTxt, row ? row->moneyValue : 0);
        if (!enabled)
            SetActive(m_buyObj, false);
    }
}

void GetCardChooseItems::ShowAllCards() {
    SetActive(m_allRoot, true);
    if (m_pageList) {
        // The list knows no page until it has been shown; the first is the one the take button reads then.
        if (m_pageList->nowPage() < 1)
            m_pageList->SetPage(1);
        m_pageList->JumpPage(1);
    }
    const bool over = GetCardIsOver();
    SetActive(m_backGetCardBtn, !over);
    SetActive(m_backBtn, over);
}

// Clearing `_back` lets the next press of `Back` start a flight again.
void GetCardChooseItems::ShowAddCards(const Ref<Banner>& data) {
    _back = false;
    m_getCardDataItem = data;
    if (!data)
        return;
    const Ref<IGetCardClientLogic> logic = GetPlayerLogic<IGetCardClientLogic>();
    const int max = GetCardValues::Get().chooseTenMaxNum;
    const auto& pools = data->record()->chipHeroIDPools;
    // Starts at the number of pages already built: with two pages and three pools, only index 2 is
    // dealt. `AddContentItem` adds its page inside the loop, so the next call starts after it.
    for (int i = m_content ? m_content->children().Count() : 0; i < pools.Count(); ++i) {
        SetActive(m_allRoot, false);
        SetActive(m_addRoot, true);
        SetActive(m_cardGroupBtn, false);
        // Names the count before this pool, such as 2 while the third is dealt; `OnFlownIn` raises
        // it to 3 once the cards have landed.
        SetText(m_chooseTextGroup, ClientText(PoolsDealt, i, max));
        const List<Ref<ChipData>> cards = pools[i] ? pools[i]->list : List<Ref<ChipData>>();
        logic->AddCards(cards, m_addContent, WindowResources(), true);
        AddContentItem(cards);
        CheckReceive(nullptr, -1);
        if (childsTween) {
            // Captures the card holder by value, so the callback does not depend on this screen.
            childsTween->AddOneEndCallBack([content = m_addContent](const Ref<Node>&) {
                GetPlayerLogic<IGetCardClientLogic>()->ShowAllCardFruitEffect(content);
            });
            childsTween->RunTween();
        }
    }
    SetActive(noFullObj, !GetCardIsOver());
    SetActive(noFullChildObj, true);
    if (tween1)
        tween1->RunTween();
    if (tween2)
        tween2->RunTween();
    if (const Ref<GetCardUIItem> panel = getCardUIItem.Lock())
        panel->ShowChooseTenLeave();
}

// Closes the pool list at once, but sends freshly dealt cards through the fly-in first. `_back`
// stays set from the start of the flight until `CloseAfterFlight`, so further presses in between
// do nothing.
void GetCardChooseItems::Back() {
    if (_back)
        return;
    const Ref<GetCardUIItem> panel = getCardUIItem.Lock();
    if (m_allRoot && m_allRoot->active()) {
        SetActive(noFullChildObj, false);
        if (panel)
            panel->HideChooseItems();
        _back = false;
        // A wish to draw again is dropped here, as no `CloseAfterFlight` follows to carry it out.
        _again = false;
        return;
    }
    // A press during an animation is ignored. `_again` must be cleared with it, or `AgainGetTen`
    // would turn away every later press.
    if ((childsTween && childsTween->effectIng()) || (m_childsMoveTween && m_childsMoveTween->effectIng())) {
        _again = false;
        return;
    }
    SetActive(noFullChildObj, false);
    SetActive(m_cardGroupBtn, true);
    // Reset before the tween runs, so that its end counts for this flight.
    flownIn = false;
    if (m_childsMoveTween) {
        m_childsMoveTween->RunTween();
        StartRoutine(AwaitFlight());
    } else {
        OnFlownIn();
    }
    if (panel)
        panel->StartRoutine(panel->ShowIdleBack());
    _back = true;
}

// With no delay, a flight of 0.5 seconds, 0.1 between cards and ten cards, the wait is 0.5 + 1.0 +
// 0.2 = 1.7 seconds.
Routine GetCardChooseItems::AwaitFlight() {
    // A fly-in whose cards are gone before they land reports no end; the longest flight stands for it.
    const int cards = m_addContent ? m_addContent->children().Count() : 0;
    co_await Seconds(m_childsMoveTween->m_delay + m_childsMoveTween->m_time +
                     m_childsMoveTween->m_showDelay * static_cast<float>(cards) + FlightSlack);
    OnFlownIn();
}

// Reached from both the tween's end and `AwaitFlight`; the first one through sets `flownIn` and
// the other returns, so the screen closes once per flight.
void GetCardChooseItems::OnFlownIn() {
    if (flownIn)
        return;
    flownIn = true;
    SetText(m_chooseTextGroup, ClientText(PoolsDealt, PoolCount(), GetCardValues::Get().chooseTenMaxNum));
    StartRoutine(CloseAfterFlight());
}

Routine GetCardChooseItems::CloseAfterFlight() {
    co_await Seconds(CloseDelay);
    if (const Ref<GetCardUIItem> panel = getCardUIItem.Lock())
        panel->HideChooseItems();
    _back = false;
    if (_again) {
        // Cleared before `PlayEnd`, so that the flag serves one further draw only.
        _again = false;
        if (const Ref<GetCardUIItem> panel = getCardUIItem.Lock())
            panel->PlayEnd(-1);
    }
}

// The flag is set before `Back`, which clears it where no flight can start. If a flight is already
// under way, `Back` returns at once and that flight's `CloseAfterFlight` picks the flag up.
void GetCardChooseItems::AgainGetTen() {
    if (_again)
        return;
    _again = true;
    Back();
}

Task<> GetCardChooseItems::ReceiveCards() {
    if (!m_getCardDataItem)
        co_return;
    // The page is fixed before the confirmation, so the pool sent is the one asked about even if
    // the list is turned meanwhile.
    const int page = CurrentPage();
    const PoolTake take = TakeOf(page);
    switch (RefusalOf(take)) {
    case TakeRefusal::None:
        break;
    case TakeRefusal::PoolsMissing:
        // With three of five pools dealt, the tip names 2.
        ShowTip(PoolsMissing, take.maxPools - take.dealt);
        co_return;
    case TakeRefusal::AlreadyTaken:
        ShowTip(AlreadyTaken);
        co_return;
    // The take button is held back for these.
    case TakeRefusal::NoSuchPool:
    case TakeRefusal::NoMoreTakes:
        co_return;
    }
    bool ok = false;
    if (GetIsBuy()) {
        const Ref<getCard_ITEM> row = m_getCardDataItem->tmp();
        ok = co_await Confirm(TakeFurther, TakePrice(take.taken, row ? row->moneyValue : 0));
    } else {
        ok = co_await Confirm(TakeFirst, "");
    }
    // The banner is checked again because it may have changed while the confirmation was open.
    // Nothing is marked as taken here; the button changes when `CheckReceive` next reads the
    // record.
    if (ok && m_getCardDataItem)
        Player::Me()->SendR(IGetCardServer::GetClipData, m_getCardDataItem->record()->id, page - 1);
}

void GetCardChooseItems::AllBack() {
    if (const Ref<GetCardUIItem> panel = getCardUIItem.Lock())
        panel->InStep1();
}

} // namespace game::summon
