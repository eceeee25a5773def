/*
 * Runs the dungeon's main window, which switches between the stage cards with a map and the room
 * list of one stage, while a scene shows the on-hook fight of one selected room. Cards are built
 * first, and the icons of stages on hook are then gathered into challenges, the list that
 * selection and wave updates work on. UpdateStage is the gate for showing a room: it checks the
 * room's data, marks its icon and hands over to CreateFightMsg, which builds the scene in
 * hookActionObj. CurrentChallengeRoom remembers the room on show for the reward, boss and
 * monster-death handlers.
 */
#include "modes/dungeon/ui/main/DiXiaChengMainUI.h"

#include "base/Format.h"
#include "battle/replay/api/BattleHooks.h"
#include "battle/replay/api/ClientBridgeDelegate.h"
#include "battle/replay/api/IBattleClientLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "economy/privilege/api/IPrivilegeLogic.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Camera.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/dungeon/DiXiaChengLogic.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/api/DungeonRules.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "modes/dungeon/ui/main/ChallengeRoomIconUI.h"
#include "modes/dungeon/ui/main/FuBenTeamRootUI.h"
#include "modes/dungeon/ui/main/StageUI.h"
#include "modes/dungeon/ui/main/TeamHeadInfoUI.h"
#include "modes/map/api/IMapUI.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "records/money/MoneyData.h"
#include "shell/player/Player.h"
#include "social/guide/api/GuideManager.h"
#include "ui/core/Setters.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientString.h"
#include "ui/widgets/layout/UIBind3D.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/ViewCameraMask.h"

namespace game::dungeon {
namespace {

constexpr const char* MainLineName = "MainLine";

} // namespace

// Members left out here, such as map, hookActionObj and challenges, are filled at run time by
// Init, CreateFightMsg and ShowChallengeRoomState.
void DiXiaChengMainUI::Describe(Class<DiXiaChengMainUI>& c) {
    c.Base<View>();
    c.Implements<IDiXiaChengMainUI>();
    c.Field<&DiXiaChengMainUI::StageTitle>();
    c.Field<&DiXiaChengMainUI::CanChallengeTeamCount>();
    c.Field<&DiXiaChengMainUI::LeftChallengeCount>();
    c.Field<&DiXiaChengMainUI::privilegeCount>();
    c.Field<&DiXiaChengMainUI::privilegeGroup>();
    c.Field<&DiXiaChengMainUI::InstanceZonesUIRoot>();
    c.Field<&DiXiaChengMainUI::StageParent>();
    c.Field<&DiXiaChengMainUI::roomsRootUI>();
    c.Field<&DiXiaChengMainUI::mapWindow>();
    c.Field<&DiXiaChengMainUI::RewardBox>();
    c.Field<&DiXiaChengMainUI::FetchRewardQiPao>();
    c.Field<&DiXiaChengMainUI::FetchRewardQiPao2>();
    c.Field<&DiXiaChengMainUI::ChallengeBossQiPao>();
    c.Field<&DiXiaChengMainUI::ChallengeBossQiPao2>();
    c.Field<&DiXiaChengMainUI::GiveUpbind3D>();
    c.Field<&DiXiaChengMainUI::bind3D>();
    c.Field<&DiXiaChengMainUI::EffParent>();
    c.Field<&DiXiaChengMainUI::teamHeadInfoUI>();
    c.Field<&DiXiaChengMainUI::playerRiskRoot>();
    c.Field<&DiXiaChengMainUI::fightRoot>();
    c.Field<&DiXiaChengMainUI::backdrop>();
    c.Method<&DiXiaChengMainUI::ShowLevelMsg>();
    c.Method<&DiXiaChengMainUI::ReturmAdvanture>();
    c.Method<&DiXiaChengMainUI::FetchReward>();
    c.Method<&DiXiaChengMainUI::ChallengeBoss>();
    c.Method<&DiXiaChengMainUI::GivieUpChallengeBoss>();
    c.Method<&DiXiaChengMainUI::OnClickBuyChallengeCountBtn>();
}

void DiXiaChengMainUI::CreateImp() {
    Init();
}

// The wanted room is stored after Init has run. That is soon enough because Init leaves the first
// selection to OnFirstFrame, which is queued for the next frame and reads startChallengeRoomID
// only then.
void DiXiaChengMainUI::CreateImp(const Value& val) {
    Init();
    const Guid room = val.GetOr<Guid>();
    startChallengeRoomID = room.IsEmpty() ? Guid() : room;
}

// Builds the whole window once. The order matters in the middle: ShowStage fills StageList, and
// ShowChallengeRoomState then walks that list to find the icons on show. Choosing a room and
// widening the camera are both put off to later frames.
void DiXiaChengMainUI::Init() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    title = money::AddTitleBar(*this, ClientText(TitleText), [this] { ReturmAdvanture(); });
    if (title)
        title->RegisterRegularHelpBtn(HelpText);
    logic->ApplyEvent.Add<&DiXiaChengMainUI::RoomToChaterWithApply>(this);
    logic->EnterStage.Add<&DiXiaChengMainUI::EnterStageWithoutTips>(this);
    logic->ShowWatchRooms.Add<&DiXiaChengMainUI::ShowWatchRooms>(this);
    GetPlayerLogic<money::IMoneyLogic>()->ChangeMoneyAction.Add<&DiXiaChengMainUI::OnMoneyChange>(this);
    GetPlayerLogic<profile::IPlayerUserLogic>()->onLevelUpEvent.Add<&DiXiaChengMainUI::OnPlayerLevelUp>(this);
    // The set of rooms can be null here, so wave updates are subscribed to only when it exists;
    // the other methods that can meet a null set test it again for themselves.
    if (logic->challengeRoomsSet)
        logic->challengeRoomsSet->onUpdateWave.Add<&DiXiaChengMainUI::OnUpdateWave>(this);
    SetActive(roomsRootUI, false);
    SetActive(InstanceZonesUIRoot, true);
    ShowStage();
    ShowChallengeRoomState();
    ShowPrivilegeLabel();
    ShowTeamLabel();
    ShowChallengeLabel();

