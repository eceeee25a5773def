/*
 * Drives the city window from two sides: events (hero refresh, money change, clicks on heroes and
 * map) and a tick once a second in UpdateView. The marked item is held twice, as the window's
 * uiData_->ItemID and as NowSignItemID in the player's public data, with -1 for no mark; CreateImp
 * brings the two into line before anything is drawn. ShowMsg then hands the heroes to the places
 * and puts the mark on last. In the night section, once the tutorial is over, the places are
 * emptied instead. The clock and the reward panel are widgets of their own and share no state with
 * the window.
 */
#include "social/city_walk/ui/city/CityWalkMainUI.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/GameTime.h"
#include "framework/calendar/ResTimerMgr.h"
#include "framework/calendar/TimerBase.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeInfo.h"
#include "framework/time/TimeMgr.h"
#include "records/city_walk/Remote.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/player/Player.h"
#include "social/city_walk/Values.h"
#include "social/city_walk/api/ICityWalkLogic.h"
#include "social/city_walk/api/Windows.h"
#include "social/city_walk/ui/NightPictures.h"
#include "social/city_walk/ui/Windows.h"
#include "social/city_walk/ui/city/CityHeroUI.h"
#include "social/city_walk/ui/city/CityWalkMapUI.h"
#include "social/city_walk/ui/city/CityWalkPlaceUI.h"
#include "social/city_walk/ui/city/EnterCityEventCenterConfirmUI.h"
#include "social/city_walk/ui/heroes/CityWalkKeepsakeIconUI.h"
#include "social/guide/api/IGuideLogic.h"
#include "social/talk/api/ITalkLogic.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/hero_keepsake_Table.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::city_walk {
namespace {

constexpr int TitleText = 2702;
constexpr int HelpMessage = 1409;
constexpr int NightTip = 1404;
constexpr int ClearMarkBox = 1417;
// The weekday's number is added to this id, so the seven texts must follow one another in
// dayOfWeek order: weekday 3 reads text 2789.
constexpr int FirstWeekdayText = 2786;
// Base id as well: the TimeSection value is added to it, so a section with value 2 reads text
// 5003. Reordering that enum would change the texts shown.
constexpr int FirstSectionText = 5001;
constexpr int SpanText = 5007;
constexpr const char* DayBackground = "Texture/Bg/chengshimanbuzhucheng";
constexpr const char* NightBackground = "Texture/Bg/chengshimanbuzhuchengnight";

// Each caller tests the result for null before reading it.
Ref<CityWalkPublicDatas> PublicData() {
    return GetPlayerLogic<ICityWalkLogic>()->GetPublicData();
}

// Any status other than Over counts as a tutorial still running, including one that has not begun.
bool TutorialOver() {
    return GetPlayerLogic<guide::IGuidePublicLogic>()->GetPublicGuideStatus(Values::Get().GuideID) ==
           guide::GuideEnum::Status::Over;
}

} // namespace

// The clock

void CityWalkDayNightUI::Describe(Class<CityWalkDayNightUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&CityWalkDayNightUI::HourPoint>();
    c.Field<&CityWalkDayNightUI::timeTxt>();
    c.Field<&CityWalkDayNightUI::weekTxt>();
    c.Field<&CityWalkDayNightUI::DaySpanTxt>();
}

void CityWalkDayNightUI::OnStart() {
    UIItemWidget::OnStart();
    Refresh();
}

// Refreshes at most once a frame, when a full second has gathered. Subtracting 1 instead of
// resetting to 0 keeps the remainder: a sum of 1.02 leaves 0.02 for the next second, so the ticks
// do not drift.
void CityWalkDayNightUI::OnUpdate() {
    handleTime += GameTime::delta();
    if (handleTime < 1)
        return;
    handleTime -= 1;
    Refresh();
}

