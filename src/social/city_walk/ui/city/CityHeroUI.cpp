/*
 * Draws one hero of the city and keeps it strolling. InitHero takes the saved record, looks up the
 * matching hero object and table rows, and fills in the pictures; SetSpecialIcon then turns the
 * events on offer into a list that the bubbles show slot by slot. The stroll is a routine that
 * starts itself again after each pause, with isInPatrol shared between it and the running tween so
 * that two moves don't overlap. A click is passed on through onClick.
 */
#include "social/city_walk/ui/city/CityHeroUI.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "records/city_walk/CityWalkPublicDatas.h"
#include "shell/player/Player.h"
#include "social/city_walk/CityWalkHero.h"
#include "social/city_walk/Values.h"
#include "social/city_walk/api/ICityWalkLogic.h"
#include "social/city_walk/ui/city/CityWalkPlaceUI.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/tweens/UITween.h"

namespace game::city_walk {

void CityWalkHeroQiPao::Describe(Class<CityWalkHeroQiPao>& c) {
    c.Base<UIItemWidget>();
    c.Field<&CityWalkHeroQiPao::actionSign>();
}

// The four kinds here are those that SetSpecialIcon collects; a new bubble needs both, or its slot
// shows an empty picture.
const char* CityWalkHeroQiPao::SpriteOf(eCityEvent eventType) {
    switch (eventType) {
    case eCityEvent::Heart_to_heart_talk:
        return "citywalk_tanxin";
    case eCityEvent::Listen_for:
        return "citywalk_qingting";
    case eCityEvent::Delicious_food:
        return "citywalk_meishi";
    case eCityEvent::Appointment:
        return "citywalk_yuehui";
    default:
        return "";
    }
}

void CityWalkHeroQiPao::Show(eCityEvent eventType) {
    node()->SetActive(true);
    UIResourceMgr::singleton()->LoadCityWalkImg(actionSign, SpriteOf(eventType));
}

void CityHeroUI::Describe(Class<CityHeroUI>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IPointerClickHandler>();
    c.Field<&CityHeroUI::heroHead>();
    c.Field<&CityHeroUI::QiPaos>();
    c.Field<&CityHeroUI::sexSign_diBiao>();
    c.Field<&CityHeroUI::selectImg>();
    c.Field<&CityHeroUI::itemSize>();
    c.Field<&CityHeroUI::speed>();
    c.Field<&CityHeroUI::maxSecondPatrol>();
    c.Field<&CityHeroUI::TongXunEffectRoot>();
    c.Field<&CityHeroUI::guideCompt>();
    c.Field<&CityHeroUI::ItemSignObj>();
    c.Field<&CityHeroUI::SignItemRoot>();
}

// A missing hero object or table row is logged and the rest is still filled in, with no bubbles or
// no ground mark.
void CityHeroUI::InitHero(const Ref<CityEventHeroData>& cityHero, const Ref<CityWalkPlaceUI>& place, bool isGuideHero) {
    if (!cityHero)
        return;
    const Values& values = Values::Get();
    eventHero_ = cityHero;
    SetActive(guideCompt, cityHero->heroId == values.GuideHero);
    // An invited hero stays hidden here until Show is called.
    node()->SetActive(!cityHero->isInviteHero);
    // A hero that came by a phone call stands where it was put.
    if (!isGuideHero && node()->activeInTree() && !cityHero->isInviteHero)
        StartRoutine(Partiol());
    placeUI = place;
    heroID = cityHero->heroId;
    cityWalkHero = GetPlayerLogic<ICityWalkLogic>()->GetHero(heroID);
    if (!cityWalkHero)
        MyLog::LogError("cityWalkHero is null,id:{0}", heroID);

    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<hero_ITEM> hero = HeroTable::Find(heroID);
    if (hero)
        if (const Ref<model_ITEM> model = tables->_Model->GetItemByID(hero->model))
            UIResourceMgr::singleton()->LoadHeroHeadImg(heroHead, model->headimg);
    node()->SetSize({itemSize, itemSize});
    // Needs cityWalkHero, so it comes after the lookup above.
    SetSpecialIcon();
    if (hero)
        UIResourceMgr::singleton()->LoadCityWalkImg(sexSign_diBiao, Format("citywalk_dibiao_{0}", hero->gender));
    else
        MyLog::LogError("heroItem is null,id:{0}", heroID);
    SetActive(TongXunEffectRoot, cityHero->isInviteHero);
}

// The order of the tests is the order of the bubbles. Listening is left out once the saved block
// lists the hero as heard; without a block it counts as unheard.
void CityHeroUI::SetSpecialIcon() {
    haveActions.Clear();
    if (cityWalkHero) {
        const Ref<CityWalkPublicDatas> data = GetPlayerLogic<ICityWalkLogic>()->GetPublicData();
        if (cityWalkHero->HasEvent(eCityEvent::Heart_to_heart_talk))
            haveActions.Add(eCityEvent::Heart_to_heart_talk);
        if (cityWalkHero->HasEvent(eCityEvent::Listen_for) &&
            !(data && data->AlreadyListenForHeros.Contains(cityWalkHero->res_id())))
            haveActions.Add(eCityEvent::Listen_for);
        if (cityWalkHero->HasEvent(eCityEvent::Delicious_food))
            haveActions.Add(eCityEvent::Delicious_food);
        if (cityWalkHero->HasEvent(eCityEvent::Appointment))
            haveActions.Add(eCityEvent::Appointment);
    }
    // Slots fill from the front: with talk and a meal on offer and three slots, the first two show
    // them and the third is hidden. Events beyond the slots stay in haveActions without a bubble.
    for (int i = 0; i < QiPaos.Count(); ++i) {
        if (!QiPaos[i])
            continue;
        if (i < haveActions.Count())
            QiPaos[i]->Show(haveActions[i]);
        else
            QiPaos[i]->Hide();
    }
}

// Reads placeUI after the pause, so InitHero may start it before setting the place. The place is
// held weakly; once it is gone, no move starts.
Routine CityHeroUI::Partiol() {
    // A pause of 0 s still lasts a frame.
    co_await Seconds(static_cast<float>(BaseRandom::Next(0, std::max(maxSecondPatrol, 0))));
    if (!isInPatrol)
        if (const Ref<CityWalkPlaceUI> place = placeUI.Lock())
            if (const Ref<Node> spot = place->GetPatrolPos()) {
                // The spot is read in the space of the figure's parent, and put back.
                const Ref<Node> home = spot->parent();
                spot->SetParent(node()->parent(), Keep::World);
                // With unscaled parents, a spot at world x 130 under a figure's parent at x 100
                // gives a target x of 30.
                const Vector3 target = spot->localPosition();
                spot->SetParent(home, Keep::World);
                isInPatrol = true;
                // Until the tween ends, later wakes find the flag set and just wait again.
                UITween::MoveInLocal(node(), node()->localPosition(), target, speed, [this] { isInPatrol = false; });
            }
    // Hiding the figure ends the chain here, as no further round is started.
    if (node()->activeInTree())
        StartRoutine(Partiol());
}

void CityHeroUI::ShowItemSign(int itemID) {
    SetActive(ItemSignObj, true);
    // Drops the earlier badge, so that repeated calls don't stack them.
    ClearChildren(SignItemRoot);
    const auto bag = GetPlayerLogic<backpack::IBackPackLogic>();
    if (!SignItemRoot)
        return;
    if (const Ref<backpack::IItem> item = bag->GeBackPackItem(itemID, 1, backpack::ItemType::Item_Normal))
        if (const Ref<backpack::IItemGrid> grid = bag->CreatGrid(item, SignItemRoot))
            grid->SetCountVisible(false);
}

void CityHeroUI::OnPointerClick(const PointerEvent&) {
    // Hands over the figure itself, so one handler can serve several.
    onClick.Raise(Ref<CityHeroUI>(this));
}

} // namespace game::city_walk
