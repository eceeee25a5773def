/*
 * Runs a visit to one hero: the background by day or night, the menu of the events the hero
 * offers, and the way into and out of them. CreateImp finds the hero and its table rows, on which
 * the other methods rely, and UpdateActionMsg brings the window back to the menu. EnterAction
 * checks a chosen event and starts it; gifts and the finger game also wait for the server's
 * consent. What is open is kept in nowAction, commonUI, talkList and sendGiftMgr, and Return reads
 * these to decide whether to step back or leave.
 */
#include "social/city_walk/ui/event/CityWalkActionMainUI.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/TopMoneyItemUI.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/scene/GameTime.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "records/city_walk/Remote.h"
#include "shell/player/Player.h"
#include "social/city_walk/CityWalkHero.h"
#include "social/city_walk/Tables.h"
#include "social/city_walk/Values.h"
#include "social/city_walk/api/CityWalkRules.h"
#include "social/city_walk/api/ICityWalkLogic.h"
#include "social/city_walk/api/Windows.h"
#include "social/city_walk/ui/NightPictures.h"
#include "social/city_walk/ui/Windows.h"
#include "social/city_walk/ui/finger/CityWalkFingerPlayMgrUI.h"
#include "social/city_walk/ui/gifts/CityWalkSendGiftMgrUI.h"
#include "social/guide/api/GuideManager.h"
#include "social/talk/api/ITalkLogic.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/hero_keepsake_Table.h"
#include "ui/ColorUtils.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/tweens/UINodeBaseTween.h"
#include "ui/windows/UIMgr.h"

