/*
 * Fills one row of the mission list from the mission's record and its quest and level rows, and
 * keeps the row's clock going while the mission runs. InitInfo stores the mission and the window
 * first; the refresh steps after it read them, and the heads of the sent heroes are marked from
 * the list that the state refresh has just filled. A click leads to the selection panel for an
 * offered mission and to the tip window for a started one. The row holds its window weakly and
 * cancels its clock event when it is destroyed.
 */
#include "social/dispatch/ui/AppointMissionItemUI.h"

#include "economy/reward/api/IRewardLogic.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "shell/player/Player.h"
#include "social/dispatch/CommonUtil.h"
#include "social/dispatch/Tables.h"
#include "social/dispatch/api/IAppointMissionClientLogic.h"
#include "social/dispatch/api/Windows.h"
#include "social/dispatch/ui/AppointMissionUI.h"
#include "social/dispatch/ui/AppointOptionUI.h"
#include "social/dispatch/ui/AppointTipUI.h"
#include "social/dispatch/ui/ChosenHeroes.h"
#include "social/dispatch/ui/MissionRewards.h"
#include "ui/core/Setters.h"
#include "ui/text/ClientString.h"
#include "ui/tweens/UITween.h"
#include "ui/windows/UIMgr.h"

namespace game::dispatch {
namespace {

using hero_widgets::HeroHeadBgImg;
using hero_widgets::IHeroHeadCard;

constexpr int OverText = 33;
constexpr int DurationText = 34;
constexpr int LeftText = 63;
constexpr Color DurationColor{0.38431373f, 1, 0.57254905f};
constexpr float NoHeroWidth = 110;
// Three sent heroes make the background 150 wide; with none it takes NoHeroWidth instead of 0.
constexpr float WidthPerHero = 50;
constexpr float StoryTime = 1;

// The mission is taken by value, so it outlives the wait even if the row that was clicked drops
// its cardData meanwhile.
Task<> OpenTip(Ref<AppointMissionItemData> mission) {
    const Ref<AppointTipUI> tip = As<AppointTipUI>(co_await UIMgr::singleton()->OpenAsync(AppointTipUIName));
    if (tip)
        tip->InitInfo(mission);
}

} // namespace

void AppointMissionItemUI::Describe(Class<AppointMissionItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&AppointMissionItemUI::OverImg1>();
    c.Field<&AppointMissionItemUI::DoingImg>();
    c.Field<&AppointMissionItemUI::imageButn>();
    c.Field<&AppointMissionItemUI::misName>();
    c.Field<&AppointMissionItemUI::battleLimit>();
    c.Field<&AppointMissionItemUI::costTime>();
    c.Field<&AppointMissionItemUI::costName>();
    c.Field<&AppointMissionItemUI::missionLv>();
    c.Field<&AppointMissionItemUI::appointedHeroRoot>();
    c.Field<&AppointMissionItemUI::appointedHeroRootEmpty>();
    c.Field<&AppointMissionItemUI::baseGridNode>();
    c.Field<&AppointMissionItemUI::specialGridNode>();
    c.Field<&AppointMissionItemUI::baseParent>();
    c.Field<&AppointMissionItemUI::specialParent>();
    c.Field<&AppointMissionItemUI::contentBgImg>();
    c.Field<&AppointMissionItemUI::newSign>();
    c.Field<&AppointMissionItemUI::jyObj>();
    c.Field<&AppointMissionItemUI::heroFragmentParent>();
    c.Field<&AppointMissionItemUI::heroFragmentNode>();
    c.Method<&AppointMissionItemUI::OnClick>();
    c.Method<&AppointMissionItemUI::OnFinishClick>();
}

// cardData and id must be set before the two refreshes, which read them. RefreshMissionState has
// to run before RefreshAppointedHeroData, because it fills speciaHeros, by which the heads are
// marked.
void AppointMissionItemUI::InitInfo(const Ref<AppointMissionUI>& window, const Ref<AppointMissionItemData>& data) {
    cardData = data;
    appontUI = window;
    id = data->id();
    SetText(misName, data->name);
    RefreshMissionState();
    RefreshAppointedHeroData();

    // No hero sent means the mission is still on offer: the row then shows what it pays. Otherwise
    // the heads take the place of the rewards.
    const int sent = data->db->heroLst.Count();
    if (sent == 0) {
        SetActive(heroFragmentParent, true);
        const Ref<quest_ITEM> quest = QuestTable::Find(id);
        // The reward ids are tested again because RefreshMissionState has already run: a plain
        // true here would bring back an area that it hid. Without a quest row both areas are
        // shown.
        SetActive(baseParent, !quest || quest->reward1 >= 1);
        SetActive(specialParent, !quest || quest->reward2 >= 1);
        SetActive(appointedHeroRootEmpty, false);
        SetActive(appointedHeroRoot, false);
    } else {
        SetActive(heroFragmentParent, false);
        SetActive(baseParent, false);
        SetActive(specialParent, false);
        SetActive(appointedHeroRootEmpty, true);
        SetActive(appointedHeroRoot, true);
    }
    if (contentBgImg)
        contentBgImg->node()->SetSizeDelta(
            {sent == 0 ? NoHeroWidth : static_cast<float>(sent) * WidthPerHero, contentBgImg->node()->sizeDelta().y});
    // This goes before ShowNewSign, which looks at whether jyObj is active. Without a quest row
    // jyObj stays as it was.
    if (const Ref<quest_ITEM> quest = data->questItem(); quest && jyObj)
        SetActive(jyObj, quest->rarity == 1);
    ShowNewSign(data->isNew);
}

// Grade, empty slots and rewards need both the quest row and the level row; the duration, the
// battle value and the state are shown without them too.
void AppointMissionItemUI::RefreshMissionState() {
    const Ref<IAppointMissionClientLogic> logic = GetPlayerLogic<IAppointMissionClientLogic>();
    const Ref<quest_ITEM> quest = QuestTable::Find(id);
    const Ref<questlv_ITEM> level = QuestlvTable::Find(cardData->level());
    if (quest && level) {
        speciaHeros = logic->GetSpeciaHeros(quest->request);
        SetText(missionLv, "[" + level->rank + "]");
        // The containers are emptied before they are filled, since a second refresh of the same
        // row would otherwise add its slots and rewards to the earlier ones.
        ClearChildren(appointedHeroRootEmpty);
        const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
        for (int i = 0; i < quest->players; ++i)
            if (const Ref<IHeroHeadCard> slot = heroes->CreateEmptyHeroHeadCard(appointedHeroRootEmpty, resources()))
                slot->ChangeBGImg(HeroHeadBgImg::grew);
        ClearChildren(baseGridNode);
        ClearChildren(specialGridNode);
        const Ref<reward::IRewardLogic> rewards = GetPlayerLogic<reward::IRewardLogic>();
        // A reward id below 1 stands for no reward and hides its area. Otherwise the level's count
        // scales the reward: reward1 goes by normalCount, reward2 by specialCount.
        const auto showRewards = [&](int rewardId, float factor, const Ref<Node>& grids, const Ref<Node>& area) {
            if (rewardId < 1)
                return SetActive(area, false);
            ShowMissionRewards(*rewards, rewardId, factor, grids);
        };
        showRewards(quest->reward1, level->normalCount, baseGridNode, baseParent);
        showRewards(quest->reward2, level->specialCount, specialGridNode, specialParent);
        ShowHeroFragment(*rewards, heroFragmentNode);
    }
    // The full duration is written for every state; for a running mission the countdown below
    // replaces it at once with the time left.
    const int duration = CommonUtil::GetMissionTime(id, cardData->level());
    SetText(costTime, CommonUtil::DayClock(duration));
    SetColor(costTime, DurationColor);
    SetText(battleLimit, cardData->battleLimit);

    switch (cardData->state()) {
    case State::ON:
        // Called once directly, so that the row shows the time left without waiting for the event
        // to fire.
        RefreshMissionCostTimeCountdown(duration);
        // An event from an earlier refresh is cancelled first, or the row would have two and could
        // cancel just the newer one.
        RemoveCostTimeCountdownEventHandle();
        // The event holds the row weakly and so does not keep it alive. cardData is checked as
        // well, because clearing the row sets it to null. The duration is worked out anew each
        // time from the row's present mission.
        costTimeCountdownEventHandle = TimeMgr::singleton()->AddEvent(1, [weak = Weak<AppointMissionItemUI>(this)] {
            if (const Ref<AppointMissionItemUI> row = weak.Lock(); row && row->cardData)
                row->RefreshMissionCostTimeCountdown(CommonUtil::GetMissionTime(row->id, row->cardData->level()));
        });
        SetText(costName, ClientText(LeftText));
        break;
    case State::NoStarted:
        SetActive(OverImg1, false);
        SetActive(DoingImg, false);
        SetText(costName, ClientText(DurationText));
        break;
    default:
        MyLog::LogDebug("InitInfo cardData.state={0}", EnumName(cardData->state()));
    }
}

// Whether the mission is over is told by the clock and not by its state: with 1 left the clock
// still runs, with 0 or less the row shows the end although the state may still be ON.
void AppointMissionItemUI::RefreshMissionCostTimeCountdown(int duration) {
    const int left = cardData->db->GetLeftAppointTime(duration);
    if (left > 0) {
        SetText(costTime, CommonUtil::DayClock(left));
        SetColor(costTime, DurationColor);
        SetActive(OverImg1, false);
        SetActive(DoingImg, true);
        return;
    }
    // The end text does not change any more, so the event is dropped here, from within its own
    // call when the time runs out.
    RemoveCostTimeCountdownEventHandle();
    SetText(costTime, ClientText(OverText));
    SetColor(costTime, Color::White);
    SetActive(OverImg1, true);
    SetActive(DoingImg, false);
}

// The old cards are cleared through the dictionary before it is emptied, as it is the row's record
// of them. The new ones follow the order of the record's heroLst.
void AppointMissionItemUI::RefreshAppointedHeroData() {
    for (const auto& [guid, card] : DicAppointedHeroCardObj)
        card->Clear();
    DicAppointedHeroCardObj.Clear();
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    for (const Guid guid : cardData->db->heroLst) {
        const Ref<hero::IHero> hero = heroes->GetHero(guid);
        // A hero that is not found ends the loop, and the cards made up to then stay; a card that
        // could not be created is merely passed over.
        if (!hero) {
            MyLog::LogError("AppointMissionItemUI-RefreshAppointedHeroData-hero is null");
            return;
        }
        const Ref<IHeroHeadCard> card = hero->CreateHeadCard(appointedHeroRoot, resources());
        if (!card)
            continue;
        card->ShowPlain();
        CardShowSpecial(card);
        DicAppointedHeroCardObj.Add(guid, card);
    }
}

void AppointMissionItemUI::CardShowSpecial(const Ref<IHeroHeadCard>& card) {
    card->ShowSpecial(speciaHeros.Contains(card->hero()));
}

// Does nothing once the window has gone or the row has been cleared.
void AppointMissionItemUI::OnClick() {
    const Ref<AppointMissionUI> window = appontUI.Lock();
    if (!cardData || !window)
        return;
    switch (cardData->state()) {
    case State::NoStarted: {
        SetSelect(true);
        // The panel is brought up first and then filled from this row; the window's method does
        // not fill it.
        window->ReturnAppointOption();
        if (const Ref<AppointOptionUI> option =
                window->appointOption ? window->appointOption->Get<AppointOptionUI>() : nullptr)
            option->InitInfo(this);
        // The mark is taken off in the logic as well as on the row, since a rebuilt row reads it
        // again from the mission's isNew.
        GetPlayerLogic<IAppointMissionClientLogic>()->CloseMissionNewSige(cardData->guid());
        ShowNewSign(false);
        break;
    }
    case State::ON:
    case State::Finished:
        // The task is not awaited: the click returns at once and the tip window is filled when it
        // has opened.
        OpenTip(cardData);
        break;
    default:
        MyLog::LogDebug("InitInfo cardData.state={0}", EnumName(cardData->state()));
    }
}

void AppointMissionItemUI::OnFinishClick() {
    if (cardData)
        GetPlayerLogic<IAppointMissionClientLogic>()->SendFinishMission(cardData->guid());
}

// Puts the mission's story in the window's text line, in place of the reset count. Switching off
// does nothing here; the window's CheckIsResetTip restores the line on the return to the list.
void AppointMissionItemUI::SetSelect(bool on) {
    const Ref<AppointMissionUI> window = appontUI.Lock();
    if (!on || !window)
        return;
    SetActive(window->content, true);
    SetActive(window->resetGo, false);
    SetText(window->content, cardData->content);
    if (window->content)
        UITween::TextWriter(window->content, StoryTime);
}

// An active jyObj takes precedence: the new sign is then hidden even for a mission that is new.
void AppointMissionItemUI::ShowNewSign(bool show) {
    if (!newSign)
        return;
    SetActive(newSign, show);
    if (show && jyObj && jyObj->active())
        SetActive(newSign, false);
}

void AppointMissionItemUI::ClearChooseData() {
    if (cardData)
        ReturnChosenHeroes(*cardData);
}

// Can be called with no event running and more than once, as the handle is set to null after the
// cancel.
void AppointMissionItemUI::RemoveCostTimeCountdownEventHandle() {
    if (costTimeCountdownEventHandle)
        costTimeCountdownEventHandle->Cancle();
    costTimeCountdownEventHandle = nullptr;
}

void AppointMissionItemUI::DestroyImp() {
    UIItemWidget::DestroyImp();
    ClearAppointMissionItemUI();
}

// cardData is set to null before the event is cancelled; the event's callback tests for that and
// does nothing on a cleared row.
void AppointMissionItemUI::ClearAppointMissionItemUI() {
    DicAppointedHeroCardObj.Clear();
    cardData = nullptr;
    appontUI = nullptr;
    RemoveCostTimeCountdownEventHandle();
}

} // namespace game::dispatch