    // The map stays null when there is no mapWindow or the instance holds no IMapUI, which is why
    // later uses of map test it first.
    const Ref<Node> instance = mapWindow ? AddGameInstance(MapPath, mapWindow) : nullptr;
    map = instance ? instance->GetBelow<map::IMapUI>(Search::All) : nullptr;
    if (map) {
        map->SetData(map::MapType::DiXiaCheng, true, false, true);
        map->LoadDoXiaChengPos();
    }
    // Not awaited: the window goes on being built while the request is under way, and the bubble
    // appears when the answer comes.
    ShowTeamCountTips();
    // riskerMade keeps a second run of Init from creating another figure under the same root.
    if (playerRiskRoot && !riskerMade) {
        riskerMade = true;
        GetPlayerLogic<profile::IPlayerUserLogic>()->CreatePlayerRisker(playerRiskRoot);
    }
    if (const Ref<TimeMgr> time = TimeMgr::singleton())
        time->NextFrame(Bind(this, [this] { OnFirstFrame(); }));
    StartRoutine(InitCamera());
}

// Tries again at the end of each frame until WidenViewCamera reports success, since the camera may
// not be ready when the window is made. DestroyImp undoes the change with NarrowViewCamera.
Routine DiXiaChengMainUI::InitCamera() {
    while (!_initCamera) {
        co_await EndOfFrame();
        _initCamera = WidenViewCamera(*this);
    }
}

void DiXiaChengMainUI::OnFirstFrame() {
    if (const Ref<UIEffectMgr> effects = UIEffectMgr::singleton())
        effects->ShowBlackScreen([] {});
    SelectFirstRoom();
}

