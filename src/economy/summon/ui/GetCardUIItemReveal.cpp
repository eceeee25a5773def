// The orb, the reveal of a result card by card, the hero messages and the closing of results.

#include "economy/summon/Banner.h"
#include "economy/summon/GetCardLogic.h"
#include "economy/summon/Values.h"
#include "economy/summon/ui/GetCardChooseItems.h"
#include "economy/summon/ui/GetCardMsg.h"
#include "economy/summon/ui/GetCardUI.h"
#include "economy/summon/ui/GetCardUIItem.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameTime.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero/api/IHeroWidgets.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "resources/audio/AudioManager.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/tweens/UITween.h"
#include "ui/tweens/nodes/FadeTweens.h"
#include "ui/widgets/lists/PageList.h"

#include <algorithm>

namespace game::summon {

namespace {

// Clip names of the orb. They are compared with animatorPlayName to tell whether the orb rests,
// returns to rest or plays a draw.
constexpr const char* Idle = "ChouKa_Idle";
constexpr const char* IdleBack = "ChouKa_IdleBack";
constexpr int CardSound = 3006;
constexpr float CardPause = 0.2f;
constexpr float Pop = 0.4f;

// An empty name stands for a missing effect, and Skip takes it as nothing to skip.
std::string CurrentAnimation(const Ref<UIEffect>& effect) {
    return effect ? effect->animatorPlayName : std::string();
}

bool EffectsShown() {
    return GetPlayerLogic<IGetCardClientLogic>()->GetCardEffectUIVisible();
}

void StopEffectSound() {
    if (const Ref<AudioManager> audio = AudioManager::singleton())
        audio->StopAudio();
}

/// The newest card of the strip fades in and shrinks from five times its size.
void PopIn(const Ref<Node>& strip, Action<> then = {}) {
    // With no card to animate the method leaves without running then, so nothing may depend on the
    // callback being called.
    if (!strip || strip->children().Count() == 0)
        return;
    const Ref<Node> last = strip->children().Last();
    UITween::FadeIn(last, Pop);
    UITween::ScaleTo(last, Pop, {5, 5, 5}, {1, 1, 1}, std::move(then));
}

} // namespace

// Handles a tap on the orb's stage. A null node marks the call from OneSKip, which is measured
// against m_oneSkipTime instead of m_showIdleTime. Taps before that time are dropped; the time
// itself is counted in UpdateStage.
void GetCardUIItem::Step2OnClick(const Ref<Node>& clicked) {
    const float threshold = clicked ? m_showIdleTime : m_oneSkipTime;
    if (nowShowIdleTime < threshold)
        return;
    const bool shown = EffectsShown();
    // A ten draw with effects on is the one case not skipped by a plain tap; it has its own skip
    // through OneSKip.
    if (!IsKind(GetType::Ten) || !shown)
        Skip();
    if (!m_effectNode)
        return;
    // Read after Skip, which may have put another clip on the orb. With effects on, any clip other
    // than Idle still blocks the steps below.
    const std::string playing = CurrentAnimation(m_effectNode);
    if (!playing.empty() && playing != Idle && shown)
        return;
    if (IsKind(GetType::ChooseTen)) {
        PlayEnd(-1);
        return;
    }
    if (clickQiu) {
        // The flag is lowered before SetData runs, so one raised flag answers one tap.
        clickQiu = false;
        SetActive(m_step2ClickTipText, false);
        SetData(getCardDataItem, getCardUI(), false);
        return;
    }
    if (IsKind(GetType::Ten) && !shown) {
        Skip();
        InStep1();
    }
}

// Cuts the running animation short and goes straight to its outcome. Nothing happens when the orb
// has no clip, is on its way back to rest, or already rests with effects on; with effects off a
// resting orb may still be skipped.
void GetCardUIItem::Skip() {
    if (!getCardItem || !m_effectNode)
        return;
    const std::string playing = CurrentAnimation(m_effectNode);
    if (playing.empty() || playing == IdleBack || (playing == Idle && EffectsShown()))
        return;
    if (IsKind(GetType::Normal)) {
        if (const Ref<Tween> flight = step3tween) {
            // The field is emptied before Kill, so any code that Kill runs finds no flight in
            // progress.
            step3tween = nullptr;
            flight->Kill(true);
        }
        ShowStep3();
    } else {
        // Ends the routines still waiting on the clip or on the reveal. Left running, they would
        // start ShowClipRewards a second time after the one started below.
        StopAllRoutines();
        if (IsKind(GetType::Ten))
            JumpIdleStand();
        // A ChooseTen banner without cards has no result to reveal yet, so the skip leads to its
        // choice of cards instead.
        if (IsKind(GetType::ChooseTen) && Cards().Count() == 0) {
            SetActive(m_chooseParent, true);
            if (m_getCardChooseItems)
                m_getCardChooseItems->ShowAddCards(getCardDataItem);
            StopEffectSound();
            return;
        }
        // Must be false before the routine starts: ShowClipRewards then lays out the cards without
        // pauses and ShowChipReward without animation. The position is the one ShowClipHeros
        // stored before it was stopped.
        showTenEffect = false;
        StartRoutine(ShowClipRewards(showClipHerosPos));
    }
    StopEffectSound();
}

// The second call is needed for a ten draw with effects on, which Step2OnClick does not skip, and
// for taps that it drops as too early.
void GetCardUIItem::OneSKip() {
    Step2OnClick(nullptr);
    Skip();
}

// Plays the clip that matches the best card, then rests the orb. The list is taken by value
// because the routine outlives the call that started it.
Routine GetCardUIItem::ShowTenEffect(List<Ref<ChipData>> list) {
    if (!m_effectNode)
        co_return;
    // Starts at the lowest tier that has a clip, so an empty list plays the blue one. Rarities 3,
    // 5 and 4 give 5 and therefore orange.
    int rarity = 3;
    for (const Ref<ChipData>& card : list)
        if (card)
            rarity = std::max(rarity, card->rarity);
    if (IsKind(GetType::ChooseTen))
        SetActive(m_chooseBtn, false);
    std::string name = rarity == 3 ? "ChouKa_Blue" : rarity == 4 ? "ChouKa_Purple" : "ChouKa_Orange";
    // Only a result that earned the orange clip can be swapped for the mixed one, so that clip
    // never raises hopes a lower result would break.
    if (name == "ChouKa_Orange" && random(100) < GetCardValues::Get().falseEffectRate)
        name = "ChouKa_Purple_Orange";
    m_effectNode->PlayAnimator(name);
    SetActive(m_step2ClickTipText, false);
    co_await Seconds(m_effectNode->GetActionLengthByName(name));
    JumpIdleStand();
    if (IsKind(GetType::ChooseTen))
        SetActive(m_chooseBtn, true);
}

// Uses the wait before the reveal to request the hero pictures, so they have time to arrive. A pos
// of 0 reveals all cards, any other the card at that one-based position.
Routine GetCardUIItem::ShowClipHeros(int pos) {
    // Remembered for Skip, which stops this routine during its wait and must reveal the same
    // position itself.
    showClipHerosPos = pos;
    const Ref<TableMgr> tables = TableMgr::singleton();
    for (const Ref<ChipData>& card : Cards()) {
        // Cards with an itemCount are shown as fragments and open no hero message here, so their
        // hero's picture is not requested.
        if (!card || card->itemCount >= 1)
            continue;
        const Ref<hero_ITEM> hero = HeroTable::Find(card->heroID);
        const Ref<model_ITEM> model = hero ? tables->_Model->GetItemByID(hero->model) : nullptr;
        if (model)
            if (const Ref<GetCardUI> window = getCardUI())
                window->AddResourceAsync("Texture/RoleImg/" + model->paintingName, {});
    }
    co_await Seconds(m_showRewardTime);
    StartRoutine(ShowClipRewards(pos));
}

// Rebuilds the strip of rewards. For pos 0 the cards appear one after another; for a single
// position only its card is shown, and a position beyond the number of cards leaves the strip as
// it was.
Routine GetCardUIItem::ShowClipRewards(int pos) {
    SetActive(m_rewardObj, true);
    const List<Ref<ChipData>> cards = Cards();
    if (pos == 0) {
        UIItemWidget::DestroySubTrans(m_rewardParent, true);
        for (const Ref<ChipData>& card : cards) {
            ShowChipReward(card);
            // The flag is read anew for each card, so when RewardBack clears it midway the
            // remaining cards follow without pauses.
            if (showTenEffect)
                co_await Seconds(CardPause);
            // Holds the reveal while a hero message is open. DestoryHeroCard clears heroCard, and
            // the next frame lets the loop go on.
            while (heroCard)
                co_await NextFrame();
        }
        showTenEffect = false;
    } else if (pos <= cards.Count()) {
        UIItemWidget::DestroySubTrans(m_rewardParent, true);
        for (const Ref<ChipData>& card : cards)
            if (card && card->position == pos) {
                ShowChipReward(card);
                break;
            }
    }
    if (IsKind(GetType::Ten)) {
        SetActive(m_tenAgainObj, true);
        if (m_tenAgainTween)
            m_tenAgainTween->RunTween();
    } else if (IsKind(GetType::ChooseTen)) {
        ShowChooseTenLeave();
    }
    GetPlayerLogic<IGetCardClientLogic>()->ShowAllCardFruitEffect(m_rewardParent);
}

void GetCardUIItem::ShowChipReward(const Ref<ChipData>& card) {
    if (!card)
        return;
    if (const Ref<AudioManager> audio = AudioManager::singleton())
        audio->PlayAudio(CardSound);
    // An itemCount of 1 or more means fragments, which need only an entry in the strip. Otherwise
    // the card is a hero and gets a head card that can be tapped.
    if (card->itemCount >= 1) {
        DestoryHeroCard();
        GetPlayerLogic<IGetCardClientLogic>()->AddChipCardFruit(card, m_rewardParent, resources());
        if (showTenEffect)
            PopIn(m_rewardParent);
        return;
    }
    // The head card is built from the hero in the player's own list, so that list has to hold the
    // new hero before the reveal. A hero not found is logged and left out, and the other cards
    // still appear.
    const Ref<hero::IHero> hero = heroLogic ? heroLogic->FindHeroByResID(card->heroID) : nullptr;
    if (!hero) {
        MyLog::LogError("Get Hero Not Find:" + std::to_string(card->heroID));
        return;
    }
    const Ref<hero::IHeroWidgets> widgets = hero::IHeroWidgets::singleton();
    const Ref<GetCardUI> window = getCardUI();
    const Ref<hero_widgets::IHeroHeadCard> head =
        widgets && window ? widgets->CreateHeadCard(hero, m_rewardParent, window->resources(), true) : nullptr;
    if (!head)
        return;
    head->ShowPlain();
    // A tap reopens the message without the model effect; the automatic opening after the pop
    // below asks for it.
    head->onClick.Add(this, [this, card](const Ref<hero_widgets::IHeroHeadCard>&) { ShowGetCardMsg(card, false); });
    ShowHeroSSR(head, hero->quality());
    // The tween may end after the panel has closed, hence the weak reference and the check of its
    // node.
    if (showTenEffect)
        PopIn(m_rewardParent, [self = Weak<GetCardUIItem>(Ref<GetCardUIItem>(this)), card] {
            if (const Ref<GetCardUIItem> panel = self.Lock(); panel && panel->node())
                panel->ShowGetCardMsg(card, true);
        });
}

// Keeps at most one hero message open: the former one is deleted and the parent emptied first.
// DestoryHeroCard is handed over as the callback, so closing the message also clears heroCard.
void GetCardUIItem::ShowGetCardMsg(const Ref<ChipData>& card, bool effect) {
    DestoryHeroCard();
    UIItemWidget::DestroySubTrans(m_heroParent, true);
    const Ref<GetCardUI> window = getCardUI();
    if (!window || !card)
        return;
    // heroCard doubles as the sign that a message is open: ShowClipRewards waits on it and
    // RewardBack closes it before anything else.
    heroCard = GetPlayerLogic<IGetCardClientLogic>()->CreateGetCardMsg(
        m_heroParent, card->heroID, Bind<&GetCardUIItem::DestoryHeroCard>(this), window->resources(), -1);
    if (const Ref<GetCardMsg> message = heroCard ? heroCard->Get<GetCardMsg>() : nullptr)
        message->showModelEffect = effect;
}

// Does nothing without an open message, so callers need not check first. Clearing the field is
// what lets a waiting reveal continue.
void GetCardUIItem::DestoryHeroCard() {
    if (!heroCard)
        return;
    UIItemWidget::DeleteInstance(heroCard);
    heroCard = nullptr;
    SetActive(m_rewardHeroBg, false);
}

void GetCardUIItem::ShowGetCardMsgPos(int pos) {
    if (!getCardDataItem)
        return;
    const Ref<ChipData> card = getCardDataItem->GetChipData(pos);
    // Only an opened hero has a message to show; unopened positions and fragments ignore the
    // request.
    if (card && card->isGet && card->itemCount == 0)
        ShowGetCardMsg(card, false);
}

// Each press undoes one layer: first the open message, then the running animation, and only after
// these the result itself. The order of the checks is what keeps a single press from closing
// everything.
void GetCardUIItem::RewardBack() {
    if (heroCard) {
        DestoryHeroCard();
        return;
    }
    if (showTenEffect) {
        showTenEffect = false;
        return;
    }
    const GetCardValues& values = GetCardValues::Get();
    const Ref<IGetCardClientLogic> logic = GetPlayerLogic<IGetCardClientLogic>();
    // The comparison is strict: with a chooseTenBuyNum of 3, three picks still continue below and
    // a fourth removes the data.
    if (IsKind(GetType::ChooseTen) && getCardDataItem->record()->chooseIndexs.Count() > values.chooseTenBuyNum) {
        logic->RemoveData(getCardDataItem->record()->id);
        return;
    }
    // Unopened cards remain, so the player returns to the positions instead of to the start.
    if (GetIsReward())
        return GoToStep3();
    if (IsKind(GetType::Ten) && getClipPos >= 0)
        logic->ShowReward();
    SetActive(m_rewardObj, false);
    if (IsKind(GetType::ChooseTen))
        SetActive(m_chooseParent, true);
    else
        InStep1();
}

void GetCardUIItem::JumpIdleStand() {
    if (!m_effectNode)
        return;
    m_effectNode->PlayAnimator(Idle);
    if (const Ref<Animation> player = m_effectNode->animation())
        if (const Ref<ClipState> state = player->State(Idle)) {
            // m_showIdleTime serves as a fraction of the clip here: 0.5 in a clip of 4 seconds
            // starts at second 2. Sample applies that pose at once, so the first frames of Idle do
            // not flash up.
            state->time = m_showIdleTime * state->length();
            player->Sample(Idle);
        }
}

// Returns the orb to rest after a draw. It leaves when the orb already rests or is returning, so
// repeated calls do not restart the clip.
Routine GetCardUIItem::ShowIdleBack() {
    const std::string playing = CurrentAnimation(m_effectNode);
    if (!m_effectNode || playing == Idle || playing == IdleBack)
        co_return;
    m_effectNode->PlayAnimator(IdleBack);
    // The wait is capped: a clip of 3 seconds with a m_backMaxTime of 1 is cut after 1, and
    // JumpIdleStand takes over from there. It counts real time, so a changed game speed does not
    // stretch it.
    co_await RealSeconds(std::min(m_effectNode->GetActionLengthByName(IdleBack), m_backMaxTime));
    SetActive(m_step2ClickTipText, true);
    JumpIdleStand();
    if (IsKind(GetType::ChooseTen))
        SetActive(m_chooseBtn, true);
}

// Creates the orb's effect if there is none and gives its camera the depth of the window's effect
// camera, so the two agree in drawing order.
Routine GetCardUIItem::ChangeEffectCamera() {
    if (!m_effectNode && m_effectParent)
        if (const Ref<UIEffectMgr> effects = UIEffectMgr::singleton())
            m_effectNode = effects->CreateEffect("Ui_ChouKa_Ty_01", m_effectParent);
    co_await EndOfFrame();
    co_await NextFrame();
    co_await EndOfFrame();
    // Everything is looked up after the waits, since the window or the effect may have gone in the
    // meantime.
    const Ref<GetCardUI> window = getCardUI();
    if (fixEffectDepth || !window || !window->effectCamera || !m_effectNode)
        co_return;
    if (const Ref<Camera> camera = m_effectNode->node()->GetBelow<Camera>(Search::All)) {
        camera->SetDepth(window->effectCamera->depth());
        // Set only once a camera was found and adjusted; until then a later call tries again.
        fixEffectDepth = true;
    }
}

// Each frame

void GetCardUIItem::OnUpdate() {
    const float seconds = GameTime::delta();
    UpdateStage(seconds);
    UpdateChips(seconds);
    UpdatePeriod(seconds);
    UpdateReset();
}

// Decides each frame what the current stage shows, from which of the step roots are active.
void GetCardUIItem::UpdateStage(float seconds) {
    const Ref<GetCardUI> window = ui.Lock();
    // The page strip belongs to the window and is shared by its panels, so only the panel of the
    // current page may switch it. Otherwise the panels would overwrite one another every frame.
    if (window && page == window->GetNowPage()) {
        const bool front = m_step1 && m_step1->active();
        // Pages can be turned only while the first step is on screen; during a draw the strip is
        // hidden and the list locked.
        SetActive(window->m_pageParent, front);
        if (window->m_pageList)
            window->m_pageList->SetEnable(front);
        if (viewImg)
            viewImg->SetEnabled(!((m_step2 && m_step2->active()) || (m_step3 && m_step3->active())));
    }
    nowShowIdleTime += seconds;
    SetActive(m_step2DownRoot, nowShowIdleTime > m_showIdleTime);
    // The skip button appears after its own delay and goes away once the buttons for another ten
    // draw are visible, as there is nothing left to skip.
    if (IsKind(GetType::Ten))
        SetActive(m_oneSkipObj, nowShowIdleTime > m_oneSkipTime && !(m_tenAgainObj && m_tenAgainObj->activeInTree()));
}

} // namespace game::summon
