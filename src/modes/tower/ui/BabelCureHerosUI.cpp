/*
 * Builds a head card for each hero of the player's tower logic, shows its hit points and has the
 * server cure them all together. ShowHeros fills cardList once at creation, and the later steps
 * find the heroes through those cards, so a hero whose card could not be made is neither refreshed
 * nor counted as wounded. Cure looks for a wounded hero first, then for a cure left, buys one if
 * there is none, and ends in SendCure, which refreshes the cards after a successful answer.
 */
#include "economy/money/api/IMoneyLogic.h"
#include "engine/canvas/ScreenSpace.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/tower/api/IBabelPublicLogic.h"
#include "modes/tower/scene/TowerSceneManager.h"
#include "modes/tower/ui/ScoutUI.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::tower {
namespace {

using money::Currency;

constexpr int AllFullMsg = 1019;
constexpr const char* CardPath = "UI/Babel/HeroHeadCardBabel";
constexpr Color NameColor{0.29f, 0.36f, 0.58f, 1};

} // namespace

void BabelCureHerosUI::Describe(Class<BabelCureHerosUI>& c) {
    c.Base<View>();
    c.Field<&BabelCureHerosUI::cardRoot>();
    c.Field<&BabelCureHerosUI::viewport>();
    c.Method<&BabelCureHerosUI::Cure>();
    c.Method<&BabelCureHerosUI::CloseView>();
}

void BabelCureHerosUI::CreateImp() {
    cardList.Clear();
    ShowHeros();
}

// A negative figure means the value is unknown: without a herosMgr both become -1, the hero is
// logged and the caller skips it. Zero passes, so a hero with 0 of 500 is still shown.
bool BabelCureHerosUI::ReadHp(const Ref<hero_widgets::IHeroHeadCard>& card, double& current, double& maximum) const {
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    const Guid hero = card->hero()->guid();
    maximum = logic->herosMgr ? logic->herosMgr->GetHeroMaxHp(hero) : -1;
    current = logic->herosMgr ? logic->herosMgr->GetHeroCurrentHp(hero) : -1;
    if (current < 0 || maximum < 0) {
        MyLog::LogError("Hp error, hero:{0},currentHP:{1},maxHp:{2}", hero, current, maximum);
        return false;
    }
    return true;
}

void BabelCureHerosUI::ShowHeros() {
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    const Ref<Camera> camera = CanvasCameraOf(*node());
    for (const Ref<hero::IHero>& hero : logic->GetMyHeros()) {
        const Ref<hero_widgets::IHeroHeadCard> card =
            cardRoot ? hero->CreateCustomHeadCard(cardRoot, CardPath, resources()) : nullptr;
        if (!card) {
            MyLog::LogError("card is null,id:{0}", hero->guid());
            continue;
        }
        card->ChangeHeadNameColor(NameColor);
        // The card joins the list before its hit points are read, so that after a failed reading
        // here UpdateHp still tries it again.
        cardList.Add(card);
        double current = 0;
        double maximum = 0;
        if (!ReadHp(card, current, maximum))
            continue;
        card->ShowFighter(current, maximum);
        if (viewport)
            card->SetEffectInRect(camera, viewport);
    }
}

void BabelCureHerosUI::UpdateHp() {
    for (const Ref<hero_widgets::IHeroHeadCard>& card : cardList) {
        double current = 0;
        double maximum = 0;
        if (!ReadHp(card, current, maximum))
            continue;
        card->ShowFighterHp(current, maximum, true);
    }
}

// One hero at 499 of 500 is enough for false. An empty list or a missing herosMgr gives true, and
// Cure then stops at the tip.
bool BabelCureHerosUI::IsCureAllHeros() const {
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    for (const Ref<hero_widgets::IHeroHeadCard>& card : cardList) {
        const Guid hero = card->hero()->guid();
        if (logic->herosMgr && logic->herosMgr->GetHeroMaxHp(hero) > logic->herosMgr->GetHeroCurrentHp(hero))
            return false;
    }
    return true;
}

void BabelCureHerosUI::Cure() {
    if (IsCureAllHeros()) {
        ShowTip(AllFullMsg);
        return;
    }
    const auto money = GetPlayerLogic<money::IMoneyLogic>();
    if (money->GetMoneyCount(Currency::BabelCureCount) >= 1) {
        BuyCureCount(true);
        return;
    }
    // The purchase reports its result to BuyCureCount, which goes on to the cure on true and drops
    // the request on false.
    money->BuyMoney(Currency::BabelCureCount, Bind(this, [this](bool bought) { BuyCureCount(bought); }));
}

void BabelCureHerosUI::BuyCureCount(bool ret) {
    if (!ret)
        return;
    SendCure();
}

Task<> BabelCureHerosUI::SendCure() {
    // The window can be closed while the request is under way, so IsDestroyed is asked after the
    // answer and before any card is touched.
    if (co_await GetPlayerLogic<IBabelLogic>()->SendCureAllHeros() && !IsDestroyed())
        UpdateHp();
}

void BabelCureHerosUI::CloseView() {
    Close();
    // Opening this window from BabelMainUI took the monster's press callback away, and closing it
    // here puts the callback back.
    if (const Ref<TowerSceneManager> scene = TowerSceneManager::singleton())
        scene->SetCurLevelMonsterCallBack();
}

} // namespace game::tower