// Picks the room the window was opened for, or the first icon when that room has none, for
// instance because startChallengeRoomID is empty. With no icons at all it leaves the scene as it
// is. The call passes isClick as false, so the room is drawn again even if it is already the
// current one.
void DiXiaChengMainUI::SelectFirstRoom() {
    if (challenges.Count() == 0)
        return;
    Ref<ChallengeRoomIconUI> icon = challenges.Find(
        [this](const Ref<ChallengeRoomIconUI>& each) { return each && each->roomId() == startChallengeRoomID; });
    if (!icon)
        icon = challenges[0];
    if (icon)
        UpdateStage(icon->roomId(), icon->State(), true, false);
}

Task<> DiXiaChengMainUI::ShowTeamCountTips() {
    const Ref<EnterOffstageInfo> info = co_await GetPlayerLogic<IDiXiaChengLogic>()->RequestGetEnterOffstageInfo();
    // The window may have been closed while the answer was on its way, so IsDestroyed is tested
    // before a bubble is added that DestroyImp would no longer be there to remove.
    if (!info || IsDestroyed() || !info->isShowTeamCountTips)
        co_return;
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singleton())
        guides->AddGuideBubble(guide::GuideEnum::BubbleType::DXC_Team, Values::Get().teamCountBubbleUIName,
                               ClientText(TeamCountBubbleText), guide::GuideEnum::Direct::Up);
}

void DiXiaChengMainUI::DestroyImp() {
    View::DestroyImp();
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singleton())
        guides->RemoveGuideBubble(guide::GuideEnum::BubbleType::DXC_Team);
    // DestroyHook clears hookActionObj after calling its hook, so leaving through ReturmAdvanture
    // does not run the same hook a second time here.
    if (hookActionObj && hookActionObj->destoryHook)
        hookActionObj->destoryHook();
    NarrowViewCamera(*this);
}

// Rebuilds all the cards from FubenIdList, throwing away the old ones. The icons in challenges
// belong to the old cards, so callers follow this with ShowChallengeRoomState to gather the new
// ones.
void DiXiaChengMainUI::ShowStage() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    SetActive(StageTitle, true);
    DestroySubTrans(StageParent, true);
    StageList.Clear();
    if (!StageParent)
        return;
    // Sorts a separate list, with stages on hook first and then by the sort column. If stages with
    // sort 1, 2 and 3 are listed and only the third is on hook, the cards come out as 3, 1, 2.
    List<Ref<offstage_ITEM>> rows = logic->FubenIdList;
    rows.Sort([&](const Ref<offstage_ITEM>& a, const Ref<offstage_ITEM>& b) {
        const bool hookA = logic->isStageOnHook(a->ID);
        const bool hookB = logic->isStageOnHook(b->ID);
        if (hookA != hookB)
            return hookA;
        return a->sort < b->sort;
    });
    // Counts cards by their place on screen, starting at 1, so the number passed to ShowString
    // depends on which stages are on hook and is not the stage's ID.
    int order = 0;
    for (const Ref<offstage_ITEM>& listed : rows) {
        ++order;
        const Ref<offstage_ITEM> row = OffStageTable::Find(listed->ID);
        if (!row) {
            MyLog::LogError("DiXiaChengMainUI-ShowStage-offstage 不存在id：{0}", listed->ID);
            return;
        }
        const Ref<Node> made = AddGameInstance(StagePath, StageParent);
        if (!made)
            return;
        // The node is named after the stage ID, so stage 7 becomes Stage7 wherever it lands in the
        // order.
        made->SetName(Format("Stage{0}", row->ID));
        Ref<StageUI> stage = made->Get<StageUI>();
        if (!stage)
            stage = made->Add<StageUI>();
        const Ref<offstage_s_ITEM> text = OffStage_sTable::Find(row->ID);
        if (!text) {
            MyLog::LogError("DiXiaChengMainUI - CreateInstanceZonesBase - offchapter_s 不存在id：{0}", row->ID);
            return;
        }
        if (!logic->challengeRoomsSet) {
            MyLog::LogError("challengeRoomsSet is null");
            return;
        }
        stage->ShowSpecialFrame(row->isSpecial);
        stage->SetStageID(row->ID);
        stage->ShowBackImg(text->name);
        stage->ShowLevelLimit(row->menuCondition);
        stage->ShowString(text->Stage, order);
        // A card is either an on-hook card with its icon showing or a card that can be entered.
        // Only the second kind gets a click handler; a stage on hook is reached through the icon's
        // own button.
        if (logic->isStageOnHook(row->ID)) {
            if (stage->challengeUI)
                stage->challengeUI->ShowChallengeIcon();
        } else {
            if (stage->challengeUI)
                stage->challengeUI->CloseChallengeIcon();
            stage->onclick.Add(this, [this, row](const Ref<IInstanceZonesStage>&) { OnStageClick(row); });
        }
        StageList.Add(stage);
    }
}