namespace game::city_walk {
namespace {

constexpr int HeroGoneTip = 1411;
constexpr int NoSuchEventTip = 1403;
constexpr int NoActionPointsTip = 1405;
constexpr int NoFingerEnergyTip = 1408;
constexpr int FingerCountFullText = 2785;
// The action's number, 1 to 7, is added to these two, so the types use texts 5022 to 5028 and the
// infos 5029 to 5035. The first number here is not itself an action's text.
constexpr int FirstActionTypeText = 5021;
constexpr int FirstActionInfoText = 5028;

} // namespace

void CityWalkActionMainUI::Describe(Class<CityWalkActionMainUI>& c) {
    c.Base<View>();
    c.Field<&CityWalkActionMainUI::ExitBtn>();
    c.Field<&CityWalkActionMainUI::ActionRoot>();
    c.Field<&CityWalkActionMainUI::ActionMask>();
    c.Field<&CityWalkActionMainUI::XianLiao_btn>();
    c.Field<&CityWalkActionMainUI::TanXin_btn>();
    c.Field<&CityWalkActionMainUI::QinTing_btn>();
    c.Field<&CityWalkActionMainUI::MeiShi_btn>();
    c.Field<&CityWalkActionMainUI::YueHui_btn>();
    c.Field<&CityWalkActionMainUI::SendGift_btn>();
    c.Field<&CityWalkActionMainUI::CaiQuan_btn>();
    c.Field<&CityWalkActionMainUI::CaiQuanBtn_GrayRoot>();
    c.Field<&CityWalkActionMainUI::TalkBGUIRoot>();
    c.Field<&CityWalkActionMainUI::caiquanJinDu>();
    c.Field<&CityWalkActionMainUI::caiquanCount>();
    c.Field<&CityWalkActionMainUI::CaiQuanTip>();
    c.Field<&CityWalkActionMainUI::AniRoot>();
    c.Field<&CityWalkActionMainUI::Food_AniRoot>();
    c.Field<&CityWalkActionMainUI::YueHui_AniRoot>();
    c.Field<&CityWalkActionMainUI::aniSlider>();
    c.Field<&CityWalkActionMainUI::aniTime>();
    c.Field<&CityWalkActionMainUI::title>();
    c.Field<&CityWalkActionMainUI::Border>();
    c.Field<&CityWalkActionMainUI::DiBuHuaWen>();
    c.Field<&CityWalkActionMainUI::moneyTop_CityWalkActioPoint>();
    c.Field<&CityWalkActionMainUI::GoldMoneyTopItem>();
    c.Field<&CityWalkActionMainUI::sendGiftMgrRoot>();
    c.Field<&CityWalkActionMainUI::SendGiftObjBG>();
    c.Field<&CityWalkActionMainUI::InitTweens>();
    c.Field<&CityWalkActionMainUI::actionMsgRoot>();
    c.Field<&CityWalkActionMainUI::actionType>();
    c.Field<&CityWalkActionMainUI::actionInfo>();
    c.Field<&CityWalkActionMainUI::normalItemSignObj>();
    c.Field<&CityWalkActionMainUI::normaliItemSignRoot>();
    c.Field<&CityWalkActionMainUI::SpecialItemSignObjs>();
    c.Field<&CityWalkActionMainUI::SpecialItemSignRoots>();
    c.Field<&CityWalkActionMainUI::HeartUpVSlider>();
    c.Field<&CityWalkActionMainUI::heartUpValuesTxt>();
    c.Field<&CityWalkActionMainUI::FillObj>();
    c.Field<&CityWalkActionMainUI::RewardKeepsakeRoot>();
    c.Method<&CityWalkActionMainUI::EnterAction>();
    c.Method<&CityWalkActionMainUI::Return>();
    c.Method<&CityWalkActionMainUI::ReturnActionMain>();
    c.Method<&CityWalkActionMainUI::ShowCaiQuanTip>();
    c.Method<&CityWalkActionMainUI::HideCaiQuanTip>();
    c.Method<&CityWalkActionMainUI::MaskAll>();
    c.Method<&CityWalkActionMainUI::ClearMask>();
    c.Method<&CityWalkActionMainUI::EnterHeroMsgShow>();
}

// Opening

void CityWalkActionMainUI::OnCreate() {
    View::OnCreate();
    const auto money = GetPlayerLogic<money::IMoneyLogic>();
    money->ChangeMoneyAction.Add<&CityWalkActionMainUI::OnMoneyChange>(this);
    GetPlayerLogic<ICityWalkLogic>()->OnFingerEnergyReset.Add<&CityWalkActionMainUI::OnFingerEnergyReset>(this);
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    heroes->OnHeroRelationStageUp.Add<&CityWalkActionMainUI::OnRelationStageUp>(this);
    heroes->OnHeroHeartUpLevelUp.Add<&CityWalkActionMainUI::OnHeartUpLevelUp>(this);
}

// False while the guide reports a step without UI as being done; true otherwise, also when there
// is no guide manager.
bool CityWalkActionMainUI::RefreshView() {
    const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
    return !(guides && guides->GetGuideNoUIStatus() == guide::GuideEnum::Status::Doing);
}

void CityWalkActionMainUI::CreateImp() {
    actionData = Data<CitywalkActionData>();
    if (!actionData) {
        MyLog::LogError("CityWalkActionData is null");
        return;
    }
    // Reads the hero from actionData, so that has to be set by now.
    InitItemSign(actionData->itemID);
    const Ref<ICityWalkLogic> logic = GetPlayerLogic<ICityWalkLogic>();
    const Values& values = Values::Get();
    cityWalkHero = logic->GetHero(actionData->heroID);
    if (!cityWalkHero) {
        // The tutorial's hero is written back into the data, because the table lookups below go by
        // actionData->heroID and would otherwise describe someone other than cityWalkHero.
        actionData->heroID = values.GuideHero;
        cityWalkHero = logic->GetHero(actionData->heroID);
    }
    if (!cityWalkHero) {
        // Neither the hero nor the tutorial's stands in the city: there is nobody to visit.
        MyLog::LogError("cityWalkHero is null,id:{0}", actionData->heroID);
        // OnClose is raised by hand before closing, so that whoever opened the visit, such as the
        // confirm panel, can show the city again.
        OnClose.Raise(Ref<View>(this));
        Close();
        return;
    }
    // A missing row does not stop the visit: Exit then leaves without a farewell.
    csItem = common_social_Table::Find(actionData->heroID);
    if (!csItem)
        MyLog::LogError("common_social_ITEM is null,id:{0}", actionData->heroID);
    const int placeID = cityWalkHero->eventData->placeId;
    senceMeetItem = scene_meet_s_Table::Find(placeID);
    if (senceMeetItem) {
        if (const Ref<hero_ITEM> hero = HeroTable::Find(actionData->heroID); hero && TalkBGUIRoot)
            BG = GetPlayerLogic<talk::ITalkLogic>()->CreateTalkBGCommonUI(
                New<talk::TalkBGCommonUIData>(senceMeetItem->day_pic_path, hero->model), resources(), TalkBGUIRoot);
        // Drawn with isInit, because isNight may already match the hour by chance and the picture
        // would then not be set.
        UpdateBG(true);
        placeImgDay = "Texture/Bg/" + senceMeetItem->day_pic_path;
        placeImgNight = "Texture/Bg/" + senceMeetItem->night_pic_path;
    } else {
        MyLog::LogError("senceMeetItem is null,id:{0}", placeID);
    }
    SetActive(ActionRoot, false);
    SetActive(ExitBtn, true);
    // Turns ActionRoot, hidden just above, on again with the buttons set to the hero's events.
    UpdateActionMsg(true);
    SetActive(AniRoot, false);
    SwitchToBorderState(false, true);
    if (moneyTop_CityWalkActioPoint) {
        moneyTop_CityWalkActioPoint->Init(money::Currency::CityWalkActionPoint);
        moneyTop_CityWalkActioPoint->SwitchToCountLimitState(values.ActionPointHuiFuLimit);
    }
    if (GoldMoneyTopItem)
        GoldMoneyTopItem->Init(money::Currency::Gold);
    RefreshSlider(true);
    // Keeps whether the heart level was already full on arrival.
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    if (const Ref<hero::HeroHeartUpData> heart = heroes->GetHeartUpData(HeroID()))
        IsHeartUpFill = heart->IsFill;
}

// Switching a tween off and on starts it again even if it was already enabled. The confirm panel
// calls this once its greeting has ended and this window is open.
void CityWalkActionMainUI::ShowInitAni() {
    for (const Ref<UINodeBaseTween>& tween : InitTweens)
        if (tween) {
            tween->SetEnabled(false);
            tween->SetEnabled(true);
        }
}

// Shows which sign the wanted item gets with this hero. An item among gemeralKeepsakes gets the
// single normal sign; one among keepsakes gets the special signs, each with a grid of its own. The
// first list is asked first, so an item in both gets the normal sign. An item in neither is logged
// and the signs stay as they were.
void CityWalkActionMainUI::InitItemSign(int itemID) {
    const auto hideAll = [&] {
        SetActive(normalItemSignObj, false);
        for (const Ref<Node>& mark : SpecialItemSignObjs)
            SetActive(mark, false);
    };
    // -1 means that the visit was not opened for an item.
    if (itemID == -1) {
        hideAll();
        return;
    }
    const Ref<hero_ITEM> hero = HeroTable::Find(actionData->heroID);
    if (!hero) {
        MyLog::LogError("hero item is null.id:{0}", actionData->heroID);
        return;
    }
    const Ref<hero_keepsake_ITEM> keepsake = hero_keepsake_Table::Find(hero->hero_keepsake_id);
    if (!keepsake) {
        MyLog::LogError("{0}: heroKeepsakeItem is null.id:{1},hero:{2}", "hero_keepsake", hero->hero_keepsake_id,
                        hero->id);
        return;
    }
    const auto holds = [itemID](const List<KeepsakeGroup>& groups) {
        for (const KeepsakeGroup& group : groups)
            if (group.keepsakeID == itemID)
                return true;
        return false;
    };
    const auto bag = GetPlayerLogic<backpack::IBackPackLogic>();
    // Empties the root before filling it, so a second call does not stack grids. The count is
    // hidden, as the sign tells which item is meant and not how many there are.
    const auto showIn = [&](const Ref<Node>& root) {
        ClearChildren(root);
        if (!root)
            return;
        if (const Ref<backpack::IItem> item = bag->GeBackPackItem(itemID, 1, backpack::ItemType::Item_Normal))
            if (const Ref<backpack::IItemGrid> grid = bag->CreatGrid(item, root))
                grid->SetCountVisible(false);
    };
    if (holds(keepsake->gemeralKeepsakes)) {
        hideAll();
        SetActive(normalItemSignObj, true);
        showIn(normaliItemSignRoot);
    } else if (holds(keepsake->keepsakes)) {
        SetActive(normalItemSignObj, false);
        for (const Ref<Node>& mark : SpecialItemSignObjs)
            SetActive(mark, true);
        for (const Ref<Node>& root : SpecialItemSignRoots)
            showIn(root);
    } else {
        MyLog::LogError("the item is not in this HERO_keepsake ITEM:{0}", keepsake->id);
    }
}

// Without isInit the picture is set again just when day and night have changed places, so the
// check from OnUpdate is cheap.
void CityWalkActionMainUI::UpdateBG(bool isInit) {
    if (!BG || !senceMeetItem)
        return;
    const bool night = ShowsNightPictures();
    if (!isInit && night == isNight)
        return;
    isNight = night;
    BG->SetSceneBG(night ? senceMeetItem->night_pic_path : senceMeetItem->day_pic_path);
}

void CityWalkActionMainUI::OnUpdate() {
    handleTime += GameTime::delta();
    if (handleTime < 1)
        return;
    // Takes off one second rather than setting zero, so the rest counts towards the next check:
    // 0.9 and a frame of 0.35 give 1.25, one check runs and 0.25 remains.
    handleTime -= 1;
    UpdateBG(false);
}

// Follows the hero actually found and is 0 before CreateImp has found one.
int CityWalkActionMainUI::HeroID() const {
    return cityWalkHero ? cityWalkHero->res_id() : 0;
}

// Returns a reference to a member, good for as long as the window lives. The choice is made at
// each call, so a talk started after nightfall gets the night picture even before OnUpdate has
// changed the background.
const std::string& CityWalkActionMainUI::touMing() const {
    return ShowsNightPictures() ? placeImgNight : placeImgDay;
}

// False means that no talk was shown, and the caller then has to do by itself what onEnd would
// have done, as Exit does.
bool CityWalkActionMainUI::PlayTalk(int talkID, Action<> onEnd) {
    const Ref<talk::ITalkUILogic> talk =
        GetPlayerLogic<talk::ITalkLogic>()->ShowTalk_NotFullScreen(talkID, std::move(onEnd));
    if (!talk)
        return false;
    talk->SetBgUrl(touMing());
    return true;
}

// The menu

void CityWalkActionMainUI::UpdateActionMsg(bool setActionRoot) {
    // Brings the window back to the menu from whatever state it is in: gold hidden, no action
    // running, frame off, title on, each button shown or hidden by the hero's events. Called after
    // a refusal, after a step back and at the start.
    HideGoldMoneyItem();
    if (!cityWalkHero)
        return;
    // A hero with nothing left to offer is taken out of the city and the visit ends.
    if (!cityWalkHero->HaveAnyEvent()) {
        GetPlayerLogic<ICityWalkLogic>()->RemoveHero(HeroID());
        OnClose.Raise(Ref<View>(this));
        Close();
    }
    nowAction = eCityEvent::None;
    SwitchToBorderState(false, true);
    SetActive(ActionRoot, setActionRoot);
    SetActive(XianLiao_btn, cityWalkHero->HasEvent(eCityEvent::Gossip));
    SetActive(TanXin_btn, cityWalkHero->HasEvent(eCityEvent::Heart_to_heart_talk));
    SetActive(MeiShi_btn, cityWalkHero->HasEvent(eCityEvent::Delicious_food));
    SetActive(YueHui_btn, cityWalkHero->HasEvent(eCityEvent::Appointment));
    SetActive(SendGift_btn, cityWalkHero->HasEvent(eCityEvent::SendGift));
    SetActive(CaiQuan_btn, cityWalkHero->HasEvent(eCityEvent::FingerPlay));
    const Ref<CityWalkPublicDatas> data = GetPlayerLogic<ICityWalkLogic>()->GetPublicData();
    // A hero who was already listened to is kept in the public data, and the button stays hidden
    // for that hero even if the event is still listed.
    SetActive(QinTing_btn, cityWalkHero->HasEvent(eCityEvent::Listen_for) &&
                               !(data && data->AlreadyListenForHeros.Contains(HeroID())));
    ShowFingerEnergy();
    HideActionMsg();
}

void CityWalkActionMainUI::ShowFingerEnergy() {
    const Ref<CityWalkPublicDatas> data = GetPlayerLogic<ICityWalkLogic>()->GetPublicData();
    const Values& values = Values::Get();
    const int energy = data ? data->FigerEnergy : 0;
    const int limit = values.CaiQuan_XingDongLi_Limit;
    // Gray when the energy does not pay for a game; EnterAction asks the same rule before it lets
    // the player in.
    if (CaiQuanBtn_GrayRoot)
        UIEffectMgr::singleton()->ShowGray(CaiQuanBtn_GrayRoot, !FingerEnergyPays(energy, limit));
    // Must come before the division below, which a limit of 0 would break.
    if (limit <= 0) {
        // A bar without a limit stays empty.
        SetBar(caiquanJinDu, 0);
        SetText(caiquanCount, "x0");
        return;
    }
    // The bar shows the part towards the next game and the label the whole games: with energy 250
    // and limit 100, parts is 2.5, the bar stands at 0.5 and the label reads x2. At exactly 200
    // the bar is empty and the label still reads x2.
    const float parts = static_cast<float>(energy) / static_cast<float>(limit);
    SetBar(caiquanJinDu, parts - static_cast<float>(static_cast<int>(parts)));
    const int count = energy / limit;
    // From CaiQuanMaxCount on, a red text takes the place of the number.
    SetText(caiquanCount, count >= values.CaiQuanMaxCount
                              ? ColorUtils::GetColorContent(ClientText(FingerCountFullText), ColorUtils::RED)
                              : Format("x{0}", count));
}

void CityWalkActionMainUI::ShowGoldMoneyItem() {
    SetActive(GoldMoneyTopItem, true);
}

void CityWalkActionMainUI::HideGoldMoneyItem() {
    SetActive(GoldMoneyTopItem, false);
}

void CityWalkActionMainUI::ShowTopActionPointObj() {
    SetActive(moneyTop_CityWalkActioPoint, true);
}

void CityWalkActionMainUI::HideTopActionPointObj() {
    SetActive(moneyTop_CityWalkActioPoint, false);
}

// DiBuHuaWen shows just when the border does not; the title is set apart from both.
void CityWalkActionMainUI::SwitchToBorderState(bool state, bool titleState) {
    SetActive(Border, state);
    SetActive(title, titleState);
    SetActive(DiBuHuaWen, !state);
}

void CityWalkActionMainUI::SetAction(eCityEvent action) {
    // Action 3 gives type text 5024 and info text 5031. A number outside 1 to 7 asks for text -1
    // instead of running into a neighbouring text.
    const int n = static_cast<int>(action);
    const bool known = n >= 1 && n <= 7;
    SetText(actionType, ClientText(known ? FirstActionTypeText + n : -1));
    SetText(actionInfo, ClientText(known ? FirstActionInfoText + n : -1));
}

void CityWalkActionMainUI::OnMoneyChange(const Ref<money::SC_Money_Item>& item) {
    if (!item)
        return;
    // The action points are read afresh from the money logic, while gold takes the count that came
    // with the change. Changes of other currencies fall through both tests.
    const auto money = GetPlayerLogic<money::IMoneyLogic>();
    if (moneyTop_CityWalkActioPoint && item->mType == moneyTop_CityWalkActioPoint->MoneyType())
        moneyTop_CityWalkActioPoint->UpdateCount(money->GetMoneyCount(item->mType));
    if (item->mType == money::Currency::Gold && GoldMoneyTopItem)
        GoldMoneyTopItem->UpdateCount(item->count);
}

// The checks run from the widest to the narrowest: the hero is still in the city, the number is an
// event, the hero offers it, and the player can pay. Nothing is deducted here; the points are
// merely compared.
void CityWalkActionMainUI::EnterAction(int id) {
    // cityWalkHero keeps the hero even after the logic has dropped it, so the logic is asked
    // again.
    if (!cityWalkHero || !GetPlayerLogic<ICityWalkLogic>()->GetHero(HeroID())) {
        ShowTip(HeroGoneTip);
        return;
    }
    const eCityEvent kind = static_cast<eCityEvent>(id);
    if (id < 1 || id > 7)
        return;
    // The buttons may be out of date by now, so the menu is redrawn after the tip.
    if (!cityWalkHero->HasEvent(kind)) {
        ShowTip(NoSuchEventTip);
        UpdateActionMsg(true);
        return;
    }
    const Values& values = Values::Get();
    const auto money = GetPlayerLogic<money::IMoneyLogic>();
    const int64_t points = money->GetMoneyCount(money::Currency::CityWalkActionPoint);
    // Having exactly the cost is enough: 5 points pay for a cost of 5. On a refusal the menu is
    // redrawn and the caller has to return without starting the event.
    const auto afford = [&](int cost) {
        if (points >= cost)
            return true;
        ShowTip(NoActionPointsTip);
        UpdateActionMsg(true);
        return false;
    };
    switch (kind) {
    case eCityEvent::Gossip:
        if (!afford(values.XiaoHaoXingDongLi_XianLiao))
            return;
        SetActive(ActionRoot, false);
        EnterXianLiao();
        break;
    case eCityEvent::Heart_to_heart_talk:
        if (!afford(values.XiaoHaoXingDongLi_TanXin))
            return;
        SetActive(ActionRoot, false);
        EnterTanXin();
        break;
    case eCityEvent::Listen_for:
        if (!afford(values.XiaoHaoXingDongLi_QinTing))
            return;
        SetActive(ActionRoot, false);
        EnterQinTing();
        break;
    case eCityEvent::Delicious_food:
        if (!afford(values.XiaoHaoXingDongLi_MeiShi))
            return;
        SetActive(ActionRoot, false);
        EnterMeiShi();
        break;
    case eCityEvent::Appointment:
        if (!afford(values.XiaoHaoXingDongLi_YueHui))
            return;
        SetActive(ActionRoot, false);
        EnterYueHui();
        break;
    // Gifts are not checked against action points.
    case eCityEvent::SendGift:
        SetActive(ActionRoot, false);
        EnterSendGift();
        break;
    // Paid with finger energy and not with action points. The menu stays up here until the server
    // has agreed, and EnterFingerPlay then hides it.
    case eCityEvent::FingerPlay: {
        const Ref<CityWalkPublicDatas> data = GetPlayerLogic<ICityWalkLogic>()->GetPublicData();
        if (!data || !FingerEnergyPays(data->FigerEnergy, values.CaiQuan_XingDongLi_Limit)) {
            ShowTip(NoFingerEnergyTip);
            return;
        }
        EnterFingerPlay();
        break;
    }
    default:
        return;
    }
    // Reached just when an event was started; the refusals above return first.
    SetAction(kind);
}

// The event comes for whichever hero levels up, so others are filtered out. It merely raises a
// flag here and shows nothing.
void CityWalkActionMainUI::OnHeartUpLevelUp(int heroID, int) {
    if (heroID == HeroID())
        IsHeartUpLevelUp = true;
}

// Leaving

Task<> CityWalkActionMainUI::EnterSendGift() {
    const bool accepted =
        co_await Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::SendGift, HeroID(), -1);
    // EnterAction has already hidden the menu, so a refusal has to bring it back.
    if (!accepted) {
        MyLog::LogError("EnterHeroEvent sendr return false");
        UpdateActionMsg(true);
        co_return;
    }
    // The panel is made once and used again while sendGiftMgr still holds it.
    if (!sendGiftMgr) {
        const Ref<Node> made =
            sendGiftMgrRoot ? AddGameInstance(CityWalkSendGiftMgrUI::Path, sendGiftMgrRoot) : nullptr;
        if (!made) {
            MyLog::LogError("UI/CityWalk/SendGiftMgr is null");
            co_return;
        }
        sendGiftMgr = made->Get<CityWalkSendGiftMgrUI>();
        if (!sendGiftMgr) {
            MyLog::LogError("UI/CityWalk/SendGiftMgr is not have CityWalkSendGiftMgrUI");
            co_return;
        }
    }
    sendGiftMgr->Show(HeroID(), this);
    HideTopActionPointObj();
    SetActive(SendGiftObjBG, true);
    // Registers the panel for stepping back: the first function tells whether it is still open,
    // the second closes it.
    AddReturnInstance(sendGiftMgr->node(), [this] { return IsSendGift(); }, [this] { return CloseSendGiftUI(); });
    // Set last, once the panel is up. Return reads it to close the gifts instead of ending the
    // visit.
    nowAction = eCityEvent::SendGift;
}