void CityWalkDayNightUI::Refresh() {
    const DateTime now = TimeMgr::singleton()->Now();
    RefreshData();
    SetText(weekTxt, ClientText(FirstWeekdayText + static_cast<int>(now.dayOfWeek())));
    SetText(DaySpanTxt, ClientText(FirstSectionText + static_cast<int>(ICityWalkPublicLogic::GetTimeSection(now))));
}

// Sets only the hand and the hours; the weekday and the part of the day are written by Refresh,
// which calls this first.
void CityWalkDayNightUI::RefreshData() {
    const int hour = TimeMgr::singleton()->Now().hour();
    // Thirty degrees an hour is a twelfth of a turn, so afternoon hours need no reduction: hour 15
    // gives -450, the same position as -90 for hour 3. Minutes are not used, so the hand jumps
    // from hour to hour.
    if (HourPoint)
        HourPoint->SetLocalAngles({0, 0, -30.0f * hour});
    const auto [from, to] = SpanOf(hour);
    SetText(timeTxt, ClientText(SpanText, from, to));
}

// Tests the start hours in rising order and takes the first one that lies above the hour, so the
// configured values must ascend from morning to night. A start hour belongs to the span it opens,
// because the tests are strict.
std::pair<int, int> CityWalkDayNightUI::SpanOf(int hour) {
    const Values& v = Values::Get();
    // The hours after midnight belong to the night that began the evening before. With night from
    // 22 and morning from 6, hour 3 returns {22, 6} here, and hour 23 returns the same pair from
    // the last line.
    if (hour < v.MorningStartHour)
        return {v.NightStartHour, v.MorningStartHour};
    if (hour < v.NoonStartHour)
        return {v.MorningStartHour, v.NoonStartHour};
    if (hour < v.AfterNoonStartHour)
        return {v.NoonStartHour, v.AfterNoonStartHour};
    if (hour < v.DuskStartHour)
        return {v.AfterNoonStartHour, v.DuskStartHour};
    if (hour < v.EveningStartHour)
        return {v.DuskStartHour, v.EveningStartHour};
    if (hour < v.NightStartHour)
        return {v.EveningStartHour, v.NightStartHour};
    return {v.NightStartHour, v.MorningStartHour};
}

void CityWalkBtnSelectUI::Describe(Class<CityWalkBtnSelectUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&CityWalkBtnSelectUI::SelectRoot>();
    c.Method<&CityWalkBtnSelectUI::Select>();
    c.Method<&CityWalkBtnSelectUI::UnSelect>();
}

// The panel of an event's gains

void CityWalkEventRewardRootUI::Describe(Class<CityWalkEventRewardRootUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&CityWalkEventRewardRootUI::XinWuRoot>();
    c.Field<&CityWalkEventRewardRootUI::RelationNumTxt>();
}

// Can be called again while the panel is visible: the old icons are removed before new ones are
// added, so they do not pile up. A null list is valid and shows the favour alone.
void CityWalkEventRewardRootUI::Show(int relationValue, const List<Keepsake>* keesakes) {
    node()->SetActive(true);
    SetText(RelationNumTxt, "+ " + std::to_string(relationValue));
    ClearChildren(XinWuRoot);
    if (keesakes)
        for (const Keepsake& keepsake : *keesakes)
            AddKeepsake(keepsake);
}

// Wraps the single keepsake in a local list. The pointer passed on is read only during the call,
// so the list may end with this method.
void CityWalkEventRewardRootUI::Show(int relationValue, const Keepsake& item) {
    const List<Keepsake> one{item};
    Show(relationValue, &one);
}

// Without the root, or if the icon's template or component cannot be obtained, this keepsake is
// left out and the others are still added.
void CityWalkEventRewardRootUI::AddKeepsake(const Keepsake& keepsake) {
    if (!XinWuRoot)
        return;
    if (const Ref<Node> made = AddGameInstance(CityWalkKeepsakeIconUI::Path, XinWuRoot))
        if (const Ref<CityWalkKeepsakeIconUI> icon = made->Get<CityWalkKeepsakeIconUI>())
            icon->InitKeepsake(keepsake.resID, keepsake.count);
}