// The checks run at the time of the tap, because the stage may have gone on hook, or the last free
// team may have been used, since the card was built. This method only sends the map to the place;
// the room list is opened by EnterStage, reached through the logic's EnterStage event.
void DiXiaChengMainUI::OnStageClick(const Ref<offstage_ITEM>& row) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (logic->isStageOnHook(row->ID)) {
        ShowTip(StageOnHookTip);
        return;
    }
    if (OnHookFull(logic->challengeRoomsSet->GetChallengeRoomCount(), logic->OnHookLimit())) {
        ShowTip(NoFreeTeamTip);
        return;
    }
    if (!map) {
        MyLog::LogError("MapUI is null");
        return;
    }
    const Ref<offstage_s_ITEM> text = OffStage_sTable::Find(row->ID);
    const std::string place = text ? text->name : std::string();
    // The target is recorded before the map is told to move, so it is already set if the map
    // reacts at once.
    logic->SetBeginTarget(place);
    map->EnterStage(place);
}

// Tests in turn the limit of rooms on hook, whether this stage is on hook already, and the
// challenges left; the first failure decides the message. With tips false the player sees nothing,
// and the same answer is returned.
bool DiXiaChengMainUI::CanEnter(int stageid, bool tips) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const int limit = logic->OnHookLimit();
    if (OnHookFull(logic->challengeRoomsSet->GetChallengeRoomCount(), limit)) {
        GetPlayerLogic<DiXiaChengLogic>()->LogTemp("EnterStage, stageID{0}", stageid);
        if (tips)
            ShowTip(TeamLimitTip, limit);
        return false;
    }
    if (logic->isStageOnHook(stageid)) {
        if (tips)
            MyLog::LogError("DixiaChengClient-DiXiaChengMainUI-EnterStae:the stage si onHook:{0}", stageid);
        return false;
    }
    if (!HasChallengesLeft(logic->leftChallengeCount())) {
        if (tips)
            ShowTip(NoChallengesTip);
        return false;
    }
    return true;
}

void DiXiaChengMainUI::EnterStage(int stageid) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (!logic->challengeRoomsSet || !CanEnter(stageid, true))
        return;
    // NowStageID is what ShowLevelMsg later passes to the level window, so it has to name the
    // stage whose room list is open.
    logic->NowStageID = stageid;
    SetActive(roomsRootUI, true);
    if (roomsRootUI)
        roomsRootUI->ShowStageName(stageid);
    // While the room list is open the title's return button goes back to the cards; RoomToChater
    // gives it back its action of leaving the window.
    if (title)
        title->RegisterReturnAction([this] { RoomToChaterWithoutApply(); });
    SetActive(InstanceZonesUIRoot, false);
    logic->C_StartGetWatchRooms(stageid);
    if (map)
        map->CloseMapOperate();
    // An empty Guid is fine with destroyAllHeros, since UpdateStage handles that state before it
    // looks at the room. The scene is emptied and CurrentChallengeRoom keeps its value.
    UpdateStage(Guid(), OnHookState::destroyAllHeros, true, false);
}

void DiXiaChengMainUI::ShowStagesOnHook() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    for (const Ref<StageUI>& stage : StageList)
        if (logic->isStageOnHook(stage->StageID()))
            stage->ShowStageState();
}

