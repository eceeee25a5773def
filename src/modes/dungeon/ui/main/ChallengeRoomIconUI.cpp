/*
 * Shows one challenge room's progress through its waves: a countdown, a state text, an outline,
 * wave marks and two sliders. `Init` binds the room and works out wave lengths and bar shares, on
 * which the later methods rely. From then on, `OnUpdate` drives the countdown about once a second,
 * and the logic's events switch the icon between states. `state` is the icon's own view of the
 * room, finer than the wave's state because it splits offline time into running and over. Changes
 * of it by countdown or event are passed on to the main window, held weakly.
 */
#include "modes/dungeon/ui/main/ChallengeRoomIconUI.h"

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/GameTime.h"
#include "framework/log/MyLog.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "modes/dungeon/ui/CountdownText.h"
#include "modes/dungeon/ui/main/DiXiaChengMainUI.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "shell/player/Player.h"
#include "ui/core/Setters.h"
#include "ui/text/ClientString.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/widgets/text/ImgBindStringID.h"

#include <algorithm>

namespace game::dungeon {
namespace {

int Now() {
    return IDiXiaChengLogic::Now();
}

} // namespace

void ChallengeRoomIconUI::Describe(Class<ChallengeRoomIconUI>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IChallengeRoomIcon>();
    c.Field<&ChallengeRoomIconUI::ZonesName>();
    c.Field<&ChallengeRoomIconUI::challengeState>();
    c.Field<&ChallengeRoomIconUI::time>();
    c.Field<&ChallengeRoomIconUI::stageIcon>();
    c.Field<&ChallengeRoomIconUI::highLightImg>();
    c.Field<&ChallengeRoomIconUI::backgroundOutLine>();
    c.Field<&ChallengeRoomIconUI::playerCountText>();
    c.Field<&ChallengeRoomIconUI::playerCountGroup>();
    c.Field<&ChallengeRoomIconUI::waitStateColor>();
    c.Field<&ChallengeRoomIconUI::offlineStateColor>();
    c.Field<&ChallengeRoomIconUI::fetchRewardStateColor>();
    c.Field<&ChallengeRoomIconUI::bossStateColor>();
    c.Field<&ChallengeRoomIconUI::progress>();
    c.Field<&ChallengeRoomIconUI::waves>();
    c.Field<&ChallengeRoomIconUI::slider>();
    c.Field<&ChallengeRoomIconUI::progressFlg>();
    c.Field<&ChallengeRoomIconUI::selectTeamBtn>();
    c.Method<&ChallengeRoomIconUI::OnClickSelectTeamBtn>();
}

// Gives an empty guid while no room is bound, which callers test with `IsEmpty`.
Guid ChallengeRoomIconUI::roomId() const {
    return roomData && roomData->room ? roomData->room->netGuid.guid : Guid();
}

bool ChallengeRoomIconUI::IsCreateRoom() const {
    return roomData && roomData->room && roomData->room->isCreateRoom();
}

// Gives 0 without a stage row or for an index outside its waves. The length is asked for with the
// room's created flag, so it can differ between a created room and another.
int ChallengeRoomIconUI::WaveLength(int waveIndex) const {
    if (!offstage || !offstage->Wellens.HasIndex(waveIndex))
        return 0;
    return offstage->Wellens[waveIndex].GetLastTime(IsCreateRoom());
}

void ChallengeRoomIconUI::Init(const Ref<ChallengeRoomData>& room) {
    SetActive(progressFlg, true);
    // The shares must be ready before `UpdateSlider` at the end turns a wave's progress into a bar
    // position.
    CalculatePercents();
    roomData = room;
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    // `Init` may run again for another room without adding the handlers twice. They compare guids
    // with `roomId()`, so they follow whichever room is bound.
    if (!subscribed) {
        subscribed = true;
        logic->StartOnHookEvent.Add<&ChallengeRoomIconUI::StartOnHook>(this);
        logic->FetchOffLineRewardEvent.Add<&ChallengeRoomIconUI::FetchOffLineReward>(this);
        logic->onChallengeRoomPlayerChange.Add<&ChallengeRoomIconUI::OnChallengeRoomPlayerChange>(this);
    }
    if (!logic->challengeRoomsSet) {
        MyLog::LogError("challengeRoomsSet is null");
        return;
    }
    const int stageID = logic->allRoomsSet ? logic->allRoomsSet->GetStageIDByRoom(roomId()) : -1;
    if (stageID == -1) {
        MyLog::LogError("stageID not exist at room:{0}", roomId());
        return;
    }
    offstage = OffStageTable::Find(stageID);
    if (!offstage) {
        MyLog::LogError("offstage_Item is not exist at stageID:{0}", stageID);
        return;
    }
    allTime = offstage->GetTotalTime(IsCreateRoom());
    if (allTime <= 0) {
        MyLog::LogError("ChallengeRoomIconUI stageID:{0} allTime={1}", stageID, allTime);
        return;
    }
    const Ref<WaveInfo> wave = waveInfo();
    // A wave ends at its start plus its length: start 1000 and length 600 give 1600.
    if (wave && wave->state == eChallengeState::Offline)
        OffLineEndTime = WaveLength(wave->wave_index) + wave->start_wave_time;
    if (stageIcon)
        SetPicture(stageIcon, ScenemapPath + offstage->Icon);
    // Has to come before the percentage below, which divides by the `waittingTime` set there.
    UpdateState();
    // The progress within the current wave: 0 while waiting, 1 once the boss is due. Offline it is
    // the share of time gone, so 150 of 600 seconds left give 1 - 0.25 = 0.75.
    float percent = 1;
    if (!wave || wave->state == eChallengeState::Wait) {
        percent = 0;
    } else if (wave->state == eChallengeState::Offline) {
        const int remaining = OffLineEndTime - Now();
        percent = remaining < 1 || waittingTime <= 0 ? 1.0f : 1.0f - static_cast<float>(remaining) / waittingTime;
    }
    UpdateSlider(percent);
    RefreshPlayerCount();
}

// Splits the bar into three shares, one per wave, at the places of the first two marks. With a
// size of 220 by 20, w is 200; marks at x -50 and 20 lie at 0.25 and 0.6, so the shares are 0.25,
// 0.35 and 0.4. Without a slider or a positive width the shares stay 0.
void ChallengeRoomIconUI::CalculatePercents() {
    percentList = {};
    if (!slider)
        return;
    const Vector2 delta = slider->node()->sizeDelta();
    const float w = delta.x - delta.y;
    if (w <= 0)
        return;
    for (int k = 0; k + 1 < waves.Count() && k < 2; ++k) {
        const float p = waves[k] ? (waves[k]->node()->anchoredPosition().x + w / 2) / w : 0;
        percentList[k] = k == 0 ? p : p - percentList[k - 1];
    }
    percentList[2] = 1 - percentList[1] - percentList[0];
}

// Adds the full shares of the `allCount` waves passed and `percent` of the next one. With shares
// 0.25, 0.35 and 0.4, one wave passed and half of the second gives 0.25 + 0.175 = 0.425. A count
// of 3 or more gives the whole sum, a negative one 0.
float ChallengeRoomIconUI::CalculateSliderValue(float percent, int allCount) const {
    float value = 0;
    for (int i = 0; i < allCount && i < static_cast<int>(percentList.size()); ++i)
        value += percentList[i];
    if (allCount >= 0 && allCount < static_cast<int>(percentList.size()))
        value += percentList[allCount] * percent;
    return std::clamp(value, 0.0f, 1.0f);
}

void ChallengeRoomIconUI::UpdateSlider(float percent) {
    const Ref<WaveInfo> wave = waveInfo();
    if (slider && wave)
        slider->SetValue(CalculateSliderValue(percent, wave->wave_index));
}

void ChallengeRoomIconUI::UpdateFlgSlider(float percent, int allCount) {
    if (progressFlg)
        progressFlg->SetValueSilently(CalculateSliderValue(percent, allCount));
}

// Translates the wave's state into the icon's. Boss and wait map directly; offline needs the clock
// to tell running from over. If room or stage can't be found, `state` keeps its old value.
void ChallengeRoomIconUI::SetState(eChallengeState newState) {
    switch (newState) {
    case eChallengeState::ChallengeBoss:
        state = OnHookState::challengeBossReady;
        return;
    case eChallengeState::Wait:
        state = OnHookState::wait;
        return;
    case eChallengeState::Offline:
        break;
    }
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<ChallengeRoomData> room =
        logic->challengeRoomsSet ? logic->challengeRoomsSet->GetChallengeRoomByID(roomId()) : nullptr;
    if (!room || !room->room || !room->wave) {
        MyLog::LogError("challenegeRoom is null; id:{0}", roomId());
        return;
    }
    const Ref<offstage_ITEM> row = OffStageTable::Find(room->room->tid);
    if (!row) {
        MyLog::LogError("offStageItem is null; 副本id:{0}", room->room->tid);
        return;
    }
    // A wave index outside the stage's waves counts as length 0, so such a wave ends when it
    // starts.
    const int end = room->wave->start_wave_time +
                    (row->Wellens.HasIndex(room->wave->wave_index)
                         ? row->Wellens[room->wave->wave_index].GetLastTime(room->room->isCreateRoom())
                         : 0);
    const int now = Now();
    // The end second itself counts as over: with an end of 1600, 1599 is still running and 1600 is
    // not.
    if (now < end) {
        state = OnHookState::offLine;
        SetActive(time, true);
    } else {
        state = OnHookState::offLineOver;
    }
    MyLog::Log("state:{0} --- endOnhookTime:{1}----now:{2}", state, end, now);
}

void ChallengeRoomIconUI::UpdateState() {
    const Ref<WaveInfo> wave = waveInfo();
    if (!wave)
        return;
    // Picks the outline's picture: 0 for waiting or running, 1 for offline time that has run out,
    // 2 for the boss. Without a value the outline is hidden.
    std::optional<int> id;
    switch (wave->state) {
    case eChallengeState::Offline:
        waittingTime = WaveLength(wave->wave_index);
        OffLineEndTime = waittingTime + wave->start_wave_time;
        id = Now() > OffLineEndTime ? 1 : 0;
        break;
    case eChallengeState::Wait:
        id = 0;
        break;
    case eChallengeState::ChallengeBoss:
        id = 2;
        break;
    }
    // Marks the waves already passed, and the current one once it is finished: at index 1,
    // unfinished, only mark 0 shows.
    for (int i = 0; i < waves.Count(); ++i)
        SetActive(waves[i], i < wave->wave_index || (i == wave->wave_index && wave->isFinish));
    SetActive(backgroundOutLine, id.has_value());
    if (id && backgroundOutLine)
        backgroundOutLine->SetID(*id);
}

void ChallengeRoomIconUI::RefreshPlayerCount() {
    if (playerCountText && roomData && roomData->room)
        SetText(playerCountText, ClientText(CountText, roomData->room->players.Count(), Values::MaxPlayerCountInRoom));
}

void ChallengeRoomIconUI::ShowZonesName() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (!ZonesName || !logic->challengeRoomsSet || !logic->allRoomsSet)
        return;
    const Ref<RoomData> room = logic->allRoomsSet->GetRoomByID(roomId());
    if (!room)
        return;
    if (const Ref<offstage_s_ITEM> text = OffStage_sTable::Find(room->tid))
        SetText(ZonesName, text->Stage);
}