// The window

void CityWalkMainUI::Describe(Class<CityWalkMainUI>& c) {
    c.Base<View>();
    c.Field<&CityWalkMainUI::BG>();
    c.Field<&CityWalkMainUI::places>();
    c.Field<&CityWalkMainUI::EnterCenter>();
    c.Field<&CityWalkMainUI::topMoneyUIRoot>();
    c.Field<&CityWalkMainUI::mapUI>();
    c.Field<&CityWalkMainUI::DaoJiShiTip>();
    c.Field<&CityWalkMainUI::DaoJishiTxt>();
    c.Field<&CityWalkMainUI::GuideHeroRoot>();
    c.Field<&CityWalkMainUI::moneyTop_CityWalkActioPoint>();
    c.Field<&CityWalkMainUI::SignItemObj>();
    c.Field<&CityWalkMainUI::SignItemRoot>();
    c.Method<&CityWalkMainUI::OpenCityHerosMsgView>();
    c.Method<&CityWalkMainUI::TongXun>();
    c.Method<&CityWalkMainUI::ToKeepsakeUI>();
    c.Method<&CityWalkMainUI::ClearItemSign>();
    c.Method<&CityWalkMainUI::ShowDaoJiShiTip>();
    c.Method<&CityWalkMainUI::HideDaoJiShiTip>();
    c.Method<&CityWalkMainUI::ReturnMain>();
}

void CityWalkMainUI::OnCreate() {
    View::OnCreate();
    // The forced load is needed because isNight starts as false: by day an ordinary update would
    // see no change and never load the picture.
    UpdateBG(true);
    ShowDaoJiShiTime();
    title = money::AddTitleBar(*this, ClientText(TitleText), Bind<&CityWalkMainUI::ReturnMain>(this));
    if (title)
        title->RegisterRegularHelpBtn(HelpMessage);
    // Each hero refresh leads to ShowMsg(true), which rebuilds heroes, invited heroes and mark
    // together.
    GetPlayerLogic<ICityWalkLogic>()->onHerosRefresh.Add<&CityWalkMainUI::RefreshActionMsg>(this);
    SetActive(EnterCenter, false);
    if (mapUI) {
        mapUI->OnClick.Add<&CityWalkMainUI::OnMapClick>(this);
        // The start of a drag is handled like a click on the map: it hides the hero's card and
        // drops the highlight.
        mapUI->OnBeginDragEvent.Add<&CityWalkMainUI::OnMapBeginDrag>(this);
    }
    HideDaoJiShiTip();
    const auto money = GetPlayerLogic<money::IMoneyLogic>();
    money->ChangeMoneyAction.Add<&CityWalkMainUI::OnMoneyChange>(this);
}

void CityWalkMainUI::CreateImp() {
    uiData_ = Data<CityWalkMainUIData>();
    if (!uiData_)
        uiData_ = New<CityWalkMainUIData>();
    const Ref<CityWalkPublicDatas> data = PublicData();
    // Opening with -1 takes over the stored mark; opening with an item replaces it. If 40 is
    // stored, -1 gives a window marked with 40, while 55 overwrites the store with 55.
    if (uiData_->ItemID == -1) {
        if (data)
            uiData_->ItemID = data->NowSignItemID;
    } else {
        if (data)
            data->NowSignItemID = uiData_->ItemID;
        // Sent only when the opener brought an item, since in the other branch the mark was just
        // read from the stored data and nothing has changed.
        Player::Me()->SendR(ICityWalkServer::SignItem, uiData_->ItemID);
    }
    if (moneyTop_CityWalkActioPoint) {
        moneyTop_CityWalkActioPoint->Init(money::Currency::CityWalkActionPoint);
        moneyTop_CityWalkActioPoint->SwitchToCountLimitState(Values::Get().ActionPointHuiFuLimit);
    }
    // CloseSignState clears the window's own item but not NowSignItemID, so a later opening with
    // -1 can pick the mark up again.
    if (NightWithTutorialOver()) {
        CloseSignState();
        ShowTip(NightTip);
    } else {
        ShowMsg(true);
    }
}