// Asks CanEnter silently first, so a refused entry ends here with no message. EnterStage then
// repeats the test with tips on, against the same state.
void DiXiaChengMainUI::EnterStageWithoutTips(int stageid) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (logic->challengeRoomsSet && CanEnter(stageid, false))
        EnterStage(stageid);
}

// Goes back from the room list to the cards. Cards, icons and counts are rebuilt because a room
// may have been started in the meantime. With isApply true no room is selected, and the scene
// stays as EnterStage left it until something else calls UpdateStage.
void DiXiaChengMainUI::RoomToChater(bool isApply) {
    if (title)
        title->RegisterReturnAction([this] { ReturmAdvanture(); });
    SetActive(roomsRootUI, false);
    SetActive(InstanceZonesUIRoot, true);
    ShowStage();
    ShowChallengeRoomState();
    if (map)
        map->OpenMapOperate();
    ShowPrivilegeLabel();
    ShowTeamLabel();
    ShowStagesOnHook();
    if (!isApply)
        SelectFirstRoom();
}

void DiXiaChengMainUI::ShowWatchRooms(const List<Ref<RoomData>>& rooms) {
    // The list arrives by event, possibly after the player has gone back to the cards, so it is
    // dropped unless the room list is visible.
    if (roomsRootUI && roomsRootUI->node()->activeInTree())
        roomsRootUI->ShowWatchRooms(&rooms);
}

void DiXiaChengMainUI::ShowLevelMsg() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (const Ref<UIMgr> ui = UIMgr::singleton())
        ui->Open(DiXiaChengLevelMsgName, Value(logic->NowStageID));
}

Task<> DiXiaChengMainUI::ReturmAdvanture() {
    // Holds the window alive across the await; without it the object could be gone by the time
    // IsDestroyed and Close are called.
    const Ref<DiXiaChengMainUI> self(this);
    if (replay::ClientBridgeDelegate::DestoryOnHook)
        replay::ClientBridgeDelegate::DestoryOnHook();
    DestroyHook();
    // The window closes only once the main line window has opened, so a failed opening does not
    // leave the player with no window.
    if (co_await UIMgr::singleton()->OpenAsync(MainLineName))
        if (!self->IsDestroyed())
            self->Close();
}

// Ends the running scene and shows the backdrop again in its place. Does nothing when no scene is
// held, so it can be called repeatedly.
void DiXiaChengMainUI::DestroyHook() {
    if (!hookActionObj)
        return;
    if (hookActionObj->destoryHook)
        hookActionObj->destoryHook();
    hookActionObj = nullptr;
    SetActive(backdrop, true);
}

// Fills challenges in card order, so its first entry is the on-hook stage with the lowest sort
// value. Cards whose icon is closed are skipped.
void DiXiaChengMainUI::ShowChallengeRoomState() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (!logic->challengeRoomsSet)
        return;
    challenges.Clear();
    for (const Ref<StageUI>& stage : StageList) {
        const Ref<ChallengeRoomIconUI>& icon = stage->challengeUI;
        if (!icon || !icon->isShow)
            continue;
        const Ref<ChallengeRoomData> room = logic->challengeRoomsSet->GetChallengeRoomByResID(stage->StageID());
        if (!room)
            return;
        // The icon is given its window before Init, so that it can already reach it while it sets
        // itself up.
        icon->diXiaChengMainUI = this;
        icon->Init(room);
        icon->ShowZonesName();
        if (room->wave)
            icon->SetState(room->wave->state);
        icon->ShowZonesState();
        challenges.Add(icon);
    }
}