void ChallengeRoomIconUI::ShowZonesState() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (!challengeState || !logic->challengeRoomsSet) {
        MyLog::Log("challengeState is null");
        return;
    }
    const Ref<WaveInfo> wave = logic->challengeRoomsSet->GetRoomWaveInfoByID(roomId());
    if (!wave)
        return;
    // 0 means there is nothing to write. That happens for an offline wave while `state` is neither
    // running nor over, so `state` has to be set before this is called; the old text and colour
    // then stay.
    int text = 0;
    Color color;
    switch (wave->state) {
    case eChallengeState::Wait:
        text = WaitText;
        color = waitStateColor;
        break;
    case eChallengeState::Offline:
        if (state == OnHookState::offLine) {
            text = OfflineText;
            color = offlineStateColor;
        } else if (state == OnHookState::offLineOver) {
            text = FetchRewardText;
            color = fetchRewardStateColor;
        }
        break;
    case eChallengeState::ChallengeBoss:
        text = BossText;
        color = bossStateColor;
        break;
    }
    if (text == 0)
        return;
    SetText(challengeState, ClientText(text));
    SetColor(challengeState, color);
}

void ChallengeRoomIconUI::ShowTimeOut() {
    // 0 marks an end time that was never set; counting from it would finish the wave at once.
    if (OffLineEndTime == 0) {
        MyLog::LogError("OffLineEndTime 没有初始化");
        return;
    }
    const int remaining = OffLineEndTime - Now();
    float percent = 1;
    // At exactly 0 the label still shows the zero; the wave finishes on the first tick after that.
    if (remaining < 0) {
        FinishOnHook();
    } else {
        if (time)
            SetText(time, MinutesSecondsText(TimeText, remaining));
        percent = waittingTime > 0 ? 1.0f - static_cast<float>(remaining) / waittingTime : 1.0f;
    }
    UpdateSlider(percent);
}