Task<> CityWalkActionMainUI::EnterFingerPlay() {
    const bool accepted =
        co_await Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::FingerPlay, HeroID(), -1);
    if (!accepted) {
        UpdateActionMsg(true);
        co_return;
    }
    SetActive(ActionRoot, false);
    const Values& values = Values::Get();
    // The running event is replaced as a whole, so nothing of an earlier game carries over: tries
    // and reward boxes start at the full numbers from the values. This is done before the game's
    // window is asked for.
    if (const Ref<CityWalkPublicDatas> saved = GetPlayerLogic<ICityWalkLogic>()->GetPublicData()) {
        saved->eventRun = New<CityWalkRunningEvent>();
        saved->eventRun->heroID = HeroID();
        saved->eventRun->eventType = eCityEvent::FingerPlay;
        saved->eventRun->fingerData = New<RunningFingerEvent>();
        saved->eventRun->fingerData->leftPlayCount = values.FingerPlayMaxFailedCount;
        saved->eventRun->fingerData->leftRewardBoxCount = values.FingerPlayHeroRewardBoxCount;
    }
    SwitchToBorderState(false, false);
    const Ref<CityWalkFingerPlayUIData> data = New<CityWalkFingerPlayUIData>();
    data->heroID = HeroID();
    data->actionMain = this;
    data->actionRoot = ActionRoot.get();
    UIMgr::singleton()->OpenAsync(FingerPlayMgrName, data);
}