// Shows one room in the scene. isInit tells CreateFightMsg to present a finished fight as already
// over instead of playing its end, and isClick marks a tap by the player. Data is checked before
// the old bubbles are touched, so a room that fails a check leaves the current scene standing.
void DiXiaChengMainUI::UpdateStage(Guid roomID, OnHookState state, bool isInit, bool isClick) {
    if (state == OnHookState::destroyAllHeros) {
        if (teamHeadInfoUI)
            teamHeadInfoUI->Close();
        CreateFightMsg(state, nullptr, {}, 0, true, 0);
        return;
    }
    if (roomID.IsEmpty()) {
        MyLog::LogError("DiXiaChengMainUI UpdateStage roomid is empty");
        return;
    }
    // Tapping the room already on show would restart its fight for nothing. Other callers pass
    // false, because they need the same room drawn afresh.
    if (isClick && roomID == CurrentChallengeRoom)
        return;
    CurrentChallengeRoom = roomID;
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<ChallengeRoomData> room =
        logic->challengeRoomsSet ? logic->challengeRoomsSet->GetChallengeRoomByID(roomID) : nullptr;
    if (!room || !room->room) {
        MyLog::LogError("DiXiaChengMainUI UpdateStage room = null");
        return;
    }
    const int tid = room->room->tid;
    const Ref<offstage_ITEM> row = OffStageTable::Find(tid);
    if (!row) {
        MyLog::LogError("DiXiaChengMainUI UpdateStage offStageItem is null,tid:{0}", tid);
        return;
    }
    if (!room->wave) {
        MyLog::LogError("DiXiaChengMainUI UpdateStage room.wave == nul,tid:{0}", tid);
        return;
    }
    // wave_index comes from the room's data and is used as a position in the stage's table row, so
    // it is checked first: with 5 waves only 0 to 4 pass.
    if (!row->Wellens.HasIndex(room->wave->wave_index))
        return;
    const Wellen& wave = row->Wellens[room->wave->wave_index];
    List<int> heros;
    const Ref<hero::IHeroLogic> heroes = logic->heroes();
    for (const Guid& guid : room->myHeros) {
        const Ref<hero::IHero> hero = heroes ? heroes->GetHero(guid) : nullptr;
        if (!hero) {
            MyLog::LogError("DIXIACHENG mainUI UpdateStage - hero is null, hero guid:{0}", guid);
            continue;
        }
        heros.Add(hero->resID());
    }
    // A hero that could not be found was skipped above, so the count also catches that case: one
    // missing hero makes the list too short and no fight is built.
    if (heros.Count() != Values::OnePlayerMaxHeroCount) {
        MyLog::LogError("my heros in room is erros caused to heros count:{0}; room:{1}", heros.Count(), roomID);
        return;
    }
    // Both sets of bubbles are cleared before the new scene is built; CreateFightMsg then turns on
    // only those its state calls for. The reverse order would hide them again.
    SetRewardBox(false);
    SetBossBubbles(false);
    for (const Ref<ChallengeRoomIconUI>& icon : challenges)
        icon->UpdateState();
    SelectChallengeRoom(roomID);
    if (teamHeadInfoUI)
        teamHeadInfoUI->Show(room);
    CreateFightMsg(state, room, heros, wave.MonsterID, isInit, wave.BossID);
}

void DiXiaChengMainUI::SelectChallengeRoom(Guid guid) {
    for (const Ref<ChallengeRoomIconUI>& icon : challenges) {
        if (icon->roomId() == guid)
            icon->Select();
        else
            icon->UnSelect();
    }
}

