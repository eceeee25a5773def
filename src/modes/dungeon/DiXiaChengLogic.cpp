/*
 * Sets up the player's dungeon logic and answers questions about it from the room sets, the stage
 * tables and other player logics. OnStart needs the hero logic first, then creates the sets, moves
 * the rooms waiting in SimpleRooms into them and registers red points and goods sources. The
 * queries that read the room sets accept a missing set and answer false or an empty list. The
 * guide bubble is worked out again at the end of OnStart, when the dungeon's system opens, and
 * through the callback given to the challenge room set.
 */
#include "modes/dungeon/DiXiaChengLogic.h"

#include "battle/rules/fetters/TeamHeroData.h"
#include "battle/team/api/ITeamLogic.h"
#include "economy/goods_source/api/GoodsSource.h"
#include "economy/goods_source/api/IGoodsSourceLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/privilege/api/IPrivilegeLogic.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/api/DungeonRules.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "records/dungeon/Remote.h"
#include "shell/push/IPushClientLogic.h"
#include "shell/push/PushMgrClient.h"
#include "shell/push/Tables.h"
#include "social/guide/api/GuideManager.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

namespace game::dungeon {
namespace {

// The first two ids are looked up with ClientText, the third with the push logic's
// GetPushMessage_s, so they do not belong to one list.
constexpr int SourceText = 582;
constexpr int BattleBubbleText = 652;
constexpr int OnHookNoticeText = 2;

} // namespace

// Gives 0 without a time manager, so callers that compare against a stored second must expect a
// clock that reads as very early.
int IDiXiaChengLogic::Now() {
    const Ref<TimeMgr> time = TimeMgr::singleton();
    return time ? time->totalSecond() : 0;
}

// Pairs each client message with the member of the same name; a new message needs both its handler
// and a line here.
void DiXiaChengLogic::BindPushes(PushTable& pushes) {
    pushes.On<&DiXiaChengLogic::SetAllChallengeRooms>(IDiXiaChengClient::SetAllChallengeRooms);
    pushes.On<&DiXiaChengLogic::AddChallengeRoom>(IDiXiaChengClient::AddChallengeRoom);
    pushes.On<&DiXiaChengLogic::StartOnhook>(IDiXiaChengClient::StartOnhook);
    pushes.On<&DiXiaChengLogic::FinishOnhook>(IDiXiaChengClient::FinishOnhook);
    pushes.On<&DiXiaChengLogic::RemoveChallengeRoom>(IDiXiaChengClient::RemoveChallengeRoom);
    pushes.On<&DiXiaChengLogic::AddWatchRoom>(IDiXiaChengClient::AddWatchRoom);
    pushes.On<&DiXiaChengLogic::ExitWatch>(IDiXiaChengClient::ExitWatch);
    pushes.On<&DiXiaChengLogic::Apply>(IDiXiaChengClient::Apply);
    pushes.On<&DiXiaChengLogic::EnterRoom>(IDiXiaChengClient::EnterRoom);
    pushes.On<&DiXiaChengLogic::ExitRoom>(IDiXiaChengClient::ExitRoom);
    pushes.On<&DiXiaChengLogic::AddCard>(IDiXiaChengClient::AddCard);
    pushes.On<&DiXiaChengLogic::ChangeCardPos>(IDiXiaChengClient::ChangeCardPos);
    pushes.On<&DiXiaChengLogic::RemoveCard>(IDiXiaChengClient::RemoveCard);
    pushes.On<&DiXiaChengLogic::LoginInitData>(IDiXiaChengClient::LoginInitData);
    pushes.On<&DiXiaChengLogic::Invited>(IDiXiaChengClient::Invited);
    pushes.On<&DiXiaChengLogic::BeRefuseInvite>(IDiXiaChengClient::BeRefuseInvite);
    pushes.On<&DiXiaChengLogic::Confirm>(IDiXiaChengClient::Confirm);
    pushes.On<&DiXiaChengLogic::SetCenterServer>(IDiXiaChengClient::SetCenterServer);
    pushes.On<&DiXiaChengLogic::NotifyDestroyRoom>(IDiXiaChengClient::NotifyDestroyRoom);
    pushes.On<&DiXiaChengLogic::CancelConfirm>(IDiXiaChengClient::CancelConfirm);
    pushes.On<&DiXiaChengLogic::UpdateBattleHero>(IDiXiaChengClient::UpdateBattleHero);
    pushes.On<&DiXiaChengLogic::NotifyFatchOfflineRewardByReport>(IDiXiaChengClient::NotifyFatchOfflineRewardByReport);
    pushes.On<&DiXiaChengLogic::NotifyUpdateChallengeRoomPlayer>(IDiXiaChengClient::NotifyUpdateChallengeRoomPlayer);
    pushes.On<&DiXiaChengLogic::SetFirstTime>(IDiXiaChengClient::SetFirstTime);
}

// Creates only the sets that are still missing, so a repeated call keeps the rooms already held.
void DiXiaChengLogic::EnsureSets() {
    if (!allRoomsSet)
        allRoomsSet =
            New<RoomsSet>(Weak<hero::IHeroPublicLogic>(heroLogic.Lock()), [self = Weak<DiXiaChengLogic>(this)] {
                const Ref<DiXiaChengLogic> logic = self.Lock();
                return logic ? logic->netID() : ObjectNetGuid::empty();
            });
    if (!challengeRoomsSet)
        challengeRoomsSet = New<ChallengeRoomsSet>(Bind(this, [this] { RefreshGuideBubble(); }));
    if (!watchRoomsSet)
        watchRoomsSet = New<WatchRoomsSet>();
}

void DiXiaChengLogic::OnStart() {
    PlayerLogicPublic::OnStart();
    const Ref<hero::IHeroLogic> heroes = FindPlayerLogic<hero::IHeroLogic>();
    // Without the hero logic the start ends here: no listeners are added, waiting rooms stay in
    // SimpleRooms, and neither red points nor goods sources are registered.
    if (!heroes) {
        LogError("DiXiaChengLogic-Start-herologic is null");
        return;
    }
    heroLogic = heroes;
    heroes->onHeroChanged.Add<&DiXiaChengLogic::OnHeroChanged>(this);
    NowStageID = -1;
    EnsureSets();
    GetPlayerLogic<system_open::ISystemOpenClinetLogic>()->OnSystemOpenEvent.Add<&DiXiaChengLogic::OnSystemOpen>(this);
    RegisterRedPoints();
    // Both sets are handed the same RoomData object, once directly and once inside its
    // ChallengeRoomData. The sets must exist by now, hence EnsureSets above.
    for (const Ref<ChallengeRoomSimpleData>& simple : SimpleRooms) {
        if (!simple)
            continue;
        const Ref<ChallengeRoomData> room = MakeChallengeRoom(*simple, eState::Apply);
        // MakeChallengeRoom does not carry this time over, so it is copied separately.
        room->firstWaveTime = simple->firstWaveTime;
        allRoomsSet->AddRoom(room->room);
        challengeRoomsSet->AddChallengeRoom(room);
    }
    // Emptied so that the same rooms are not added a second time from this list.
    SimpleRooms.Clear();
    if (!FindPlayerLogic<goods_source::IGoodsSourceLogic>())
        LogError("DiXiaChengLogic-Start-goodsSourceLogic is null");
    RegisterGoodsSourceTemplate();
    SetTempLogOpenState(true);
    // Comes after the rooms are loaded, because a single challenge room is enough to suppress the
    // bubble.
    RefreshGuideBubble();
}

void DiXiaChengLogic::OnDestroy() {
    // The system-open and hero-change listeners go with this logic.
    PlayerLogicPublic::OnDestroy();
}

void DiXiaChengLogic::OnSystemOpen(int id) {
    if (id == Values::Get().systemOpenID)
        RefreshGuideBubble();
}

// Builds the full room from the server's short form. Every player receives the same given state,
// and the dictionary key becomes the position in the room. The hero slots of the RoomData are not
// filled here; only myHeros is taken over.
Ref<ChallengeRoomData> DiXiaChengLogic::MakeChallengeRoom(const ChallengeRoomSimpleData& simple, eState state) const {
    const Ref<RoomData> room = New<RoomData>();
    room->netGuid = simple.netGuid;
    room->createTime = simple.createTime;
    room->tid = simple.tid;
    room->startTime = simple.startTime;
    room->owner = simple.roomOwnerGuid;
    for (const auto& [pos, info] : simple.players) {
        const Ref<PlayerRoomData> player = New<PlayerRoomData>();
        player->plyInfo = info;
        player->PosInRoom = pos;
        player->state = state;
        room->players.Add(player);
    }
    const Ref<ChallengeRoomData> challenge = New<ChallengeRoomData>();
    challenge->room = room;
    challenge->wave = simple.wave;
    challenge->myHeros = simple.myHeros;
    challenge->privilegeID = simple.privilegeID;
    return challenge;
}

// Queries.

std::optional<IDiXiaChengLogic::StagePlace> DiXiaChengLogic::FindStagePlace(const std::string& placeName) const {
    const Ref<OffStage_sTable> table = OffStage_sTable::singleton();
    const Ref<offstage_s_ITEM> row = table ? table->FindByPlace(placeName) : nullptr;
    if (!row)
        return std::nullopt;
    return StagePlace{row->ID, row->Stage};
}

std::optional<IDiXiaChengLogic::StagePlace> DiXiaChengLogic::FindStage(int stageID) const {
    const Ref<offstage_s_ITEM> row = OffStage_sTable::Find(stageID);
    if (!row)
        return std::nullopt;
    return StagePlace{row->ID, row->Stage};
}

bool DiXiaChengLogic::isStageOnHook(int stageID) const {
    return challengeRoomsSet && challengeRoomsSet->isStageOnHook(stageID);
}

bool DiXiaChengLogic::IsPerfectPassStage(int resID) const {
    const Ref<offstage_ITEM> row = OffStageTable::Find(resID);
    if (!row)
        return false;
    // A stage without waves counts as perfect even before any achievement data has arrived, so
    // this test must stay ahead of the next one. With three waves, indexes 0, 1 and 2 must all be
    // complete, and one gap gives false.
    if (row->Wellens.IsEmpty())
        return true;
    if (!achievementData)
        return false;
    for (int i = 0; i < row->Wellens.Count(); ++i)
        if (!achievementData->IsComplete(resID, i))
            return false;
    return true;
}

int DiXiaChengLogic::MaxChallengeTeamCount() const {
    return GetPlayerLogic<profile::IPlayerUserPublicLogic>()->GetOffstageMaxTeamCount();
}

int DiXiaChengLogic::OnHookLimit() const {
    return GetPlayerLogic<privilege::IPrivilegePublicLogic>()
        ->GetAdditionCount(privilege::PrivilegeEnum::DiXiaChengMaxTeamCount, MaxChallengeTeamCount())
        .CountResult;
}

// Challenges are kept as a currency, so the number left is a money count narrowed to int.
int DiXiaChengLogic::leftChallengeCount() const {
    return static_cast<int>(
        GetPlayerLogic<money::IMoneyLogic>()->GetMoneyCount(money::Currency::DiXiaChengChallengeCount));
}

int DiXiaChengLogic::challengeAddLimit() const {
    const Ref<money::IMoneyDBData> record =
        GetPlayerLogic<money::IMoneyLogic>()->GetMoneyDBData(money::Currency::DiXiaChengChallengeCount);
    // No money record reads as a cap of 0.
    return record ? record->I_addLimit() : 0;
}

bool DiXiaChengLogic::CanRefresh(int res_id) const {
    const int* from = res_refresh_times.Find(res_id);
    // A stage with no entry may be refreshed at once. With an entry of 1000, second 999 is refused
    // and second 1000 is allowed.
    return !from || Now() >= *from;
}

battle::TeamHeroData DiXiaChengLogic::GetTeamHeroData(int id) const {
    return GetPlayerLogic<team::ITeamLogic>()->GetTeamHeroData(id);
}

List<int> DiXiaChengLogic::GetCanNotBattleHeros(Guid currentBattleRoomID) const {
    List<int> busy;
    const Ref<hero::IHeroLogic> heroes = heroLogic.Lock();
    if (!heroes || !challengeRoomsSet)
        return busy;
    // Heroes are tested by guid but returned by resID, so callers must compare resIDs. Two busy
    // heroes sharing a resID put it in the list twice.
    for (const Ref<hero::IHero>& hero : heroes->GetMyHeros())
        if (hero && challengeRoomsSet->IsHeroInChallenge(hero->guid(), currentBattleRoomID))
            busy.Add(hero->resID());
    return busy;
}

bool DiXiaChengLogic::IsHeroInBattle(Guid heroGuid) const {
    if (!allRoomsSet)
        return false;
    // Looks only at the room in EditRoomID, and only while the player is a member of it.
    const Ref<RoomData> room = allRoomsSet->GetRoomByID(EditRoomID);
    if (!room || !allRoomsSet->GetPlayer(EditRoomID, guid()))
        return false;
    // Bounded by the list's length as well as the slot limit, so a shorter hero list is not read
    // past its end.
    for (int i = 0; i < Values::MaxCardInRoom && i < room->heroes.Count(); ++i) {
        const RoomData::Slot& slot = room->heroes[i];
        // The slot's owner must match too, so a slot filled by another player does not count.
        if (slot.hero && slot.hero->dbHero && slot.hero->guid() == heroGuid && slot.plyGuid.guid == guid())
            return true;
    }
    return false;
}

bool DiXiaChengLogic::IsChallengeRoomCanFatchRewardOrChallengeBoss() const {
    return challengeRoomsSet && challengeRoomsSet->IsSomeRoomCanFatchRewardOrChallengeBoss();
}

bool DiXiaChengLogic::IsGuideStageComplete() const {
    if (!challengeRoomsSet)
        return false;
    // Read once, so that every room is judged against the same second.
    const int now = Now();
    return challengeRoomsSet->AllChallengeRooms.Exists([&](const Ref<ChallengeRoomData>& room) {
        return room && room->room && room->room->tid == Values::Get().guideRoomResID && IsRoomReady(*room, now);
    });
}

List<IDiXiaChengLogic::ReportData> DiXiaChengLogic::GetOfflineReport() const {
    List<ReportData> report;
    if (!challengeRoomsSet)
        return report;
    const int now = Now();
    // One entry per room rather than per stage: two rooms on the same stage give two entries, and
    // rooms that are not ready are listed with false.
    for (const Ref<ChallengeRoomData>& room : challengeRoomsSet->AllChallengeRooms)
        if (room && room->room)
            report.Add({room->room->tid, IsRoomReady(*room, now)});
    return report;
}

// Red points and the guide bubble.

void DiXiaChengLogic::RegisterRedPoints() {
    // Registered ahead of the table check, so the button keeps its own red point even when the
    // stage table is absent.
    RedPointManager::RegisterRedData(PointType::Fuben_Btn, this, [this] { return GetFubenRedCount(); });
    const Ref<RedPointManager> points = RedPointManager::singleton();
    // Cleared first, otherwise a second registration would list each stage twice.
    FubenIdList.Clear();
    const Ref<OffStageTable> stages = OffStageTable::singleton();
    if (!stages)
        return;
    for (const Ref<offstage_ITEM>& row : stages->items()) {
        // The guide stage gets no child red point and is left out of FubenIdList as well.
        if (!row || row->ID == Values::Get().guideRoomResID)
            continue;
        const int stage = row->ID;
        // The lambda captures the stage number by value, because it is called after the loop has
        // moved on. Without a red point manager the list is still filled.
        if (points)
            points->AddRedChildData(PointType::Fuben_Btn, stage, false, this,
                                    [this, stage] { return GetAchievementRedCount(stage); });
        FubenIdList.Add(row);
    }
}

int DiXiaChengLogic::GetFubenRedCount() const {
    // A closed system hides the red point even if a reward or boss is waiting. The result is a
    // flag of 0 or 1, not a number of rooms.
    if (!GetPlayerLogic<system_open::ISystemOpenPublicLogic>()->GetOpenState(Values::Get().systemOpenID))
        return 0;
    return IsChallengeRoomCanFatchRewardOrChallengeBoss() ? 1 : 0;
}

int DiXiaChengLogic::GetAchievementRedCount(int stage) const {
    // The condition covers the whole conjunction, so missing achievement data gives 0.
    return achievementData && achievementData->IsHaveBossNotFatchReward(stage) ? 1 : 0;
}

// Three conditions must hold together: no challenge room, challenges left, and the system open.
// With one room present the answer is false however many challenges remain.
bool DiXiaChengLogic::IsShowGuideBubble() const {
    if (challengeRoomsSet && challengeRoomsSet->GetChallengeRoomCount() > 0)
        return false;
    if (!HasChallengesLeft(leftChallengeCount()))
        return false;
    return GetPlayerLogic<system_open::ISystemOpenPublicLogic>()->GetOpenState(Values::Get().systemOpenID);
}

void DiXiaChengLogic::RefreshGuideBubble() {
    const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
    if (!guides)
        return;
    // Brings the bubble in line with the present state in either direction, so a caller need not
    // know whether it is showing.
    if (IsShowGuideBubble())
        guides->AddGuideBubble(guide::GuideEnum::BubbleType::DXCBattle, Values::Get().battleBubbleUIName,
                               ClientText(BattleBubbleText), guide::GuideEnum::Direct::Right);
    else
        guides->RemoveGuideBubble(guide::GuideEnum::BubbleType::DXCBattle);
}

// Goods sources.

void DiXiaChengLogic::RegisterGoodsSourceTemplate() {
    const auto sources = GetPlayerLogic<goods_source::IGoodsSourceLogic>();
    const Ref<OffStageTable> stages = OffStageTable::singleton();
    if (!stages)
        return;
    for (const Ref<offstage_ITEM>& row : stages->items()) {
        if (!row || row->ID == 99 || row->Wellens.IsEmpty())
            continue;
        const Ref<offstage_s_ITEM> text = OffStage_sTable::Find(row->ID);
        // A stage without a text row is still registered, with an empty stage name in its
        // description.
        const std::string desc = ClientText(SourceText, text ? text->Stage : std::string());
        // Each wave registers three sources: normal drop, boss drop and achievement reward. A
        // stage with four waves therefore makes twelve, all carrying the stage's ID, so following
        // any of them leads to the stage and not to a wave.
        for (const Wellen& wave : row->Wellens) {
            sources->RegisterSourceTemplate(goods_source::GoodsType::Drop, goods_source::SourceType::DiXiaCheng,
                                            row->ID, desc, wave.normal_drop, this);
            sources->RegisterSourceTemplate(goods_source::GoodsType::Drop, goods_source::SourceType::DiXiaCheng,
                                            row->ID, desc, wave.boss_drop, this);
            sources->RegisterSourceTemplate(goods_source::GoodsType::Reward, goods_source::SourceType::DiXiaCheng,
                                            row->ID, desc, wave.achievementRewardID, this);
        }
    }
}

bool DiXiaChengLogic::IsEnable(const Ref<goods_source::SourceTemplate>& sourceTemplate) {
    if (!sourceTemplate || sourceTemplate->sourceType != goods_source::SourceType::DiXiaCheng)
        return false;
    const Ref<offstage_ITEM> row = OffStageTable::Find(sourceTemplate->sourceID);
    if (!row)
        return false;
    // The system is asked only for a menuCondition of 1 or more; for 0 or below the second
    // argument is false and StageOpen decides from the condition itself.
    return StageOpen(row->menuCondition,
                     row->menuCondition >= 1 &&
                         GetPlayerLogic<system_open::ISystemOpenPublicLogic>()->GetOpenState(row->menuCondition));
}

void DiXiaChengLogic::GoToGetGoodsTemplate(const Ref<goods_source::SourceTemplate>& sourceTemplate) {
    // A null template is passed on as stage 0. The returned task is not awaited, so this method
    // can return before the window is open.
    OpenStageOfSource(sourceTemplate ? sourceTemplate->sourceID : 0);
}

Task<> DiXiaChengLogic::OpenStageOfSource(int stage) {
    const Ref<View> view = co_await UIMgr::singleton()->OpenAsync(DiXiaChengMainName);
    // The stage is looked up only after the window has opened, so an unknown stage still leaves
    // the player in the main dungeon window. If the view is not an IDiXiaChengMainUI, nothing
    // further happens.
    if (const Ref<IDiXiaChengMainUI> main = As<IDiXiaChengMainUI>(view))
        if (OffStageTable::Find(stage))
            main->EnterStage(stage);
}

// Notifications.

void DiXiaChengLogic::RegisterPushMessage() {
    if (!challengeRoomsSet)
        return;
    const Ref<push::PushMgrClient> device = push::PushMgrClient::singleton();
    const Ref<TimeMgr> time = TimeMgr::singleton();
    for (const Ref<ChallengeRoomData>& room : challengeRoomsSet->AllChallengeRooms) {
        // Rooms whose wave is in the Wait state get no notice, nor do rooms without wave data.
        if (!room || !room->room || !room->wave || room->wave->state == eChallengeState::Wait)
            continue;
        const Ref<offstage_ITEM> row = OffStageTable::Find(room->room->tid);
        if (!row) {
            Log("offchapterItem is null,id:{0}", room->room->tid);
            // Skips this room alone; the remaining rooms still get their notices.
            continue;
        }
        const Ref<push::push_s_ITEM> text =
            GetPlayerLogic<push::IPushClientLogic>()->GetPushMessage_s(OnHookNoticeText);
        if (!text) {
            Log("pushItem is null,.id:{0}", OnHookNoticeText);
            continue;
        }
        // The notice falls due at the room's start plus the stage's total time, which depends on
        // isCreateRoom. A start of 1000 with a total of 600 gives 1600: at second 1599 it is
        // scheduled, from 1600 on it is dropped as past.
        const int due = room->room->startTime + row->GetTotalTime(room->room->isCreateRoom());
        if (!time || due <= time->totalSecond() || !device)
            continue;
        // The due second is turned into a DateTime, the form handed to AddPushMessage.
        const DateTime date = TimeMgr::makeTimeInfoBySecond(due).Now;
        device->AddPushMessage(text->title, text->des, date);
        Log("推送日志 : ：{0}时候 推送地下城", date);
    }
}

} // namespace game::dungeon
