/*
 * Leads the player from a hero to a place and then sends the call to the server. CreateImp builds
 * the hero cards, OnHeroSelect swaps them for the places, and TongXunHeroAsync checks the place,
 * the money and an earlier guest before SendCall. Local data changes only after the server has
 * returned a record: the call count rises, earlier invited heroes go, the new one is stored, and a
 * talk starts whose callback informs the city window.
 */
#include "social/city_walk/ui/phone/CityWalkTongXunUI.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/MoneyIconUI.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "records/city_walk/Remote.h"
#include "shell/player/Player.h"
#include "social/city_walk/Tables.h"
#include "social/city_walk/Values.h"
#include "social/city_walk/api/ICityWalkLogic.h"
#include "social/city_walk/ui/Windows.h"
#include "social/city_walk/ui/city/CityWalkMainUI.h"
#include "social/city_walk/ui/city/CityWalkMapUI.h"
#include "social/talk/api/ITalkLogic.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"

#include <algorithm>

namespace game::city_walk {
namespace {

constexpr int NoPlaceTip = 1410;
constexpr int ReplaceInvitedBox = 1406;
constexpr const char* HeroItemPath = "UI/CityWalk/CityWalkSelectHeroItem";
constexpr const char* PlaceItemPath = "UI/CityWalk/CityWalkPlaceItem";

money::Currency PhoneMoney() {
    return static_cast<money::Currency>(Values::Get().TongXunMoneyType);
}

// The result can be null, so callers test it; a missing record counts as no calls made.
Ref<CityWalkPublicDatas> PublicData() {
    return GetPlayerLogic<ICityWalkLogic>()->GetPublicData();
}

} // namespace

void CityWalkTongXunUI::Describe(Class<CityWalkTongXunUI>& c) {
    c.Base<View>();
    c.Field<&CityWalkTongXunUI::SelectHeroObj>();
    c.Field<&CityWalkTongXunUI::cardRoot>();
    c.Field<&CityWalkTongXunUI::SelectPlaceObj>();
    c.Field<&CityWalkTongXunUI::placeRoot>();
    c.Field<&CityWalkTongXunUI::selectPlaceDownObj>();
    c.Field<&CityWalkTongXunUI::moneyIcon>();
    c.Field<&CityWalkTongXunUI::costTxt>();
    c.Field<&CityWalkTongXunUI::tongXunBtn>();
    c.Method<&CityWalkTongXunUI::TongXunHero>();
}

// With prices of 10, 20 and 30, no calls made gives 10 and five calls made give 30, because the
// index is clamped to 2. An empty list makes the call free.
int CityWalkTongXunUI::Price(int callsMade) {
    const List<int>& prices = Values::Get().TongXunCostArray;
    if (prices.IsEmpty())
        return 0;
    return prices[std::clamp(callsMade, 0, prices.Count() - 1)];
}

bool CityWalkTongXunUI::CanPay() const {
    const Ref<CityWalkPublicDatas> saved = PublicData();
    const auto money = GetPlayerLogic<money::IMoneyLogic>();
    return money->GetMoneyCount(PhoneMoney()) >= Price(saved ? saved->TongXunCount : 0);
}

void CityWalkTongXunUI::CreateImp() {
    data = Data<CityWalkTongXunUIData>();
    SetActive(SelectHeroObj, true);
    SetActive(SelectPlaceObj, false);
    SetActive(selectPlaceDownObj, false);
    if (cardRoot)
        for (const Ref<hero::IHero>& hero : GetPlayerLogic<hero::IHeroLogic>()->GetMyHeros()) {
            const Ref<Node> made = AddGameInstance(HeroItemPath, cardRoot);
            // All cards come from the same path, so one failure ends the loop instead of logging
            // once per hero.
            if (!made) {
                MyLog::LogError("UI/CityWalk/CityWalkSelectHeroItem is null");
                break;
            }
            const Ref<CityWalkSelectHeroItem> item = made->GetOrAdd<CityWalkSelectHeroItem>();
            // Only heroes named in the window's data get its itemID; the others, and every hero
            // when there is no data, get -1.
            const bool related = data && data->relatedHeros.Contains(hero->resID());
            item->Init(hero->resID(), related ? data->itemID : -1);
            item->onClick.Add<&CityWalkTongXunUI::OnHeroSelect>(this);
        }
    if (moneyIcon)
        moneyIcon->ResetIcon(PhoneMoney());
    const Ref<CityWalkPublicDatas> saved = PublicData();
    const int price = Price(saved ? saved->TongXunCount : 0);
    // This check only sets the look when the window opens; TongXunHeroAsync tests the money again
    // on the click.
    if (!CanPay()) {
        MyLog::Log("money；{0}，cost:{1}", static_cast<int>(PhoneMoney()), price);
        if (tongXunBtn)
            UIEffectMgr::singleton()->ShowGray(tongXunBtn, true);
    }
    SetText(costTxt, price);
}

void CityWalkTongXunUI::OnHeroSelect(int id) {
    heroID = id;
    SetActive(SelectHeroObj, false);
    SetActive(SelectPlaceObj, true);
    SetActive(selectPlaceDownObj, true);
    const Ref<scene_meet_Table> scenes = scene_meet_Table::singleton();
    if (!scenes || !placeRoot)
        return;
    // Old entries go first, so filling the list again does not show places twice.
    ClearChildren(placeRoot);
    for (const Ref<scene_meet_ITEM>& scene : scenes->SceneMeetOrderList) {
        const Ref<Node> made = AddGameInstance(PlaceItemPath, placeRoot);
        if (!made) {
            MyLog::LogError("UI/CityWalk/CityWalkPlaceItem is null");
            break;
        }
        const Ref<CityWalkPlaceItem> item = made->GetOrAdd<CityWalkPlaceItem>();
        item->Init(scene->id);
        item->onClick.Add<&CityWalkTongXunUI::OnPlaceSelect>(this);
    }
}

void CityWalkTongXunUI::OnPlaceSelect(const Ref<CityWalkPlaceItem>& item) {
    IsSelectPlace = true;
    // The old choice is cleared before the new one is marked; in the reverse order, a second click
    // on the same place would leave it unmarked.
    if (SelectPlaceItem)
        SelectPlaceItem->UnSelect();
    SelectPlaceItem = item;
    if (item)
        item->Select();
}

// Describe binds this plain method to the button; it starts the task and does not wait for it.
void CityWalkTongXunUI::TongXunHero() {
    TongXunHeroAsync();
}

Task<> CityWalkTongXunUI::TongXunHeroAsync() {
    if (!IsSelectPlace) {
        ShowTip(NoPlaceTip);
        co_return;
    }
    // Too little money ends the call without a tip, unlike a missing place.
    if (!CanPay() || !SelectPlaceItem)
        co_return;
    const Ref<CityWalkPublicDatas> saved = PublicData();
    bool hasInvited = false;
    if (saved)
        for (const Ref<CityEventHeroData>& hero : saved->cityHeros)
            hasInvited = hasInvited || hero->isInviteHero;
    // The box appears only when an invited hero is already in the city. Refusing it closes the
    // whole window and sends nothing.
    if (hasInvited && !co_await Confirm(ReplaceInvitedBox)) {
        Close();
        co_return;
    }
    co_await SendCall();
}

Task<> CityWalkTongXunUI::SendCall() {
    // Everything needed later is copied before the wait, so the steps after Close do not read the
    // window's selection. The city window is held weakly because it may be gone when the answer
    // comes.
    const int called = heroID;
    const int placeID = SelectPlaceItem->PlaceID();
    const std::string placeName = SelectPlaceItem->PlaceName();
    const Weak<CityWalkMainUI> city = data ? data->mainUI : Weak<CityWalkMainUI>();
    const Ref<CityEventHeroData> record = co_await Player::Me()->SendR(ICityWalkServer::TongXunHero, called, placeID);
    const Ref<ICityWalkLogic> logic = GetPlayerLogic<ICityWalkLogic>();
    // Without a record nothing has changed locally, and the window stays open.
    if (!record)
        co_return;
    if (const Ref<CityWalkPublicDatas> saved = logic->GetPublicData())
        saved->TongXunCount += 1;
    Close();
    // The ids are gathered first so that RemoveHero never runs inside the loop over cityHeros.
    List<int> invited;
    if (const Ref<CityWalkPublicDatas> saved = logic->GetPublicData())
        for (const Ref<CityEventHeroData>& hero : saved->cityHeros)
            if (hero->isInviteHero)
                invited.Add(hero->heroId);
    for (const int old : invited)
        logic->RemoveHero(old);
    // This must follow the removal, which goes by hero id: if the called hero was already the
    // invited one, removing afterwards would take out the new record.
    logic->SetHero(record);
    const Ref<common_social_ITEM> social = common_social_Table::Find(called);
    // The call is already recorded at this point, so a missing row costs only the talk.
    if (!social) {
        MyLog::LogError("common_social_ITEM is null,id:{0}", called);
        co_return;
    }
    Dict<std::string, std::string> words;
    const Ref<Hero_s_Item> texts = TableMgr::singleton()->_Heros->GetItemByID(called);
    words.Add("{pname}", texts ? texts->real_name : std::string());
    words.Add("{place}", placeName);
    if (const Ref<CityWalkMainUI> main = city.Lock())
        main->ShowMsg(false);
    // The callback locks the city window again, as it may have closed since the talk was started.
    GetPlayerLogic<talk::ITalkLogic>()->ShowTalk_NotFullScreen(social->call_id, words, [city, called] {
        if (const Ref<CityWalkMainUI> main = city.Lock())
            main->TongXunNewHero(called);
    });
}

} // namespace game::city_walk