void ChallengeRoomIconUI::FinishOnHook() {
    // Leaving `offLine` also stops the per-second branch of `OnUpdate`, so the countdown doesn't
    // finish twice.
    state = OnHookState::offLineOver;
    SetActive(time, false);
    ShowZonesState();
    if (const Ref<DiXiaChengMainUI> main = diXiaChengMainUI.Lock())
        main->UpdateStage(roomId(), state, false, false);
}

void ChallengeRoomIconUI::StartOnHook(Guid roomGuid) {
    // The event reaches the icons of other rooms too, so each one reacts only to its own guid.
    if (roomGuid != roomId())
        return;
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<WaveInfo> wave =
        logic->challengeRoomsSet ? logic->challengeRoomsSet->GetRoomWaveInfoByID(roomGuid) : nullptr;
    if (!wave) {
        MyLog::LogError("WaveInfo is null:roomGuid:{0}", roomGuid);
        return;
    }
    const int stageID = logic->allRoomsSet ? logic->allRoomsSet->GetStageIDByRoom(roomGuid) : -1;
    if (stageID == -1) {
        MyLog::LogError("stageID not exist at room:{0}", roomGuid);
        return;
    }
    const Ref<offstage_ITEM> row = OffStageTable::Find(stageID);
    if (!row) {
        MyLog::LogError("offstage_Item is not exist at stageID:{0}", stageID);
        return;
    }
    // Must be set before `WaveLength`, which reads the wave's length from it.
    offstage = row;
    state = OnHookState::offLine;
    SetActive(time, true);
    waittingTime = WaveLength(wave->wave_index);
    OffLineEndTime = waittingTime + wave->start_wave_time;
    ShowZonesState();
    if (const Ref<DiXiaChengMainUI> main = diXiaChengMainUI.Lock())
        main->UpdateStage(roomId(), state, false, false);
}

