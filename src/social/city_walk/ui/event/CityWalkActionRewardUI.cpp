/*
 * Fills and closes the window that shows what a city walk event brought. The value AddHaoGanDu
 * puts in relationStateLevel picks the path: at -1 a timer runs the queued callbacks while
 * CloseLater closes the window, and at any other value the timer brings up the stage tip and the
 * callbacks wait for CloseReward. The closing flag lets that late timer tell a closed window from
 * one torn down. Callbacks of the tips themselves are kept outside the window, in the TipOver list
 * of ICityWalkLogic, which CreateImp runs and empties.
 */
#include "social/city_walk/ui/event/CityWalkActionRewardUI.h"

#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "shell/player/Player.h"
#include "social/city_walk/Values.h"
#include "social/city_walk/api/ICityWalkLogic.h"
#include "social/city_walk/ui/Windows.h"
#include "social/city_walk/ui/event/CityWalkActionMainUI.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/tweens/nodes/PlaceTweens.h"

namespace game::city_walk {
namespace {

constexpr int RelationFullText = 2785;
constexpr int ListenedText = 2759;
constexpr int StageUpText = 5017;

} // namespace

void CityWalkActionRewardUI::Describe(Class<CityWalkActionRewardUI>& c) {
    c.Base<View>();
    c.Field<&CityWalkActionRewardUI::TipObj>();
    c.Field<&CityWalkActionRewardUI::qinTingObj>();
    c.Field<&CityWalkActionRewardUI::hanGanDuTipObj>();
    c.Field<&CityWalkActionRewardUI::TipTxt>();
    c.Field<&CityWalkActionRewardUI::name>();
    c.Field<&CityWalkActionRewardUI::heroImg>();
    c.Field<&CityWalkActionRewardUI::haoGanDuEffectRoot>();
    c.Field<&CityWalkActionRewardUI::RelationValueAddRoot>();
    c.Field<&CityWalkActionRewardUI::relationAddValueTxt>();
    c.Field<&CityWalkActionRewardUI::relationValueLevelTxt>();
    c.Field<&CityWalkActionRewardUI::HeartUpValueObj>();
    c.Field<&CityWalkActionRewardUI::HeartUpValueTxt>();
    c.Field<&CityWalkActionRewardUI::ActionPointRoot>();
    c.Field<&CityWalkActionRewardUI::ActionPointChangeCount>();
    c.Field<&CityWalkActionRewardUI::YouQingDianObj>();
    c.Field<&CityWalkActionRewardUI::YouQingDianTxt>();
    c.Field<&CityWalkActionRewardUI::JiBanDianRoot>();
    c.Field<&CityWalkActionRewardUI::JiBanDianTxt>();
    c.Field<&CityWalkActionRewardUI::JiBanDianLevelTxt>();
    c.Field<&CityWalkActionRewardUI::RewardOffsetTime>();
    c.Method<&CityWalkActionRewardUI::CloseReward>();
}

void CityWalkActionRewardUI::CreateImp() {
    data = Data<ActionRewardUIData>();
    // The list is emptied before its first callback runs, so a callback that queues another one
    // does not disturb this loop.
    for (const Action<>& over : std::exchange(GetPlayerLogic<ICityWalkLogic>()->TipOver, {}))
        if (over)
            over();
    SetActive(TipObj, false);
    SetActive(RelationValueAddRoot, false);
    SetActive(JiBanDianRoot, false);
    SetActive(YouQingDianObj, false);
}

void CityWalkActionRewardUI::DestroyImp() {
    View::DestroyImp();
    // It also runs at a relogin's teardown, when the player has gone.
    if (const auto heroes = FindPlayerLogic<hero::IHeroLogic>())
        heroes->OpenRelationUpUIAsync();
}

// A newReLevel of -1 means that no new stage was reached. Callbacks of repeated calls pile up in
// one list, while HeroID and relationStateLevel keep the values of the last call.
void CityWalkActionRewardUI::AddHaoGanDu(int value, int level, Action<> callback, int newReLevel, int heroID) {
    HeroID = heroID;
    relationStateLevel = newReLevel;
    addHaoGanDuCallBack.Add(std::move(callback));
    // Off and on again, so that a second gain in the same window activates the line anew even when
    // it already shows.
    SetActive(RelationValueAddRoot, false);
    SetActive(RelationValueAddRoot, true);
    const Ref<UINodeMoveByTween> move = RelationValueAddRoot ? RelationValueAddRoot->Get<UINodeMoveByTween>() : nullptr;
    // A timer of the clock rather than of the window: a tap that closes the window before the line has moved in
    // still lets its callbacks run, such as the keepsakes that a gift brings back.
    if (move)
        TimeMgr::singleton()->AddOnceEvent(move->m_time,
                                           [window = Ref<CityWalkActionRewardUI>(this)] { window->OverAddHaoGan(); });
    else
        OverAddHaoGan();
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    const Ref<hero::HeroRelationData> relation = data ? heroes->GetRelationData(data->HeroID) : nullptr;
    SetText(relationAddValueTxt, relation && relation->isFill ? ClientText(RelationFullText) : Format("+{0}", value));
    // A level below 1 means no grade: the picture is hidden, and UpdateLevelImg, which would log
    // an error, is not called.
    SetActive(relationValueLevelTxt, level >= 1);
    if (level >= 1)
        UpdateLevelImg(relationValueLevelTxt, level);
    // Without a new stage this call starts the timed close. With one it must not, since the tip
    // comes up only when the timer above fires.
    if (newReLevel == -1 && node()->activeInTree())
        RewardOver();
}

void CityWalkActionRewardUI::AddHeartUpValue(int value) {
    SetActive(HeartUpValueObj, false);
    SetActive(HeartUpValueObj, true);
    SetText(HeartUpValueTxt, Format("+{0}", value));
    RewardOver();
}

// Shows the cost and deducts nothing. An event not listed here, such as FingerPlay, or a cost
// below 1 leaves the line untouched; a cost of 2 reads -2.
void CityWalkActionRewardUI::ReduveActionPoint(eCityEvent eCity) {
    const Values& values = Values::Get();
    int cost = 0;
    switch (eCity) {
    case eCityEvent::Gossip:
        cost = values.XiaoHaoXingDongLi_XianLiao;
        break;
    case eCityEvent::Heart_to_heart_talk:
        cost = values.XiaoHaoXingDongLi_TanXin;
        break;
    case eCityEvent::Listen_for:
        cost = values.XiaoHaoXingDongLi_QinTing;
        break;
    case eCityEvent::Delicious_food:
        cost = values.XiaoHaoXingDongLi_MeiShi;
        break;
    case eCityEvent::Appointment:
        cost = values.XiaoHaoXingDongLi_YueHui;
        break;
    case eCityEvent::SendGift:
        cost = values.XiaoHaoXingDongLi_SongLi;
        break;
    default:
        return;
    }
    if (cost < 1)
        return;
    SetText(ActionPointChangeCount, Format("-{0}", cost));
    SetActive(ActionPointRoot, false);
    SetActive(ActionPointRoot, true);
}

void CityWalkActionRewardUI::OverAddHaoGan() {
    // Taken down with its scene or a relogin, not closed: nothing waits for its display any more.
    if (hasDestroy() && !closing)
        return;
    // With a new stage the callbacks stay queued, and CloseReward runs them once the tip is
    // dismissed.
    if (relationStateLevel != -1) {
        // Once closed, the window has run its callbacks, and there is no tip to show.
        if (!closing)
            HanGanDuLevelUp(HeroID, {});
        return;
    }
    for (const Action<>& callback : std::exchange(addHaoGanDuCallBack, {}))
        if (callback)
            callback();
}

void CityWalkActionRewardUI::ShowHero(int heroID) {
    if (const Ref<Hero_s_Item> texts = TableMgr::singleton()->_Heros->GetItemByID(heroID))
        SetText(name, texts->real_name);
    if (const Ref<hero_ITEM> hero = HeroTable::Find(heroID))
        if (const Ref<model_ITEM> model = TableMgr::singleton()->_Model->GetItemByID(hero->model))
            UIResourceMgr::singleton()->LoadCardIconImg(heroImg, model->headimg);
}

void CityWalkActionRewardUI::QingTingChengJiu(int heroID, Action<> QintingOver) {
    // Only queued here: neither this tip nor its close runs QintingOver.
    GetPlayerLogic<ICityWalkLogic>()->TipOver.Add(std::move(QintingOver));
    SetActive(TipObj, true);
    SetActive(qinTingObj, true);
    SetActive(hanGanDuTipObj, false);
    SetText(TipTxt, ClientText(ListenedText));
    ShowHero(heroID);
}

void CityWalkActionRewardUI::HanGanDuLevelUp(int heroID, Action<> Over) {
    if (Over)
        GetPlayerLogic<ICityWalkLogic>()->TipOver.Add(std::move(Over));
    SetActive(TipObj, true);
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    // The stage comes from the hero's current relation data, not from the newReLevel given to
    // AddHaoGanDu. Stages 2 to 4 have an effect of their own; any other stage, or a hero without
    // relation data, gets the tip without one.
    const Ref<hero::HeroRelationData> relation = heroes->GetRelationData(heroID);
    const int stage = relation ? relation->stage : 0;
    ClearChildren(haoGanDuEffectRoot);
    const char* effect = stage == 4   ? "Ui_HaoGanQinMi_Ty_01"
                         : stage == 3 ? "Ui_HaoGanXinLai_Ty_01"
                         : stage == 2 ? "Ui_HaoGanYouHao_Ty_01"
                                      : nullptr;
    if (effect && haoGanDuEffectRoot)
        UIEffectMgr::singleton()->CreateLanguageEffect(effect, haoGanDuEffectRoot);
    SetActive(qinTingObj, false);
    SetActive(hanGanDuTipObj, true);
    SetText(TipTxt, ClientText(StageUpText));
    ShowHero(heroID);
}

// Level 1 loads s and level 4 loads c. Any other level would read outside Grades, so it is logged
// and the picture stays as it was.
void CityWalkActionRewardUI::UpdateLevelImg(const Ref<Image>& image, int level) {
    static constexpr const char* Grades[] = {"s", "a", "b", "c"};
    if (level < 1 || level > 4) {
        MyLog::LogError("Not have this level:{0}", level);
        return;
    }
    UIResourceMgr::singleton()->LoadImg_Path(image, Grades[level - 1], UIResourceMgr::STAGEEVALUATION_PATH);
}

void CityWalkActionRewardUI::RewardOver() {
    StartRoutine(CloseLater());
}

// Several gains may each start this routine; the first to finish closes the window, and
// CloseReward ignores the rest.
Routine CityWalkActionRewardUI::CloseLater() {
    co_await Seconds(RewardOffsetTime);
    CloseReward();
}

void CityWalkActionRewardUI::CloseReward() {
    if (closing)
        return;
    // Set before the callbacks and Close, so that a nested or later call returns at once and a
    // timer still pending finds the window closed rather than torn down.
    closing = true;
    // The callbacks of a plain gain are left to the timer of AddHaoGanDu; taking them here would
    // run them before the line has moved in.
    if (relationStateLevel != -1)
        for (const Action<>& callback : std::exchange(addHaoGanDuCallBack, {}))
            if (callback)
                callback();
    if (data)
        if (const Ref<CityWalkActionMainUI> main = data->actionMain.Lock())
            main->UpdateActionMsg(true);
    Close();
}

} // namespace game::city_walk