// Night alone is not enough: while the tutorial is unfinished, this stays false and the heroes
// remain in their places at night too.
bool CityWalkMainUI::NightWithTutorialOver() const {
    return ICityWalkPublicLogic::GetTimeSection(TimeMgr::singleton()->Now()) == TimeSection::Night && TutorialOver();
}

void CityWalkMainUI::UpdateView(const FrameTimer& ft) {
    handleTime += ft.deltaTime;
    if (handleTime < 1)
        return;
    handleTime -= 1;
    // With false the picture is loaded only when day and night have changed over, not on every
    // tick.
    UpdateBG(false);
    ShowDaoJiShiTime();
    // Repeated on each tick of the night, so heroes put back by a refresh event are taken away
    // again at a following tick.
    if (NightWithTutorialOver())
        ClearHeros();
}

// The order matters: event heroes first, then the invited ones, and the mark last, so that it is
// applied to the heroes who have just been placed. Without public data only the hero's card is
// hidden, and heroes and mark stay as they were.
void CityWalkMainUI::ShowMsg(bool isShowInviteHeros) {
    SetActive(EnterCenter, false);
    const Ref<CityWalkPublicDatas> data = PublicData();
    if (!data)
        return;
    ShowCityHerosEvent(&data->cityHeros);
    if (isShowInviteHeros)
        for (const Ref<CityWalkPlaceUI>& place : places)
            if (place)
                place->ShowInviteHeros();
    if (uiData_ && uiData_->ItemID != -1) {
        SetActive(SignItemObj, true);
        // This runs on every refresh, so the former icon must go first or the icons would stack up
        // under the root.
        ClearChildren(SignItemRoot);
        const auto bag = GetPlayerLogic<backpack::IBackPackLogic>();
        if (SignItemRoot)
            if (const Ref<backpack::IItem> item =
                    bag->GeBackPackItem(uiData_->ItemID, 1, backpack::ItemType::Item_Normal))
                if (const Ref<backpack::IItemGrid> grid = bag->CreatGrid(item, SignItemRoot))
                    grid->SetCountVisible(false);
        ShowSignState(uiData_->ItemID);
    } else {
        CloseSignState();
        SetActive(SignItemObj, false);
    }
}

// Sorts the heroes by place: with heroes at places 3, 3 and 5, place 3 gets two and place 5 one. A
// hero whose placeId matches no entry in places is not shown.
void CityWalkMainUI::ShowCityHerosEvent(const List<Ref<CityEventHeroData>>* heros) {
    if (!heros)
        return;
    const Values& values = Values::Get();
    const bool tutorial = !TutorialOver();
    const Ref<Camera> camera = canvas() ? canvas()->camera() : nullptr;
    // A place without heroes is still called with an empty list, the same call ClearHeros uses, so
    // heroes who have left do not stay behind.
    for (const Ref<CityWalkPlaceUI>& place : places) {
        if (!place)
            continue;
        List<Ref<CityEventHeroData>> here;
        bool hasGuideHero = false;
        for (const Ref<CityEventHeroData>& hero : *heros)
            if (hero && hero->placeId == place->PlaceID) {
                here.Add(hero);
                hasGuideHero = hasGuideHero || hero->heroId == values.GuideHero;
            }
        // The guide's root goes only to a place that holds the guide hero, and only while the
        // tutorial is running; the other places get null.
        place->InitHeros(camera, &here, Bind<&CityWalkMainUI::OnClick>(this),
                         tutorial && hasGuideHero ? GuideHeroRoot : nullptr);
    }
}