// A reference alone does not prove that the panel is open, as its node may have been destroyed
// while the reference is still held.
bool CityWalkActionMainUI::IsSendGift() const {
    return sendGiftMgr && sendGiftMgr->node() && !sendGiftMgr->hasDestroy();
}

bool CityWalkActionMainUI::CloseSendGiftUI() {
    // The member is emptied before CloseUI runs, so if closing leads back here or into
    // OnSendGiftClosed, the panel is no longer found and not closed twice.
    if (IsSendGift())
        std::exchange(sendGiftMgr, nullptr)->CloseUI();
    sendGiftMgr = nullptr;
    SetActive(SendGiftObjBG, false);
    return true;
}

// A late message from a panel that has since been replaced must not drop the new one, hence the
// comparison. The backdrop goes off either way.
void CityWalkActionMainUI::OnSendGiftClosed(const CityWalkSendGiftMgrUI* panel) {
    if (sendGiftMgr.get() == panel)
        sendGiftMgr = nullptr;
    SetActive(SendGiftObjBG, false);
}

// Steps back by one layer. An open commonUI is closed and the menu returns; with the gifts open
// just these are closed; otherwise the visit ends. An open talkList is closed on the way and does
// not stop the step that follows.
void CityWalkActionMainUI::Return() {
    if (commonUI) {
        CloseTopHeroMsgShow();
        commonUI->Close();
        UpdateActionMsg(true);
        commonUI = nullptr;
        return;
    }
    if (talkList) {
        CloseTopHeroMsgShow();
        std::exchange(talkList, nullptr)->Close();
    }
    if (nowAction != eCityEvent::SendGift) {
        // Raised before the farewell starts, so the listeners act while the talk still plays and
        // do not wait for the window to go.
        OnClose.Raise(Ref<View>(this));
        Exit();
        return;
    }
    CloseSendGiftUI();
    nowAction = eCityEvent::None;
}

