/*
 * Runs the draw window around two pieces of state, SelectCard and isHaveResult. PrepareToDivine
 * reacts to a chosen card by its state and, for one that can be drawn, lets ShowCardHighLight move
 * the selection before the hero talks. StartDivine sends the request; a good reply sets
 * isHaveResult, books the draw and starts ShowResultRoutine. While isHaveResult is set, both
 * choosing a card and drawing are refused, until AutoCloseMask clears it.
 */
#include "heroes/divination/ui/DivineUI.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "framework/log/MyLog.h"
#include "heroes/divination/api/IDivineLogic.h"
#include "heroes/divination/api/Windows.h"
#include "heroes/divination/ui/DivineCardMgrUI.h"
#include "heroes/divination/ui/DivineCard_3D.h"
#include "heroes/divination/ui/DivineShowUI.h"
#include "heroes/hero/api/ItemTables.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "records/divination/Remote.h"
#include "shell/player/Player.h"
#include "ui/core/Setters.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientString.h"
#include "ui/widgets/UIItemWidgetCreator.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/Window.h"

namespace game::divination {
namespace {

using Currency = money::MoneyEnum::TypeEnum;

constexpr int NoDrawsLeftTip = 701;
constexpr int SoonUnlockTip = 703;
constexpr int RulesMessage = 704;
constexpr int Title = 1307;
constexpr const char* GlowEffect = "Ui_MoFaQiuShine_Ty_01";
constexpr int GlowDepth = 6;
constexpr int ResultDepth = 100;

} // namespace

void DivineUI::Describe(Class<DivineUI>& c) {
    c.Base<View>();
    c.Field<&DivineUI::showUI>();
    c.Field<&DivineUI::TopMoneyRoot>();
    c.Field<&DivineUI::ResultMask>();
    c.Field<&DivineUI::cardMgr>();
    c.Field<&DivineUI::shuiJingQiuEffectRoot>();
    c.Field<&DivineUI::divineGril>();
    c.Field<&DivineUI::DivineStartEffect>();
    c.Field<&DivineUI::DivineStartEffectWaitTime>();
    c.Method<&DivineUI::StartDivine>();
    c.Method<&DivineUI::ReturnMain>();
    c.Method<&DivineUI::AutoCloseMask>();
    c.Method<&DivineUI::ClearResult>();
    c.Method<&DivineUI::ClearSelectAndDivine>();
}

void DivineUI::OnCreate() {
    View::OnCreate();
    if (divineGril)
        UIItemWidgetCreator::CreateCardModelByName(divineGril, resources(), "Zhanbu");
    SelectEffect(false);
    title = GetPlayerLogic<money::IMoneyLogic>()->CreateTopMoneyTitle(resources(), TopMoneyRoot, ClientText(Title),
                                                                      Bind<&DivineUI::ReturnMain>(this));
    if (title) {
        title->ShowMoneys({Currency::SoulPiece, Currency::Gold, Currency::SystemYB});
        title->RegisterRegularHelpBtn(RulesMessage);
    } else {
        MyLog::Log("MoneyTop is null");
    }
    SetActive(ResultMask, false);
    if (showUI) {
        // DivineShowUI::ShowReward calls this back after handing over the reward, which is how the
        // window becomes usable again after a draw.
        showUI->CloseMaskCallback = Bind<&DivineUI::AutoCloseMask>(this);
        showUI->NormalTalk();
    }
}

// The parameter is unused, as both CreateImp overloads pass null; the data is read from the window
// itself. A nonzero GuideIng selects the first card for the player.
void DivineUI::Begin(const Ref<WindowData>&) {
    const Ref<DivineUIData> data = window() ? As<DivineUIData>(window()->windowData) : nullptr;
    if (data && data->GuideIng != 0)
        StartRoutine(GuideSelect());
}

// Waits a frame, then takes the same path as a tap. The guide therefore obeys the card's state: a
// first card without draws left gives the tip and is not selected.
Routine DivineUI::GuideSelect() {
    co_await NextFrame();
    if (cardMgr)
        if (const Ref<DivineCard_3D> first = cardMgr->GetFirstCard())
            PrepareToDivine(first);
}

// Gives null when no widget is bound to the hero or the weak reference has expired, so callers
// must test the result. Selection is kept as card data and not as a widget for this reason.
Ref<DivineCard_3D> DivineUI::WidgetOf(const Ref<DivineCardData>& card) const {
    const Info* info = card ? cardUIs.Find(card->heroID) : nullptr;
    return info ? info->card_3D.Lock() : nullptr;
}

void DivineUI::PrepareToDivine(const Ref<DivineCard_3D>& card) {
    if (isHaveResult || !card)
        return;
    switch (card->State()) {
    case DivineCardState::UnLock_Normal:
        // False means the card was already selected and has just been deselected; ClearSelect has
        // then put the idle talk back, and the hero must not speak over it.
        if (ShowCardHighLight(card->cardData()) && showUI)
            showUI->TalkHero(card);
        break;
    case DivineCardState::UnLock_Limit:
        ShowTip(NoDrawsLeftTip);
        break;
    // The tip names the section and level of the stage given by zb_stage_ID. If the stage is not
    // found, no tip appears.
    case DivineCardState::SoonUnLock: {
        const Ref<hero::piece_ITEM> piece = hero::piece_Table::Find(card->ResID());
        if (!piece) {
            MyLog::Log("PieceItem is null,id:{0}", card->ResID());
            break;
        }
        const Ref<main_line::OnhhokLevelData> stage =
            GetPlayerLogic<main_line::IMainLineLogic>()->GetOnhookLevelData(piece->zb_stage_ID);
        if (stage)
            ShowTip(SoonUnlockTip, stage->section, stage->level);
        break;
    }
    default:
        break;
    }
}

// Works as a toggle. Choosing A selects it and returns true; choosing A again clears it and
// returns false; choosing B while A is selected lowers A, raises B and returns true.
bool DivineUI::ShowCardHighLight(const Ref<DivineCardData>& card) {
    if (SelectCard && SelectCard == card) {
        ClearSelect();
        return false;
    }
    // The old card is lowered in two places: in the carousel by its data, and on its widget if one
    // is bound at the moment.
    if (SelectCard) {
        if (cardMgr)
            cardMgr->HighLight(SelectCard, false, true);
        if (const Ref<DivineCard_3D> old = WidgetOf(SelectCard))
            old->HideHighLight();
    }
    SelectCard = card;
    SelectEffect(true);
    if (cardMgr)
        cardMgr->HighLight(card, true, true);
    if (const Ref<DivineCard_3D> widget = WidgetOf(card))
        widget->HighLight();
    return true;
}

// Turns the glow off even when nothing is selected. SelectCard is set to null last, because the
// carousel call and WidgetOf still need it to find the card to lower.
void DivineUI::ClearSelect() {
    SelectEffect(false);
    if (!SelectCard)
        return;
    if (showUI)
        showUI->NormalTalk();
    if (cardMgr)
        cardMgr->HighLight(SelectCard, false, false);
    if (const Ref<DivineCard_3D> widget = WidgetOf(SelectCard))
        widget->HideHighLight();
    SelectCard = nullptr;
}

void DivineUI::SelectEffect(bool isSelect) {
    if (!isSelect) {
        if (selectEffect)
            selectEffect->node()->SetActive(false);
        return;
    }
    // The glow is created on the first selection and afterwards only switched on and off. If it
    // could not be created, the next selection tries again.
    if (selectEffect) {
        selectEffect->node()->SetActive(true);
        return;
    }
    if (const Ref<UIEffectMgr> effects = UIEffectMgr::singleton(); effects && shuiJingQiuEffectRoot) {
        selectEffect = effects->CreateLanguageEffect(GlowEffect, shuiJingQiuEffectRoot);
        if (selectEffect)
            selectEffect->SetDepth(GlowDepth);
    }
}

void DivineUI::ReturnMain() {
    UIMgr::singleton()->Close(DivineUIName);
}

void DivineUI::AutoCloseMask() {
    SetActive(ResultMask, false);
    isHaveResult = false;
}

void DivineUI::ClearResult() {
    AutoCloseMask();
    if (showUI)
        showUI->ClearResult(true);
}

void DivineUI::StartDivine() {
    if (!SelectCard || isHaveResult)
        return;
    const int heroID = SelectCard->heroID;
    if (!GetPlayerLogic<IDivineLogic>()->IsCanDivine(heroID))
        return;
    // The reply books and shows the hero it was asked for, whatever is selected by then.
    Player::Me()
        ->SendR(IDivineServer::DivineForHero, heroID)
        .SetCallback(Bind(this, [this, heroID](bool answered, const Ref<PieceData>& ret) {
            if (!answered)
                return;
            if (!ret) {
                MyLog::Log("Divine-Client-SendR-DivineRandom result is null");
                return;
            }
            // Set before the routine starts, so the block already covers the wait for the effect,
            // when ResultMask is not up yet.
            isHaveResult = true;
            // Must come before the routine, whose last step reads the draws left and expects this
            // draw to be counted.
            GetPlayerLogic<IDivineLogic>()->DivineCostTimes(heroID);
            StartRoutine(ShowResultRoutine(heroID, ret));
        }));
}

// The reply is taken by value, so the coroutine holds its own reference across the wait. A
// reference parameter could dangle once the callback has returned.
Routine DivineUI::ShowResultRoutine(int heroID, Ref<PieceData> ret) {
    if (const Ref<hero::piece_ITEM> piece = hero::piece_Table::Find(heroID)) {
        const int count = piece->RewardDatas.Count();
        int index = count;
        // Finds the first band whose count_upper reaches the gain, which relies on the bands being
        // in ascending order. With bounds 5, 10 and 20 a gain of 7 gives index 1 and the second
        // effect; a gain of 30 gives index 3, which is logged and plays none.
        for (int i = 0; i < count; ++i)
            if (piece->RewardDatas[i].count_upper >= ret->count) {
                index = i;
                break;
            }
        if (index >= count)
            MyLog::Log("index:{0} is >= pieceItem.RewardDatas.Count:{1}", index, count);
        static constexpr const char* Effects[] = {"Ui_BaoBai_TY_02", "Ui_BaoBai_TY_01", "Ui_BaoBai_TY_03"};
        if (index >= 0 && index < 3) {
            if (const Ref<UIEffectMgr> effects = UIEffectMgr::singleton(); effects && DivineStartEffect)
                if (const Ref<UIEffect> effect = effects->CreateEffect(Effects[index], DivineStartEffect)) {
                    effect->m_addDepth = 1;
                    effect->SetDepth(ResultDepth);
                    effect->SetTime(DivineStartEffectWaitTime);
                }
        } else {
            MyLog::Log("index:{0} is error", index);
        }
    } else {
        MyLog::Log("pieceItem is null,id:{0}", heroID);
    }
    // The wait applies even when no effect was played, so a missing row or effect delays the
    // result but does not lose it.
    co_await Seconds(DivineStartEffectWaitTime);
    // Has to precede ShowResult, which ends by calling AutoCloseMask. In the other order the mask
    // would be raised after its release and stay up.
    SetActive(ResultMask, true);
    if (showUI)
        showUI->ShowResult(ret);
    if (cardMgr)
        cardMgr->Refresh(heroID);
    // After the last draw the selection is dropped, which also brings back the idle talk.
    if (GetPlayerLogic<IDivineLogic>()->GetLeftDivineCount(heroID) == 0)
        ClearSelect();
}

} // namespace game::divination