// Goes from the item to the keepsake rows that contain it, and from each row to the hero it
// belongs to. The ids stay in relatedHeros, which OpenTongXun later passes to the phone window.
void CityWalkMainUI::ShowSignState(int itemID) {
    const Ref<hero_keepsake_Table> keepsakes = hero_keepsake_Table::singleton();
    const Ref<HeroTable> heroes = HeroTable::singleton();
    // Runs again on every refresh of the heroes: the list holds each hero of this item once.
    relatedHeros.Clear();
    if (keepsakes && heroes)
        for (const Ref<hero_keepsake_ITEM>& row : keepsakes->items()) {
            if (!row->IsContainItem(itemID))
                continue;
            if (const Ref<hero_ITEM> hero = heroes->GetHeroItemByHeroKeepsakeID(row->id))
                relatedHeros.Add(hero->id);
            else
                MyLog::LogError("the heroKeepsakeItem:{0} is not belong to any hero", row->id);
        }
    // Reached even when a table is missing; the places then receive an empty list.
    for (const Ref<CityWalkPlaceUI>& place : places)
        if (place)
            place->ShowCanProduceItemHero(&relatedHeros, itemID);
}

// Ends the mark in this window only. Whoever wants it gone for good must also reset NowSignItemID
// and tell the server, as ClearItemSignAsync does.
void CityWalkMainUI::CloseSignState() {
    if (uiData_)
        uiData_->ItemID = -1;
    for (const Ref<CityWalkPlaceUI>& place : places)
        if (place)
            place->CloseCanProduceItemHero();
    SetActive(SignItemObj, false);
}

void CityWalkMainUI::UpdateBG(bool isInit) {
    if (!BG)
        return;
    const bool night = ShowsNightPictures();
    if (!isInit && night == isNight)
        return;
    isNight = night;
    LoadImage(BG, night ? NightBackground : DayBackground);
}

// Shows the time left to the earliest of the three hero changes. If any one of the timers is not
// found, the label keeps its former text.
void CityWalkMainUI::ShowDaoJiShiTime() {
    const Ref<ResTimerMgr> timers = ResTimerMgr::singleton();
    if (!timers)
        return;
    const Values& values = Values::Get();
    const Ref<TimerBase> morning = timers->FindTimerByResID(values.PeriodID_CityHero_Morning);
    const Ref<TimerBase> noon = timers->FindTimerByResID(values.PeriodID_CityHero_Noon);
    const Ref<TimerBase> night = timers->FindTimerByResID(values.PeriodID_CityHero_Night);
    if (!morning || !noon || !night)
        return;
    RefreshMoring = morning->CalculateNextPeriodTime().Now;
    RefreshNoon = noon->CalculateNextPeriodTime().Now;
    RefreshNight = night->CalculateNextPeriodTime().Now;
    const DateTime earliest = std::min({RefreshMoring, RefreshNoon, RefreshNight});
    int64_t seconds = static_cast<int64_t>((earliest - TimeMgr::singleton()->Now()).totalSeconds());
    // Whole days are dropped, which also keeps the value small enough for the int cast: with a day
    // of 86400 seconds, 90000 is shown as 3600, one hour.
    if (seconds >= values.OneDaySecond)
        seconds %= values.OneDaySecond;
    SetText(DaoJishiTxt, TimeTool::SwitchLeftSecondToHMS(static_cast<int>(seconds)).str());
}

// The event is raised for other currencies too, so those not belonging to this bar are skipped.
// The amount is read from the money logic, not from the message.
void CityWalkMainUI::OnMoneyChange(const Ref<money::SC_Money_Item>& item) {
    if (!moneyTop_CityWalkActioPoint || !item || item->mType != moneyTop_CityWalkActioPoint->MoneyType())
        return;
    const auto money = GetPlayerLogic<money::IMoneyLogic>();
    moneyTop_CityWalkActioPoint->UpdateCount(money->GetMoneyCount(item->mType));
}