// The same function serves as the end of the talk and as the direct way out, so the window closes
// whether or not there is something to play. Until the talk has ended the window stays open
// beneath it.
void CityWalkActionMainUI::Exit() {
    const auto leave = [this] { LeaveAsync(); };
    // Without a farewell the window closes at once.
    if (!csItem || !PlayTalk(csItem->say_bye_id, leave))
        leave();
}

Task<> CityWalkActionMainUI::LeaveAsync() {
    // A visit of the tutorial hands over to the city: it goes once the city is there, so nothing shows between.
    if (actionData && actionData->GuideContinue != -1)
        co_await UIMgr::singleton()->OpenAsync(CityWalkMainName);
    Close();
}

// Opens the same hero window as the head card on the confirm panel, here for the hero being
// visited.
void CityWalkActionMainUI::EnterHeroMsgShow() {
    if (!cityWalkHero)
        return;
    const Ref<CityHerosMsgViewUIData> data = New<CityHerosMsgViewUIData>();
    data->cardID = HeroID();
    UIMgr::singleton()->OpenAsync(CityHerosMsgViewName, data);
}

void CityWalkActionMainUI::CloseTopHeroMsgShow() {
    UIMgr::singleton()->Close(CitywalkTopHeroMsgShowName);
}

} // namespace game::city_walk
