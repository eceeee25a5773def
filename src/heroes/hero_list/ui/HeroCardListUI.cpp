/*
 * Fills a grid with one card for each owned hero and, if wanted, one for each collectible hero
 * still lacking, and then sorts and filters them. OnCreate builds the cards, and OnStart sets up
 * the dropdown, remembers the scroll position and plays the entrance. Sorting moves the nodes of
 * owned cards and leaves cardList in creation order; filtering only shows or hides cards. The
 * current sort, star and quality are kept in fields, so AddHero can sort again later. Taps are
 * passed on as events for the embedding window.
 */
#include "heroes/hero_list/ui/HeroCardListUI.h"

#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/Toggle.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_list/api/IHeroPersonal.h"
#include "heroes/hero_widgets/api/HeroCardKinds.h"
#include "shell/player/Player.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/windows/UIMgr.h"

namespace game::hero_list {

namespace {

using hero_widgets::INotOwnedHeroCard;
using hero_widgets::IOwnedHeroCard;

constexpr int ByBattleText = 315;
constexpr int ByLevelText = 317;
constexpr int ByStarText = 318;
constexpr int ByQualityText = 307;
constexpr int ByBuyTimeText = 308;
/// Waves of this many cards appear together.
constexpr int AppearWave = 5;

// A hero without a record counts as level 0 and so sorts behind the others.
int Level(const hero::IHero& hero) {
    const Ref<hero::DBHero> record = hero.dbHero();
    return record ? record->dbLevel() : 0;
}

} // namespace

void HeroCardListUI::Describe(Class<HeroCardListUI>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IHeroCardList>();
    c.Field<&HeroCardListUI::heroCardTarget>();
    c.Field<&HeroCardListUI::dropdown>();
    c.Field<&HeroCardListUI::paiXuTxt>();
    c.Field<&HeroCardListUI::qualityAllToggle>();
    c.Field<&HeroCardListUI::starAllToggle>();
    c.Field<&HeroCardListUI::QualityToggles>();
    c.Field<&HeroCardListUI::StarToggles>();
    c.Field<&HeroCardListUI::cardShowWaitUnitTime>();
    c.Field<&HeroCardListUI::cardAniScale>();
    c.Field<&HeroCardListUI::cardAniScaleTime>();
    c.Field<&HeroCardListUI::OpenButton>();
    c.Field<&HeroCardListUI::NotOwnGotoGrow>();
    c.Field<&HeroCardListUI::NotOwnShowZhaohuan>();
    c.Field<&HeroCardListUI::showNotOwnHero>();
    c.Field<&HeroCardListUI::showRedPoint>();
    c.Field<&HeroCardListUI::checkNew>();
    c.Field<&HeroCardListUI::showDisplayOnly>();
    c.Field<&HeroCardListUI::showShangzhen>();
    c.Method<&HeroCardListUI::PaiXu>();
    c.Method<&HeroCardListUI::PaiXuHandle>();
    c.Method<&HeroCardListUI::PaiXuByBattle>();
    c.Method<&HeroCardListUI::PaiXuByLevel>();
    c.Method<&HeroCardListUI::PaiXuByStar>();
    c.Method<&HeroCardListUI::PaiXuByQuality>();
    c.Method<&HeroCardListUI::PaiXuByBuyTime>();
    c.Method<&HeroCardListUI::OnStarToggleChanged>();
    c.Method<&HeroCardListUI::OnQualityToggleChanged>();
    c.Method<&HeroCardListUI::ClearStarAndQualityFilter>();
    c.Method<&HeroCardListUI::ReturnMainUI>();
}

void HeroCardListUI::OnCreate() {
    UIItemWidget::OnCreate();
    cardList.Clear();
    // AddHero ignores heroes until this is set.
    hasCardList = true;
    InitCard(GetPlayerLogic<hero::IHeroLogic>()->GetMyHeros());
}

void HeroCardListUI::OnStart() {
    // The order of the options must match the cases in PaiXuHandle, which receives the chosen
    // index.
    if (dropdown)
        dropdown->SetOptions(
            {ClientText(ByBattleText), ClientText(ByLevelText), ClientText(ByStarText), ClientText(ByQualityText)});
    // Remembered before anyone can scroll; BackToTop returns to this height.
    if (heroCardTarget)
        oriPos = heroCardTarget->localPosition();
    PlayAppear();
    ShowAll();
}

// Takes the list by value, so the coroutine owns its copy. Without a parent node for the cards
// nothing is built.
Task<> HeroCardListUI::InitCard(List<Ref<hero::IHero>> list) {
    if (!heroCardTarget)
        co_return;
    List<int> owned;
    for (const Ref<hero::IHero>& hero : list) {
        if (!hero)
            continue;
        // Noted before the card is made, so a hero whose card fails is not shown as one the player
        // lacks.
        owned.Add(hero->resID());
        const Ref<IHeroCard> card = hero->CreateCard(heroCardTarget, resources());
        if (!card) {
            MyLog::LogError("HeroPersonalUI-Filter-card为空");
            continue;
        }
        Prepare(card);
        cardList.Add(card);
    }
    if (showNotOwnHero) {
        const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
        for (const Ref<hero_ITEM>& row : HeroTable::singleton()->items()) {
            if (!row->IsCollectible() || owned.Contains(row->id))
                continue;
            const Ref<IHeroCard> card = heroes->CreateNotOwnHeroCard(heroCardTarget, resources(), row->id);
            if (!card)
                continue;
            NotOwnHeroCardList.Add(card);
            card->onClick.Add(this, [this](const Ref<IHeroCard>& tapped) { NotOwnHeroClick.Raise(tapped); });
        }
    }
    // Runs once all cards exist, because sorting also brings the owned ones in front of the
    // others.
    PaiXuByBattle();
    if (showDisplayOnly)
        StartRoutine(GreyOutNextFrame());
}

// Shared by InitCard and AddHero, so a hero gained later gets the same click handling and marks as
// the first ones.
void HeroCardListUI::Prepare(const Ref<IHeroCard>& card) {
    card->onClick.Add(this, [this](const Ref<IHeroCard>& tapped) { MyHeroClick.Raise(tapped); });
    if (showRedPoint)
        card->ShowRedPoint();
    else
        card->HideRedPoint();
    if (const Ref<IOwnedHeroCard> owned = As<IOwnedHeroCard>(card)) {
        if (!checkNew)
            owned->HideNew();
        if (!showShangzhen)
            owned->HideBattleSign();
    }
}

Routine HeroCardListUI::GreyOutNextFrame() {
    // The function is looked up only after the wait, so one set during the current frame still
    // counts. Greyed cards go to the end of the grid, behind the cards of missing heroes too.
    co_await NextFrame();
    if (!setGrayFunc)
        co_return;
    for (const Ref<IHeroCard>& card : cardList) {
        const Ref<hero::IHero> hero = card->Hero();
        if (!hero || !setGrayFunc(hero->resID()))
            continue;
        card->SetGray(true);
        card->MyTransform()->SetAsLastSibling();
    }
}

void HeroCardListUI::PlayAppear() {
    int i = 0;
    // The delay grows within a group of five and then starts over: with a unit of 0.1, cards one
    // to five wait 0.1 to 0.5 and the sixth waits 0.1 again. The counter runs on from the owned
    // cards into the others.
    const auto appear = [&](float& wait) { wait = cardShowWaitUnitTime * static_cast<float>(i++ % AppearWave + 1); };
    // Goes through the child nodes, not cardList, so that the delays follow the order on screen.
    // Inactive cards use up no delay.
    if (heroCardTarget)
        for (const Ref<Node>& child : heroCardTarget->children())
            if (const Ref<IOwnedHeroCard> card = child->Get<IOwnedHeroCard>(); card && child->activeInTree()) {
                float wait = 0;
                appear(wait);
                card->PlayAni(wait, cardAniScale, cardAniScaleTime);
            }
    for (const Ref<IHeroCard>& card : NotOwnHeroCardList)
        if (const Ref<INotOwnedHeroCard> notOwned = As<INotOwnedHeroCard>(card)) {
            float wait = 0;
            appear(wait);
            notOwned->PlayAni(wait, cardAniScale, cardAniScaleTime);
        }
}

void HeroCardListUI::ShowGroups(bool stars, bool qualities) {
    SetActive(StarToggles, stars);
    SetActive(QualityToggles, qualities);
}

void HeroCardListUI::SortBy(const std::function<int64_t(const hero::IHero&)>& key, int textID) {
    // Works on a copy, so cardList stays in creation order and each sort starts from the same
    // state.
    List<Ref<IHeroCard>> sorted = cardList;
    // Stable, so that equal keys keep the order of creation; each card then goes to the front.
    sorted.Sort([&](const Ref<IHeroCard>& a, const Ref<IHeroCard>& b) {
        const Ref<hero::IHero> p = a->Hero(), q = b->Hero();
        return (p ? key(*p) : 0) < (q ? key(*q) : 0);
    });
    int walkedActive = 0;
    for (const Ref<IHeroCard>& card : sorted) {
        const Ref<Node> node = card->MyTransform();
        // Moving each card to the front reverses the ascending sort: keys 30, 10, 20 are walked as
        // 10, 20, 30 and end up as 30, 20, 10. Cards of missing heroes are not walked and so fall
        // behind all owned ones.
        node->SetAsFirstSibling();
        // Numbers count down along the walk: with three cards, all active, they are 3, 2, 1, and
        // the front card gets 1. Hidden cards take no number.
        if (node->active())
            card->PlayAnim(cardList.Count() - walkedActive++);
    }
    SetText(paiXuTxt, ClientText(textID));
}

void HeroCardListUI::PaiXu() {
    nowStar = nowQuality = 0;
    ClearStarAndQualityFilter();
    PaiXuHandle(dropdown ? dropdown->value() : 0);
}

void HeroCardListUI::PaiXuHandle(int value) {
    // Kept so that AddHero can repeat this sort. An index outside 0 to 3 leaves the order alone
    // but still scrolls back.
    nowPaiXu = value;
    switch (value) {
    case 0:
        PaiXuByBattle();
        break;
    case 1:
        PaiXuByLevel();
        break;
    case 2:
        PaiXuByStar();
        break;
    case 3:
        PaiXuByQuality();
        break;
    default:
        break;
    }
    BackToTop();
}

void HeroCardListUI::BackToTop() {
    if (!heroCardTarget)
        return;
    Vector3 place = heroCardTarget->localPosition();
    // Only the height is reset; x and z stay as they are.
    place.y = oriPos.y;
    heroCardTarget->SetLocalPosition(place);
}

void HeroCardListUI::PaiXuByBattle() {
    ShowGroups(false, false);
    // The cast is there because BattleValue is not a const method, while the sort key receives a
    // const hero.
    SortBy([](const hero::IHero& hero) { return const_cast<hero::IHero&>(hero).BattleValue(); }, ByBattleText);
}

void HeroCardListUI::PaiXuByLevel() {
    ShowGroups(false, false);
    // Resets the filter as well, so every card is visible again before the sort numbers the active
    // ones.
    ClearStarAndQualityFilter();
    SortBy([](const hero::IHero& hero) { return static_cast<int64_t>(Level(hero)); }, ByLevelText);
}

void HeroCardListUI::PaiXuByStar() {
    ShowGroups(true, false);
    SortBy(
        [](const hero::IHero& hero) {
            const Ref<hero::DBHero> record = hero.dbHero();
            return static_cast<int64_t>(record ? record->dbStarLevel() : 0);
        },
        ByStarText);
}

void HeroCardListUI::PaiXuByQuality() {
    ShowGroups(false, true);
    SortBy(
        [](const hero::IHero& hero) {
            const Ref<hero::DBHero> record = hero.dbHero();
            return static_cast<int64_t>(record ? record->dbQuality() : 0);
        },
        ByQualityText);
}

// Has no dropdown index and does not touch nowPaiXu, so the next AddHero goes back to the last
// sort made through PaiXuHandle. Ticks put the newest hero first.
void HeroCardListUI::PaiXuByBuyTime() {
    ShowGroups(false, false);
    SortBy(
        [](const hero::IHero& hero) {
            const Ref<hero::DBHero> record = hero.dbHero();
            return record ? record->create_time.ticks() : 0;
        },
        ByBuyTimeText);
}

// A flag of 0 means any star. The quality filter stays in force, as Matches asks for both.
void HeroCardListUI::OnStarToggleChanged(int flag) {
    nowStar = flag;
    RefreshFilterCards();
    BackToTop();
}

void HeroCardListUI::OnQualityToggleChanged(int flag) {
    nowQuality = flag;
    RefreshFilterCards();
    BackToTop();
}

// Star 3 with quality 0 accepts every hero of star type 3. A card without a hero passes only when
// no filter is set, so any filter hides it.
bool HeroCardListUI::Matches(const Ref<IHeroCard>& card) const {
    const Ref<hero::IHero> hero = card->Hero();
    if (!hero)
        return nowQuality == 0 && nowStar == 0;
    return (nowQuality == 0 || hero->quality() == nowQuality) &&
           (nowStar == 0 || static_cast<int>(hero->starType()) == nowStar);
}

void HeroCardListUI::RefreshFilterCards() {
    // Without a filter ShowAll takes over, which also applies the button and click settings again.
    if (nowStar == 0 && nowQuality == 0) {
        ShowAll();
        return;
    }
    for (const List<Ref<IHeroCard>>* cards : {&cardList, &NotOwnHeroCardList})
        for (const Ref<IHeroCard>& card : *cards) {
            if (Matches(card))
                card->Show();
            else
                card->Hide();
        }
}

void HeroCardListUI::ClearStarAndQualityFilter() {
    // Both are zeroed before the handlers run, so the first one already sees no filter and shows
    // everything. The explicit calls below make this work even when the toggles are missing.
    nowStar = nowQuality = 0;
    if (starAllToggle)
        starAllToggle->SetOn(true);
    if (qualityAllToggle)
        qualityAllToggle->SetOn(true);
    OnStarToggleChanged(0);
    OnQualityToggleChanged(0);
}

void HeroCardListUI::ShowAll() {
    for (const Ref<IHeroCard>& card : cardList) {
        card->Show();
        if (OpenButton)
            card->OpenButton();
        else
            card->CloseButton();
        card->SetClickToGrow(!NotOwnGotoGrow);
    }
    for (const Ref<IHeroCard>& card : NotOwnHeroCardList) {
        card->Show();
        if (const Ref<INotOwnedHeroCard> notOwned = As<INotOwnedHeroCard>(card))
            notOwned->ShowZhaohuanBtn(NotOwnShowZhaohuan);
        // One flag governs owned and missing heroes alike: when it is set, a click does not lead
        // to the grow-up window.
        card->SetClickToGrow(!NotOwnGotoGrow);
    }
}

void HeroCardListUI::AddHero(const Ref<hero::IHero>& newHero) {
    if (!newHero || !hasCardList || !heroCardTarget)
        return;
    // Compares guids, not template ids, so a second copy of a hero gets its own card while a
    // repeated notice for the same one is dropped.
    for (const Ref<IHeroCard>& card : cardList)
        if (const Ref<hero::IHero> shown = card->Hero(); shown && shown->guid() == newHero->guid())
            return;
    const Ref<IHeroCard> card = newHero->CreateCard(heroCardTarget, resources());
    if (!card) {
        MyLog::LogError("CreateCard Error,id:{0}", newHero->guid());
        return;
    }
    Prepare(card);
    cardList.Add(card);
    // The hero is no longer missing, so its placeholder goes. The node is destroyed while the
    // index still points at it, and the loop stops because removal shifts the later entries.
    for (int i = 0; i < NotOwnHeroCardList.Count(); ++i)
        if (const Ref<INotOwnedHeroCard> notOwned = As<INotOwnedHeroCard>(NotOwnHeroCardList[i]);
            notOwned && notOwned->HeroID() == newHero->resID()) {
            NotOwnHeroCardList[i]->MyTransform()->Destroy();
            NotOwnHeroCardList.RemoveAt(i);
            break;
        }
    // Puts the new card, appended last, into its place under the current sort and scrolls to the
    // top.
    PaiXuHandle(nowPaiXu);
}

Ref<IHeroCard> HeroCardListUI::GetHeroCard(int resID) const {
    for (const Ref<IHeroCard>& card : cardList)
        if (const Ref<hero::IHero> hero = card->Hero(); hero && hero->resID() == resID)
            return card;
    // These cards are matched by HeroID, the template they stand for, where owned ones are matched
    // through their hero.
    for (const Ref<IHeroCard>& card : NotOwnHeroCardList)
        if (const Ref<INotOwnedHeroCard> notOwned = As<INotOwnedHeroCard>(card);
            notOwned && notOwned->HeroID() == resID)
            return card;
    return nullptr;
}

void HeroCardListUI::ReturnMainUI() {
    // Closes the collection window by name, whichever window embeds this list; without a UIMgr
    // nothing happens.
    if (const Ref<UIMgr> windows = UIMgr::singleton())
        windows->Close(HeroPersonalName);
}

} // namespace game::hero_list