void CityWalkMainUI::OnClick(const Ref<CityHeroUI>& heroUI) {
    // Done before the checks, so the old highlight goes even when no new hero can be shown.
    if (selectHero)
        selectHero->UnSelect();
    if (!EnterCenter || !heroUI)
        return;
    // Hidden first, so the card of the former hero is closed before the new one opens. A second
    // click on the same hero closes and reopens it in the same way.
    EnterCenter->Hide();
    EnterCenter->Show(heroUI->heroID);
    selectHero = heroUI;
    selectHero->Select();
}

// Only the highlight is dropped: selectHero keeps its reference, and SelectHero() still returns
// the last hero clicked.
void CityWalkMainUI::OnMapClick() {
    if (EnterCenter)
        EnterCenter->Hide();
    if (selectHero)
        selectHero->UnSelect();
}

void CityWalkMainUI::ClearHeros() {
    SetActive(EnterCenter, false);
    for (const Ref<CityWalkPlaceUI>& place : places)
        if (place) {
            const List<Ref<CityEventHeroData>> none;
            place->InitHeros(canvas() ? canvas()->camera() : nullptr, &none, Bind<&CityWalkMainUI::OnClick>(this),
                             nullptr);
        }
}

// The hero's id is not used; every place is asked to show its invited heroes.
void CityWalkMainUI::TongXunNewHero(int) {
    for (const Ref<CityWalkPlaceUI>& place : places)
        if (place)
            place->ShowInviteHeros();
}

void CityWalkMainUI::OpenCityHerosMsgView() {
    const Ref<CityHerosMsgViewUIData> data = New<CityHerosMsgViewUIData>();
    data->cardID = -1;
    UIMgr::singleton()->OpenAsync(CityHerosMsgViewName, data);
}

void CityWalkMainUI::TongXun() {
    const Values& values = Values::Get();
    const Ref<talk::ITalkLogic> talks = GetPlayerLogic<talk::ITalkLogic>();
    // This looks at the section alone, so the phone is closed at night during the tutorial as
    // well. The empty callback means that the talk leads nowhere.
    if (ICityWalkPublicLogic::GetTimeSection(TimeMgr::singleton()->Now()) == TimeSection::Night) {
        talks->ShowTalk_NotFullScreen(values.TongXunLockTalk, Action<>());
        return;
    }
    // OpenTongXun is handed over as the talk's callback instead of being called here, so the phone
    // window waits for the talk.
    if (!talks->ShowTalk_NotFullScreen(values.TongXunStartTalkID, Bind<&CityWalkMainUI::OpenTongXun>(this)))
        MyLog::LogError("talk is null,id:{0}", values.TongXunStartTalkID);
}

void CityWalkMainUI::OpenTongXun() {
    const Ref<CityWalkTongXunUIData> data = New<CityWalkTongXunUIData>();
    data->mainUI = this;
    data->itemID = uiData_ ? uiData_->ItemID : -1;
    data->relatedHeros = relatedHeros;
    UIMgr::singleton()->OpenAsync(CityWalkTongXunUIName, data);
}

void CityWalkMainUI::ToKeepsakeUI() {
    UIMgr::singleton()->OpenAsync(KeepsakeMainUIName);
}

void CityWalkMainUI::ClearItemSign() {
    ClearItemSignAsync();
}

// Nothing changes unless the player confirms. The stored mark has to be reset along with the
// window's: otherwise the next opening with -1 would bring the item back.
Task<> CityWalkMainUI::ClearItemSignAsync() {
    if (!co_await Confirm(ClearMarkBox))
        co_return;
    if (const Ref<CityWalkPublicDatas> data = PublicData())
        data->NowSignItemID = -1;
    Player::Me()->SendR(ICityWalkServer::SignItem, -1);
    CloseSignState();
}

void CityWalkMainUI::ReturnMain() {
    UIMgr::singleton()->Close(CityWalkMainName);
}

} // namespace game::city_walk
