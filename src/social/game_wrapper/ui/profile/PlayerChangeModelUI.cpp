/*
 * Lets the player pick an owned hero as the display model. CreateImp connects the card list,
 * OnStart selects the current model's card, and OnClickMyHeroCard moves the selection and its
 * marker. Nothing is sent before OnConfirm, which asks the server through ChangePlayerModel. The
 * graying of the cards and the clicks use the same check, CanBeModel, so a gray card is also one
 * that a click refuses.
 */
#include "social/game_wrapper/ui/profile/PlayerChangeModelUI.h"

#include "economy/profile/api/IPlayerUserLogic.h"
#include "engine/canvas/Canvas.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero_list/api/IHeroCardList.h"
#include "heroes/hero_widgets/api/IHeroCard.h"
#include "shell/player/Player.h"
#include "social/game_wrapper/api/IGameWrapperClientLogic.h"
#include "social/game_wrapper/api/IGameWrapperPublicLogic.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::game_wrapper {
namespace {

// A row of its own: 3101 is the player's "new companion" when the change has been made.
constexpr int NoneSelected = 3114;
constexpr int NotOwned = 3102;
constexpr int AlreadyTheModel = 3112;
// The one tip here that takes an argument, the level that the hero needs.
constexpr int LevelNeeded = 3113;

int HeroOf(const Ref<hero_widgets::IHeroCard>& card) {
    const Ref<hero::IHero> hero = card ? card->Hero() : nullptr;
    // 0 stands for a missing card or a card without a hero.
    return hero ? hero->resID() : 0;
}

SetDisplayResult CanBeModel(int heroID) {
    return GetPlayerLogic<IGameWrapperPublicLogic>()->CanbeSetAsDisplay(heroID);
}

int CurrentModel() {
    const Ref<PlayerInfo> me = GetPlayerLogic<profile::IPlayerUserLogic>()->GetPlayerUserData();
    return me ? me->display_id : 0;
}

} // namespace

void PlayerChangeModelUI::Describe(Class<PlayerChangeModelUI>& c) {
    c.Base<View>();
    c.Field<&PlayerChangeModelUI::objSeleceted>();
    c.Method<&PlayerChangeModelUI::OnConfirm>();
    c.Method<&PlayerChangeModelUI::OnCancel>();
    c.Method<&PlayerChangeModelUI::OnClickClose>();
}

void PlayerChangeModelUI::CreateImp() {
    cardList = node()->GetBelow<hero_list::IHeroCardList>(Search::All);
    if (!cardList)
        return;
    cardList->SetGrayFunc([](int heroID) { return !CanBeModel(heroID).ret; });
    cardList->MyHeroClicked().Add(this, [this](const Ref<hero_widgets::IHeroCard>& card) { OnClickMyHeroCard(card); });
    cardList->NotOwnHeroClicked().Add(this,
                                      [this](const Ref<hero_widgets::IHeroCard>& card) { OnClickNotownCard(card); });
}

void PlayerChangeModelUI::OnStart() {
    View::OnStart();
    const int current = CurrentModel();
    const Ref<hero_widgets::IHeroCard> card = cardList ? cardList->FindHeroCard(current) : nullptr;
    // The card found is checked against the id before it is used. Selecting it takes the same path
    // as a click, so a current model that the rule no longer allows is not selected, and may bring
    // up the level tip on opening.
    if (card && HeroOf(card) == current)
        OnClickMyHeroCard(card);
    else
        MyLog::LogError("playerinfo display_id is unavailable. current is {0},are you old player?", current);
}

void PlayerChangeModelUI::OnClickMyHeroCard(const Ref<hero_widgets::IHeroCard>& card) {
    const SetDisplayResult allowed = CanBeModel(HeroOf(card));
    if (!allowed.ret) {
        // A condition of 60 shows the tip with 60; 0 means that no level would help, and the click
        // is then refused silently.
        if (allowed.condition >= 1)
            ShowTip(LevelNeeded, allowed.condition);
        return;
    }
    if (card == cardSelected)
        return;
    // Set before the marker is tested, so that choosing works without one.
    cardSelected = card;
    if (!objSeleceted)
        return;
    objSeleceted->SetActive(true);
    objSeleceted->SetParent(card->MyTransform());
    // The place and scale are set after the change of parent, since they are relative to it: the
    // marker sits on the card's origin at the card's own scale.
    objSeleceted->SetLocalPosition(Vector3::Zero);
    objSeleceted->SetLocalScale(Vector3::One);
}

void PlayerChangeModelUI::OnClickNotownCard(const Ref<hero_widgets::IHeroCard>&) {
    ShowTip(NotOwned);
}

void PlayerChangeModelUI::OnConfirm() {
    if (!cardSelected) {
        // The window stays open here, so that a hero can still be chosen; the other two outcomes
        // close it.
        ShowTip(NoneSelected);
        return;
    }
    const int heroID = HeroOf(cardSelected);
    // Compares with the profile as the client holds it, which a change reaches only with the
    // server's push.
    if (heroID == CurrentModel())
        ShowTip(AlreadyTheModel);
    else
        GetPlayerLogic<IGameWrapperClientLogic>()->ChangePlayerModel(heroID);
    Close();
}

void PlayerChangeModelUI::OnCancel() {
    cardSelected = nullptr;
    if (objSeleceted) {
        objSeleceted->SetActive(false);
        // Takes the marker off the card, back to the canvas or, without one, to the window's own
        // node, so that it no longer depends on the card.
        objSeleceted->SetParent(canvas() ? canvas()->node() : node());
    }
    UIMgr::singleton()->Close(UIName);
}

void PlayerChangeModelUI::OnClickClose() {
    UIMgr::singleton()->Close(UIName);
}

} // namespace game::game_wrapper