// Turns a state into a scene: which monster stands there, whether it is a boss, and which bubbles
// and effects go with it. UpdateStage has already hidden the bubbles for a real room, so most
// cases only switch things on.
void DiXiaChengMainUI::CreateFightMsg(OnHookState state, const Ref<ChallengeRoomData>& room, const List<int>& heros,
                                      int monsterID, bool isInit, int bossID) {
    // Relies on the order of the OnHookState values: any state numbered after destroyAllHeros has
    // no scene and leaves the current one alone.
    if (static_cast<int>(state) > static_cast<int>(OnHookState::destroyAllHeros))
        return;
    const auto battle = GetPlayerLogic<replay::IBattleClientLogic>();
    const int stage = room && room->room ? room->room->tid : 0;
    // Shared by the cases below. It replaces hookActionObj and hides the backdrop only if a scene
    // was returned, so the backdrop fills in when there is none. The callbacks are bound to this
    // window.
    const auto show = [&](const List<int>& ids, int monster, bool isBoss) {
        hookActionObj = battle->AddDxcHook(ids.Count() == 0 && !room ? 0 : stage, ids, monster, isBoss,
                                           Bind(this, [this] { LoadScussess(); }),
                                           Bind(this, [this](int id) { MonsterDie(id); }), fightRoot);
        SetActive(backdrop, !hookActionObj);
    };
    switch (state) {
    case OnHookState::wait:
        show(heros, -1, false);
        break;
    case OnHookState::offLine:
        show(heros, monsterID, false);
        ShowEffect(EffParent, Vector3::Zero);
        break;
    case OnHookState::offLineOver:
        // When the window first shows the room, the fight is already over: the heroes stand
        // without a monster ID and the reward box is there at once. Otherwise the monster is shown
        // and fightOver is called to finish it, and the box is left to MonsterDie.
        if (isInit) {
            show(heros, -1, false);
            SetRewardBox(true);
            ShowEffect(RewardBox, Vector3(0, -40, 0));
        } else {
            show(heros, monsterID, false);
            if (hookActionObj && hookActionObj->fightOver)
                hookActionObj->fightOver();
        }
        break;
    case OnHookState::challengeBossReady:
        show(heros, bossID, true);
        // Without a scene there is no boss to act on, so the challenge and give-up bubbles stay
        // hidden.
        if (!hookActionObj)
            break;
        SetBossBubbles(true);
        ShowEffect(EffParent, Vector3::Zero);
        // Ties both bubbles to the boss's node, seen through the root canvas's camera, so they can
        // follow it on screen. If no boss node is returned, they keep their former binding.
        if (const Ref<Node> boss = hookActionObj->GetMonster ? hookActionObj->GetMonster() : nullptr) {
            const Ref<Canvas> root = RootCanvas();
            const Ref<Camera> camera = root ? root->camera() : nullptr;
            for (const Ref<UIBind3D>& bind : {bind3D, GiveUpbind3D})
                if (bind) {
                    bind->m_camera_3D = camera;
                    bind->m_trans_3D = boss;
                }
        }
        break;
    case OnHookState::destroyAllHeros:
        // An empty list and a null room give stage 0, which clears the heroes from the scene.
        show({}, 0, false);
        SetBossBubbles(false);
        SetRewardBox(false);
        break;
    }
}

// Shows the reward when the scene reports a death. The id is compared with the stage of the
// current room, so a late report from another stage is ignored: with stage 3 on show, an id of 2
// brings up no box.
void DiXiaChengMainUI::MonsterDie(int id) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<ChallengeRoomData> room =
        logic->challengeRoomsSet ? logic->challengeRoomsSet->GetChallengeRoomByID(CurrentChallengeRoom) : nullptr;
    if (!room || !room->room || id != room->room->tid)
        return;
    SetRewardBox(true);
    ShowEffect(RewardBox, Vector3(0, -40, 0));
}

// Plays the refresh effect under the given node. A null parent or a missing effect manager simply
// means no effect.
void DiXiaChengMainUI::ShowEffect(const Ref<Node>& parent, Vector3 position) {
    const Ref<UIEffectMgr> effects = UIEffectMgr::singleton();
    const Ref<UIEffect> effect = effects && parent ? effects->CreateEffect(RefreshEffect, parent) : nullptr;
    if (!effect)
        return;
    effect->SetTime(1);
    const Ref<Node> made = effect->node();
    made->SetLocalPosition(position);
    made->SetLocalScale(Vector3(80, 80, 80));
    // Only direct children are moved to the UI layer; the effect's own node and anything deeper
    // keep theirs.
    for (const Ref<Node>& child : made->children())
        child->SetLayer(Layer::UI);
}

void DiXiaChengMainUI::SetRewardBox(bool shown) {
    SetActive(RewardBox, shown);
    SetActive(FetchRewardQiPao, shown);
    SetActive(FetchRewardQiPao2, shown);
}

