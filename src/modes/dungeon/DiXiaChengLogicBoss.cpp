/*
 * Carries the player through a dungeon boss visit, from entering the room to coming back from the
 * fight. EnterChallengeRoom fills the visit record in boss, and OpenBattlePreview turns it into a
 * BossPreviewLogic whose callbacks lead back into DiXiaChengLogic. From the preview the player
 * either edits the team, which ends in OnEditTeamOver and a rebuilt preview, or starts the fight,
 * which is followed by FightOver and ChangeScene. The visit record has to be filled before a
 * preview opens. Requests are coroutines, and what they ask for is applied to the local rooms only
 * after the server's answer.
 */
#include "battle/replay/api/BattleRoundTrip.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/team/api/ITeam.h"
#include "battle/team/api/ITeamLogic.h"
#include "battle/team/api/Windows.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/dungeon/BossPreviewLogic.h"
#include "modes/dungeon/DiXiaChengLogic.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/ui/room/StageMsgInTeam_DiXiaCheng.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/battle/record/PlaceRoleData.h"
#include "records/dungeon/Remote.h"
#include "ui/core/Instances.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

#include <utility>

namespace game::dungeon {
namespace {

// C_StartChallengeBoss shows this for NotAllow and DataError, except when a first challenge comes
// back without fight data, which is only logged.
constexpr int NotAllowTip = 302;
constexpr int BattleValueLowTip = 355;
constexpr const char* RoomInfoPath = "UI/DiXiaCheng/TeamEditRoomInfoUI";

} // namespace

// The preview.

void BossPreviewLogic::Return() {
    BattlePreviewLogic::Return();
    if (onReturnEvent)
        onReturnEvent();
}

// The task isn't awaited, so the caller doesn't learn when the editor is open;
// openTeamEditViewEvent and Return carry that news.
void BossPreviewLogic::EditTeam() {
    EditTeamAsync();
}

Task<> BossPreviewLogic::EditTeamAsync() {
    // Keeps this object alive while the editor opens, because the code after the co_await still
    // uses it.
    const Ref<BossPreviewLogic> self(this);
    const Ref<DiXiaChengLogic> logic = DiXiaChengLogic::singleton();
    const auto teams = logic ? logic->GetPlayerLogic<team::ITeamLogic>() : nullptr;
    const Ref<team::ITeam> team = teams ? teams->CreateEditTeam(attackerTeamData) : nullptr;
    if (!team) {
        Return();
        co_return;
    }
    // One name per position, left empty where nobody sits. A player with PosInRoom 1 fills
    // names[1]; one with PosInRoom 3 fails HasIndex and is left out.
    List<std::string> names{std::string(), std::string(), std::string()};
    if (const Ref<RoomData> room = logic->allRoomsSet ? logic->allRoomsSet->GetRoomByID(roomGuid) : nullptr)
        for (const Ref<PlayerRoomData>& player : room->players)
            if (player && player->plyInfo && names.HasIndex(player->PosInRoom))
                names[player->PosInRoom] = player->plyInfo->name;
    const Ref<team::ITeamEditView> view = co_await teams->OpenTeamEditAsync(
        team, OnEditTeamOver, lockPosList, canEditHeros, playserMsgRoot, OnBattleValueUpdateCB, chuzhenglist, names);
    self->teamUI = view;
    // The event has to come before Return. DiXiaChengLogic stores the view from it, and its
    // onReturnEvent keeps the room panel only while a view is stored; in the other order the panel
    // would be destroyed under the editor that shows it.
    if (view && self->openTeamEditViewEvent)
        self->openTeamEditViewEvent(view);
    self->Return();
}

// False means that nothing was swapped here: the logic or the room was missing, or the server
// turned the request down.
Task<bool> BossPreviewLogic::CanExchangeTeamRow(int row1, int row2) {
    const Ref<BossPreviewLogic> self(this);
    const Ref<DiXiaChengLogic> logic = DiXiaChengLogic::singleton();
    const Ref<ChallengeRoomData> room =
        logic && logic->challengeRoomsSet ? logic->challengeRoomsSet->GetChallengeRoomByID(roomGuid) : nullptr;
    if (!room)
        co_return false;
    const bool accepted = co_await logic->SendR(IDiXiaChengService::ExchangeTeamRow, roomGuid, row1, row2);
    if (!accepted)
        co_return false;
    // The room is swapped before the callback, which goes through FillPositions and reads the
    // slots again.
    room->ExchangeTeamRow(row1, row2);
    if (self->OnExchangeTeamRow)
        self->OnExchangeTeamRow(row1, row2);
    co_return true;
}

void BossPreviewLogic::StartFight() {
    if (StarFightAction)
        StarFightAction(isFirstChallenge);
}

// Entering the boss's room.

Task<> DiXiaChengLogic::EnterChallengeRoom(Guid roomGuid, Action<Guid> OnReturnCB, bool hidenRetrun,
                                           bool isFirstChallenge) {
    const Ref<DiXiaChengLogic> self(this);
    const Ref<ChallengeRoomData> ret = co_await SendR(IDiXiaChengService::EnterChallengeRoom, roomGuid);
    if (!ret || !self->challengeRoomsSet)
        co_return;
    const Ref<ChallengeRoomData> held = self->challengeRoomsSet->GetChallengeRoomByID(roomGuid);
    if (!held) {
        self->LogError("DiXiaChengLogic-EnterChallengeRoom-the room:{0} not in challengeRoomsSet", roomGuid);
        co_return;
    }
    self->challengeRooms = held;
    self->challengeRoomsSet->ResetChallengeRoom(roomGuid, ret);
    // StartFight and GiveUpChallengeBoss work on EditRoomID, not on the visit's roomGuid, so both
    // are set to the same room here.
    self->EditRoomID = roomGuid;
    self->TeamRoomType = RoomForTeamType::BossRoom;
    BossVisit& visit = self->boss;
    visit.roomGuid = roomGuid;
    visit.OnReturnCB = std::move(OnReturnCB);
    visit.hidenRetrun = hidenRetrun;
    visit.isFirstChallenge = isFirstChallenge;
    visit.ret = ret;
    // OpenBattlePreview reads the Wellens from stageItem, so a tid with no row in OffStageTable
    // ends the visit below without a preview.
    visit.stageItem = ret->room ? OffStageTable::Find(ret->room->tid) : nullptr;
    if (!visit.stageItem) {
        self->LogError("offstage item is null, id:{0}", ret->room ? ret->room->tid : 0);
        co_return;
    }
    self->OpenBattlePreview();
}

// Sorts the filled slots into the player's own positions and everyone else's, which the team
// editor locks. With slots [mine, empty, theirs], selfPosList becomes {0} and otherPosList {2};
// with fillAttacker, attcker also gets the heroes at 0 and 2 and stays null at 1. Without a room
// both position lists end up empty.
void DiXiaChengLogic::FillPositions(bool fillAttacker) {
    boss.selfPosList.Clear();
    boss.otherPosList.Clear();
    boss.chuzhengList = GetCanNotBattleHeros(boss.roomGuid);
    if (fillAttacker) {
        // The list is padded to MaxCardInRoom entries, so that an index means the same position
        // here as in room.heroes and can be assigned directly below.
        boss.attcker.Clear();
        for (int i = 0; i < Values::MaxCardInRoom; ++i)
            boss.attcker.Add(nullptr);
    }
    if (!challengeRooms || !challengeRooms->room)
        return;
    RoomData& room = *challengeRooms->room;
    RefreshHeros(room, netID(), heroLogic.Lock());
    for (int i = 0; i < room.heroes.Count() && i < Values::MaxCardInRoom; ++i) {
        const RoomData::Slot& slot = room.heroes[i];
        if (!slot.hero)
            continue;
        (slot.plyGuid.guid == guid() ? boss.selfPosList : boss.otherPosList).Add(i);
        if (fillAttacker)
            boss.attcker[i] = slot.hero;
    }
}

// Calling this twice does no harm: the exchange empties teamInfo before the panel is destroyed, so
// a second call finds nothing to destroy. curRoomInfo is a component of that panel and has to be
// dropped with it.
void DiXiaChengLogic::ReleaseRoomPanel() {
    if (const Ref<Node> panel = std::exchange(boss.teamInfo, nullptr))
        panel->Destroy();
    curRoomInfo = nullptr;
}

void DiXiaChengLogic::OpenBattlePreview() {
    FillPositions(true);
    // One room panel per preview: the last one goes with its rebuild, and the visit's with its end.
    ReleaseRoomPanel();
    boss.teamInfo = CreateInstance(RoomInfoPath, nullptr);
    if (boss.teamInfo) {
        curRoomInfo = boss.teamInfo->Get<TeamEditRoomInfoUI>();
        if (!curRoomInfo)
            curRoomInfo = boss.teamInfo->Add<TeamEditRoomInfoUI>();
        curRoomInfo->Init(boss.roomGuid);
    }
    // Without wave data, or with a wave_index outside the Wellens, wave stays null and the preview
    // gets stage id 0. With three Wellens, index 2 is the last that resolves.
    const Wellen* wave = boss.ret && boss.ret->wave && boss.stageItem->Wellens.HasIndex(boss.ret->wave->wave_index)
                             ? &boss.stageItem->Wellens[boss.ret->wave->wave_index]
                             : nullptr;
    const Ref<BossPreviewLogic> preview =
        New<BossPreviewLogic>(boss.roomGuid, boss.attcker, wave ? wave->stage_id : 0, false, team::HeroProValues{},
                              true, boss.isFirstChallenge);
    // The callbacks hold the logic weakly because the logic holds the preview in bossPreview;
    // strong captures would keep the two alive through each other. Once the logic is gone, they do
    // nothing.
    const Weak<DiXiaChengLogic> weak(this);
    preview->OnBattleValueUpdateCB = [weak](double value) {
        if (const Ref<DiXiaChengLogic> self = weak.Lock(); self && self->curRoomInfo)
            self->curRoomInfo->UpdateBattleValue(value);
    };
    preview->StarFightAction = [weak](bool first) {
        if (const Ref<DiXiaChengLogic> self = weak.Lock())
            self->StartFight(first);
    };
    preview->OnEditTeamOver = [weak](const Ref<team::ITeam>& team) {
        if (const Ref<DiXiaChengLogic> self = weak.Lock())
            self->OnEditTeamOver(team);
    };
    preview->lockPosList = boss.otherPosList;
    if (const Ref<hero::IHeroLogic> heroes = heroLogic.Lock())
        preview->canEditHeros = heroes->GetMyHeros();
    preview->chuzhenglist = boss.chuzhengList;
    preview->playserMsgRoot = boss.teamInfo;
    // A set teamEditViewUI marks the editor as open, and onReturnEvent and OnHeroChanged go by it.
    preview->openTeamEditViewEvent = [weak](const Ref<team::ITeamEditView>& view) {
        const Ref<DiXiaChengLogic> self = weak.Lock();
        if (!self)
            return;
        self->teamEditViewUI = view;
        if (self->curRoomInfo)
            self->curRoomInfo->Init(self->boss.roomGuid);
    };
    preview->onReturnEvent = [weak] {
        const Ref<DiXiaChengLogic> self = weak.Lock();
        if (!self)
            return;
        // The preview also returns when it hands over to the team editor, which shows the panel.
        if (!self->teamEditViewUI)
            self->ReleaseRoomPanel();
        if (self->boss.OnReturnCB)
            self->boss.OnReturnCB(self->boss.roomGuid);
    };
    // A swap can move other players' heroes, so the positions are sorted again and the preview's
    // lock list is replaced; a stale one would lock the wrong slots. Passing false leaves attcker
    // as it is.
    preview->OnExchangeTeamRow = [weak](int, int) {
        const Ref<DiXiaChengLogic> self = weak.Lock();
        if (!self)
            return;
        self->FillPositions(false);
        if (self->bossPreview)
            self->bossPreview->lockPosList = self->boss.otherPosList;
    };
    bossPreview = preview;
    const Ref<team::IBattlePreviewView> view = GetPlayerLogic<team::ITeamLogic>()->OpenBattlePreview(preview);
    if (view && boss.hidenRetrun)
        view->HideReturnBtn();
}

Task<> DiXiaChengLogic::OnEditTeamOver(Ref<team::ITeam> team) {
    const Ref<DiXiaChengLogic> self(this);
    if (!team || !boss.stageItem)
        co_return;
    const team::HeroBattleDataExts& heros = team->GetHeroBattleDataExts();
    double sum = 0;
    Dict<int, Ref<hero::HeroBattleDataExt>> own;
    // Only the player's own positions count, so other players' heroes can't lift the sum. A
    // position without a hero is logged and adds nothing.
    for (int pos : boss.selfPosList) {
        const Ref<hero::HeroBattleDataExt> hero = heros.HasIndex(pos) ? heros[pos] : nullptr;
        if (!hero) {
            LogError("DiXiaChengPlugin OnEditTeamOver obj.GetHeroBattleDataExts() index={0}==null", pos);
            continue;
        }
        sum += static_cast<double>(hero->battleValue);
        own.Set(pos, hero);
    }
    // Reaching the minimum exactly is enough. With MinBattleValue 5000, own heroes of 2000 and
    // 2500 give 4500 and the tip, while 2000 and 3000 go on to the request.
    if (sum < boss.stageItem->MinBattleValue) {
        ShowTip(BattleValueLowTip);
        co_return;
    }
    Dict<int, Ref<hero::HeroBattleDataExt>> sent;
    for (int pos : boss.selfPosList)
        sent.Set(pos, own.Get(pos));
    if (!co_await RequestGetEnterOffstageInfo(boss.roomGuid, std::move(sent)))
        co_return;
    if (self->teamEditViewUI)
        self->teamEditViewUI->CloseUI();
    // Cleared before the next preview opens, because a teamEditViewUI left set would make
    // onReturnEvent keep that preview's panel. The old panel is still in boss.teamInfo, and
    // OpenBattlePreview destroys it.
    self->teamEditViewUI = nullptr;
    self->curRoomInfo = nullptr;
    if (const Ref<TimeMgr> time = TimeMgr::singleton())
        time->NextFrame(Bind(self.get(), [self] { self->OpenBattlePreview(); }));
}

Task<bool> DiXiaChengLogic::RequestGetEnterOffstageInfo(Guid roomGuid, Dict<int, Ref<hero::HeroBattleDataExt>> heros) {
    const Ref<DiXiaChengLogic> self(this);
    // No answer is no success: the room keeps its heroes and the editor stays open, as for a refusal.
    const std::optional<DiXiaChengUpdateRoomHerosState> state =
        co_await SendR(IDiXiaChengService::UpdateRoomHeroData, roomGuid, heros).Reply();
    // An empty optional compares unequal to Success, so this one test covers both a refusal and a
    // missing reply.
    if (state != DiXiaChengUpdateRoomHerosState::Success)
        co_return false;
    // The heroes that were sent also go into the local room, which is why heros is not moved into
    // the request.
    if (self->challengeRoomsSet)
        self->challengeRoomsSet->ChangeRoomHeros(roomGuid, heros, self->guid());
    co_return true;
}

// Keeps an open team editor in step with hero changes. Without an editor there is nothing to
// update, and the next FillPositions refreshes the heroes anyway.
void DiXiaChengLogic::OnHeroChanged(hero::eHeroChangeType, const Ref<hero::IHeroPublic>&,
                                    const Ref<hero::HeroSynBaseData>&) {
    if (!teamEditViewUI || !challengeRooms || !challengeRooms->room || !curRoomInfo)
        return;
    RoomData& room = *challengeRooms->room;
    RefreshHeros(room, netID(), heroLogic.Lock());
    team::HeroBattleDataExts attacker;
    for (int i = 0; i < room.heroes.Count(); ++i)
        attacker.Add(i < Values::MaxCardInRoom ? room.heroes[i].hero : nullptr);
    teamEditViewUI->UpdateAttacker(attacker);
    curRoomInfo->Init(room.netGuid.guid);
}

// The fight.

void DiXiaChengLogic::StartFight(bool isFirstChallenge) {
    if (!challengeRoomsSet || !challengeRoomsSet->GetRoomWaveInfoByID(EditRoomID)) {
        LogError("WaveInfo is null ;room:{0}", EditRoomID);
        return;
    }
    C_StartChallengeBoss(isFirstChallenge);
}

// Achievement types other than 1 and 2 are never met. The winner isn't checked here;
// C_StartChallengeBoss asks only after a victory.
bool DiXiaChengLogic::IsAchievementMet(const Wellen& wave, const battle::PlaceFightData& record) {
    // Two entries make one round, rounded up: 5 or 6 entries give 3 rounds and meet a type 1 limit
    // of 3, while 7 entries give 4 and miss it.
    const int rounds = (record.roundDatas.Count() + 1) / 2;
    int dead = 0;
    for (const Ref<battle::PlaceRoleData>& role : record.roles)
        if (role && role->endNowHp == 0)
            ++dead;
    if (wave.achievementType == 1)
        return rounds <= wave.achievementValue;
    if (wave.achievementType == 2)
        return Values::MaxCardInRoom - dead >= wave.achievementValue;
    return false;
}

// Sends the challenge, books the result and then plays the returned record. The outcome is known
// before the battle is shown, so rewards and room changes are handled here and not in FightOver.
Task<> DiXiaChengLogic::C_StartChallengeBoss(bool isFirstClick) {
    const Ref<DiXiaChengLogic> self(this);
    // Copied before the request because EditRoomID may name another room by the time the answer
    // comes. The wave index below is copied for the same reason: the achievement belongs to the
    // wave that was fought.
    const Guid roomGuid = EditRoomID;
    const Ref<ChallengeRoomData> room = challengeRoomsSet ? challengeRoomsSet->GetChallengeRoomByID(roomGuid) : nullptr;
    if (!room || !room->room || !room->wave) {
        LogError("not find the room;roomid:{0}", roomGuid);
        co_return;
    }
    const Ref<offstage_ITEM> stage = OffStageTable::Find(room->room->tid);
    if (!stage) {
        LogError("stage not find。id:{0}", room->room->tid);
        co_return;
    }
    const int bossIndex = room->wave->wave_index;
    const int due =
        room->wave->start_wave_time +
        (stage->Wellens.HasIndex(bossIndex) ? stage->Wellens[bossIndex].GetLastTime(room->room->isCreateRoom()) : 0);
    // An early challenge ends silently. With start_wave_time 1000 and 600 from GetLastTime, a
    // Now() of 1599 is too early and 1600 goes through.
    if (Now() < due)
        co_return;
    const Ref<BossFightData> ret = co_await SendR(IDiXiaChengService::StartChallengeBoss, roomGuid);
    if (!ret) {
        self->LogError("ret is null,EditRoom:{0}", roomGuid);
        co_return;
    }
    if (!ret->fightData) {
        // A challenge again after a lost boss is refused in its preview, which has no way back: the refusal is the
        // player's to see, and the preview gives way to the lost fight's window, where the boss can still be given up.
        if (!isFirstClick && (ret->fightState == DiXiaChengBossBattleState::NotAllow ||
                              ret->fightState == DiXiaChengBossBattleState::DataError)) {
            ShowTip(NotAllowTip);
            if (const Ref<UIMgr> ui = UIMgr::singleton()) {
                ui->Close(team::BattlePreviewName);
                self->ReleaseRoomPanel();
            }
        } else {
            self->LogError("DiXiaChengPlugin,StartChallengeBoss,fightData is null;roomID:{0}", roomGuid);
        }
        co_return;
    }
    // FightOver reads the result from here, so it is stored before the battle starts.
    self->currentFightData = ret;
    switch (ret->fightState) {
    case DiXiaChengBossBattleState::Default:
        self->challengeRoomsSet->ChallengeBoss(roomGuid);
        if (isFirstClick)
            self->AddEventForBattleOver();
        self->isBossBattleVictory = false;
        break;
    case DiXiaChengBossBattleState::Victory:
        if (stage->Wellens.HasIndex(bossIndex) && IsAchievementMet(stage->Wellens[bossIndex], *ret->fightData) &&
            self->achievementData && !self->achievementData->IsComplete(room->room->tid, bossIndex))
            self->achievementData->Complete(room->room->tid, bossIndex);
        // The room's group set gathers rewards over several bosses, while rewardsTemp holds this
        // fight's alone for the window that FightOver opens.
        if (ret->rewards) {
            if (!room->rewardGroupSet)
                room->rewardGroupSet = New<RewardGroupSet>();
            room->rewardGroupSet->AddRewardGroupSet(ret->rewards);
        }
        self->rewardsTemp = ret->rewards;
        if (isFirstClick)
            self->AddEventForBattleOver();
        self->isBossBattleVictory = true;
        // stageOver takes the room out of both sets. The local Ref keeps the room object itself
        // alive until this coroutine ends.
        if (ret->stageOver) {
            room->isAllVictory = true;
            self->challengeRoomsSet->RemoveChallengeRoomByID(roomGuid, true);
            if (self->allRoomsSet)
                self->allRoomsSet->RemoveRoomByID(roomGuid);
        }
        break;
    case DiXiaChengBossBattleState::NotAllow:
    case DiXiaChengBossBattleState::DataError:
        ShowTip(NotAllowTip);
        break;
    }
    if (const Ref<UIMgr> ui = UIMgr::singleton())
        ui->Close(BossRoomMainName);
    self->ReleaseRoomPanel();
    const auto battle = self->GetPlayerLogic<replay::IBattleClientLogic>();
    if (isFirstClick)
        battle->InBattleScene(ret->fightData);
    else
        battle->FightInBattleScene(ret->fightData);
}

// Called for a first challenge only, ahead of InBattleScene, so the steps are in place before the
// battle begins and aren't registered again by a repeat.
void DiXiaChengLogic::AddEventForBattleOver() {
    const auto battle = GetPlayerLogic<replay::IBattleClientLogic>();
    // The main line's scene type: a boss's later fights replay on the same field and are heard too.
    replay::BattleRoundTrip::Listen(
        battle, this,
        replay::RoundTripSteps::Of<&DiXiaChengLogic::FightOver, &DiXiaChengLogic::ChangeScene>(
            this, battle::PlaceSceneType::Main));
}

// Goes by the record's winCamp, not by isBossBattleVictory. Missing fight data counts as not won
// and opens the fail window.
void DiXiaChengLogic::FightOver() {
    if (currentFightData && currentFightData->fightData &&
        currentFightData->fightData->winCamp == battle::FightResult::Victory) {
        GetPlayerLogic<replay::IBattleClientLogic>()->ShowBattleOverUI(currentFightData->fightData, rewardsTemp);
        return;
    }
    if (const Ref<UIMgr> ui = UIMgr::singleton())
        ui->OpenAsync(DiXiaChengChallengeFailName);
}

// Waits for the main dungeon window before showing a report. At most one queued report is shown
// per call, and it leaves the queue only after ShowReport has finished.
Task<> DiXiaChengLogic::ChangeScene() {
    const Ref<DiXiaChengLogic> self(this);
    co_await UIMgr::singleton()->OpenAsync(DiXiaChengMainName);
    if (self->challengeRoomsSet && !self->challengeRoomsSet->ShowRoomReports.IsEmpty()) {
        const Ref<ChallengeRoomData> report = self->challengeRoomsSet->ShowRoomReports.First();
        co_await self->challengeRoomsSet->ShowReport(report);
        self->challengeRoomsSet->ShowRoomReports.Remove(report);
    }
}

// The room leaves the local sets only if the server agrees, but the battle field is cleared either
// way.
Task<bool> DiXiaChengLogic::GiveUpChallengeBoss() {
    const Ref<DiXiaChengLogic> self(this);
    const Guid roomGuid = EditRoomID;
    const bool given = co_await SendR(IDiXiaChengService::GiveUpChallengeBoss, roomGuid);
    if (given && self->challengeRoomsSet) {
        self->challengeRoomsSet->RemoveChallengeRoomByID(roomGuid, true);
        if (self->allRoomsSet)
            self->allRoomsSet->RemoveRoomByID(roomGuid);
    }
    if (const Ref<replay::IBattleField> field = replay::IBattleField::singleton())
        field->Clear();
    co_return given;
}

// Goes from the room to its stage id, the table row, the current wave and that wave's stage_id. A
// nullopt means that a link was missing and was logged, which keeps it apart from a list that is
// merely empty.
std::optional<List<int>> DiXiaChengLogic::GetMonsters(Guid roomGuid) const {
    const auto battle = FindPlayerLogic<replay::IBattleClientLogic>();
    if (!battle) {
        LogError("battleLogic is null");
        return std::nullopt;
    }
    if (!allRoomsSet) {
        LogError("allRoomSet is null;room:{0}", roomGuid);
        return std::nullopt;
    }
    const int stageID = allRoomsSet->GetStageIDByRoom(roomGuid);
    // A stage id of -1 is taken as no stage: it skips the lookup and shares the error with an id
    // that has no row.
    const Ref<offstage_ITEM> row = stageID == -1 ? nullptr : OffStageTable::Find(stageID);
    if (!row) {
        LogError("stage ID Error;room:{0};stageID:{1}", roomGuid, stageID);
        return std::nullopt;
    }
    const Ref<WaveInfo> wave = challengeRoomsSet ? challengeRoomsSet->GetRoomWaveInfoByID(roomGuid) : nullptr;
    if (!wave) {
        LogError("waveInfo is null;room:{0}", roomGuid);
        return std::nullopt;
    }
    if (!row->Wellens.HasIndex(wave->wave_index)) {
        LogError(
            "challengeRoom WaveInfo Error; arr length out of border;waveInfo.wave_index:{0};item.Wellens.Length:{1};"
            "room:{2}",
            wave->wave_index, row->Wellens.Count(), roomGuid);
        return std::nullopt;
    }
    return battle->GetStageFirstMonsters(row->Wellens[wave->wave_index].stage_id);
}

} // namespace game::dungeon