void ChallengeRoomIconUI::FetchOffLineReward(Guid roomGuid) {
    // The event may still arrive after the icon's widgets are gone.
    if (hasRunDestroyImp())
        return;
    if (roomId().IsEmpty()) {
        MyLog::LogError("roomID 没有初始化");
        return;
    }
    if (roomGuid != roomId())
        return;
    state = OnHookState::challengeBossReady;
    ShowZonesState();
    if (const Ref<DiXiaChengMainUI> main = diXiaChengMainUI.Lock())
        main->UpdateStage(roomId(), state, true, false);
}

void ChallengeRoomIconUI::OnChallengeRoomPlayerChange(Guid roomGuid) {
    if (roomGuid == roomId())
        RefreshPlayerCount();
}

void ChallengeRoomIconUI::ShowChallengeIcon() {
    SetActive(challengeState, true);
    SetActive(time, true);
    SetActive(progress, true);
    SetActive(backgroundOutLine, true);
    SetActive(selectTeamBtn, true);
    SetActive(playerCountGroup, true);
    isShow = true;
}

void ChallengeRoomIconUI::CloseChallengeIcon() {
    SetActive(challengeState, false);
    SetActive(time, false);
    SetActive(progress, false);
    SetActive(backgroundOutLine, false);
    SetActive(selectTeamBtn, false);
    SetActive(playerCountGroup, false);
}

void ChallengeRoomIconUI::Select() {
    // Selecting twice does nothing, while `UnSelect` has no such guard and switches the highlight
    // off in any case.
    if (selected)
        return;
    selected = true;
    SetActive(highLightImg, true);
}

void ChallengeRoomIconUI::UnSelect() {
    selected = false;
    SetActive(highLightImg, false);
}

void ChallengeRoomIconUI::OnClickSelectTeamBtn() {
    if (!isShow)
        return;
    if (roomId().IsEmpty()) {
        MyLog::LogError("this room's GUID is empty");
        return;
    }
    if (const Ref<DiXiaChengMainUI> main = diXiaChengMainUI.Lock())
        main->UpdateStage(roomId(), state, true, true);
}

void ChallengeRoomIconUI::OnUpdate() {
    if (state == OnHookState::offLine) {
        handleTime += GameTime::delta();
        if (handleTime >= 1.0f) {
            // Subtracting rather than resetting keeps the remainder, so the ticks don't drift:
            // 1.02 leaves 0.02 for the next second. After a long frame the ticks owed are made up
            // one per frame.
            handleTime -= 1.0f;
            ShowTimeOut();
        }
    }
    if (state == OnHookState::wait || !roomData || !roomData->wave || !offstage)
        return;
    // The second slider moves every frame and takes wave and fraction from the hook time, not from
    // the wave's own index, so it can stand elsewhere than the main bar.
    float fraction = 1;
    const int index =
        GetWaveIndexByTime(*roomData, offstage.get(), GetCurHookTime(*roomData, offstage.get(), Now()), fraction);
    UpdateFlgSlider(fraction, index);
}

} // namespace game::dungeon