void DiXiaChengMainUI::SetBossBubbles(bool shown) {
    SetActive(ChallengeBossQiPao, shown);
    SetActive(ChallengeBossQiPao2, shown);
}

// The box is hidden as soon as the claim is sent, without waiting for the answer, so the same box
// cannot be tapped again meanwhile.
void DiXiaChengMainUI::FetchReward() {
    GetPlayerLogic<IDiXiaChengLogic>()->C_FetchOffLineReward(CurrentChallengeRoom);
    SetRewardBox(false);
}

void DiXiaChengMainUI::ChallengeBoss() {
    GetPlayerLogic<IDiXiaChengLogic>()->EnterChallengeRoom(
        CurrentChallengeRoom, Bind(this, [this](Guid room) { OnGivieUpChallengeBoss(room); }), false, true);
}

// Called back with the room's Guid when the boss fight is given up. It redraws the room from the
// state its icon holds, which brings back the boss and its bubbles if the room is still waiting
// for that fight. isClick must be false here, as the room is normally the current one and would
// otherwise be skipped.
void DiXiaChengMainUI::OnGivieUpChallengeBoss(Guid roomGuid) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (!logic->challengeRoomsSet || !logic->challengeRoomsSet->IsContainsRoom(roomGuid)) {
        MyLog::LogError("Give up challenge boss the challenge room is null, guid:{0}", roomGuid);
        return;
    }
    const Ref<ChallengeRoomIconUI> icon =
        challenges.Find([&](const Ref<ChallengeRoomIconUI>& each) { return each->roomId() == roomGuid; });
    if (icon)
        UpdateStage(roomGuid, icon->State(), true, false);
}

// The room that changed is not looked at: every icon refreshes itself from its own room. The scene
// is not rebuilt here.
void DiXiaChengMainUI::OnUpdateWave(const Ref<ChallengeRoomData>&) {
    for (const Ref<ChallengeRoomIconUI>& icon : challenges)
        icon->UpdateState();
}

void DiXiaChengMainUI::ShowTeamLabel() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    if (logic->challengeRoomsSet)
        SetText(CanChallengeTeamCount,
                ClientText(CountText, logic->challengeRoomsSet->GetChallengeRoomCount(), logic->OnHookLimit()));
}

void DiXiaChengMainUI::ShowChallengeLabel() {
    SetText(LeftChallengeCount, ClientText(CountText, GetPlayerLogic<IDiXiaChengLogic>()->leftChallengeCount(),
                                           GetPlayerLogic<IDiXiaChengLogic>()->challengeAddLimit()));
}

// The group is hidden when there is no privilege data or the total is 0. It depends on the total
// and not on what is left, so 0 left out of 2 is still shown.
void DiXiaChengMainUI::ShowPrivilegeLabel() {
    if (!privilegeCount || !privilegeGroup)
        return;
    const std::optional<privilege::DetailPrivilegeTemplate> detail =
        GetPlayerLogic<privilege::IPrivilegePublicLogic>()->GetDetailPrivilegeData(
            privilege::PrivilegeEnum::DiXiaChengReward);
    const bool shown = detail && detail->SumAddCount != 0;
    SetActive(privilegeGroup, shown);
    if (shown)
        SetText(privilegeCount, ClientText(CountText, detail->LeftCount, detail->SumAddCount));
}

// The new level is not used; the label reads the room count and OnHookLimit afresh, as the limit
// may have changed with the level.
void DiXiaChengMainUI::OnPlayerLevelUp(int, int) {
    ShowTeamLabel();
}

void DiXiaChengMainUI::OnMoneyChange(const Ref<money::SC_Money_Item>& moneyItem) {
    if (moneyItem && moneyItem->mType == money::Currency::DiXiaChengChallengeCount)
        ShowChallengeLabel();
    // Runs for every change of money, not only for challenge counts, and also when moneyItem is
    // null.
    GetPlayerLogic<IDiXiaChengLogic>()->RefreshGuideBubble();
}

} // namespace game::dungeon
